// The per-load actions of the monitoring form against the loopback providers:
// the provider x state x action table (calls in order, new state, refusal),
// the Pathfind pass criteria and confirm body, the Trafegus lookups and sends,
// and the Trafegus trip document.
#include "tests/routing/trip_monitoring/MonitoramentoFixture.h"

#include <QSqlQuery>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace monitoramento_teste;

namespace {

// The number is also written out as plain text in the expectations, for example "Romaneio: 500" in
// the log identifiers, "500" as the log key and "viag_codigo_externo": "500" in the trip document,
// so a new value here has to be carried into those strings too.
constexpr int kRomaneio = 500;

// One row of KARVO_MAT.INTEGRACAO_LOG as text. log() fills it by brace initialization, so the
// member order must follow the column order of its SELECT; envio holds json_envio, which is a
// request body in some rows and a URL in others.
struct LinhaLog {
    QString identificador, chave, situacao, envio;
};

// The tests start their fake first, because parametriza() stores its URL as the API address, then
// seed the load, open the form with abre() and press a button. The effects are read from outside
// the form: the requests the fake received, the state column and the log rows, besides the text of
// the progress box.
class ViagemPorCarga : public SessaoMonitoramento {
protected:
    // The base set-up runs first and the application code is added on top of it. "987" must equal
    // the value the tests give to codigoAplicacao() and the one expected in the X-App-Trafegus
    // header. ProvedorEstadoAcao calls this once more for each case, so it has to be repeatable.
    void SetUp() override
    {
        SessaoMonitoramento::SetUp();
        kv::Settings::instance().set(QString::fromLatin1(kv::setting::TrafegusApplicationCode), QStringLiteral("987"));
    }

    // Company 1 on the layout, its API 10 at the fake with every resource of
    // the per-load actions; load 500 with two orders on route R1.
    void parametriza(const QString &layout, const std::string &url, int estado)
    {
        // The parameters differ between runs only in layout, URL and starting state. A test that
        // needs something else, such as a missing point of interest, changes the rows after this
        // call and before the form is opened.
        standin::erpdb::Builder b(db_);
        // Both provider columns point at the same API row 10, so the layout letter alone decides
        // which provider the form talks to, and one fake can stand behind either.
        // CODIGO_PGR_PADRAO comes out as viag_pgpg_codigo in the trip document.
        b.insert(QStringLiteral("KARVO_VEN.PARAMETROS"), {{"CODIGO_EMPRESA", 1},
                                                          {"LAYOUT_INTEGRACAO", layout},
                                                          {"ID_API_CARGA_PATHFIND", 10},
                                                          {"ID_API_CARGA_TRAFEGUS", 10},
                                                          {"CODIGO_PGR_PADRAO", "PGR1"}});
        // User and password must match what the tests pass to credenciais(). The Trafegus test
        // that checks the headers finds the same pair there as "usuario:senha".
        b.insert(QStringLiteral("KARVO_MAT.INTEGRACAO_API"), {{"ID_INTEGRACAO_API", 10},
                                                              {"DOMINIO", "OP"},
                                                              {"USUARIO", "usuario"},
                                                              {"SENHA", "senha"},
                                                              {"URL", txt(url)}});
        // Resource names with their paths relative to the API URL. The parts after a colon are
        // filled in per load: ":idRoute" becomes R1 and ":id_viagem" becomes 777, giving
        // "/rotas/R1/liberacao" and "/viagem/777/status". The lookup paths end in a slash because
        // the plate or document number follows them, as in "/veiculo/QRS5E60". Several names share
        // one path, so in the recorded calls the release and its query differ only by method, POST
        // against GET.
        const char *lista[][2] = {{"Authenticate", "/login"},
                                  {"confirmarCarregamento", "/carregamento"},
                                  {"consultarliberacaoViagem", "/rotas/:idRoute/liberacao"},
                                  {"liberarViagem", "/rotas/:idRoute/liberacao"},
                                  {"consultaliberacaoViagem", "/rotas/:idRoute/liberacao"},
                                  {"reverterliberacaoViagem", "/rotas/:idRoute/reverter"},
                                  {"BuscarVeiculo", "/veiculo/"},
                                  {"EnviarVeiculo", "/veiculo"},
                                  {"BuscarMotorista", "/motorista/"},
                                  {"EnviarMotorista", "/motorista"},
                                  {"BuscarAjudante", "/ajudante/"},
                                  {"EnviarAjudante", "/ajudante"},
                                  {"BuscarTransportador", "/transportador/"},
                                  {"EnviarTransportador", "/transportador"},
                                  {"InserirViagem", "/viagem"},
                                  {"AtualizarViagem", "/viagem/:id_viagem/status"},
                                  {"cancelarViagem", "/viagem/:id_viagem/status"}};
        recursos(lista);
        // The company supplies the origin of the trip document. Its CGC is stored with
        // punctuation, and DocumentoDaViagemTrafegus gives a customer row the very same text so
        // that the two can be matched for the coordinates.
        b.insert(QStringLiteral("KARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 1},
                                                       {"RAZAO_SOCIAL", "FRIGORIFICO MODELO LTDA"},
                                                       {"NOME_FANTASIA", "FRIGORIFICO MODELO"},
                                                       {"CGC", "01.234.567/0001-89"},
                                                       {"UF", "GO"},
                                                       {"ENDERECO", "RODOVIA GO-060"},
                                                       {"NUMERO", "KM 12"},
                                                       {"BAIRRO", "ZONA RURAL"},
                                                       {"CIDADE", "GOIANIA"},
                                                       {"CEP", "74000-000"}});
        // The plate holds a space on purpose of the checks: lookups and the vehicle body use
        // "QRS5E60", while the trip document keeps "QRS 5E60".
        b.insert(QStringLiteral("KARVO_FRO.EQUIPAMENTO"), {{"CODIGO_EQUIPAMENTO", 5},
                                                           {"NUMERO_PLACA", "QRS 5E60"},
                                                           {"DESCRICAO", "TRUCK BAU"},
                                                           {"TIPO_RODADO", "01"}});
        // People carry two keys. The load refers to CODIGO_ENTIDADE (7 drives, 8 assists), while
        // the employee rows refer to ID_ENTIDADE (70 and 71). All four numbers differ, so a join
        // on the wrong key finds nobody. The CPF is what ends up in the lookup path, as in
        // "/motorista/52998224725".
        b.insert(QStringLiteral("KARVO_VEN.ENTIDADE"),
                 {{"ID_ENTIDADE", 70}, {"CODIGO_ENTIDADE", 7}, {"NOME", "JOSE DA SILVA"}, {"CPF_CNPJ", "52998224725"}});
        b.insert(QStringLiteral("KARVO_VEN.ENTIDADE"),
                 {{"ID_ENTIDADE", 71}, {"CODIGO_ENTIDADE", 8}, {"NOME", "MARIA SOUZA"}, {"CPF_CNPJ", "98765432100"}});
        // The employee row is where the driver's provider code is stored, in
        // ID_MOTORISTA_TRAFEGUS, so without it the tests could not see whether a code was kept.
        // CODIGO_FUNCIONARIO 1 and 2 again match neither entity key.
        b.insert(QStringLiteral("KARVO_RH.FUNCIONARIO"), {{"CODIGO_FUNCIONARIO", 1}, {"ID_ENTIDADE", 70}});
        b.insert(QStringLiteral("KARVO_RH.FUNCIONARIO"), {{"CODIGO_FUNCIONARIO", 2}, {"ID_ENTIDADE", 71}});
        b.insert(QStringLiteral("KARVO_VEN.TRANSPORTADORA"), {{"SEQUENCIAL_TRANSPORTADORA", 3},
                                                              {"RAZAO_SOCIAL", "TRANSPORTES BOA VIAGEM LTDA"},
                                                              {"CGC", "11222333000181"},
                                                              {"ID_ENTIDADE", 90}});
        // A load in state 0 has no trip number yet, so the column stays null and the number must
        // come from the answer to POST /viagem. From state 1 on it is 777, which is why the
        // expected status calls go to "/viagem/777/status". The polyline is passed on unchanged as
        // "coordenadas".
        b.insert(QStringLiteral("KARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                        {"CODIGO_EMPRESA", 1},
                                                        {"CODIGO_VEICULO", 5},
                                                        {"CODIGO_MOTORISTA", 7},
                                                        {"CODIGO_ENTREGADOR", 8},
                                                        {"SEQUENCIAL_TRANSPORTADORA", 3},
                                                        {"STATUS_MONITORAMENTO", estado},
                                                        {"ID_VIAGEM_TRAFEGUS", estado > 0 ? QVariant(777) : QVariant()},
                                                        {"POLYLINE_ROTEIRIZADOR", "h~l_Bz`qy@"}});
        // Insertion order and loading order are opposed: order 9002 comes second here but has
        // ORDEM_CARREGAMENTO 1. The trip document therefore has to list customer 302 before 301,
        // which proves that it sorts by loading order and not by order number.
        const struct {
            int pedido, cliente, ordem;
            const char *poi;
        } pedidos[] = {{9001, 301, 2, "P1"}, {9002, 302, 1, "P2"}};
        // Both orders share route R1 and differ in their point of interest, so the Pathfind
        // confirmation has to merge them into one route object with two entries.
        for (const auto &p : pedidos)
            b.insert(QStringLiteral("KARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", p.pedido},
                                                          {"CODIGO_EMPRESA", 1},
                                                          {"CODIGO_CLIENTE", p.cliente},
                                                          {"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                          {"ORDEM_CARREGAMENTO", p.ordem},
                                                          {"ROTA_MONITORAMENTO_ID", "R1"},
                                                          {"ROTA_MONITORAMENTO_POI", p.poi}});
    }

