// Files published for other readers: whole or not at all under their final
// name, with the permissions of a file created normally, never replacing a
// file when asked for a new name, and nothing left behind on a failure, also
// on file systems without an atomic no-replace rename or hard links.
#include "platform/core/Error.h"
#include "platform/core/PublishedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using kv::PublishCalls;
using kv::PublishedFile;

namespace {

int semChamada(const char *, const char *)
{
    errno = EINVAL;
    return -1;
}
int semLink(const char *, const char *)
{
    errno = EPERM;
    return -1;
}
int renameFalha(const char *, const char *)
{
    errno = EIO;
    return -1;
}

// What the final name held whenever the last rename ran.
QStringList g_vistos;
int renameObservado(const char *from, const char *to)
{
    QFile f(QFile::decodeName(to));
    g_vistos << (f.exists() ? QStringLiteral("existia com %1 bytes").arg(f.size()) : QStringLiteral("livre"));
    return kv::systemPublishCalls().rename(from, to);
}

mode_t modo(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

class Publicacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        antigaMascara_ = ::umask(022);
        g_vistos.clear();
    }
    void TearDown() override
    {
        kv::publishCalls() = kv::systemPublishCalls();
        ::umask(antigaMascara_);
    }
    QString caminho(const QString &nome) const { return QDir(dir_.path()).filePath(nome); }
    QStringList arquivos() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    std::function<QString(int)> candidatos() const
    {
        return [this](int n) { return caminho(n == 0 ? QStringLiteral("R.txt") : QStringLiteral("R_%1.txt").arg(n)); };
    }
    static QByteArray le(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir_;
    mode_t antigaMascara_ = 0;
};

} // namespace

// Every way of taking a new name: the same result, never the existing file replaced.
TEST_F(Publicacao, ANewNameGetsTheWholeFileWithTheUsualPermissions)
{
    const struct {
        const char *nome;
        PublishCalls chamadas;
    } casos[] = {
        {"atomic no-replace rename", kv::systemPublishCalls()},
        {"hard link", {&semChamada, kv::systemPublishCalls().link, &renameObservado}},
        {"neither", {&semChamada, &semLink, &renameObservado}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        g_vistos.clear();
        kv::publishCalls() = c.chamadas;
        QFile alheio(caminho(QStringLiteral("R.txt")));
        ASSERT_TRUE(alheio.open(QIODevice::WriteOnly));
        alheio.write("alheio");
        alheio.close();

        PublishedFile f(dir_.path(), QStringLiteral("R"), caminho(QStringLiteral("R.txt")));
        f.write("linha 1\r\n");
        f.write("linha 2\r\n");
        EXPECT_EQ(f.publishNew(candidatos(), 10), 1);
        EXPECT_EQ(le(caminho(QStringLiteral("R_1.txt"))), QByteArray("linha 1\r\nlinha 2\r\n"));
        EXPECT_EQ(le(caminho(QStringLiteral("R.txt"))), QByteArray("alheio"));
        EXPECT_EQ(modo(caminho(QStringLiteral("R_1.txt"))), mode_t(0644));
        EXPECT_EQ(arquivos(), QStringList({"R.txt", "R_1.txt"})) << "no temporary file or claim is left";
        for (const QString &v : g_vistos)
            EXPECT_EQ(v, QStringLiteral("livre")) << "the final name never exists before the whole file takes it";
    }
}

TEST_F(Publicacao, AFailureLeavesNeitherTheFinalNameNorTheTemporaryFile)
{
    kv::publishCalls() = {&semChamada, &semLink, &renameFalha};
    {
        PublishedFile f(dir_.path(), QStringLiteral("R"), caminho(QStringLiteral("R.txt")));
        f.write("x");
        EXPECT_THROW(f.publishNew(candidatos(), 10), kv::Error);
    }
    EXPECT_EQ(arquivos(), QStringList());
    {
        PublishedFile f(dir_.path(), QStringLiteral("R"), caminho(QStringLiteral("R.txt")));
        f.write("x"); // never published
    }
    EXPECT_EQ(arquivos(), QStringList());
    EXPECT_THROW(PublishedFile(caminho(QStringLiteral("nao/existe")), QStringLiteral("R"), QStringLiteral("R.txt")),
                 kv::Error);
}

TEST_F(Publicacao, ReplacingPutsTheWholeFileInPlaceWithTheUsualPermissions)
{
    QFile antigo(caminho(QStringLiteral("planilha.xls")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    ASSERT_TRUE(antigo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    PublishedFile f(dir_.path(), QStringLiteral("export"), caminho(QStringLiteral("planilha.xls")));
    f.write("novo");
    EXPECT_EQ(le(caminho(QStringLiteral("planilha.xls"))), QByteArray("antigo")) << "the old file stays until the new is whole";
    f.publishReplacing(caminho(QStringLiteral("planilha.xls")));
    EXPECT_EQ(le(caminho(QStringLiteral("planilha.xls"))), QByteArray("novo"));
    EXPECT_EQ(modo(caminho(QStringLiteral("planilha.xls"))), mode_t(0644));
    EXPECT_EQ(arquivos(), QStringList({"planilha.xls"}));
}
