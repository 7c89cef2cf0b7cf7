// The monitoring form's call frame: token reuse window, log situations,
// parameter checks, the JSON lookup, and one resource call per kind of answer
// against the loopback providers.
#include "tests/routing/trip_monitoring/MonitoramentoFixture.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace routing::monitoramento;
using namespace monitoramento_teste;

namespace {

const QString kSenhaApi = QStringLiteral("uuid-Secreto-9911");
const QString kTokenAntigo = QStringLiteral("tok-antigo-123456");

// A form whose per-load "Envia" runs the call a test gives.
class FormTeste : public TF_IntegracaoMonitoramentoViagens {
public:
    std::function<void(FormTeste &)> envia;

protected:
    void OperacaoEnvia() override
    {
        if (envia)
            envia(*this);
    }
};

struct LinhaLog {
    QString identificador, chave, situacao, envio, retorno, mensagem;
    int resolve;
};

class Monitoramento : public SessaoMonitoramento {
protected:
    // Company 1 on the layout, its API 10 at the fake, resources Authenticate and Viagem.
    void parametriza(const QString &layout, const std::string &url, const QVariant &token = QVariant(),
                     const QVariant &ponteiro = QVariant())
    {
        standin::erpdb::Builder b(db_);
        b.insert(QStringLiteral("KARVO_VEN.PARAMETROS"), {{"CODIGO_EMPRESA", 1},
                                                          {"LAYOUT_INTEGRACAO", layout},
                                                          {"ID_API_CARGA_PATHFIND", 10},
                                                          {"ID_API_CARGA_TRAFEGUS", 10},
                                                          {"ID_API_RAVEX", 10},
                                                          {"CODIGO_PGR_PADRAO", "PGR1"}});
        b.insert(QStringLiteral("KARVO_MAT.INTEGRACAO_API"), {{"ID_INTEGRACAO_API", 10},
                                                              {"NOME", "API"},
                                                              {"DOMINIO", " OP "},
                                                              {"USUARIO", "usuario"},
                                                              {"SENHA", kSenhaApi},
                                                              {"TOKEN", token},
                                                              {"URL", txt(url)}});
        b.insert(QStringLiteral("KARVO_MAT.INTEGRACAO_RECURSO"),
                 {{"ID_INTEGRACAO_RECURSO", 100},
                  {"ID_INTEGRACAO_API", 10},
                  {"NOME_RECURSO", "Authenticate"},
                  {"STORED_PROCEDURE", layout == "X" ? "/token" : "/login"},
                  {"PONTEIRO_INTEGRACAO", ponteiro}});
        b.insert(QStringLiteral("KARVO_MAT.INTEGRACAO_RECURSO"), {{"ID_INTEGRACAO_RECURSO", 101},
                                                                  {"ID_INTEGRACAO_API", 10},
                                                                  {"NOME_RECURSO", "Viagem"},
                                                                  {"STORED_PROCEDURE", "/viagem/:id_rota"}});
    }

    FormTeste &abre(double romaneio = 0) { return SessaoMonitoramento::abre<FormTeste>(romaneio); }

    std::vector<LinhaLog> log()
    {
        std::vector<LinhaLog> linhas;
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(QStringLiteral(
            "SELECT identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao "
            "FROM KARVO_MAT.INTEGRACAO_LOG ORDER BY id_integracao_log")));
        while (q.next())
            linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toInt()});
        return linhas;
    }

    static std::size_t posts(const FakeMonitoramento &f, const std::string &path)
    {
        std::size_t n = 0;
        for (const auto &r : f.requests())
            n += r.method == "POST" && r.path == path;
        return n;
    }
};