    // This overload without arguments hides the one of the base class, so the qualified name is
    // required; a plain abre(kRomaneio) would not compile in this class.
    TF_IntegracaoMonitoramentoViagens &abre() { return SessaoMonitoramento::abre(kRomaneio); }

    int estado()
    {
        // There is no WHERE clause, so the query relies on parametriza() having inserted the only
        // load. A null state reads as 0, the same as a load that was never sent.
        return valor(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, 0) FROM KARVO_VEN.ROMANEIO")).toInt();
    }

    // Rows come back in the order of their id, so the tests can address them by position. A failed
    // query marks the test as failed but does not stop it, and the result is then an empty list.
    std::vector<LinhaLog> log()
    {
        std::vector<LinhaLog> linhas;
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT identificador, chave, situacao, json_envio "
                                          "FROM KARVO_MAT.INTEGRACAO_LOG ORDER BY id_integracao_log")));
        while (q.next())
            linhas.push_back(
                {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
        return linhas;
    }

    // "METHOD path" of every request but the Pathfind login.
    static std::vector<std::string> chamadas(const FakeMonitoramento &f)
    {
        // The namespace must be spelled out, because the member of the same name hides the free
        // function. The login is left out so that the expected lists hold only the calls of the
        // action itself; tests that index fake.requests() directly still have to count it for
        // Pathfind.
        return monitoramento_teste::chamadas(f, "/login");
    }

    // Whatever is neither "Envia" nor "Resolve" presses the cancel button, so a misspelled action
    // in the table would run as a cancellation instead of failing.
    void clica(TF_IntegracaoMonitoramentoViagens &f, const std::string &acao)
    {
        if (acao == "Envia")
            f.btn_EnviaClick();
        else if (acao == "Resolve")
            f.btnCorrigeClick();
        else
            f.btnCancelaClick();
    }
};

struct Resposta {
    std::string metodo, caminho;
    Answer answer;
};

// One row of the table. The rows are written as positional initializers, so a new field changes
// all of them. An empty respostas goes with an action that is refused or has nothing to do, where
// no provider call is expected.
struct Caso {
    const char *nome;
    const char *layout;
    int estado;
    const char *acao;
    std::vector<Resposta> respostas;
    // The exact calls in order, without the login. An empty list also switches on the check that
    // the click wrote no log row.
    std::vector<std::string> chamadas;
    // Equal to estado for a refusal or a failure in the first step. It can lie between start and
    // goal when a chain breaks halfway: P0_Envia_liberacao500 starts at 0, aims for 2 and stays at
    // 1.
    int estadoFinal;
    const char *texto; // a line the progress box must hold ("" none)
};

// An error body that has a "codigo" of its own, nested under "error". A lookup that searched the
// whole answer for that name would take "404" as the code of a vehicle or driver and never send
// the missing record.
const char *kSemCodigo = R"({"error":[{"codigo":"404","mensagem":"não encontrado"}]})";

