#pragma once
// Stand-ins for the system calls files are published through
// (kv::publishCalls): file systems without an atomic no-replace rename or hard
// links, a rename that fails, one that notes what the final name held, a disk
// that fills while one file is written; the
// mode of a file; and a scope with umask 022 that puts the system back.
#include "platform/core/PublishedFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace publish_seams {

inline int semRenomearSemSubstituir(const char *, const char *)
{
    errno = ENOSYS;
    return -1;
}

inline int semLink(const char *, const char *)
{
    errno = EPERM;
    return -1;
}

inline int renameFalha(const char *, const char *)
{
    errno = EIO;
    return -1;
}

// Sizes the final name had (-1: free) whenever a file was renamed onto it.
inline std::vector<qint64> &antesDoRename()
{
    static std::vector<qint64> tamanhos;
    return tamanhos;
}

inline int renameObservado(const char *from, const char *to)
{
    const QFileInfo destino(QFile::decodeName(to));
    antesDoRename().push_back(destino.exists() ? destino.size() : -1);
    return kv::systemPublishCalls().rename(from, to);
}

// The disk fills while a file whose temporary name holds discoCheioEm() is
// written: its writes fail with ENOSPC; the other files are written.
inline QByteArray &discoCheioEm()
{
    static QByteArray texto;
    return texto;
}

inline ssize_t escritaDiscoCheio(int fd, const void *bytes, size_t count)
{
    char alvo[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), alvo, sizeof alvo - 1);
    if (n > 0 && !discoCheioEm().isEmpty() && QByteArray(alvo, int(n)).contains(discoCheioEm())) {
        errno = ENOSPC;
        return -1;
    }
    return kv::systemPublishCalls().write(fd, bytes, count);
}

// Permission bits of a file (0 when it is missing).
inline mode_t modo(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// umask 022 while it lives; then the old umask and the system's calls.
class Umask022 {
public:
    Umask022() : antiga_(::umask(022)) { antesDoRename().clear(); }
    ~Umask022()
    {
        kv::publishCalls() = kv::systemPublishCalls();
        ::umask(antiga_);
    }

private:
    mode_t antiga_;
};

} // namespace publish_seams