TEST(MonitoramentoRegras, SituacaoEFlagPorStatus)
{
    const struct {
        int status;
        const char *situacao;
        int resolve;
    } casos[] = {{200, "Integração Concluida", 0},
                 {201, "Integração Concluida", 0},
                 {299, "Integração Concluida", 0},
                 {300, "Integração Pendente (Cliente)", 1},
                 {404, "Integração Pendente (Cliente)", 1},
                 {414, "Integração Pendente (Cliente)", 1},
                 {415, "ERRO DESCONHECIDO", 1},
                 {499, "ERRO DESCONHECIDO", 1},
                 {500, "Integração Pendente (Servidor)", 1},
                 {511, "Integração Pendente (Servidor)", 1},
                 {512, "ERRO DESCONHECIDO", 1},
                 {999, "Integração Pendente (Falha)", 1},
                 {0, "ERRO DESCONHECIDO", 1},
                 {199, "ERRO DESCONHECIDO", 1}};
    for (const auto &c : casos) {
        const SituacaoLog s = situacaoPorStatus(c.status);
        EXPECT_EQ(s.situacao, QString::fromUtf8(c.situacao)) << c.status;
        EXPECT_EQ(s.resolve, c.resolve) << c.status;
    }
}

TEST(MonitoramentoRegras, IdentificadorComTipo)
{
    EXPECT_EQ(identificadorComTipo(QString(), 0), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(identificadorComTipo(QStringLiteral("Atualização Token"), 0),
              QStringLiteral("Atualização Token INCLUSÃO"));
    EXPECT_EQ(identificadorComTipo(QStringLiteral("X"), 1), QStringLiteral("X ALTERAÇÃO"));
    EXPECT_EQ(identificadorComTipo(QString(), 2), QStringLiteral("CONSULTA"));
    EXPECT_EQ(identificadorComTipo(QStringLiteral("X"), 3), QStringLiteral("X EXCLUSÃO"));
    EXPECT_EQ(identificadorComTipo(QStringLiteral("X"), 4), QStringLiteral("X PATCH"));
    EXPECT_EQ(identificadorComTipo(QStringLiteral("X"), 5), QStringLiteral("X"));
    EXPECT_EQ(identificadorComTipo(QString(), -1), QString());
}

TEST(MonitoramentoRegras, CamposJsonString)
{
    const struct {
        const char *json, *chave, *esperado;
    } casos[] = {
        {R"({"success":true,"data":"abc"})", "success", "true"},
        {R"({"success":true,"data":"abc"})", "DATA", "abc"},
        {R"({" id ":7})", "id", "7"},
        {R"({"data":[],"id":5})", "id", ""},
        {R"({"a":{"ID":"x"}})", "id", "x"},
        {R"({"a":[{"b":{"id":"fundo"}}],"id":"raso"})", "id", "fundo"},
        {R"({"a":[1,2],"id":"x"})", "id", ""},
        {R"({"v":null,"n":1.5})", "v", "null"},
        {R"({"n":1.5})", "n", "1.5"},
        {R"({"nome":"São Paulo"})", "nome", "São Paulo"},
        {R"([{"id":1}])", "id", ""},
        {"não é json", "id", ""},
        {R"({"x":1})", "id", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(camposJsonString(QString::fromUtf8(c.json), QString::fromUtf8(c.chave)),
                  QString::fromUtf8(c.esperado))
            << c.json << " / " << c.chave;
}

// The lookup and the masking walk any depth the reader accepts; a text nested
// past the reader's bound is no JSON (and no crash).
TEST(MonitoramentoRegras, BuscaEMascaraEmQualquerProfundidade)
{
    const auto aninhado = [](int niveis, const std::string &fundo) {
        std::string s;
        for (int i = 0; i < niveis; ++i)
            s += R"({"a":[)";
        s += fundo;
        for (int i = 0; i < niveis; ++i)
            s += "]}";
        return QString::fromStdString(s);
    };
    const QString fundo = aninhado(120, R"({"token":"segredo-fundo","id":"fundo"})");
    EXPECT_EQ(camposJsonString(fundo, QStringLiteral("id")), QStringLiteral("fundo"));
    EXPECT_FALSE(textoSeguro(fundo).contains(QStringLiteral("segredo-fundo")));
    EXPECT_TRUE(textoSeguro(fundo).contains(QStringLiteral(R"("id":"fundo")")));

    const QString profundo = aninhado(50000, R"({"id":"fundo"})");
    EXPECT_EQ(camposJsonString(profundo, QStringLiteral("id")), QString());
    EXPECT_EQ(textoSeguro(profundo), profundo);
    EXPECT_FALSE(respostaPositiva(200, QStringLiteral(R"({"success":true,"a":)") + profundo + u'}'));
}

TEST(MonitoramentoRegras, TextoSeguroMascaraCredenciais)
{
    const QString t = textoSeguro(QStringLiteral(R"({"operationCode":"OP","userCode":"u","uuid":"zz-secreto"})"));
    EXPECT_FALSE(t.contains(QStringLiteral("zz-secreto")));
    EXPECT_TRUE(t.contains(QStringLiteral(R"("userCode":"u")")));
    EXPECT_FALSE(
        textoSeguro(QStringLiteral(R"({"a":{"access_token":"abc.def"}})")).contains(QStringLiteral("abc.def")));
    EXPECT_EQ(textoSeguro(QStringLiteral("texto comum")), QStringLiteral("texto comum"));
}

// The stored token is reused until 120 minutes after the last "Authenticate"
// call; later one token request, the token stored and one log row.
TEST_F(Monitoramento, JanelaDoToken)
{
    const struct {
        int minutos;
        bool novo;
    } casos[] = {{0, false}, {119, false}, {120, false}, {121, true}, {600, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.minutos);
        TearDown();
        SetUp();
        FakeMonitoramento fake(FakeMonitoramento::Provedor::Pathfind);
        fake.credenciais("usuario", kSenhaApi.toStdString());
        fake.aceitaToken(kTokenAntigo.toStdString());
        parametriza(QStringLiteral("P"), fake.url(), kTokenAntigo, kT.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        standin::erpdb::setServerTime(db_, kT.addSecs(c.minutos * 60));
        auto &f = abre();
        ASSERT_EQ(f.vIdApi, 10);
        ASSERT_TRUE(f.Autenticacao(f.vIdApi, QStringLiteral("Authenticate")));
        EXPECT_EQ(posts(fake, "/login"), c.novo ? 1u : 0u);
        const QString token = valor(QStringLiteral("SELECT token FROM KARVO_MAT.INTEGRACAO_API")).toString();
        const auto linhas = log();
        if (!c.novo) {
            EXPECT_EQ(f.accessToken, kTokenAntigo);
            EXPECT_EQ(token, kTokenAntigo);
            EXPECT_TRUE(linhas.empty());
            continue;
        }
        ASSERT_EQ(fake.tokensEmitidos().size(), 1u);
        EXPECT_EQ(token, txt(fake.tokensEmitidos().front()));
        EXPECT_EQ(f.accessToken, token);
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0].identificador, QStringLiteral("Atualização Token INCLUSÃO"));
        EXPECT_EQ(linhas[0].situacao, QStringLiteral("Integração Concluida"));
        // Neither the password nor the token reach the log.
        EXPECT_FALSE(linhas[0].envio.contains(kSenhaApi)) << linhas[0].envio.toStdString();
        EXPECT_TRUE(linhas[0].envio.contains(QStringLiteral("\"userCode\":\"usuario\"")));
        EXPECT_FALSE(linhas[0].retorno.contains(token));
        EXPECT_FALSE(linhas[0].mensagem.contains(token));
        EXPECT_EQ(valor(QStringLiteral("SELECT ponteiro_integracao FROM KARVO_MAT.INTEGRACAO_RECURSO "
                                       "WHERE id_integracao_recurso = 100"))
                      .toString(),
                  kT.addSecs(c.minutos * 60).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        // The next call uses the new token.
        fake.always("GET", "/viagem/*", Answer::json(R"({"success":true,"data":"1"})"));
        ChamadaRecurso ch;
        ch.recurso = QStringLiteral("Viagem");
        EXPECT_TRUE(f.chamaRecurso(f.vIdApi, ch));
        EXPECT_EQ(fake.lastRequest().header("Authorization"), "Bearer " + token.toStdString());
    }
}

// A refused token request is logged as a failure without the password, keeps
// the stored token and does not restart the window; no pointer means no validity.
TEST_F(Monitoramento, TokenRecusadoNaoReiniciaJanela)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Pathfind);
    fake.credenciais("usuario", "outra-senha");
    parametriza(QStringLiteral("P"), fake.url(), kTokenAntigo, QVariant());
    auto &f = abre();
    EXPECT_FALSE(f.Autenticacao(f.vIdApi, QStringLiteral("Authenticate")));
    EXPECT_EQ(posts(fake, "/login"), 1u);
    EXPECT_TRUE(f.vErro);
    EXPECT_EQ(f.vIdentificador, QStringLiteral("Validação Token Pendente"));
    EXPECT_EQ(f.vStatusCode, 401);
    EXPECT_EQ(valor(QStringLiteral("SELECT token FROM KARVO_MAT.INTEGRACAO_API")).toString(), kTokenAntigo);
    EXPECT_TRUE(valor(QStringLiteral("SELECT ponteiro_integracao FROM KARVO_MAT.INTEGRACAO_RECURSO "
                                     "WHERE id_integracao_recurso = 100"))
                    .isNull());
    const auto linhas = log();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].identificador, QStringLiteral("Atualização Token Falha INCLUSÃO"));
    EXPECT_EQ(linhas[0].situacao, QStringLiteral("Integração Pendente (Falha)"));
    EXPECT_FALSE(linhas[0].envio.contains(kSenhaApi));
    EXPECT_FALSE(f.memoRetorno->toPlainText().contains(kSenhaApi));
    EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral("Erro ao executar ")));
}