// A case is named by layout, starting state, action and variant. The state numbers mean different
// things per provider. For Pathfind, 0 is not sent, 1 confirmed but not released, 2 release in
// progress and 3 released. For Trafegus, 0 is not sent, 1 scheduled, 2 put into effect and 3
// cancelled. So Cancela in state 3 reverts a Pathfind release back to 0, but is refused for
// Trafegus.
std::vector<Caso> casos()
{
    const std::string lib = "/rotas/R1/liberacao";
    // The full chain when every lookup finds its record: four GETs with no POST between them, then
    // the trip is created, and the status call uses the number 777 taken from that answer.
    const std::vector<std::string> todasT = {"GET /veiculo/QRS5E60",
                                             "GET /motorista/52998224725",
                                             "GET /ajudante/98765432100",
                                             "GET /transportador/11222333000181",
                                             "POST /viagem",
                                             "PUT /viagem/777/status"};
    // The codes sit at different depths: the assistant's is at the top level, the others are
    // inside an array named after the resource. The status call answers 201 because that is its
    // pass mark; T1_Resolve_200 shows a 200 leaving the load in state 1.
    const std::vector<Resposta> achaTudo = {
        {"GET", "/veiculo/*", Answer::json(R"({"veiculo":[{"codigo":"11"}]})")},
        {"GET", "/motorista/*", Answer::json(R"({"motorista":[{"codigo":"22"}]})")},
        {"GET", "/ajudante/*", Answer::json(R"({"codigo":"33"})")},
        {"GET", "/transportador/*", Answer::json(R"({"transportador":[{"codigo":"44"}]})")},
        {"POST", "/viagem", Answer::json(R"({"viagem":[{"cod_viagem":777}]})")},
        {"PUT", "/viagem/*", Answer::json(R"({"ok":true})", 201)}};
    // Each Pathfind step has its own pass mark, and another 2xx code is a failure. The
    // confirmation needs 200: with 201 the load stays at 0 and no release is sent. The release
    // needs 202: with 200 it stays at 1. The release query needs an object whose status is DONE;
    // the same object inside an array fails, and PENDING leaves the state at 2. Cancelling needs
    // REVERTED in the body, so a 200 with FAILED keeps 3.
    return {
        // Pathfind.
        {"P0_Envia",
         "P",
         0,
         "Envia",
         {{"POST", "/carregamento", Answer::json("{}")}, {"POST", lib, Answer::json("{}", 202)}},
         {"POST /carregamento", "POST " + lib},
         2,
         "Liberação de Viagem enviada"},
        {"P0_Envia_confirma201",
         "P",
         0,
         "Envia",
         {{"POST", "/carregamento", Answer::json("{}", 201)}},
         {"POST /carregamento"},
         0,
         "Atenção! Falha na Confirmação do Carregamento de Pedidos - {}"},
        {"P0_Envia_liberacao500",
         "P",
         0,
         "Envia",
         {{"POST", "/carregamento", Answer::json("{}")}, {"POST", lib, Answer::json("{}", 500)}},
         {"POST /carregamento", "POST " + lib},
         1,
         "Atenção! Falha na Liberação da Viagem - "},
        {"P0_Resolve", "P", 0, "Resolve", {}, {}, 0, "Atenção, viagem não enviada, utilize o botão Envia"},
        {"P0_Cancela", "P", 0, "Cancela", {}, {}, 0, "Atenção viagem não liberada!"},
        {"P1_Envia",
         "P",
         1,
         "Envia",
         {{"POST", "/carregamento", Answer::json("{}")}, {"POST", lib, Answer::json("{}", 202)}},
         {"POST /carregamento", "POST " + lib},
         2,
         "Carregamento de Pedidos confirmado"},
        {"P1_Resolve",
         "P",
         1,
         "Resolve",
         {{"POST", lib, Answer::json("{}", 202)}},
         {"POST " + lib},
         2,
         "Liberação de Viagem enviada"},
        {"P1_Resolve_200",
         "P",
         1,
         "Resolve",
         {{"POST", lib, Answer::json(R"({"x":1})")}},
         {"POST " + lib},
         1,
         "Atenção! Falha na Liberação da Viagem - {\"x\":1}"},
        {"P1_Cancela", "P", 1, "Cancela", {}, {}, 1, "Atenção viagem não liberada!"},
        {"P2_Envia", "P", 2, "Envia", {}, {}, 2, "Viagem em Liberação, utilize a opção Resolve"},
        {"P2_Resolve_DONE",
         "P",
         2,
         "Resolve",
         {{"GET", lib, Answer::json(R"({"status":"DONE"})")}},
         {"GET " + lib},
         3,
         "Processo de Liberação de Viagem Concluído"},
        {"P2_Resolve_pendente",
         "P",
         2,
         "Resolve",
         {{"GET", lib, Answer::json(R"({"status":"PENDING"})")}},
         {"GET " + lib},
         2,
         "Processo de Liberação Viagem pendente no Pathfind"},
        {"P2_Resolve_array",
         "P",
         2,
         "Resolve",
         {{"GET", lib, Answer::json(R"([{"status":"DONE"}])")}},
         {"GET " + lib},
         2,
         "Atenção! Falha na Liberação da Viagem - "},
        {"P2_Cancela", "P", 2, "Cancela", {}, {}, 2, "Atenção viagem não liberada!"},
        {"P3_Envia", "P", 3, "Envia", {}, {}, 3, "Viagem Liberada"},
        {"P3_Resolve", "P", 3, "Resolve", {}, {}, 3, "Viagem Liberada"},
        {"P3_Cancela_REVERTED",
         "P",
         3,
         "Cancela",
         {{"POST", "/rotas/R1/reverter", Answer::json(R"({"status":"REVERTED"})")}},
         {"POST /rotas/R1/reverter"},
         0,
         "Liberação de Viagem Cancelada"},
        {"P3_Cancela_outro",
         "P",
         3,
         "Cancela",
         {{"POST", "/rotas/R1/reverter", Answer::json(R"({"status":"FAILED"})")}},
         {"POST /rotas/R1/reverter"},
         3,
         R"(statuscode: 200 error: {"status":"FAILED"})"},
        // Trafegus.
        {"T0_Envia", "T", 0, "Envia", achaTudo, todasT, 2, "Viagem Efetivada com sucesso!"},
        {"T0_Resolve", "T", 0, "Resolve", {}, {}, 0, "Atenção, viagem não enviada, utilize o botão Envia"},
        {"T0_Cancela", "T", 0, "Cancela", {}, {}, 0, ""},
        {"T1_Envia", "T", 1, "Envia", {}, {}, 1, "Atenção Viagem Agendada, utilize a opção resolve!"},
        {"T1_Resolve",
         "T",
         1,
         "Resolve",
         {{"PUT", "/viagem/*", Answer::json("{}", 201)}},
         {"PUT /viagem/777/status"},
         2,
         "Viagem Efetivada com sucesso!"},
        {"T1_Resolve_200",
         "T",
         1,
         "Resolve",
         {{"PUT", "/viagem/*", Answer::json(R"({"msg":"em uso"})")}},
         {"PUT /viagem/777/status"},
         1,
         R"({"msg":"em uso"})"},
        {"T1_Cancela",
         "T",
         1,
         "Cancela",
         {{"PUT", "/viagem/*", Answer::json("{}", 201)}},
         {"PUT /viagem/777/status"},
         3,
         "Viagem Cancelada com sucesso!"},
        {"T1_Cancela_500",
         "T",
         1,
         "Cancela",
         {{"PUT", "/viagem/*", Answer::json("{}", 500)}},
         {"PUT /viagem/777/status"},
         1,
         "Atenção! Falha no cancelamento da viagem - {}"},
        {"T2_Envia", "T", 2, "Envia", {}, {}, 2, "Atenção Viagem Enviada!"},
        {"T2_Resolve", "T", 2, "Resolve", {}, {}, 2, ""},
        {"T2_Cancela",
         "T",
         2,
         "Cancela",
         {{"PUT", "/viagem/*", Answer::json("{}", 201)}},
         {"PUT /viagem/777/status"},
         3,
         "Viagem Cancelada com sucesso!"},
        {"T3_Envia", "T", 3, "Envia", {}, {}, 3, "Atenção Viagem Cancelada"},
        {"T3_Resolve", "T", 3, "Resolve", {}, {}, 3, "Atenção Viagem Cancelada"},
        {"T3_Cancela", "T", 3, "Cancela", {}, {}, 3, "Atenção, Viagem Cancelada"},
    };
}

