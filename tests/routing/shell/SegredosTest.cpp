// No secret the library receives (the host's hand-over password, the
// deployment settings, a token in an address) reaches the exception dialog,
// its technical copy, the error-translation call or any statement log.
#include "platform/core/Secrets.h"
#include "platform/core/Settings.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"
#include "routing/shell/U_Erro.h"
#include "tests/routing/shell/ShellFixture.h"

#include <QFile>

namespace {

const QString kHandOver = QStringLiteral("Pw-HandOver-77");
const QString kSettings = QStringLiteral("Ravex-Settings-42");
const QString kUrlToken = QStringLiteral("Tok-Url-55");
const QString kUrlPassword = QStringLiteral("Pw-Url-66");
const QString kUrlSenha = QStringLiteral("Senha-Url-88");

// Every secret written into a failure text, as database and HTTP errors carry them.
QString textoComSegredos()
{
    return QStringLiteral("ORA-01017: invalid username/password (") + kHandOver + QStringLiteral(" / ") + kSettings
           + QStringLiteral(") at https://api.exemplo.com.br/rota?empresa=3&token=") + kUrlToken
           + QStringLiteral("&senha=") + kUrlSenha + QStringLiteral(" and https://edoc:") + kUrlPassword
           + QStringLiteral("@manager:8080/conscad");
}

} // namespace

class Segredos : public ShellDb {
protected:
    void SetUp() override
    {
        ShellDb::SetUp();
        // The deployment settings as the installation writes them.
        const QString file = dir.filePath(QStringLiteral("karvo-secrets.ini"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[ravex]\nuser=ravex@exemplo.com.br\npassword=" + kSettings.toUtf8() + "\n");
        f.close();
        ASSERT_TRUE(kv::Settings::instance().load(file));
        // The host hands over its session again, now with its password.
        handOver({{QStringLiteral("*BDE*USER NAME"), QStringLiteral("KARVO"), 1},
                  {QStringLiteral("*BDE*PASSWORD"), kHandOver, 2}});
        routing::DBSync(name.toUtf8().constData());
        standin::erpdb::clearStatementLog(db);
    }

    void expectNoSecret(const QString &where, const QString &text)
    {
        for (const QString &s : {kHandOver, kSettings, kUrlToken, kUrlPassword, kUrlSenha})
            EXPECT_FALSE(text.contains(s)) << where.toStdString() << ": " << text.toStdString();
    }
};

TEST_F(Segredos, NoSecretReachesTheDialogTheCopyTheTranslationOrTheLog)
{
    struct Case {
        const char *name;
        std::function<void()> falha;
    };
    const Case cases[] = {
        {"plain error", [] { throw kv::Error(textoComSegredos()); }},
        {"error with detail",
         [] { throw routing::ErroComDetalhe(QStringLiteral("Sequence X não existe!"), textoComSegredos()); }},
        {"standard exception", [] { throw std::runtime_error(textoComSegredos().toStdString()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        standin::erpdb::clearStatementLog(db);
        ModalCloser closer;
        routing::guarded(c.falha);
        ASSERT_EQ(closer.seen.size(), 1);
        expectNoSecret(QStringLiteral("dialog"), closer.seen.at(0));
        expectNoSecret(QStringLiteral("memo"), F_Erro->Memo1->toPlainText());
        expectNoSecret(QStringLiteral("technical text"), F_Erro->sMensagemTecnica);
        F_Erro->Copiarinformaestcnicas1Click();
        const QString copia = dialogs.clipboardText();
        expectNoSecret(QStringLiteral("clipboard"), copia);
        EXPECT_TRUE(copia.contains(QStringLiteral("empresa=3&token=****&senha=****"))) << copia.toStdString();
        EXPECT_TRUE(copia.contains(QStringLiteral("https://edoc:****@manager:8080/conscad"))) << copia.toStdString();
        // The translation call got the redacted text.
        const QString log = this->log().join(QLatin1Char('\n'));
        EXPECT_TRUE(log.contains(QStringLiteral("pkg_erro"), Qt::CaseInsensitive)) << log.toStdString();
        expectNoSecret(QStringLiteral("statement log"), log);
    }

    // Without the exception dialog the default box shows the same redacted text.
    routing::Aplicacao::instance().setOnException({});
    dialogs.clear();
    routing::guarded([] { throw kv::Error(textoComSegredos()); });
    ASSERT_EQ(dialogs.messages().size(), 1u);
    expectNoSecret(QStringLiteral("default box"), dialogs.messages().at(0).text);
    EXPECT_TRUE(dialogs.messages().at(0).text.contains(QStringLiteral("****")));
}

// Addresses keep what is not a credential.
TEST(SecretsInUrls, OnlyCredentialsAreMasked)
{
    const std::pair<const char *, const char *> cases[] = {
        {"GET http://h:8080/a/b?cnpj=123&grupo=7 falhou", "GET http://h:8080/a/b?cnpj=123&grupo=7 falhou"},
        {"https://h/x?access_token=abc&id=2#frag", "https://h/x?access_token=****&id=2#frag"},
        {"https://h/x?Key=abc&apikey=def&sig=", "https://h/x?Key=****&apikey=****&sig="},
        {"http://user:pw@h/", "http://user:****@h/"},
        {"http://user@h/?q=token", "http://****@h/?q=token"},
        {"see (https://h/p?pHashAut=xyz) now", "see (https://h/p?pHashAut=****) now"},
        {"no address token=abc", "no address token=abc"},
        {"falhou em https://h/x?token=abc. De novo", "falhou em https://h/x?token=****. De novo"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(kv::maskUrlCredentials(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