TEST_F(Monitoramento, RavexPedeTokenComContaDaInstalacao)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Ravex);
    fake.credenciais("logistica@example.com", "Rvx-Senha-12");
    kv::Settings::instance().set(QString::fromLatin1(kv::setting::RavexUser), QStringLiteral("logistica@example.com"));
    kv::Settings::instance().set(QString::fromLatin1(kv::setting::RavexPassword), QStringLiteral("Rvx-Senha-12"));
    parametriza(QStringLiteral("X"), fake.url());
    auto &f = abre();
    ASSERT_TRUE(f.Autenticacao(f.vIdApi, QStringLiteral("Authenticate")));
    const auto r = fake.lastRequest();
    EXPECT_EQ(r.path, "/token");
    EXPECT_EQ(r.body, "password=Rvx-Senha-12&username=logistica%40example.com&grant_type=password");
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    const auto linhas = log();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].envio, QStringLiteral("{}"));
    for (const QString &t : {linhas[0].retorno, linhas[0].mensagem, f.memoRetorno->toPlainText()}) {
        EXPECT_FALSE(t.contains(QStringLiteral("Rvx-Senha-12")));
        EXPECT_FALSE(t.contains(QStringLiteral("logistica@example.com")));
        EXPECT_FALSE(t.contains(txt(fake.tokensEmitidos().front())));
    }
}