// The table runs inside one test, so the database has to be renewed by hand between cases. The
// checks in the loop are EXPECT, not ASSERT, so a failing case does not hide the ones after it.
TEST_F(ViagemPorCarga, ProvedorEstadoAcao)
{
    for (const Caso &c : casos()) {
        // The trace lives until the end of the iteration and adds the case name to any failure,
        // which would otherwise show only the shared line.
        SCOPED_TRACE(c.nome);
        // The test framework has already run SetUp once before the body and will run TearDown once
        // after it. Tearing down first keeps the pairs balanced: the loop closes the open session,
        // starts a new one, and leaves the last one for the framework.
        TearDown();
        SetUp();
        const bool pathfind = std::string(c.layout) == "P";
        // A new fake for each case keeps its request list free of calls from the case before,
        // which the exact comparison below depends on.
        FakeMonitoramento fake(pathfind ? FakeMonitoramento::Provedor::Pathfind
                                        : FakeMonitoramento::Provedor::Trafegus);
        fake.credenciais("usuario", "senha");
        fake.codigoAplicacao("987");
        for (const Resposta &r : c.respostas)
            fake.script(r.metodo, r.caminho, r.answer);
        // Seeding comes after the fake is running because the API row needs its URL.
        parametriza(QString::fromLatin1(c.layout), fake.url(), c.estado);
        // The Trafegus trip needs invoices.
        standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_MAT.NOTA_SAIDA"), {{"SEQUENCIAL_NOTA_SAIDA", 1},
                                                                                     {"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                                                     {"SEQUENCIAL_PEDIDO", 9001},
                                                                                     {"CODIGO_CLIENTE", 301},
                                                                                     {"UF", "GO"},
                                                                                     {"UF_DEST", "GO"}});
        auto &f = abre();
        // Counted after the form is open, so that only rows written by the click itself can make
        // the difference.
        const int linhasAntes = int(log().size());
        clica(f, c.acao);
        EXPECT_EQ(chamadas(fake), c.chamadas);
        EXPECT_EQ(estado(), c.estadoFinal);
        const QString caixa = f.memoRetorno->toPlainText();
        // An empty text cannot be searched for usefully, since every string contains it. Cases
        // such as T0_Cancela and T2_Resolve are covered further down instead, where the box must
        // be blank.
        if (*c.texto) {
            EXPECT_TRUE(caixa.contains(QString::fromUtf8(c.texto))) << caixa.toStdString();
        }
        if (c.chamadas.empty()) {
            // A refusal (or nothing to do) writes no log row.
            EXPECT_EQ(int(log().size()), linhasAntes);
            if (!*c.texto) {
                EXPECT_TRUE(caixa.trimmed().isEmpty()) << caixa.toStdString();
            }
        }
        // Every Pathfind call after the login must carry the token. Searching for the prefix
        // backwards from position 0 matches only at the very start, so the result is 0 exactly
        // when the header begins with "Bearer ".
        if (pathfind) {
            for (const auto &r : fake.requests()) {
                if (r.path != "/login") {
                    EXPECT_EQ(r.header("Authorization").rfind("Bearer ", 0), 0u);
                }
            }
        }
    }
}

// Follows one complete Pathfind send and checks what the table leaves out: the bodies on the wire
// and the log rows they leave behind.
TEST_F(ViagemPorCarga, ConfirmaCarregamentoCorpoELogs)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Pathfind);
    fake.credenciais("usuario", "senha");
    fake.script("POST", "/carregamento", Answer::json("{}"));
    fake.script("POST", "/rotas/*", Answer::json("{}", 202));
    parametriza(QStringLiteral("P"), fake.url(), 0);
    // A third point of interest on the same route.
    standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", 9003},
                                                                             {"CODIGO_EMPRESA", 1},
                                                                             {"CODIGO_CLIENTE", 301},
                                                                             {"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                                             {"ORDEM_CARREGAMENTO", 3},
                                                                             {"ROTA_MONITORAMENTO_ID", "R1"},
                                                                             {"ROTA_MONITORAMENTO_POI", "P3"}});
    auto &f = abre();
    f.btn_EnviaClick();
    // A hard stop, because the positions used below only make sense once the whole chain has run.
    ASSERT_EQ(estado(), 2);
    const auto reqs = fake.requests();
    // The login counts here, since this is the raw list: 0 is the login, 1 the confirmation and 2
    // the release.
    ASSERT_EQ(reqs.size(), 3u);
    // The three orders become one object because they share the route. Customer 301 owns both P1
    // and P3 and both are sent, so grouping is by route and not by customer. P1 comes before P2
    // although its order is loaded second, so loading order plays no part here.
    EXPECT_EQ(reqs[1].body, R"([{"idRoute":"R1","pois":["P1","P2","P3"]}])");
    EXPECT_EQ(reqs[1].header("Content-Type").rfind("application/json", 0), 0u);
    // The release names its route in the path only, so its body is an empty object.
    EXPECT_EQ(reqs[2].body, "{}");

    const auto linhas = log();
    ASSERT_EQ(linhas.size(), 3u); // the token, the confirmation, the release
    EXPECT_EQ(linhas[1].identificador, QStringLiteral("Confirmação de Careregamento Concluído INCLUSÃO"));
    EXPECT_EQ(linhas[1].chave, QStringLiteral("500"));
    EXPECT_EQ(linhas[1].envio, QStringLiteral(R"([{"idRoute":"R1","pois":["P1","P2","P3"]}])"));
    EXPECT_EQ(linhas[2].identificador, QStringLiteral("Liberação de Viagem Concluído INCLUSÃO"));
    // For the release the log keeps the address instead of the body. Only its end is compared, as
    // the first part is the URL of the fake.
    EXPECT_TRUE(linhas[2].envio.endsWith(QStringLiteral("/rotas/R1/liberacao"))) << linhas[2].envio.toStdString();
    EXPECT_EQ(linhas[2].situacao, QStringLiteral("Integração Concluida"));
}

