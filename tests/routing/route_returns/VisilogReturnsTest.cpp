// Visilog route returns: the routes service asked for the form's period
// (SeacAut written by a JSON encoder, the "T" prefix dropped), the JSON routes
// imported as loads (loading positions from the end of the route, routes
// without plate or orders, unregistered plates), the accepted routes
// committed with the refusals stored, and the service's failures.
#include "platform/core/Secrets.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/net/SoapClient.h"
#include "platform/ui/DataControls.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/route_planning/U_ImportacaoVisilogRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/route_planning/U_RoterizacaoVisilogWS.h"
#include "standin/peers/FakeVisilogRotas.h"
#include "tests/routing/route_returns/RetornoFixture.h"
#include "tests/support/ModalCloser.h"

namespace demo = standin::erpdb::demo;

namespace {

constexpr int kEmpresa = demo::kEmpresaVisilog;
// The demo data derives each number from the company and a case. The tests below load kP1, kP2,
// kP3 and kP5 successfully, while kCancelado is the order that the import refuses.
const int kP1 = demo::pedido(kEmpresa, demo::Caso::Pendente);
const int kP2 = demo::pedido(kEmpresa, demo::Caso::PendenteRemessa);
const int kP3 = demo::pedido(kEmpresa, demo::Caso::PendenteItensMistos);
const int kP5 = demo::pedido(kEmpresa, demo::Caso::Enviado);
const int kCancelado = demo::pedido(kEmpresa, demo::Caso::EnviadoCancelado);

// A route object; orders as (order, position in the route).
std::string rota(const std::string &placa, const std::string &codigo, std::vector<std::pair<int, int>> pedidos)
{
    // Texts are pasted in unescaped, so a plate or code must hold no quote or backslash.
    // ROT_LISTPED is written even without orders; a test that needs a missing or malformed member
    // writes its JSON by hand.
    std::string s = R"({"ROT_PLACA":")" + placa + R"(","ROT_CODROTA":")" + codigo + R"(","ROT_LISTPED":[)";
    // Each order repeats the route's code as PED_ROTA. With codigo "R-1", the pair {5, 1} becomes
    // {"PED_DOC":5,"PED_ROTA_SEQ":1,"PED_ROTA":"R-1"}; commas start with the second pair.
    for (size_t i = 0; i < pedidos.size(); ++i)
        s += (i ? "," : "") + std::string(R"({"PED_DOC":)") + std::to_string(pedidos[i].first) + R"(,"PED_ROTA_SEQ":)"
             + std::to_string(pedidos[i].second) + R"(,"PED_ROTA":")" + codigo + R"("})";
    return s + "]}";
}

// Elements are joined as they come, without a check, which lets a test slip in something that is
// no route, such as "7".
std::string lista(std::initializer_list<std::string> rotas)
{
    std::string s = "[";
    for (const std::string &r : rotas)
        s += (s.size() > 1 ? "," : "") + r;
    return s + "]";
}

// Offers two ways in: importa() hands an answer straight to the importer, while abreForm() gives
// the form whose button fetches the answer from the fake service. Both end in the same tables, so
// the checks can be shared.
class Visilog : public RetornoFixture {
public:
    void SetUp() override
    {
        RetornoFixture::SetUp();
        // Account 123 and location "001" have to match the two settings written below, as the
        // form's request carries them to this fake.
        servico_.conta(123, "001", "frigovisilog", "demo-visilog");
        kv::Settings &s = kv::Settings::instance();
        s.set(QString::fromLatin1(kv::setting::VisilogUrl), QString::fromStdString(servico_.servidor()));
        s.set(QString::fromLatin1(kv::setting::VisilogAccount), QStringLiteral("123"));
        s.set(QString::fromLatin1(kv::setting::VisilogLocation), QStringLiteral("001"));
    }
    void TearDown() override
    {
        // The settings are one instance for the whole process and would outlive the test, so the
        // keys written in SetUp are blanked here. Otherwise a later test would find the address of
        // a fake that is gone.
        kv::Settings &s = kv::Settings::instance();
        for (const char *k : {kv::setting::VisilogUrl, kv::setting::VisilogAccount, kv::setting::VisilogLocation})
            s.set(QString::fromLatin1(k), QString());
        RetornoFixture::TearDown();
    }
    // Either pointer may be null, since a test may use just one of the two ways in; reset() then
    // does nothing.
    void liberaForms() override
    {
        form_.reset();
        importador_.reset();
    }
    // Returns the importer's result: above 0 when the import succeeded, 0 when something was
    // refused although the accepted orders are committed, and -1 when the answer could not be
    // imported. A new importer for each call keeps one answer's grid out of the next, and it stays
    // alive afterwards so that the test can read cxGridPendentes.
    double importa(const std::string &resposta)
    {
        importador_ = std::make_unique<TF_ImportacaoVisilogRotas>();
        return importador_->processaRetorno(QString::fromStdString(resposta), kEmpresa);
    }
    TF_IntegracaoPedidosRoteirizacao &abreForm()
    {
        // The session's company is set before the form exists, so whatever the form reads while
        // opening is read under this company.
        exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(kEmpresa));
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->FormShow();
        // Set after FormShow, so that nothing it puts into the edits can replace this period. The
        // request test expects these dates as 01/03/2024 and 15/03/2024.
        form_->edtDataInicial->setDate(QDate(2024, 3, 1));
        form_->edtDataFinal->setDate(QDate(2024, 3, 15));
        return *form_;
    }
    // Orders 70001.. of the company, ready to be loaded.
    void criaPedidos(int quantos)
    {
        // criaPedidos(9) inserts 70001 to 70009. Numbering restarts at 70001 on each call, so a
        // second call in one test would insert the same numbers again.
        for (int i = 1; i <= quantos; ++i)
            standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_VEN.PEDIDO"),
                                                {{"SEQUENCIAL_PEDIDO", 70000 + i},
                                                 {"CODIGO_EMPRESA", kEmpresa},
                                                 {"SITUACAO", demo::kSituacaoRoteirizar}});
    }
    QString inconsistencias() const
    {
        // One text per refusal, in the order of their ids: load, order, description, plate. NVL
        // turns a missing plate into "-", which keeps it visible in the expected text.
        return valores(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO || '|' || SEQUENCIAL_PEDIDO || '|' || "
                                      "DESCRICAO_INCONSISTENCIA || '|' || NVL(PLACA, '-') FROM "
                                      "KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS ORDER BY ID_INCONSISTENCIA"));
    }

    // Declared before the importer and the form, so it is destroyed after them and outlasts the
    // form that calls it.
    standin::peers::FakeVisilogRotas servico_;
    std::unique_ptr<TF_ImportacaoVisilogRotas> importador_;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