TEST_F(Monitoramento, TrafegusUsaBasic)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Trafegus);
    fake.credenciais("usuario", kSenhaApi.toStdString());
    fake.codigoAplicacao("123");
    fake.always("GET", "/viagem/*", Answer::json(R"({"success":true,"data":"9"})"));
    parametriza(QStringLiteral("T"), fake.url());
    auto &f = abre();
    ASSERT_TRUE(f.Autenticacao(f.vIdApi, QStringLiteral("Authenticate")));
    EXPECT_EQ(fake.requestCount(), 0u);
    ChamadaRecurso ch;
    ch.recurso = QStringLiteral("Viagem");
    ch.cabecalhos = {{QStringLiteral("X-App-Trafegus"), QStringLiteral("123")}};
    ch.cabecalhosPrivados = {QStringLiteral("X-App-Trafegus")};
    EXPECT_TRUE(f.chamaRecurso(f.vIdApi, ch));
    EXPECT_EQ(standin::peers::credenciaisBasic(fake.lastRequest()), "usuario:" + kSenhaApi.toStdString());
    EXPECT_EQ(fake.recusados(), 0u);
}

TEST_F(Monitoramento, ValidaParametrizacao)
{
    standin::erpdb::Builder(db_).insert(
        QStringLiteral("KARVO_FRO.EQUIPAMENTO"),
        {{"CODIGO_EQUIPAMENTO", 5}, {"NUMERO_PLACA", "ABC 1234"}, {"TIPO_RODADO", "03"}});
    const struct {
        const char *layout;
        bool semApi, semPgr;
        int status;
        const char *acao;
        bool semRotaId, semPoi;
        bool esperado;
        const char *identificador, *mensagem;
    } casos[] = {
        {"R", true, true, 0, "Envia", false, false, true, "", ""},
        {"P", true, false, 0, "Envia", false, false, false, "API não encontrada", "Atenção, API para comunicação"},
        {"P", false, false, 1, "Cancela", false, false, false, "Viagem não liberada", "Atenção viagem não liberada!"},
        {"P", false, false, 3, "Envia", false, false, false, "77", "Viagem Liberada"},
        {"P", false, false, 2, "Envia", false, false, false, "77", "Viagem em Liberação, utilize a opção Resolve"},
        {"P", false, false, 0, "Resolve", false, false, false, "77",
         "Atenção, viagem não enviada, utilize o botão Envia"},
        {"P", false, false, 0, "Envia", true, false, false, "Pedido sem id de monitoramento",
         "Atenção, pedido 501 não possui id de monitoramento informado "},
        {"P", false, false, 0, "Envia", false, true, false, "Pedido sem poi de monitoramento",
         "Atenção, pedido 501 não possui poi de monitoramento informado "},
        {"P", false, false, 0, "Envia", false, false, true, "", ""},
        {"T", true, false, 0, "Envia", false, false, false, "API não encontrada", "Atenção, API para comunicação"},
        {"T", false, true, 0, "Envia", false, false, false, "Código PGR Padrão não encontrada",
         "Atenção, Código PGR Padrão"},
        {"T", false, false, 1, "Envia", false, false, false, "77", "Atenção Viagem Agendada, utilize a opção resolve!"},
        {"T", false, false, 3, "Cancela", false, false, false, "77", "Atenção, Viagem Cancelada"},
        {"T", false, false, 3, "Resolve", false, false, false, "77", "Atenção Viagem Cancelada"},
        {"T", false, false, 2, "Envia", false, false, false, "77", "Atenção Viagem Enviada!"},
        {"T", false, false, 0, "Envia", false, false, true, "", ""},
        {"X", true, false, 0, "Envia", false, false, false, "API não encontrada", "Atenção, API para comunicação"},
        {"X", false, false, 3, "Resolve", false, false, true, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.acao + " " + std::to_string(c.status) + " " + c.identificador);
        standin::erpdb::Builder b(db_);
        b.exec(QStringLiteral("DELETE FROM KARVO_VEN.PARAMETROS"));
        b.exec(QStringLiteral("DELETE FROM KARVO_VEN.ROMANEIO"));
        b.exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO"));
        QVariantMap p{{"CODIGO_EMPRESA", 1}, {"LAYOUT_INTEGRACAO", QString::fromLatin1(c.layout)}};
        if (!c.semApi) {
            p[QStringLiteral("ID_API_CARGA_PATHFIND")] = 10;
            p[QStringLiteral("ID_API_CARGA_TRAFEGUS")] = 10;
            p[QStringLiteral("ID_API_RAVEX")] = 10;
        }
        if (!c.semPgr)
            p[QStringLiteral("CODIGO_PGR_PADRAO")] = QStringLiteral("PGR");
        b.insert(QStringLiteral("KARVO_VEN.PARAMETROS"), p);
        b.insert(QStringLiteral("KARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", 77},
                                                        {"CODIGO_EMPRESA", 1},
                                                        {"CODIGO_VEICULO", 5},
                                                        {"STATUS_MONITORAMENTO", c.status}});
        b.insert(QStringLiteral("KARVO_VEN.PEDIDO"),
                 {{"SEQUENCIAL_PEDIDO", 501},
                  {"CODIGO_EMPRESA", 1},
                  {"SEQUENCIAL_ROMANEIO", 77},
                  {"ROTA_MONITORAMENTO_ID", c.semRotaId ? QVariant() : QVariant("R1")},
                  {"ROTA_MONITORAMENTO_POI", c.semPoi ? QVariant() : QVariant("POI1")}});
        abre(77);
        form_->actionButton = QString::fromLatin1(c.acao);
        EXPECT_EQ(form_->ValidaParametrizacao(form_->vIdApi, QString::fromLatin1(c.layout)), c.esperado);
        if (c.esperado) {
            EXPECT_FALSE(form_->vErro);
            EXPECT_TRUE(form_->memoRetorno->toPlainText().trimmed().isEmpty());
        } else {
            EXPECT_TRUE(form_->vErro);
            EXPECT_EQ(form_->vStatusCode, 999);
            EXPECT_EQ(form_->vIdentificador, QString::fromUtf8(c.identificador));
            EXPECT_TRUE(form_->memoRetorno->toPlainText().contains(QString::fromUtf8(c.mensagem)))
                << form_->memoRetorno->toPlainText().toStdString();
        }
    }
}