// A load in state 1 is already confirmed, so Resolve goes straight to the release. The release
// answers 200 where 202 is required, and this has to show in the log as pending while the state
// stays put.
TEST_F(ViagemPorCarga, FalhaDaLiberacaoRegistraPendenciaSemMudarEstado)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Pathfind);
    fake.credenciais("usuario", "senha");
    fake.script("POST", "/rotas/*", Answer::json(R"({"erro":"rota"})", 200));
    parametriza(QStringLiteral("P"), fake.url(), 1);
    auto &f = abre();
    f.btnCorrigeClick();
    EXPECT_EQ(estado(), 1);
    const auto linhas = log();
    // The login row and the release row; there is no row for a confirmation, because none was
    // sent.
    ASSERT_EQ(linhas.size(), 2u);
    // The action frame's row: a 2xx answer that did not pass is no success.
    EXPECT_EQ(linhas[1].identificador, QStringLiteral("Liberação de Viagem Pendente INCLUSÃO"));
    EXPECT_EQ(linhas[1].situacao, QStringLiteral("Integração Pendente (Falha)"));
    EXPECT_TRUE(linhas[1].envio.startsWith(QStringLiteral("Apenas url: http"))) << linhas[1].envio.toStdString();
}

// State and log row are written together or not at all. The provider answers DONE, which would
// normally move the load from 2 to 3, and the only obstacle is the missing log table.
TEST_F(ViagemPorCarga, EstadoSoMudaComSuaLinhaDeLog)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Pathfind);
    fake.credenciais("usuario", "senha");
    fake.script("GET", "/rotas/*", Answer::json(R"({"status":"DONE"})"));
    parametriza(QStringLiteral("P"), fake.url(), 2);
    auto &f = abre();
    // Logging in writes a log row too, so it has to happen while the table still exists. With the
    // token in hand, the click can get as far as the release query.
    ASSERT_TRUE(f.Autenticacao(f.vIdApi, QStringLiteral("Authenticate")));
    // The log row cannot be written: the release passed, but the load keeps its state.
    ASSERT_TRUE(QSqlQuery(db_).exec(QStringLiteral("DROP TABLE KARVO_MAT.INTEGRACAO_LOG")));
    f.btnCorrigeClick();
    // Shows that the query did go out, so the unchanged state below comes from the failed log
    // write and not from an action that stopped early.
    EXPECT_EQ(chamadas(fake), std::vector<std::string>{"GET /rotas/R1/liberacao"});
    EXPECT_EQ(estado(), 2);
    EXPECT_FALSE(f.memoRetorno->toPlainText().contains(QStringLiteral("Processo de Liberação de Viagem Concluído")));
}

// The refusal is local and comes before the login, which is why the fake gets neither credentials
// nor answers.
TEST_F(ViagemPorCarga, PathfindRecusaCargaSemPontoDeInteresse)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Pathfind);
    parametriza(QStringLiteral("P"), fake.url(), 0);
    // Clears both orders, and does so before the form is opened.
    QSqlQuery(db_).exec(QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET ROTA_MONITORAMENTO_POI = NULL"));
    auto &f = abre();
    f.btn_EnviaClick();
    // The total count includes the login, so this is stricter than an empty chamadas() list.
    EXPECT_EQ(fake.requestCount(), 0u);
    EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral("não possui poi de monitoramento informado")));
    EXPECT_TRUE(f.vErro);
    // No request was made, so 999 cannot be a provider's status; it is the value the form itself
    // sets when it refuses.
    EXPECT_EQ(f.vStatusCode, 999);
}

