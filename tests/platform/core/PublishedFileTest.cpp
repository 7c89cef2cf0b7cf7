// Files published for other readers: whole or not at all under their final
// name, with the permissions of a file created normally, never replacing a
// file when asked for a new name, and nothing left behind on a failure, also
// on file systems without an atomic no-replace rename or hard links.
#include "platform/core/Error.h"
#include "platform/core/PublishedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/PublishSeams.h"

#include <gtest/gtest.h>

using kv::PublishCalls;
using kv::PublishedFile;

namespace {

using namespace publish_seams;

class Publicacao : public ::testing::Test {
protected:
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

    Umask022 mascara_;
    QTemporaryDir dir_;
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
        {"hard link",
         {&semRenomearSemSubstituir, kv::systemPublishCalls().link, &renameObservado, kv::systemPublishCalls().write}},
        {"neither", {&semRenomearSemSubstituir, &semLink, &renameObservado, kv::systemPublishCalls().write}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        antesDoRename().clear();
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
        for (qint64 tamanho : antesDoRename())
            EXPECT_EQ(tamanho, -1) << "the final name never exists before the whole file takes it";
    }
}

TEST_F(Publicacao, AFailureLeavesNeitherTheFinalNameNorTheTemporaryFile)
{
    kv::publishCalls() = {&semRenomearSemSubstituir, &semLink, &renameFalha, kv::systemPublishCalls().write};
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
    EXPECT_EQ(le(caminho(QStringLiteral("planilha.xls"))), QByteArray("antigo"))
        << "the old file stays until the new is whole";
    f.publishReplacing(caminho(QStringLiteral("planilha.xls")));
    EXPECT_EQ(le(caminho(QStringLiteral("planilha.xls"))), QByteArray("novo"));
    EXPECT_EQ(modo(caminho(QStringLiteral("planilha.xls"))), mode_t(0644));
    EXPECT_EQ(arquivos(), QStringList({"planilha.xls"}));
}