// One resource call per kind of answer, run through the action frame so that
// a failure ends in the frame's log row.
TEST_F(Monitoramento, ChamadaPorResultado)
{
    const struct {
        const char *nome;
        Answer resposta;
        bool recusaConexao;
        bool ok;
        int status;
        const char *situacao;
        const char *noRetorno;
    } casos[] = {
        {"200 success", Answer::json(R"({"success":true,"data":"ID-9"})"), false, true, 200, "Integração Concluida",
         "ID-9"},
        {"success false", Answer::json(R"({"success":false,"message":"recusado"})"), false, false, 999,
         "Integração Pendente (Falha)", ""},
        {"success aninhado", Answer::json(R"({"resultado":{"success":true},"success":false,"data":"ID-9"})"), false,
         false, 999, "Integração Pendente (Falha)", ""},
        {"so success aninhado", Answer::json(R"({"data":{"success":true,"id":"ID-9"}})"), false, false, 999,
         "Integração Pendente (Falha)", ""},
        {"success em texto", Answer::json(R"({" Success ":"true","data":"ID-9"})"), false, true, 200,
         "Integração Concluida", "ID-9"},
        {"201", Answer::json(R"({"success":true,"data":"ID-9"})", 201), false, false, 999,
         "Integração Pendente (Falha)", ""},
        {"404", Answer::json(R"({"success":false})", 404), false, false, 404, "Integração Pendente (Cliente)", ""},
        {"500", Answer::text("falha interna do servidor", 500), false, false, 500, "Integração Pendente (Servidor)",
         ""},
        {"nao JSON", Answer::text("<html>ok</html>", 200, "text/html"), false, false, 999,
         "Integração Pendente (Falha)", ""},
        {"recusada", Answer(), true, false, 0, "ERRO DESCONHECIDO", ""},
        {"tempo",
         [] {
             Answer a = Answer::json(R"({"success":true})");
             a.delayMs = 3000;
             return a;
         }(),
         false, false, 0, "ERRO DESCONHECIDO", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        FakeMonitoramento fake(FakeMonitoramento::Provedor::Pathfind);
        fake.credenciais("usuario", kSenhaApi.toStdString());
        fake.script("POST", "/viagem/*", c.resposta);
        std::string url = fake.url();
        std::unique_ptr<standin::peers::FakeServer> fechado;
        if (c.recusaConexao) {
            fechado = std::make_unique<standin::peers::FakeServer>();
            url = fechado->url();
            fechado->stop();
        }
        parametriza(QStringLiteral("P"), url);
        standin::erpdb::Builder(db_).exec(
            QStringLiteral("UPDATE KARVO_MAT.INTEGRACAO_RECURSO SET stored_procedure = '/login' "
                           "WHERE id_integracao_recurso = 100"));
        auto &f = abre();
        f.setTimeoutMs(500);
        f.vSequencialRomaneio = 77;
        if (c.recusaConexao) // the token request goes to the live fake
            standin::erpdb::Builder(db_).exec(
                QStringLiteral("UPDATE KARVO_MAT.INTEGRACAO_API SET url = '%1'").arg(txt(fake.url())));
        QString idGravado;
        bool resultado = false;
        f.envia = [&](FormTeste &form) {
            ASSERT_TRUE(form.Autenticacao(form.vIdApi, QStringLiteral("Authenticate")));
            if (c.recusaConexao)
                standin::erpdb::Builder(db_).exec(
                    QStringLiteral("UPDATE KARVO_MAT.INTEGRACAO_API SET url = '%1'").arg(txt(url)));
            ChamadaRecurso ch;
            ch.recurso = QStringLiteral("Viagem");
            ch.metodo = QStringLiteral("POST");
            ch.marcadores = {{QStringLiteral(":id_rota"), QStringLiteral("a/b c?d")}};
            ch.corpo = kv::Json{{"nome", "Viagem"}};
            ch.gravaId = [&](const QString &id) { idGravado = id; };
            ch.textoSucesso = QStringLiteral("Viagem enviada");
            ch.identificador = QStringLiteral("Viagem");
            ch.chave = QStringLiteral("77");
            ch.identificadorPendente = QStringLiteral("Viagem Pendente");
            ch.textoFalha = QStringLiteral("Erro ao enviar viagem: ");
            resultado = form.chamaRecurso(form.vIdApi, ch);
        };
        f.btn_EnviaClick();
        EXPECT_EQ(resultado, c.ok);
        EXPECT_EQ(f.vStatusCode, c.status);
        if (!c.recusaConexao) {
            const auto reqs = fake.requests();
            ASSERT_FALSE(reqs.empty());
            EXPECT_EQ(reqs.back().target, "/viagem/a%2Fb%20c%3Fd");
            EXPECT_EQ(reqs.back().body, R"({"nome":"Viagem"})");
        }
        const auto linhas = log();
        ASSERT_EQ(linhas.size(), 2u); // the token request and the call
        const LinhaLog &l = linhas.back();
        EXPECT_EQ(l.situacao, QString::fromUtf8(c.situacao));
        if (c.ok) {
            EXPECT_EQ(idGravado, QStringLiteral("ID-9"));
            EXPECT_EQ(l.identificador, QStringLiteral("Viagem INCLUSÃO"));
            EXPECT_EQ(l.chave, QStringLiteral("77"));
            EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral("Viagem enviada")));
        } else {
            EXPECT_TRUE(idGravado.isEmpty());
            EXPECT_EQ(l.identificador, QStringLiteral("Viagem Pendente INCLUSÃO"));
            EXPECT_EQ(l.envio, QStringLiteral(R"({"nome":"Viagem"})"));
            EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral("Erro ao enviar viagem: ")));
        }
        if (std::string(c.nome) == "500") {
            EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral("falha interna do servidor")));
        }
    }
}