// Mixes found and missing records in one chain: the driver is found, while vehicle, assistant and
// carrier have to be created. It then checks that each returned code lands in the right table.
TEST_F(ViagemPorCarga, TrafegusCriaOQueNaoEncontraEGuardaOsCodigos)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Trafegus);
    fake.credenciais("usuario", "senha");
    fake.codigoAplicacao("987");
    // The vehicle lookup's error answer carries a "codigo" that is no vehicle's.
    fake.script("GET", "/veiculo/*", Answer::json(kSemCodigo, 404));
    // A created record answers with a longer key, "codigo_veiculo", where the lookup uses
    // "codigo"; the carrier further down does the same. The form has to read both.
    fake.script("POST", "/veiculo", Answer::json(R"({"veiculo":[{"codigo_veiculo":"55"}]})"));
    fake.script("GET", "/motorista/*", Answer::json(R"({"motorista":[{"codigo":"22"}]})"));
    // A 200 without any code means not found, just like the 404 of the vehicle, and leads to a
    // POST.
    fake.script("GET", "/ajudante/*", Answer::json(R"({"total":0})"));
    // The assistant's send answered without its code: logged twice, the chain goes on.
    fake.script("POST", "/ajudante", Answer::json(R"({"error":"cpf inválido"})"));
    fake.script("GET", "/transportador/*", Answer::json(R"({"total":0})"));
    fake.script("POST", "/transportador", Answer::json(R"({"codigo_transportador":"44"})"));
    // Here the trip is an object and its number is text, while the table's answer has an array
    // with a numeric 777. Both shapes must yield the number for the status call.
    fake.script("POST", "/viagem", Answer::json(R"({"viagem":{"cod_viagem":"888"}})"));
    fake.script("PUT", "/viagem/*", Answer::json("{}", 201));
    parametriza(QStringLiteral("T"), fake.url(), 0);
    standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_MAT.NOTA_SAIDA"),
                                        {{"SEQUENCIAL_NOTA_SAIDA", 1}, {"SEQUENCIAL_ROMANEIO", kRomaneio}});
    auto &f = abre();
    f.btn_EnviaClick();

    // Each lookup without a code is followed at once by its POST, before the next record is looked
    // up. The driver has no POST because the lookup found 22. The status call uses 888, the number
    // just received.
    EXPECT_EQ(chamadas(fake), (std::vector<std::string>{
                                  "GET /veiculo/QRS5E60", "POST /veiculo", "GET /motorista/52998224725",
                                  "GET /ajudante/98765432100", "POST /ajudante", "GET /transportador/11222333000181",
                                  "POST /transportador", "POST /viagem", "PUT /viagem/888/status"}));
    EXPECT_EQ(estado(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_VIAGEM_TRAFEGUS FROM KARVO_VEN.ROMANEIO")).toInt(), 888);
    // 55 comes from the answer to the POST; a 404 here would mean that the code inside the error
    // body had been taken.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_INTEGRACAO_TRAFEGUS FROM KARVO_FRO.EQUIPAMENTO")).toInt(), 55);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM KARVO_RH.FUNCIONARIO WHERE ID_ENTIDADE = 70")).toInt(),
        22);
    // The assistant's send returned no code, so nothing may be stored for entity 71, not even the
    // driver's 22.
    EXPECT_TRUE(valor(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM KARVO_RH.FUNCIONARIO WHERE ID_ENTIDADE = 71"))
                    .isNull());
    // Trafegus calls have no login before them, so position 0 is already the vehicle lookup.
    // Positions 1, 4 and 6 are the created records and 8 is the status change. The trip at 7 is
    // left to DocumentoDaViagemTrafegus.
    const auto reqs = fake.requests();
    EXPECT_EQ(reqs[1].body, R"({"veiculo":[{"placa":"QRS5E60","tipo_veiculo":"3"}]})");
    EXPECT_EQ(reqs[4].body, R"({"ajudante":[{"cpf_ajudante":"98765432100","nome":"MARIA SOUZA"}]})");
    EXPECT_EQ(reqs[6].body, R"({"transportador":[{"documento_transportador":"11222333000181","tipo_pessoa":"pjur",)"
                            R"("nome":"TRANSPORTES BOA VIAGEM LTDA","razao_social":"TRANSPORTES BOA VIAGEM LTDA"}]})");
    // The blank at the start belongs to the body that is sent, and the comparison is exact.
    EXPECT_EQ(reqs[8].body, R"( {"status_viagem": {"id_novo_status": 1}})");
    for (const auto &r : reqs) {
        EXPECT_EQ(standin::peers::credenciaisBasic(r), "usuario:senha");
        EXPECT_EQ(r.header("X-App-Trafegus"), "987");
    }
    std::vector<QString> idents;
    for (const auto &l : log())
        idents.push_back(l.identificador + QStringLiteral(" | ") + l.situacao);
    // Ten rows for nine calls. The assistant's send writes one row for the answer that arrived and
    // a second one because it held no code. The lookups that answered 200 with a total of 0 count
    // as concluded, while the 404 is logged as pending on the client side.
    const std::vector<QString> esperado = {
        QStringLiteral("BuscarVeiculo Placa: QRS5E60 CONSULTA | Integração Pendente (Cliente)"),
        QStringLiteral("EnviarVeiculo Placa: QRS5E60 INCLUSÃO | Integração Concluida"),
        QStringLiteral("BuscarMotorista Romaneio: 500 CONSULTA | Integração Concluida"),
        QStringLiteral("BuscarAjudante Romaneio:500 CONSULTA | Integração Concluida"),
        QStringLiteral("EnviarAjudante Romaneio: 500 INCLUSÃO | Integração Concluida"),
        QStringLiteral("EnviarAjudante Romaneio: 500 INCLUSÃO | Integração Pendente (Falha)"),
        QStringLiteral("BuscarTransportador Romaneio: 500 CONSULTA | Integração Concluida"),
        QStringLiteral("EnviarTransportador Romaneio: 500 INCLUSÃO | Integração Concluida"),
        QStringLiteral("InserirViagem Romaneio: 500 INCLUSÃO | Integração Concluida"),
        QStringLiteral("Efetivando viagem INCLUSÃO | Integração Concluida")};
    EXPECT_EQ(idents, esperado);
    EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral("Falha! cpf inválido")));
}

// In contrast to the assistant, whose send without a code lets the chain go on, a refused driver
// ends it: no assistant, carrier or trip call may follow. No invoice is seeded, since the trip is
// never reached.
TEST_F(ViagemPorCarga, TrafegusMotoristaRecusadoParaACadeia)
{
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Trafegus);
    fake.credenciais("usuario", "senha");
    fake.codigoAplicacao("987");
    fake.script("GET", "/veiculo/*", Answer::json(R"({"veiculo":[{"codigo":"11"}]})"));
    fake.script("GET", "/motorista/*", Answer::json(kSemCodigo, 404));
    fake.script("POST", "/motorista", Answer::json(R"({"error":[{"mensagem":"CPF inválido"}]})", 400));
    parametriza(QStringLiteral("T"), fake.url(), 0);
    auto &f = abre();
    f.btn_EnviaClick();
    EXPECT_EQ(chamadas(fake),
              (std::vector<std::string>{"GET /veiculo/QRS5E60", "GET /motorista/52998224725", "POST /motorista"}));
    EXPECT_TRUE(f.vErro);
    EXPECT_EQ(estado(), 0);
    // An "error" that is an array is shown as compact JSON. When it is plain text, as in the
    // assistant's answer of the previous test, the text appears without quotes.
    EXPECT_TRUE(f.memoRetorno->toPlainText().contains(QStringLiteral(R"(Falha! [{"mensagem":"CPF inválido"}])")));
    EXPECT_TRUE(valor(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM KARVO_RH.FUNCIONARIO WHERE ID_ENTIDADE = 70"))
                    .isNull());
}

