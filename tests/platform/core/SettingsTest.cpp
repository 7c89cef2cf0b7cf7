#include "platform/core/Settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace kv;

namespace {
QString writeIni(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath("karvo.ini");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}
} // namespace

TEST(Settings, ReadsTheFileAndRedactsSecrets)
{
    QTemporaryDir dir;
    const QString path = writeIni(dir, "; deployment\n"
                                       "[database]\n"
                                       "role_password = ROLEPWD29CHARSXXXXXXXXXXXXXX1\n"
                                       "[visilog]\n"
                                       "url=http://127.0.0.1:9/ws\n"
                                       "location = \"Planta 1\"\n"
                                       "[cep]\n"
                                       "token_prefix=abc123\n");
    Settings s;
    ASSERT_TRUE(s.load(path));
    EXPECT_EQ(s.value(setting::VisilogUrl), "http://127.0.0.1:9/ws");
    EXPECT_EQ(s.value(setting::VisilogLocation), "Planta 1");
    EXPECT_EQ(s.value("DATABASE/Role_Password"), "ROLEPWD29CHARSXXXXXXXXXXXXXX1");
    EXPECT_EQ(s.value(setting::RavexUser, "none"), "none");
    EXPECT_FALSE(s.contains(setting::RavexPassword));

    const QString line = "SET ROLE KARVO_USER IDENTIFIED BY ROLEPWD29CHARSXXXXXXXXXXXXXX1; token=abc123xyz";
    EXPECT_EQ(redactSecrets(line), "SET ROLE KARVO_USER IDENTIFIED BY ****; token=****xyz");
    EXPECT_EQ(redactSecrets("http://127.0.0.1:9/ws"), "http://127.0.0.1:9/ws");
}

TEST(Settings, MissingFileLeavesNothing)
{
    Settings s;
    EXPECT_FALSE(s.load("/nonexistent/karvo.ini"));
    EXPECT_EQ(s.value(setting::RolePassword), "");
}

TEST(Settings, FileNamedByTheEnvironment)
{
    qputenv("KARVO_SETTINGS", "/etc/karvo-test.ini");
    EXPECT_EQ(Settings::defaultFile(), "/etc/karvo-test.ini");
    qunsetenv("KARVO_SETTINGS");
    EXPECT_TRUE(Settings::defaultFile().endsWith("/karvo.ini"));
}

TEST(Settings, MapsWindowsFoldersToLocalPaths)
{
    QTemporaryDir dir;
    const QString path = writeIni(dir, "[paths]\n"
                                       "C:\\Rotas = /srv/rotas\n"
                                       "C:\\Rotas\\Pathfind\\ = /srv/pathfind\n");
    Settings s;
    ASSERT_TRUE(s.load(path));
    struct Case {
        const char *in;
        const char *out;
    };
    const Case cases[] = {
        {"C:\\Rotas\\saida.txt", "/srv/rotas/saida.txt"},
        {"c:\\rotas\\PathFind\\PED-01.txt", "/srv/pathfind/PED-01.txt"}, // longest prefix, any case
        {"C:\\RotasVelhas\\a.txt", "C:/RotasVelhas/a.txt"},              // not a folder match
        {"D:\\Outros\\b.txt", "D:/Outros/b.txt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s.mapPath(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Parameters named as secrets are registered as they arrive; others are not.
TEST(Secrets, ParametersNamedAsSecretsAreRegistered)
{
    registerSecretParams({"USER NAME=operador-9", "PASSWORD=pw=with=equals", "Senha_Edoc=edoc-senha-1", "LANGUAGE=1",
                          "application_code=app-code-7"});
    // The Trafegus application code is an identifier, not a credential.
    EXPECT_EQ(redactSecrets("operador-9 pw=with=equals edoc-senha-1 app-code-7"), "operador-9 **** **** app-code-7");
    const std::exception &e = std::runtime_error("falhou: pw=with=equals em https://h/?senha=x1");
    EXPECT_EQ(redactedText(e), "falhou: **** em https://h/?senha=****");
}