TEST_F(Monitoramento, RecursoSemLinhaAbortaSemLog)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Pathfind);
    parametriza(QStringLiteral("P"), fake.url());
    auto &f = abre();
    f.envia = [](FormTeste &form) {
        ChamadaRecurso ch;
        ch.recurso = QStringLiteral("Inexistente");
        form.chamaRecurso(form.vIdApi, ch);
    };
    f.btn_EnviaClick();
    EXPECT_EQ(f.vStatusCode, 999);
    EXPECT_EQ(f.vIdentificador, QStringLiteral("Autenticação Pendente"));
    EXPECT_TRUE(f.memoRetorno->toPlainText().contains(
        QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração")));
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(fake.requestCount(), 0u);
}

TEST_F(Monitoramento, AcaoRavexEmOutroLayoutAvisaEmVermelho)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Ravex);
    parametriza(QStringLiteral("P"), fake.url());
    auto &f = abre();
    f.btnEnviaPedidosClick();
    EXPECT_EQ(f.actionButton, QStringLiteral("Envia Pedido"));
    EXPECT_TRUE(f.vErro);
    EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral("não é Ravex")));
    EXPECT_EQ(fake.requestCount(), 0u);
}

// While an action runs (its log pumps the window's events) the form refuses
// its close and takes no other action; afterwards Escape closes it. It opens
// centred on the screen.
TEST_F(Monitoramento, UmaAcaoPorVezEEscapeFecha)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Ravex);
    parametriza(QStringLiteral("P"), fake.url());
    auto &f = abre();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QRect tela = f.screen()->availableGeometry();
    EXPECT_LE((f.frameGeometry().center() - tela.center()).manhattanLength(), 4)
        << f.frameGeometry().x() << "," << f.frameGeometry().y();

    bool tentou = false;
    bool fechou = true;
    QMetaObject::invokeMethod(
        &f,
        [&] {
            tentou = true;
            fechou = f.close();
            QTest::mouseClick(f.btnCancela, Qt::LeftButton);
            QTest::keyClick(f.memoRetorno, Qt::Key_Escape);
        },
        Qt::QueuedConnection);
    f.btnEnviaPedidosClick();
    EXPECT_TRUE(tentou);
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.actionButton, QStringLiteral("Envia Pedido")) << "no other action ran inside it";
    EXPECT_TRUE(f.btnCancela->isEnabled());

    QTest::keyClick(f.memoRetorno, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

} // namespace