TEST_F(ViagemPorCarga, TrafegusSemPrimeiroAjudanteSegueSemEle)
{
    // Only a second assistant: the assistant step is skipped with a line in
    // the log, and the trip goes on to the carrier and the trip itself.
    FakeMonitoramento fake(FakeMonitoramento::Provedor::Trafegus);
    fake.credenciais("usuario", "senha");
    fake.codigoAplicacao("987");
    fake.script("GET", "/veiculo/*", Answer::json(R"({"veiculo":[{"codigo":"11"}]})"));
    fake.script("GET", "/motorista/*", Answer::json(R"({"motorista":[{"codigo":"22"}]})"));
    fake.script("GET", "/transportador/*", Answer::json(R"({"transportador":[{"codigo":"44"}]})"));
    fake.script("POST", "/viagem", Answer::json(R"({"viagem":{"cod_viagem":"888"}})"));
    fake.script("PUT", "/viagem/*", Answer::json("{}", 201));
    parametriza(QStringLiteral("T"), fake.url(), 0);
    standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_MAT.NOTA_SAIDA"),
                                        {{"SEQUENCIAL_NOTA_SAIDA", 1}, {"SEQUENCIAL_ROMANEIO", kRomaneio}});
    // Moves person 8 from the first to the second assistant slot. The entity and employee rows
    // stay, so the step is skipped because the first slot is empty and not because the person is
    // unknown.
    QSqlQuery(db_).exec(
        QStringLiteral("UPDATE KARVO_VEN.ROMANEIO SET CODIGO_ENTREGADOR = NULL, CODIGO_ENTREGADOR2 = 8"));
    auto &f = abre();
    f.btn_EnviaClick();
    // The same chain without any "/ajudante" call. No answer is scripted for that path either.
    EXPECT_EQ(chamadas(fake), (std::vector<std::string>{"GET /veiculo/QRS5E60", "GET /motorista/52998224725",
                                                        "GET /transportador/11222333000181", "POST /viagem",
                                                        "PUT /viagem/888/status"}));
    const QString log = f.memoRetorno->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Romaneio sem primeiro ajudante informado, ajudante não enviado")))
        << log.toStdString();
    // A skipped step must not be reported as a failed lookup, and it must leave the error flag
    // clear, or the load would not reach state 2.
    EXPECT_FALSE(log.contains(QStringLiteral("Falha na Busca do Ajudante"))) << log.toStdString();
    EXPECT_FALSE(f.vErro);
    EXPECT_EQ(estado(), 2);
}