// Positions are turned round because the last delivery goes in first: with four orders, sequences
// 1, 2, 3, 4 become 4, 3, 2, 1, that is 5 minus the sequence. The hyphenated plate is stored as
// sent and still finds vehicle 1.
TEST_F(Visilog, RoutesBecomeLoadsLoadedFromTheLastStop)
{
    const double id = importa(lista({rota("ABC-1D23", "R-7", {{kP1, 1}, {kP2, 2}, {kP3, 3}, {kP5, 4}})}));
    ASSERT_GT(id, 0) << ultimaMensagem().toStdString();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo importado com sucesso!"));
    // ORDER BY 1 sorts the concatenated text, not a number, so the expected list relies on kP1,
    // kP2, kP3 and kP5 being in ascending order as text.
    EXPECT_EQ(valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || '|' || ORDEM_CARREGAMENTO || '|' || PLACA || '|' || "
                                     "CODIGO_ROTA_VISILOG FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO ORDER BY 1")),
              QStringLiteral("%1|4|ABC-1D23|R-7,%2|3|ABC-1D23|R-7,%3|2|ABC-1D23|R-7,%4|1|ABC-1D23|R-7")
                  .arg(kP1)
                  .arg(kP2)
                  .arg(kP3)
                  .arg(kP5));
    // The position is also written to the order itself, together with the number of its load, and
    // has to agree with the imported row above.
    EXPECT_EQ(valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || '|' || ORDEM_CARREGAMENTO || '|' || "
                                     "SEQUENCIAL_ROMANEIO FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL "
                                     "ORDER BY 1")),
              QStringLiteral("%1|4|1,%2|3|1,%3|2|1,%4|1|1").arg(kP1).arg(kP2).arg(kP3).arg(kP5));
    // The load: "TE", no freight kind, no distance, the plate and the carrier of the truck's owner.
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO_TRANSPORTE || '|' || NVL(FRETE, '-') || '|' || KM_FINAL || '|' || "
                                   "CODIGO_VEICULO || '|' || PLACA_VEICULO || '|' || SEQUENCIAL_TRANSPORTADORA || '|' "
                                   "|| NVL(VALOR_PEDAGIO, -1) FROM KARVO_VEN.ROMANEIO")),
              QStringLiteral("TE|-|0|1|ABC-1D23|1|-1"));
    // The -1 stands for a null ARQUIVO: the answer came from a service, so a fixed file name is
    // recorded and no content.
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME_ARQUIVO || '|' || CODIGO_EMPRESA || '|' || NVL(LENGTH(ARQUIVO), -1) "
                                   "FROM KARVO_VEN.RETORNO_ROTEIRIZADOR")),
              QStringLiteral("WSVisilog.txt|%1|-1").arg(kEmpresa));
    EXPECT_FALSE(database_->inTransaction());
}