// The secondary log window: while it is visible every line of the progress
// box goes there too, in the same colour and weight; for a company of
// country 5860 a line also comes up in a warning box.
TEST_F(Monitoramento, LogSecundarioEspelhaAsLinhas)
{
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    standin::erpdb::Builder b(db_);
    b.exec(QStringLiteral("ALTER TABLE KARVO.CONFIG_KARVO ADD (CODIGO_PAIS_EMPRESA NUMBER(5))"));
    parametriza(QStringLiteral("T"), "http://127.0.0.1:1");
    auto &f = abre();
    QWidget janela;
    auto *memo = new QTextEdit(&janela);
    f.memoLogSecundario = memo;

    // Not shown: no mirror.
    f.exibirLog(QStringLiteral("Buscando veículo"), Qt::black);
    EXPECT_TRUE(memo->toPlainText().isEmpty());

    janela.show();
    f.exibirLog(QStringLiteral("Buscando motorista"), Qt::black);
    f.exibirLog(QStringLiteral("Atenção! Falha na Busca de Motorista - x"), Qt::red);
    EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral("Buscando veículo")));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Buscando motorista\n\nAtenção! Falha na Busca de Motorista - x\n"));
    QTextCursor c(memo->document()->findBlockByNumber(2));
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(dialogs.messages().empty()) << "no country set";

    b.exec(QStringLiteral("UPDATE KARVO.CONFIG_KARVO SET CODIGO_PAIS_EMPRESA = 5860"));
    f.exibirLog(QStringLiteral("Falha! CPF inválido"), Qt::red);
    f.exibirLogSecundario(QString(), Qt::black);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Warning);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro "
                             "retornado.\nFalha! CPF inválido"));
}