// Calls the document builder directly and presses no button, so there is no fake and the URL is
// only a filler for the API row.
TEST_F(ViagemPorCarga, DocumentoDaViagemTrafegus)
{
    parametriza(QStringLiteral("T"), "http://127.0.0.1:1", 0);
    standin::erpdb::Builder b(db_);
    // This customer carries the untidy values. The name loses its accents and becomes "ACOUGUE SAO
    // JOAO", the street and number are trimmed and joined to "RUA DAS FLORES,100", and the CEP
    // 75000-100 becomes 75000100. The separate "numero" field keeps its blanks as " 100 ".
    b.insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", 301},
                                                   {"NOME_FANTAZIA", "AÇOUGUE SÃO JOÃO"},
                                                   {"CGC", "22.333.444/0001-55"},
                                                   {"ENDERECO", " RUA DAS FLORES "},
                                                   {"NUMERO", " 100 "},
                                                   {"BAIRRO", "CENTRO"},
                                                   {"CIDADE", "ANAPOLIS"},
                                                   {"UF", "GO"},
                                                   {"CEP", "75000-100"},
                                                   {"LATITUDE", "-16.3281"},
                                                   {"LONGITUDE", "-48.9534"}});
    b.insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", 302},
                                                   {"NOME_FANTAZIA", "MERCADO BOM PREÇO"},
                                                   {"CGC", "33444555000166"},
                                                   {"ENDERECO", "AV BRASIL"},
                                                   {"NUMERO", "2000"},
                                                   {"BAIRRO", "JARDIM"},
                                                   {"CIDADE", "BRASILIA"},
                                                   {"UF", "DF"},
                                                   {"CEP", "70000-000"},
                                                   {"LATITUDE", "-15.7801"},
                                                   {"LONGITUDE", "-47.9292"}});
    // The company's own customer row gives the origin's coordinates.
    b.insert(QStringLiteral("KARVO_FIN.CLIENTE"),
             {{"CODIGO_CLIENTE", 1}, {"CGC", "01.234.567/0001-89"}, {"LATITUDE", -16.6869}, {"LONGITUDE", -49.2648}});
    // City name and state lead to the municipal code that the stops carry in cida_descricao_ibge,
    // so ANAPOLIS in GO becomes 5201108. There is no row for GOIANIA, and the origin shows the
    // city by name.
    b.insert(QStringLiteral("KARVO_FIN.CIDADE"),
             {{"ID_CIDADE", 1}, {"DESCRICAO", "ANAPOLIS"}, {"UF", "GO"}, {"CODIGO_MUNICIPIO_IBGE", "5201108"}});
    b.insert(QStringLiteral("KARVO_FIN.CIDADE"),
             {{"ID_CIDADE", 2}, {"DESCRICAO", "BRASILIA"}, {"UF", "DF"}, {"CODIGO_MUNICIPIO_IBGE", "5300108"}});
    b.insert(QStringLiteral("KARVO_MAT.NOTA_SAIDA"), {{"SEQUENCIAL_NOTA_SAIDA", 1},
                                                      {"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                      {"SEQUENCIAL_PEDIDO", 9001},
                                                      {"CODIGO_CLIENTE", 301},
                                                      {"UF", "GO"},
                                                      {"UF_DEST", "GO"}});
    b.insert(QStringLiteral("KARVO_MAT.NOTA_SAIDA"), {{"SEQUENCIAL_NOTA_SAIDA", 2},
                                                      {"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                      {"SEQUENCIAL_PEDIDO", 9002},
                                                      {"CODIGO_CLIENTE", 302},
                                                      {"UF", "GO"},
                                                      {"UF_DEST", "DF"}});
    // The document is tied to its invoice by SEQUENCIAL_NOTA_SAIDA. The number and value appear in
    // the trip only beneath a transport document, so 4502 with 320 is listed and 4501 with 1500.5
    // is not.
    b.insert(QStringLiteral("KARVO_NFE.NOTA_FISCAL"), {{"ID_NOTA_FISCAL", 11},
                                                       {"SEQUENCIAL_NOTA_SAIDA", 1},
                                                       {"NUMERO_DOCUMENTO", 4501},
                                                       {"SITUACAO", "A"},
                                                       {"VALOR_TOTAL", 1500.5}});
    b.insert(QStringLiteral("KARVO_NFE.NOTA_FISCAL"), {{"ID_NOTA_FISCAL", 12},
                                                       {"SEQUENCIAL_NOTA_SAIDA", 2},
                                                       {"NUMERO_DOCUMENTO", 4502},
                                                       {"SITUACAO", "A"},
                                                       {"VALOR_TOTAL", 320}});
    // One transport document for the order 9002 (the first loaded: the destination), a
    // cancelled one for 9001.
    b.insert(QStringLiteral("KARVO_FIS.CTE"),
             {{"ID_CTE", 61}, {"NUMERO_DOCUMENTO", 880}, {"VALOR_PRESTACAO_SERVICO_TOTAL", 95.25}, {"SITUACAO", "A"}});
    b.insert(QStringLiteral("KARVO_FIS.CTE"),
             {{"ID_CTE", 62}, {"NUMERO_DOCUMENTO", 881}, {"VALOR_PRESTACAO_SERVICO_TOTAL", 10}, {"SITUACAO", "C"}});
    // Two link tables lead from a transport document to an order: 61 to 71 to 9002, and 62 to 72
    // to 9001. The second path is complete as well, so only the situation "C" of document 62 keeps
    // it out of the trip.
    b.insert(QStringLiteral("KARVO_FIS.CTE_VIAGEM"), {{"ID_CTE_VIAGEM", 71}, {"ID_CTE", 61}});
    b.insert(QStringLiteral("KARVO_FIS.CTE_VIAGEM"), {{"ID_CTE_VIAGEM", 72}, {"ID_CTE", 62}});
    b.insert(QStringLiteral("KARVO_FIS.CTE_VIAGEM_PEDIDO"),
             {{"ID_CTE_VIAGEM_PEDIDO", 81}, {"ID_CTE_VIAGEM", 71}, {"SEQUENCIAL_PEDIDO", 9002}});
    b.insert(QStringLiteral("KARVO_FIS.CTE_VIAGEM_PEDIDO"),
             {{"ID_CTE_VIAGEM_PEDIDO", 82}, {"ID_CTE_VIAGEM", 72}, {"SEQUENCIAL_PEDIDO", 9001}});
    auto &f = abre();
    // The comparison covers blanks and key order. The stop of order 9002 comes first and is
    // repeated in full as the destination, with its transport document. The stop of order 9001 has
    // no "conhecimentos" key at all, rather than an empty list. Numbers from numeric columns are
    // written with a comma, such as "95,25" and the origin's "-16,6869", while the customers'
    // coordinates were stored as text and keep their point.
    const QString esperado = QStringLiteral(R"({
  "viagem": [
    {
      "viag_codigo_externo": "500",
      "viag_ttra_codigo": "2",
      "viag_pgpg_codigo": "PGR1",
      "documento_transportador": "11222333000181",
      "veiculos": [
        {
          "placa": "QRS 5E60"
        }
      ],
      "motoristas": [
        {
          "cpf_moto": "52998224725"
        }
      ],
      "viag_previsao_inicio": "2024-03-15T10:10:00.000-03:00",
      "viag_previsao_fim": "2024-03-16T10:00:00.000-03:00",
      "coordenadas": "h~l_Bz`qy@",
      "origem": {
        "vloc_descricao": "FRIGORIFICO MODELO",
        "logradouro": "RODOVIA GO-060",
        "complemento": "",
        "cep": "74000-000",
        "numero": "KM 12",
        "bairro": "ZONA RURAL",
        "cida_descricao_ibge": "GOIANIA",
        "sigla_estado": "GO",
        "pais": "",
        "refe_latitude": "-16,6869",
        "refe_longitude": "-49,2648"
      },
      "locais": [
        {
          "vloc_descricao": "MERCADO BOM PRECO",
          "logradouro": "AV BRASIL,2000",
          "complemento": "",
          "cep": "70000000",
          "numero": "2000",
          "bairro": "JARDIM",
          "cida_descricao_ibge": "5300108",
          "sigla_estado": "DF",
          "pais": "",
          "refe_latitude": "-15.7801",
          "refe_longitude": "-47.9292",
          "conhecimentos": [
            {
              "vlco_numero": "880",
              "vlco_valor": "95,25",
              "notas_fiscais": [
                {
                  "vnfi_numero": "4502",
                  "vnfi_pedido": "9002",
                  "vnfi_valor": "320"
                }
              ]
            }
          ]
        },
        {
          "vloc_descricao": "ACOUGUE SAO JOAO",
          "logradouro": "RUA DAS FLORES,100",
          "complemento": "",
          "cep": "75000100",
          "numero": " 100 ",
          "bairro": "CENTRO",
          "cida_descricao_ibge": "5201108",
          "sigla_estado": "GO",
          "pais": "",
          "refe_latitude": "-16.3281",
          "refe_longitude": "-48.9534"
        }
      ],
      "destino": {
        "vloc_descricao": "MERCADO BOM PRECO",
        "logradouro": "AV BRASIL,2000",
        "complemento": "",
        "cep": "70000000",
        "numero": "2000",
        "bairro": "JARDIM",
        "cida_descricao_ibge": "5300108",
        "sigla_estado": "DF",
        "pais": "",
        "refe_latitude": "-15.7801",
        "refe_longitude": "-47.9292",
        "conhecimentos": [
          {
            "vlco_numero": "880",
            "vlco_valor": "95,25",
            "notas_fiscais": [
              {
                "vnfi_numero": "4502",
                "vnfi_pedido": "9002",
                "vnfi_valor": "320"
              }
            ]
          }
        ]
      }
    }
  ]
})");
    // Compared as standard strings so that a mismatch is printed as readable text with its line
    // breaks.
    EXPECT_EQ(f.documentoViagemTrafegus().toStdString(), esperado.toStdString());

    // Without invoices the load has no trip row: an empty trip object.
    QSqlQuery(db_).exec(QStringLiteral("DELETE FROM KARVO_MAT.NOTA_SAIDA"));
    // The same open form gives a different result after the delete, so the document is built from
    // the database on each call. The array keeps one empty object instead of becoming empty.
    EXPECT_EQ(f.documentoViagemTrafegus(), QStringLiteral("{\n  \"viagem\": [\n    {}\n  ]\n}"));
}

} // namespace