// Loads are numbered by the route's place in the answer, not by how many were created: the fourth
// route gets load 4 although it is the sole load. An empty ROT_LISTPED and an absent one are
// treated alike, skipped without a refusal.
TEST_F(Visilog, RoutesWithoutPlateOrOrdersAndUnregisteredPlates)
{
    const double id = importa(lista({
        rota("", "R-1", {{kP1, 1}}),
        rota("XYZ 9K87", "R-2", {}),
        R"({"ROT_PLACA":"XYZ9K87","ROT_CODROTA":"R-3"})",
        rota("ZZZ 0000", "R-4", {{kP3, 1}, {kP5, 2}}),
    }));
    // The route without plate is refused, the rest committed.
    EXPECT_EQ(id, 0);
    // Order 0 marks a refusal that concerns the whole route rather than one of its orders.
    EXPECT_EQ(linhas(importador_->cxGridPendentes),
              (QStringList{QStringLiteral("0|Placa não Cadastrada para a Rota: R-1"),
                           QStringLiteral("0|Veículo não cadastrado.")}));
    EXPECT_EQ(inconsistencias(),
              QStringLiteral("1|0|Placa não Cadastrada para a Rota: R-1|-,4|0|Veículo não cadastrado.|ZZZ 0000"));
    // Routes without orders leave no load; the unregistered plate's load has no vehicle.
    EXPECT_EQ(valores(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO || '|' || NVL(CODIGO_VEICULO, -1) || '|' || "
                                     "PLACA_VEICULO || '|' || NVL(SEQUENCIAL_TRANSPORTADORA, -1) FROM "
                                     "KARVO_VEN.ROMANEIO")),
              QStringLiteral("4|-1|ZZZ 0000|-1"));
    EXPECT_EQ(valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 4 "
                                     "ORDER BY 1")),
              QStringLiteral("%1,%2").arg(kP3).arg(kP5));

    // Alone, the unregistered plate is no refusal of the import.
    dialogs_.clear();
    // Unlinks the orders from load 4. Without this kP3 would be refused as already belonging to a
    // load, and the result would say nothing about the plate.
    exec(QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL"));
    // The same unregistered plate now gives a result above 0, which shows that the 0 earlier came
    // from the route without a plate.
    EXPECT_GT(importa(lista({rota("ZZZ 0000", "R-4", {{kP3, 1}})})), 0);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo importado com sucesso!"));
}

