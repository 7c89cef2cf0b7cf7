/*
 * Builds a file under a hidden temporary name and gives it its final name in one step. The
 * constructor opens the temporary file, write() fills it, and either publish method flushes and
 * closes it before renaming or linking it. While published_ is false the destructor deletes the
 * temporary file, which is how a thrown error cleans up. Writing, linking and renaming go through
 * the replaceable table that publishCalls() returns.
 */
#include "platform/core/PublishedFile.h"

#include "platform/core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kv {

namespace {

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

// Called by number, so no renameat2 wrapper is needed in the C library. Where the headers lack the
// number, ENOSYS sends publishNew on to hard links.
int systemRenameNoReplace(const char *from, const char *to)
{
#ifdef SYS_renameat2
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

int systemLink(const char *from, const char *to)
{
    return ::link(from, to);
}
int systemRename(const char *from, const char *to)
{
    return ::rename(from, to);
}
ssize_t systemWrite(int fd, const void *bytes, size_t count)
{
    return ::write(fd, bytes, count);
}

QString errnoText(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

// The file system does not offer the call (as opposed to a failure of it).
bool unsupported(int e)
{
    // renameat2 answers EINVAL for a flag the file system does not know, and link answers EPERM
    // where hard links do not exist. A code not listed here, such as ENOSPC, ends publishNew with
    // an error.
    return e == EINVAL || e == ENOSYS || e == EOPNOTSUPP || e == ENOTSUP || e == EPERM || e == EXDEV || e == EMLINK;
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

PublishCalls systemPublishCalls()
{
    return {&systemRenameNoReplace, &systemLink, &systemRename, &systemWrite};
}

PublishCalls &publishCalls()
{
    static PublishCalls calls = systemPublishCalls();
    return calls;
}

PublishedFile::PublishedFile(const QString &folder, const QString &prefix, const QString &shownName)
    : shownName_(shownName)
{
    const QDir dir(folder);
    // O_EXCL refuses a name already in use, and that failure (EEXIST) alone earns another random
    // suffix; a missing folder, for one, would fail again.
    for (int tentativa = 0; tentativa < 100 && fd_ < 0; ++tentativa) {
        const QString sufixo = QString::number(QRandomGenerator::global()->generate() & 0xffffff, 36);
        temp_ = dir.filePath(QLatin1Char('.') + prefix + QLatin1Char('-') + sufixo + QStringLiteral(".tmp"));
        // Created as any file is (0666 less the umask), so it is published with
        // the permissions readers expect.
        fd_ = ::open(native(temp_).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        // errno is kept before other calls can change it. The destructor does not run when a
        // constructor throws, but no file was created here.
        const int e = errno;
        temp_.clear();
        throw Error(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(shownName_, errnoText(e)));
    }
}

PublishedFile::~PublishedFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!published_)
        removeTemp();
}

void PublishedFile::removeTemp()
{
    if (!temp_.isEmpty())
        ::unlink(native(temp_).constData());
}

void PublishedFile::write(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype resta = bytes.size();
    // write may take fewer bytes than asked: if it takes 4 of 10, the next turn sends the 6 left
    // from p + 4. After EINTR the same bytes go again.
    while (resta > 0) {
        const ssize_t n = publishCalls().write(fd_, p, size_t(resta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw Error(QStringLiteral("Erro de gravação no arquivo \"%1\": %2").arg(shownName_, errnoText(errno)));
        p += n;
        resta -= n;
    }
}

void PublishedFile::finishWriting()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    // Cleared before the close, so neither the destructor nor a second call closes a descriptor
    // number that may by then belong to another file.
    fd_ = -1;
    const bool ok = ::fsync(fd) == 0;
    const int e = errno;
    if (::close(fd) != 0 || !ok)
        throw Error(
            QStringLiteral("Erro de gravação no arquivo \"%1\": %2").arg(shownName_, errnoText(ok ? errno : e)));
}

int PublishedFile::publishNew(const std::function<QString(int)> &candidato, int limite)
{
    finishWriting();
    const QByteArray origem = native(temp_);
    const PublishCalls &calls = publishCalls();
    // The method in use is kept for later names, and an unsupported one hands the same n to the
    // next. With names 0 and 1 taken and no renameat2, link is tried for 0, 1 and 2, and 2 is
    // returned.
    enum class Modo { Rename, Link, Claim } modo = Modo::Rename;
    auto falha = [&](const QString &caminho, int e) {
        return Error(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(caminho, errnoText(e)));
    };
    for (int n = 0; n < limite; ++n) {
        const QString caminho = candidato(n);
        const QByteArray destino = native(caminho);
        if (modo == Modo::Rename) {
            if (calls.renameNoReplace(origem.constData(), destino.constData()) == 0) {
                published_ = true;
                return n;
            }
            if (errno == EEXIST)
                continue;
            if (!unsupported(errno))
                throw falha(caminho, errno);
            modo = Modo::Link;
        }
        if (modo == Modo::Link) {
            // The link shows the whole file at once and only on a free name.
            if (calls.link(origem.constData(), destino.constData()) == 0) {
                published_ = true;
                removeTemp();
                return n;
            }
            if (errno == EEXIST)
                continue;
            if (!unsupported(errno))
                throw falha(caminho, errno);
            modo = Modo::Claim;
        }
        // No atomic call: the name is claimed by an exclusive hidden marker, and
        // the complete file renamed onto it while it is still free.
        const QFileInfo info(caminho);
        const QByteArray marca =
            native(info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock")));
        const int fd = ::open(marca.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue; // another writer is taking this name
            throw falha(caminho, errno);
        }
        ::close(fd);
        struct stat st;
        // lstat does not follow links, so a symbolic link without a target still counts as a taken
        // name. A failure other than ENOENT leaves the name in doubt, and it is passed over.
        if (::lstat(destino.constData(), &st) == 0 || errno != ENOENT) {
            ::unlink(marca.constData());
            continue;
        }
        if (calls.rename(origem.constData(), destino.constData()) != 0) {
            const int e = errno;
            ::unlink(marca.constData());
            throw falha(caminho, e);
        }
        ::unlink(marca.constData());
        published_ = true;
        return n;
    }
    throw Error(QStringLiteral("Não há nome livre para o arquivo \"%1\".").arg(shownName_));
}

void PublishedFile::publishReplacing(const QString &path)
{
    finishWriting();
    // rename swaps the name in one step, so a reader opens either the old file or the new one.
    if (publishCalls().rename(native(temp_).constData(), native(path).constData()) != 0)
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, errnoText(errno)));
    published_ = true;
}

} // namespace kv