// A refused order must not take its neighbours with it: the result is 0 and the message reports
// inconsistencies, yet the other nine orders stay linked to load 1.
TEST_F(Visilog, OneRefusalAmongTenCommitsTheOtherNine)
{
    criaPedidos(9);
    std::vector<std::pair<int, int>> pedidos;
    for (int i = 1; i <= 9; ++i)
        pedidos.emplace_back(70000 + i, i);
    // Placed fifth, between 70004 and 70005, so the import has to carry on past the refusal. Its
    // sequence 10 keeps the ten sequences distinct.
    pedidos.insert(pedidos.begin() + 4, {kCancelado, 10});
    // An older refusal of the order is replaced.
    standin::erpdb::Builder(db_).insert(
        QStringLiteral("KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"),
        {{"ID_INCONSISTENCIA", 777}, {"SEQUENCIAL_PEDIDO", kCancelado}, {"DESCRICAO_INCONSISTENCIA", "antiga"}});
    EXPECT_EQ(importa(lista({rota("XYZ 9K87", "R-5", pedidos)})), 0);
    EXPECT_EQ(ultimaMensagem(),
              QStringLiteral(
                  "Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique."));
    EXPECT_EQ(linhas(importador_->cxGridPendentes),
              QStringList{QStringLiteral("%1|O pedido está cancelado ou reprovado.").arg(kCancelado)});
    // A single row proves the replacement: the row with id 777 and the text "antiga" is gone, and
    // the new one carries the load and the plate.
    EXPECT_EQ(inconsistencias(), QStringLiteral("1|%1|O pedido está cancelado ou reprovado.|XYZ 9K87").arg(kCancelado));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1")),
              QStringLiteral("9"));
    // The refused order gets no row here; it is recorded among the inconsistencies instead.
    EXPECT_EQ(conta("KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 9);
    EXPECT_FALSE(database_->inTransaction());

    // A second answer listing an order again: refused with the first load.
    EXPECT_EQ(importa(lista({rota("ABC 1D23", "R-6", {{70001, 1}})})), 0);
    EXPECT_EQ(linhas(importador_->cxGridPendentes),
              QStringList{QStringLiteral("70001|O pedido já está vinculado ao romaneio 1.")});
}

// One malformed member fails the whole answer with -1, unlike a refusal, which costs just the
// order or route concerned. Several cases put a valid route with kP1 first, so the unchanged state
// also shows that nothing of an earlier route is kept.
TEST_F(Visilog, AnswersThatCannotBeImportedLeaveNothing)
{
    const QString falha = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");
    const struct {
        const char *nome;
        std::string resposta;
        QString mensagem;
    } casos[] = {
        {"naoJson", "Erro interno do servidor",
         falha + QStringLiteral("a resposta do serviço de rotas não é um JSON válido.")},
        {"vazio", "", falha + QStringLiteral("a resposta do serviço de rotas não é um JSON válido.")},
        {"objeto", R"({"ROT_PLACA":"ABC 1D23"})",
         falha + QStringLiteral("a resposta do serviço de rotas não é uma lista de rotas.")},
        {"rotaNaoObjeto", lista({rota("ABC 1D23", "R-1", {{kP1, 1}}), "7"}),
         falha + QStringLiteral("a rota 2 não é um objeto.")},
        {"pedidoSemNumero",
         lista({rota("ABC 1D23", "R-1", {{kP1, 1}}),
                R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":"x","PED_ROTA_SEQ":1}]})"}),
         falha + QStringLiteral("\"PED_DOC\" ausente ou não numérico na rota 2.")},
        {"semSequencia", lista({R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":2001}]})"}),
         falha + QStringLiteral("\"PED_ROTA_SEQ\" ausente ou não numérico na rota 1.")},
        // Numbers no column holds.
        {"pedidoNan", lista({R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":"nan","PED_ROTA_SEQ":1}]})"}),
         falha + QStringLiteral("\"PED_DOC\" ausente ou não numérico na rota 1.")},
        {"pedidoEnorme", lista({R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":1e300,"PED_ROTA_SEQ":1}]})"}),
         falha + QStringLiteral("\"PED_DOC\" fora da faixa de valores aceita na rota 1.")},
        {"sequenciaInfinita",
         lista({R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":2001,"PED_ROTA_SEQ":"-inf"}]})"}),
         falha + QStringLiteral("\"PED_ROTA_SEQ\" ausente ou não numérico na rota 1.")},
        {"sequenciaEnorme", lista({R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":2001,"PED_ROTA_SEQ":1e27}]})"}),
         falha + QStringLiteral("\"PED_ROTA_SEQ\" fora da faixa de valores aceita na rota 1.")},
        {"sequenciaForaDaOrdem",
         lista({R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":2001,"PED_ROTA_SEQ":-2147483647}]})"}),
         falha + QStringLiteral("\"PED_ROTA_SEQ\" fora da faixa de valores aceita na rota 1.")},
        // Names that are no text, or hold characters no plate or route code holds.
        {"rotaVisilogObjeto",
         lista({rota("ABC 1D23", "R-1", {{kP1, 1}}),
                R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":2001,"PED_ROTA_SEQ":1,"PED_ROTA":{"n":7}}]})"}),
         falha + QStringLiteral("\"PED_ROTA\" da rota 2 não é um texto.")},
        {"rotaVisilogLista",
         lista({R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":2001,"PED_ROTA_SEQ":1,"PED_ROTA":[7]}]})"}),
         falha + QStringLiteral("\"PED_ROTA\" da rota 1 não é um texto.")},
        {"rotaVisilogLogica",
         lista({R"({"ROT_PLACA":"XYZ 9K87","ROT_LISTPED":[{"PED_DOC":2001,"PED_ROTA_SEQ":1,"PED_ROTA":true}]})"}),
         falha + QStringLiteral("\"PED_ROTA\" da rota 1 não é um texto.")},
        {"placaComNulo", lista({rota("ABC 1D23", "R-1", {{kP1, 1}}), R"({"ROT_PLACA":"XYZ\u00009K87"})"}),
         falha + QStringLiteral("\"ROT_PLACA\" da rota 2 contém caracteres de controle.")},
        {"placaComQuebra", lista({R"({"ROT_PLACA":"XYZ\n9K87","ROT_LISTPED":[]})"}),
         falha + QStringLiteral("\"ROT_PLACA\" da rota 1 contém caracteres de controle.")},
        {"placaObjeto", lista({R"({"ROT_PLACA":{"p":"XYZ 9K87"}})"}),
         falha + QStringLiteral("\"ROT_PLACA\" da rota 1 não é um texto.")},
        {"codigoRotaLista", lista({R"({"ROT_PLACA":"","ROT_CODROTA":["R-1"]})"}),
         falha + QStringLiteral("\"ROT_CODROTA\" da rota 1 não é um texto.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Taken anew for each case, so a case that leaves something behind is reported under its
        // own name and does not fail the ones after it.
        const QString antes = estado();
        EXPECT_EQ(importa(c.resposta), -1);
        EXPECT_EQ(ultimaMensagem(), c.mensagem);
        EXPECT_EQ(estado(), antes);
        EXPECT_FALSE(database_->inTransaction());
    }
}

TEST_F(Visilog, ProcessarRetornoAsksThePeriodAndDropsTheTPrefix)
{
    // Quotes and backslashes in both credentials make the request wrong unless the JSON is
    // properly escaped. They are stored before the form opens; the next test, which changes the
    // password with the form open, calls abreParametros() afterwards.
    exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET USUARIO_WS_VISILOG = 'us\"er\\', "
                        "SENHA_WS_VISILOG = 'p\"a\\ss' WHERE CODIGO_EMPRESA = %1")
             .arg(kEmpresa));
    servico_.conta(123, "001", "us\"er\\", "p\"a\\ss");
    TF_IntegracaoPedidosRoteirizacao &f = abreForm();
    // The rest of the test depends on the company using this layout, so it stops here if that is
    // not so.
    ASSERT_EQ(f.layoutExportacao(), routing::roteirizacao::LayoutRoteirizador::Visilog);

    // No routes: the warning, nothing imported.
    servico_.rotas("[]");
    // The answer is queued first because the click asks its question and goes on within the same
    // call. Each click in these tests gets its own Yes.
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_ProcessarRetornoClick();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não foi Encontrada rotas Ativas nesse Período!"));
    EXPECT_EQ(conta("KARVO_VEN.RETORNO_ROTEIRIZADOR"), 0);
    const auto chamadas = servico_.chamadas();
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_EQ(chamadas.size(), 1u);
    const standin::peers::ChamadaVisilog &c = chamadas.front();
    EXPECT_EQ(c.operacao, "getRotasPer");
    // The quotes are part of the SOAPAction header's value.
    EXPECT_EQ(c.soapAction, "\"http://tempuri.org/getRotasPer\"");
    // Compared as text, so the order of the members and the absence of spaces count. The account
    // is a number, while the location is a string, which preserves its leading zeros.
    EXPECT_EQ(c.argumentos.at("SeacAut"),
              R"([{"AUT_CONTA":123,"AUT_LOCAL":"001","AUT_SENHA":"p\"a\\ss","AUT_USUARIO":"us\"er\\"}])");
    EXPECT_EQ(c.argumentos.at("dateI"), "01/03/2024");
    EXPECT_EQ(c.argumentos.at("dateF"), "15/03/2024");
    // at() throws for a missing key, so these arguments have to be sent even though they are
    // empty.
    for (const char *vazio : {"Lote", "status", "codRota"})
        EXPECT_EQ(c.argumentos.at(vazio), "") << vazio;
    // The company's password never reaches a message or a log.
    EXPECT_EQ(kv::redactSecrets(QStringLiteral("senha p\"a\\ss")), QStringLiteral("senha ****"));

    // "T" and the character after it go; the routes are imported and listed.
    servico_.rotas("T;" + lista({rota("ABC 1D23", "R-1", {{kP1, 1}, {kP3, 2}})}));
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_ProcessarRetornoClick();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo importado com sucesso!"));
    // One import is listed, as the click that found no routes stored none.
    EXPECT_EQ(f.qryRetorno->recordCount(), 1);
    EXPECT_EQ(conta("KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 2);

    // Refusals: the importer's list is shown.
    ModalCloser fecha;
    servico_.rotas(lista({rota("ABC 1D23", "R-2", {{kCancelado, 1}})}));
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_ProcessarRetornoClick();
    EXPECT_EQ(fecha.seen, QStringList{QStringLiteral("F_ImportacaoVisilogRotas|")});
}

// The three failures share one snapshot, compared at the end, so none of them may leave a trace.
// Errors from the service are not turned into messages by the form but travel out of the click
// handler.
TEST_F(Visilog, ServiceFailuresReachTheCallerAndImportNothing)
{
    TF_IntegracaoPedidosRoteirizacao &f = abreForm();
    const QString antes = estado();
    // A fault of the service, the wrong password, no address configured.
    servico_.falha("Serviço indisponível");
    dialogs_.answer(kv::DialogResult::Yes);
    EXPECT_THROW(f.B_ProcessarRetornoClick(), kv::SoapFault);
    servico_.falha("");
    exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET SENHA_WS_VISILOG = 'errada' WHERE CODIGO_EMPRESA = %1")
             .arg(kEmpresa));
    // Makes the open form read its parameters again, so that the next request carries the wrong
    // password.
    f.abreParametros();
    dialogs_.answer(kv::DialogResult::Yes);
    // Written as try and catch because the text of the fault is checked too; ADD_FAILURE covers
    // the case where nothing is thrown.
    try {
        f.B_ProcessarRetornoClick();
        ADD_FAILURE() << "no fault";
    } catch (const kv::SoapFault &e) {
        EXPECT_EQ(e.text(), QStringLiteral("Usuário ou senha inválidos."));
    }
    kv::Settings::instance().set(QString::fromLatin1(kv::setting::VisilogUrl), QString());
    dialogs_.answer(kv::DialogResult::Yes);
    EXPECT_THROW(f.B_ProcessarRetornoClick(), kv::Error);
    EXPECT_EQ(estado(), antes);
    // No importer may be left behind by a click that failed.
    EXPECT_TRUE(F_ImportacaoVisilogRotas.isNull());
}

// Runs without the fixture and so handles the setting itself, leaving it blank at the end as the
// fixture's TearDown does.
TEST(VisilogWS, AddressFromTheServerOrTheWholeServiceAddress)
{
    kv::Settings &s = kv::Settings::instance();
    const QString chave = QString::fromLatin1(kv::setting::VisilogUrl);
    // The trailing slash must not be doubled when the service's path is appended.
    s.set(chave, QStringLiteral("https://rotas.example.com/"));
    EXPECT_EQ(EnderecoVisiLog_Rotas_PRO_WS(),
              QStringLiteral("https://rotas.example.com/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx"));
    // An address that already names a service is used as it stands, with nothing appended.
    s.set(chave, QStringLiteral("https://rotas.example.com/outro/Servico.asmx"));
    EXPECT_EQ(EnderecoVisiLog_Rotas_PRO_WS(), QStringLiteral("https://rotas.example.com/outro/Servico.asmx"));
    s.set(chave, QString());
    // Asking for the address without a setting gives an empty text; the error comes when the
    // client is requested.
    EXPECT_TRUE(EnderecoVisiLog_Rotas_PRO_WS().isEmpty());
    EXPECT_THROW(GetVisiLog_Rotas_PRO_WSSoap(), kv::Error);
}

} // namespace
