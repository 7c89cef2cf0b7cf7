// The Ravex operations of the monitoring form against the loopback Ravex:
// the order send (master data, order, items, integration record), the vehicle
// send (type, carrier lookup, vehicle) and the route return (routes as route
// returns with their loads).
#include "tests/routing/trip_monitoring/MonitoramentoFixture.h"

#include <QSqlQuery>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

using namespace monitoramento_teste;

namespace {

// The id goes into the JSON text unescaped, so it must not hold quotes or backslashes. ok("G-1")
// gives {"success":true,"data":"G-1"}, with the new id directly under "data".
std::string ok(const std::string &id)
{
    return R"({"success":true,"data":")" + id + R"("})";
}

// log() fills the fields by position from its SELECT, so their order here and the column order
// there must change together.
struct LinhaLog {
    QString recurso, identificador, chave, situacao, envio;
};

// Base fixture of every test below. It uses db_ and form_ from the session class and adds the fake
// Ravex; the two derived fixtures build on its SetUp.
class Ravex : public SessaoMonitoramento {
protected:
    // The base SetUp comes first because parametriza works on db_. A derived fixture that
    // overrides this must call it before inserting its own rows.
    void SetUp() override
    {
        SessaoMonitoramento::SetUp();
        loginRavex(fake_);
        parametriza();
    }

    // Company 1 on Ravex (API 10 at the fake, every Ravex resource).
    void parametriza()
    {
        empresaRavex(fake_.url());
        // RotaViraRetornoECargaComSeusPedidos expects CODIGO_MODALIDADE_FRETE 1 on the load, the
        // value set here.
        standin::erpdb::Builder(db_).exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET FRETE_PADRAO = '1'"));
        // Resource name and path. The ":" parts are filled in by the sender, so
        // "/pedidos/:id_pedido/itens" is requested as "/pedidos/PD-1/itens". The carrier path ends
        // in "/" because the document number follows it, and the route path ends in "?" because
        // the period follows as the query. ponteiro() looks up "obterRotas" by this name.
        const char *lista[][2] = {{"Authenticate", "/token"},
                                  {"enviarGrupoReferencia", "/grupos"},
                                  {"enviarPontoReferencia", "/pontos"},
                                  {"enviarProdutos", "/produtos"},
                                  {"enviarPedido", "/pedidos"},
                                  {"enviarItensPedido", "/pedidos/:id_pedido/itens"},
                                  {"enviarTipoVeiculo", "/tipos"},
                                  {"localizarTransportadora", "/transportadoras/"},
                                  {"enviarVeiculo", "/veiculos"},
                                  {"obterRotas", "/rotas?"},
                                  {"obterItensRota", "/rotas/:id_rota/itens"}};
        recursos(lista);
    }

    // Order 9001 of customer 301 (type 5), two items of product 1 and one of
    // product 2; nothing known to Ravex.
    void pedido()
    {
        // Tests that want part of the data already known to Ravex call this first and then set
        // ID_INTEGRACAO_RAVEX by UPDATE, since no row here has one.
        standin::erpdb::Builder b(db_);
        b.insert(QStringLiteral("KARVO_FIN.TIPO_CLIENTE"),
                 {{"CODIGO_TIPO_CLIENTE", 5}, {"SEQUENCIAL_TIPO_CLIENTE", 5}, {"DESCRICAO", "SUPERMERCADO"}});
        // Several values are stored in a form that differs from what is sent: the null BAIRRO goes
        // out as " ", the CEP "74.000-100" as "74000100", and ENDERECO and NUMERO are joined as
        // "RUA DAS FLORES, 100". The CGC keeps its punctuation.
        b.insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", 301},
                                                       {"RAZAO_SOCIAL", "MERCADO BOM PRECO LTDA"},
                                                       {"CGC", "11.222.333/0001-81"},
                                                       {"INSCRICAO_ESTADUAL", "123456"},
                                                       {"TIPO_PESSOA", "J"},
                                                       {"ENDERECO", "RUA DAS FLORES"},
                                                       {"NUMERO", "100"},
                                                       {"BAIRRO", QVariant()},
                                                       {"CEP", "74.000-100"},
                                                       {"E_MAIL", "compras@example.com"},
                                                       {"CONTATO", "ANA"},
                                                       {"CODIGO_TIPO_CLIENTE", 5}});
        // VALOR differs from the sum of the items on purpose of the check: 10 x 12.5 + 4.5 x 12.5
        // + 100 x 1.25 is 306.25, while the order body must carry 612.5, the order's own value.
        b.insert(QStringLiteral("KARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", 9001},
                                                      {"CODIGO_EMPRESA", 1},
                                                      {"CODIGO_CLIENTE", 301},
                                                      {"SITUACAO", "F"},
                                                      {"DATA_EMISSAO", QDateTime(QDate(2024, 3, 14), QTime(8, 30, 0))},
                                                      {"DATA_ENTREGA", QDateTime(QDate(2024, 3, 16), QTime(0, 0, 0))},
                                                      {"VALOR", 612.5},
                                                      {"OBSERVACAO_PEDIDO", "ENTREGAR PELA MANHA"}});
        // The code 1 and the sequence 11 differ so that the test can tell them apart: the code is
        // sent to Ravex, the sequence is the key in the integration log. The net weight of 2.5
        // must not enter the order's weight, since this product is ordered by the kilogram.
        b.insert(QStringLiteral("KARVO_VEN.PRODUTO"), {{"CODIGO_PRODUTO", 1},
                                                       {"SEQUENCIAL_PRODUTO", 11},
                                                       {"DESCRICAO", "LINGUICA TOSCANA"},
                                                       {"UNIDADE_MEDIDA_INDEA", "KG"},
                                                       {"PESO_LIQUIDO", 2.5},
                                                       {"PESO_BRUTO", 5.2}});
        // Ordered by the unit, so its net weight counts: 100 x 0.15 = 15 kg. The gross 0.2 would
        // give 20 kg and change the expected total.
        b.insert(QStringLiteral("KARVO_VEN.PRODUTO"), {{"CODIGO_PRODUTO", 2},
                                                       {"SEQUENCIAL_PRODUTO", 12},
                                                       {"DESCRICAO", "HAMBURGUER UN"},
                                                       {"UNIDADE_MEDIDA_INDEA", "UN"},
                                                       {"PESO_LIQUIDO", 0.15},
                                                       {"PESO_BRUTO", 0.2}});
        // "K" quantities are kilograms already and "U" quantities are multiplied by the product's
        // net weight: 10 + 4.5 + 15 = 29.5. Items 1 and 2 share a product, which shows that a
        // product is sent once however many items use it.
        const struct {
            int item, produto;
            double quantidade, valor;
            const char *unidade;
        } itens[] = {{1, 1, 10, 12.5, "K"}, {2, 1, 4.5, 12.5, "K"}, {3, 2, 100, 1.25, "U"}};
        for (const auto &i : itens)
            b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"), {{"SEQUENCIAL_PEDIDO", 9001},
                                                               {"SEQUENCIAL_ITEM", i.item},
                                                               {"CODIGO_PRODUTO", i.produto},
                                                               {"QUANTIDADE", i.quantidade},
                                                               {"VALOR_UNITARIO", i.valor},
                                                               {"TIPO_UNIDADE_MEDIDA", i.unidade}});
    }

    // Ravex answers every send with a new id.
    void respondeTudo()
    {
        // An "always" answer serves repeated requests with the same id. A second send of the group
        // or the point would therefore not fail here; it shows up in the list of calls.
        fake_.always("POST", "/grupos", Answer::json(ok("G-1")));
        fake_.always("POST", "/pontos", Answer::json(ok("P-1")));
        // Scripted answers are handed out one per request in the order they were added, so product
        // 1 gets PR-1 and product 2 gets PR-2. One shared id would hide items that carry the wrong
        // product.
        fake_.script("POST", "/produtos", Answer::json(ok("PR-1")));
        fake_.script("POST", "/produtos", Answer::json(ok("PR-2")));
        fake_.always("POST", "/pedidos", Answer::json(ok("PD-1")));
        // The "*" stands for the order id, which Ravex gives only during the run. The three
        // answers go to items 1, 2 and 3 in turn.
        for (const char *id : {"IT-1", "IT-2", "IT-3"})
            fake_.script("POST", "/pedidos/*/itens", Answer::json(ok(id)));
    }

    // Rows come in the order they were written, so an index into the result is the position of the
    // send. A failed query records a test failure and returns an empty list, so callers must check
    // the size before they index.
    std::vector<LinhaLog> log()
    {
        std::vector<LinhaLog> linhas;
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(
            QStringLiteral("SELECT r.nome_recurso, l.identificador, l.chave, l.situacao, l.json_envio "
                           "FROM KARVO_MAT.INTEGRACAO_LOG l JOIN KARVO_MAT.INTEGRACAO_RECURSO r "
                           "ON r.id_integracao_recurso = l.id_integracao_recurso ORDER BY l.id_integracao_log")));
        while (q.next())
            linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString()});
        return linhas;
    }

    // "METHOD path" of every request but the token request.
    std::vector<std::string> chamadas() const { return monitoramento_teste::chamadas(fake_, "/token"); }

    // Returns the n-th matching request body, counted from 0. The ordered JSON type keeps the
    // fields as they were sent, so comparing dump() fixes the field order as well as the values.
    nlohmann::ordered_json corpo(const std::string &metodo, const std::string &caminho, int n = 0) const
    {
        return monitoramento_teste::corpo(fake_, metodo, caminho, n);
    }

    // Needs an open form: form_ is dereferenced without a check, so abre() or importa() must have
    // run first.
    QString memo() const { return form_->memoRetorno->toPlainText(); }

    // GoogleTest builds a new fixture object for each test, so scripted answers and recorded
    // requests do not pass from one test to the next. They do last through loops that call
    // TearDown and SetUp by hand, because the member is not rebuilt there.
    FakeMonitoramento fake_{FakeMonitoramento::Provedor::Ravex};
};

// Each answer feeds a later request, which fixes the order of the sends: G-1 goes into the point,
// P-1 into the order, PD-1 into the item paths, PR-1 and PR-2 into the item bodies. The test then
// checks that the same ids were stored and that every send was logged.
TEST_F(Ravex, PedidoSemNenhumIdEnviaTudoUmaVezERegistra)
{
    pedido();
    respondeTudo();
    auto &f = abre();
    // The click handler takes the order from this form variable, so it must be set before the
    // click.
    f.vSequencialPedido = 9001;
    f.btnEnviaPedidosClick();

    // One reference group, one point, each product once, the order, its three items.
    const std::vector<std::string> esperadas = {"POST /grupos",
                                                "POST /pontos",
                                                "POST /produtos",
                                                "POST /produtos",
                                                "POST /pedidos",
                                                "POST /pedidos/PD-1/itens",
                                                "POST /pedidos/PD-1/itens",
                                                "POST /pedidos/PD-1/itens"};
    // Comparing the whole list catches extra and repeated calls as well as missing ones. The memo
    // text is added to a failure because it holds the form's own account of what went wrong.
    EXPECT_EQ(chamadas(), esperadas) << memo().toStdString();

    // The group is named after the customer type's description; its code is not sent.
    EXPECT_EQ(corpo("POST", "/grupos").dump(), R"({"nome":"SUPERMERCADO"})");
    const auto ponto = corpo("POST", "/pontos");
    // The missing phone and complement go out as empty text and the missing coordinates as "0", so
    // no field is dropped from the body. grupoReferenciaId is the id just received for the group.
    EXPECT_EQ(ponto.dump(),
              R"({"codigo":"301","tipoPessoa":"J","cnPjCpf":"11.222.333/0001-81","numeroIdentificacao":"123456",)"
              R"("nome":"MERCADO BOM PRECO LTDA","telefone":"","email":"compras@example.com","contato":"ANA",)"
              R"("endereco":"RUA DAS FLORES, 100","complemento":"","bairro":" ","cep":"74000100","latitude":"0",)"
              R"("longitude":"0","grupoReferenciaId":"G-1"})");
    // Number formats are part of the contract and vary by field. Here decimals use a comma (2.5
    // becomes "2,5"); the order's weights use a point and two decimals ("29.50"), while its value
    // uses a comma ("612,5").
    EXPECT_EQ(corpo("POST", "/produtos", 0).dump(),
              R"({"codigo":"1","descricao":"LINGUICA TOSCANA","unidade":"KG","pesoLiquido":"2,5","pesoBruto":"5,2"})");
    EXPECT_EQ(corpo("POST", "/produtos", 1).value("codigo", ""), "2");
    // Weights: the sum of every item (10 + 4.5 kg, 100 units of 0.15 kg).
    EXPECT_EQ(corpo("POST", "/pedidos").dump(),
              R"({"numero":"9001","estimativaEntrega":"2024-03-16T00:00:00.000Z",)"
              R"("dataPedido":"2024-03-14T08:30:00.000Z","pesoBruto":"29.50","pesoLiquido":"29.50",)"
              R"("valorPedido":"612,5","observacoes":"ENTREGAR PELA MANHA","unidadeId":"UN-7",)"
              R"("pontoReferenciaId":"P-1"})");
    // One body mixes both formats: the quantity uses a comma and the unit price a point. The whole
    // 10 of this item cannot show that, so item 2 with 4.5 does.
    EXPECT_EQ(corpo("POST", "/pedidos/PD-1/itens", 0).dump(),
              R"({"quantidade":"10","valorUnitario":"12.5","produtoId":"PR-1"})");
    EXPECT_EQ(corpo("POST", "/pedidos/PD-1/itens", 1).dump(),
              R"({"quantidade":"4,5","valorUnitario":"12.5","produtoId":"PR-1"})");
    // PR-2 shows that the item takes the id of its own product, not that of the last item or the
    // first answer.
    EXPECT_EQ(corpo("POST", "/pedidos/PD-1/itens", 2).dump(),
              R"({"quantidade":"100","valorUnitario":"1.25","produtoId":"PR-2"})");

    // The stored ids are what a later run reads to skip a send. These tables hold one row each, so
    // no WHERE is needed.
    EXPECT_EQ(valor("SELECT ID_INTEGRACAO_RAVEX FROM KARVO_FIN.TIPO_CLIENTE").toString(), "G-1");
    EXPECT_EQ(valor("SELECT ID_INTEGRACAO_RAVEX FROM KARVO_FIN.CLIENTE").toString(), "P-1");
    EXPECT_EQ(valor("SELECT ID_INTEGRACAO_RAVEX FROM KARVO_VEN.PRODUTO WHERE CODIGO_PRODUTO = 1").toString(), "PR-1");
    EXPECT_EQ(valor("SELECT ID_INTEGRACAO_RAVEX FROM KARVO_VEN.PRODUTO WHERE CODIGO_PRODUTO = 2").toString(), "PR-2");
    EXPECT_EQ(valor("SELECT ID_INTEGRACAO_RAVEX FROM KARVO_VEN.PEDIDO").toString(), "PD-1");
    // Item n must hold IT-n: the answers came in that order, so this also proves that the items
    // were sent in SEQUENCIAL_ITEM order.
    for (int item = 1; item <= 3; ++item)
        EXPECT_EQ(
            valor(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM KARVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM = %1")
                      .arg(item))
                .toString(),
            QStringLiteral("IT-%1").arg(item));
    // Three columns joined into one string: order status "F", integration status "E" and file name
    // "API".
    EXPECT_EQ(valor("SELECT SITUACAO_PEDIDO || SITUACAO_INTEGRACAO || NOME_ARQUIVO FROM KARVO_VEN.PEDIDO_INTEGRACAO "
                    "WHERE SEQUENCIAL_PEDIDO = 9001")
                  .toString(),
              "FEAPI");
    EXPECT_TRUE(memo().contains(QStringLiteral("Pedido integrado com sucesso...")));

    const auto linhas = log();
    // An ASSERT, because the lines below index up to 8. Row 0 is the token request, 1 the group, 2
    // the point, 3 and 4 the products, 5 the order, 6 to 8 the items.
    ASSERT_EQ(linhas.size(), 9u); // the token request and eight sends
    EXPECT_EQ(linhas[1].identificador,
              QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído INCLUSÃO"));
    EXPECT_EQ(linhas[1].chave, QStringLiteral("G-1"));
    // For a product the log key is SEQUENCIAL_PRODUTO (11), neither its code 1 nor its Ravex id
    // PR-1. Groups and orders are logged under the id Ravex returned.
    EXPECT_EQ(linhas[3].chave, QStringLiteral("11"));
    EXPECT_EQ(linhas[5].identificador, QStringLiteral("Confirmação de Envio do Pedido Concluído INCLUSÃO"));
    EXPECT_EQ(linhas[5].chave, QStringLiteral("PD-1"));
    // An item is logged under its sequence in the order, here the third item, not under IT-3.
    EXPECT_EQ(linhas[8].chave, QStringLiteral("3"));
    // Covers row 0 too, so the logged body of the token request must not contain the password
    // either.
    for (const auto &l : linhas) {
        EXPECT_EQ(l.situacao, QStringLiteral("Integração Concluida"));
        EXPECT_FALSE(l.envio.contains(QStringLiteral("Rvx-Senha-12")));
    }
}

// A refused item ends the send, but the ids received before it must stay stored. The second click
// relies on them to go on from the refused item without creating the order twice.
TEST_F(Ravex, ItemRecusadoParaOEnvioEAReexecucaoTermina)
{
    pedido();
    standin::erpdb::Builder b(db_);
    // With these ids in place no group, point or product is sent, which leaves just the order and
    // its items in the list of calls.
    b.exec(QStringLiteral("UPDATE KARVO_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = 'G-9'"));
    b.exec(QStringLiteral("UPDATE KARVO_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = 'P-9'"));
    // Gives each product its own id from its code: PR-1 and PR-2.
    b.exec(QStringLiteral("UPDATE KARVO_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = 'PR-' || CODIGO_PRODUTO"));
    fake_.always("POST", "/pedidos", Answer::json(ok("PD-1")));
    fake_.script("POST", "/pedidos/*/itens", Answer::json(ok("IT-1")));
    // The refusal is in the body's "success"; its message must reach the memo.
    fake_.script("POST", "/pedidos/*/itens", Answer::json(R"({"success":false,"message":"produto bloqueado"})"));
    auto &f = abre();
    f.vSequencialPedido = 9001;
    f.btnEnviaPedidosClick();
    // Two item sends for three items: item 2 was refused and item 3 was not tried.
    EXPECT_EQ(chamadas(),
              (std::vector<std::string>{"POST /pedidos", "POST /pedidos/PD-1/itens", "POST /pedidos/PD-1/itens"}));
    // The order stays pending and the log says why.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO_INTEGRACAO").toInt(), 0);
    EXPECT_TRUE(memo().contains(QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ")));
    EXPECT_TRUE(memo().contains(QStringLiteral("produto bloqueado")));
    // Also needed for the last check of this test: because the success line is absent now, finding
    // it later proves that the second click wrote it.
    EXPECT_FALSE(memo().contains(QStringLiteral("Pedido integrado com sucesso...")));

    // The rerun sends only what Ravex does not know yet.
    fake_.clearRequests();
    // Answers for items 2 and 3 only. Item 1 already holds IT-1 and must not ask for another.
    fake_.script("POST", "/pedidos/*/itens", Answer::json(ok("IT-2")));
    fake_.script("POST", "/pedidos/*/itens", Answer::json(ok("IT-3")));
    f.btnEnviaPedidosClick();
    // No "POST /pedidos" here: PD-1 was stored on the first click and survived the failure, and it
    // is used again in the item paths.
    EXPECT_EQ(chamadas(), (std::vector<std::string>{"POST /pedidos/PD-1/itens", "POST /pedidos/PD-1/itens"}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.ITEM_PEDIDO WHERE ID_INTEGRACAO_RAVEX IS NULL").toInt(), 0);
    EXPECT_EQ(valor("SELECT SITUACAO_INTEGRACAO FROM KARVO_VEN.PEDIDO_INTEGRACAO").toString(), "E");
    EXPECT_TRUE(memo().contains(QStringLiteral("Pedido integrado com sucesso...")));
}

// Two edge cases in one: an order without items is still sent and integrated, and an integration
// record that already exists is updated instead of a second one being added.
TEST_F(Ravex, PedidoSemItensERegistroExistenteOutraSituacao)
{
    pedido();
    standin::erpdb::Builder b(db_);
    // pedido() inserts three items, so they are removed again. The order then has nothing to weigh
    // and sends no item request.
    b.exec(QStringLiteral("DELETE FROM KARVO_VEN.ITEM_PEDIDO"));
    b.exec(QStringLiteral("UPDATE KARVO_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = 'G-9'"));
    b.exec(QStringLiteral("UPDATE KARVO_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = 'P-9', TIPO_PESSOA = NULL, "
                          "CGC = '529.982.247-25'"));
    // A record for the same order in another status, "P". The send must turn this row into "E".
    b.insert(QStringLiteral("KARVO_VEN.PEDIDO_INTEGRACAO"),
             {{"ID_PEDIDO_INTEGRACAO", 77}, {"SEQUENCIAL_PEDIDO", 9001}, {"SITUACAO_INTEGRACAO", "P"}});
    fake_.always("POST", "/pedidos", Answer::json(ok("PD-1")));
    auto &f = abre();
    f.vSequencialPedido = 9001;
    f.btnEnviaPedidosClick();
    EXPECT_EQ(chamadas(), (std::vector<std::string>{"POST /pedidos"}));
    // An empty sum must come out as a formatted zero, not as an empty or missing field.
    EXPECT_EQ(corpo("POST", "/pedidos").value("pesoBruto", ""), "0.00");
    // Row count and status in one string: "1E" is one record in status E. A second record would
    // make it start with 2.
    EXPECT_EQ(valor("SELECT COUNT(*) || MAX(SITUACAO_INTEGRACAO) FROM KARVO_VEN.PEDIDO_INTEGRACAO").toString(), "1E");
}

// Covers a customer with no person type, and then an order number that does not exist, on the same
// open form.
TEST_F(Ravex, PessoaFisicaEPedidoDesconhecido)
{
    pedido();
    standin::erpdb::Builder b(db_);
    // With TIPO_PESSOA null, the point must still say "F" for this document of eleven digits.
    // pedido() had stored "J" and one of fourteen digits.
    b.exec(QStringLiteral("UPDATE KARVO_FIN.CLIENTE SET TIPO_PESSOA = NULL, CGC = '529.982.247-25'"));
    respondeTudo();
    auto &f = abre();
    f.vSequencialPedido = 9001;
    f.btnEnviaPedidosClick();
    EXPECT_EQ(corpo("POST", "/pontos").value("tipoPessoa", ""), "F");

    fake_.clearRequests();
    // No such order exists, so nothing may be sent. chamadas() leaves the token request out, so
    // the empty list says nothing about a login.
    f.vSequencialPedido = 4242;
    f.btnEnviaPedidosClick();
    EXPECT_TRUE(chamadas().empty());
    EXPECT_TRUE(memo().contains(QStringLiteral("Atenção! Pedido 4242 não encontrado na empresa 1")));
}

// Vehicles: fleet type 3 and owner 4 (with or without CNPJ), vehicle 5.
struct CasoVeiculo {
    // Also the last part of the test's name, so it must be unique and may hold only letters,
    // digits and underscores.
    const char *nome;
    // True stores TV-9 on the type, so no type is sent. False leaves it null, and a send returns
    // TV-1.
    bool tipoComId;
    bool proprietario;  // the vehicle has an owner
    const char *cnpj;   // owner's CNPJ/CPF (nullptr: none)
    const char *idDono; // owner's stored Ravex id (nullptr: none)
    int statusBusca;    // the carrier lookup's status (0: no lookup; 1: 200 with success false)
    // True stores VC-9 on the vehicle beforehand; it must then stay as it is and no vehicle may be
    // sent.
    bool veiculoComId;
    // The exact requests in order, without the token request. Whether "POST /veiculos" is among
    // them also decides if the test checks a vehicle body.
    std::vector<std::string> chamadas;
    const char *idVeiculo; // the vehicle's Ravex id afterwards ("" none)
    const char *texto;     // a line of the log
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of the
// struct's raw bytes. It must stay in the same namespace as CasoVeiculo.
void PrintTo(const CasoVeiculo &c, std::ostream *os)
{
    *os << c.nome;
}

class RavexVeiculo : public Ravex, public ::testing::WithParamInterface<CasoVeiculo> {};

// One run per case: build type, owner and vehicle from the case's flags, click once, then compare
// the calls, the stored id and a memo line. The bodies are checked only in cases that send them.
TEST_P(RavexVeiculo, EnviaQuandoATransportadoraEConhecida)
{
    const CasoVeiculo &c = GetParam();
    standin::erpdb::Builder b(db_);
    // An empty QVariant is written as NULL, which is how a case says that a value is missing.
    b.insert(QStringLiteral("KARVO_FRO.TIPO_FROTA"),
             {{"CODIGO_TIPO", 3},
              {"DESCRICAO", "TRUCK"},
              {"CAPACIDADE_KG", 14000.5},
              {"CAPACIDADE_M3", 40.5},
              {"ID_INTEGRACAO_RAVEX", c.tipoComId ? QVariant("TV-9") : QVariant()}});
    b.insert(QStringLiteral("KARVO_FRO.PROPRIETARIO"),
             {{"CODIGO_PROPRIETARIO", 4},
              {"DESCRICAO", "TRANSPORTES BOA VIAGEM"},
              {"CNPJ_CPF", c.cnpj ? QVariant(c.cnpj) : QVariant()},
              {"ID_INTEGRACAO_RAVEX", c.idDono ? QVariant(c.idDono) : QVariant()}});
    // The test expects NUMERO_PATRIMONIO as "frota" and the plate as stored, with its space.
    // CODIGO_PROPRIETARIO is null in the case without an owner, although owner 4 exists in its
    // table.
    b.insert(QStringLiteral("KARVO_FRO.EQUIPAMENTO"),
             {{"CODIGO_EQUIPAMENTO", 5},
              {"NUMERO_PLACA", "QRS 5E60"},
              {"NUMERO_PATRIMONIO", "F-12"},
              {"TIPO_RODADO", "01"},
              {"TARA_KG", 7200.5},
              {"CODIGO_TIPO", 3},
              {"CODIGO_PROPRIETARIO", c.proprietario ? QVariant(4) : QVariant()},
              {"ID_INTEGRACAO_RAVEX", c.veiculoComId ? QVariant("VC-9") : QVariant()}});
    // Answers for types and vehicles are ready in every case, even where no such request is
    // expected, so a send that should not happen is caught by the list of calls.
    fake_.always("POST", "/tipos", Answer::json(ok("TV-1")));
    // 200 finds carrier TR-1. Any other value but 0 answers "success":false: 1 with HTTP status
    // 200, 404 with status 404, so both ways of not finding a carrier are covered. With 0 no
    // answer is set at all.
    if (c.statusBusca == 200)
        fake_.always("GET", "/transportadoras/*", Answer::json(R"({"success":true,"data":{"id":"TR-1","nome":"X"}})"));
    else if (c.statusBusca)
        fake_.always("GET", "/transportadoras/*",
                     Answer::json(R"({"success":false})", c.statusBusca == 1 ? 200 : c.statusBusca));
    fake_.always("POST", "/veiculos", Answer::json(ok("VC-1")));

    auto &f = abre();
    f.vCodigoEquipamento = 5;
    f.btnEnviaCargaClick();
    EXPECT_EQ(chamadas(), c.chamadas) << memo().toStdString();
    // A null id reads as an empty QString, which equals the "" of the cases that must store
    // nothing.
    EXPECT_EQ(valor("SELECT NVL(ID_INTEGRACAO_RAVEX, '') FROM KARVO_FRO.EQUIPAMENTO").toString(), c.idVeiculo);
    EXPECT_TRUE(memo().contains(QString::fromUtf8(c.texto))) << memo().toStdString();
    // Without this guard the cases that stop early would ask corpo() for a request that was not
    // made.
    if (std::find(c.chamadas.begin(), c.chamadas.end(), "POST /veiculos") != c.chamadas.end()) {
        // The kilogram capacity is the weight (with a point), the cubic-metre one the cubage.
        const auto v = corpo("POST", "/veiculos");
        // The carrier id comes from the lookup (TR-1) or, where there was none, from the owner's
        // stored id, as TR-7 in SemCnpjComIdGuardado. A case that sends the vehicle without a 200
        // lookup must therefore set idDono, or a null pointer would be appended here.
        EXPECT_EQ(v.dump(), std::string(R"({"transportadoraId":")") + (c.statusBusca == 200 ? "TR-1" : c.idDono)
                                + R"(","tipoVeiculoId":")" + (c.tipoComId ? "TV-9" : "TV-1")
                                + R"(","frota":"F-12","placa":"QRS 5E60","peso":"14000.5","cubagem":"40,5",)"
                                  R"("tara":"7200.5","eixos":"3","spot":false,"estrangeiro":false})");
    }
    // A type is sent only if it has no id and the vehicle has an owner; without an owner the form
    // stops before any request. Note the comma in "14000,5" here, while the vehicle body has
    // "14000.5" for the same capacity.
    if (!c.tipoComId && c.proprietario) {
        EXPECT_EQ(corpo("POST", "/tipos").dump(),
                  R"({"nome":"TRANSPORTES BOA VIAGEM","peso":"14000,5","cubagem":"40,5","tara":"7200,5",)"
                  R"("descricao":"","ehCavalo":false})");
    }
}

// What the cases tell apart: a stored owner id is used only if the owner has no document. In
// TipoConhecidoTransportadora404 the id TR-OLD is stored, yet the failed lookup still stops the
// send. VeiculoJaIntegrado looks up the carrier before it finds that the vehicle has an id.
// SemProprietario makes no call although its type has no id, so the owner is checked before the
// type is sent. The last argument turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Casos, RavexVeiculo,
    ::testing::Values(
        CasoVeiculo{"NovoComTransportadora",
                    false,
                    true,
                    "11222333000181",
                    nullptr,
                    200,
                    false,
                    {"POST /tipos", "GET /transportadoras/11222333000181", "POST /veiculos"},
                    "VC-1",
                    "Veículo enviado com sucesso..."},
        CasoVeiculo{"TipoConhecidoTransportadora404",
                    true,
                    true,
                    "11222333000181",
                    "TR-OLD",
                    404,
                    false,
                    {"GET /transportadoras/11222333000181"},
                    "",
                    "Atenção! Transportadora não localizada no Ravex (CNPJ/CPF 11222333000181), veículo 5 não enviado"},
        CasoVeiculo{"TransportadoraSuccessFalse",
                    true,
                    true,
                    "11222333000181",
                    nullptr,
                    1,
                    false,
                    {"GET /transportadoras/11222333000181"},
                    "",
                    "Transportadora não localizada"},
        CasoVeiculo{"SemCnpjComIdGuardado",
                    true,
                    true,
                    nullptr,
                    "TR-7",
                    0,
                    false,
                    {"POST /veiculos"},
                    "VC-1",
                    "Veículo enviado com sucesso..."},
        CasoVeiculo{"SemCnpjSemId",
                    true,
                    true,
                    nullptr,
                    nullptr,
                    0,
                    false,
                    {},
                    "",
                    "Atenção! Transportadora não localizada no Ravex (proprietário sem CNPJ/CPF)"},
        CasoVeiculo{"VeiculoJaIntegrado",
                    true,
                    true,
                    "11222333000181",
                    nullptr,
                    200,
                    true,
                    {"GET /transportadoras/11222333000181"},
                    "VC-9",
                    "Veículo 5 já está integrado com Ravex"},
        CasoVeiculo{"SemProprietario",
                    false,
                    false,
                    nullptr,
                    nullptr,
                    0,
                    false,
                    {},
                    "",
                    "Atenção! Veículo 5 sem tipo de frota ou sem proprietário, verifique o cadastro do veículo"}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace

namespace {

// Route returns: truck 5 (plate "QRS-5E60") and orders 9101 to 9106 of company 1.
class RavexRetorno : public Ravex {
protected:
    // Runs after the Ravex set-up, whose resources the import needs. The loop tests call it again
    // for every case, so whatever it inserts must be gone after TearDown.
    void SetUp() override
    {
        Ravex::SetUp();
        standin::erpdb::Builder b(db_);
        // Stored with a hyphen, while the routes below say "QRS 5E60" with a space. The import
        // must match plates without regard to the separator.
        b.insert(QStringLiteral("KARVO_FRO.EQUIPAMENTO"), {{"CODIGO_EQUIPAMENTO", 5}, {"NUMERO_PLACA", "QRS-5E60"}});
        // Status "F" is accepted for a load; one test changes an order to "C" to have it refused.
        // Customer 301 has no row here, since pedido() is not called.
        for (int p = 9101; p <= 9106; ++p)
            b.insert(QStringLiteral("KARVO_VEN.PEDIDO"),
                     {{"SEQUENCIAL_PEDIDO", p}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 301}, {"SITUACAO", "F"}});
    }

    // The vehicle's own id comes before the route's.
    static std::string rota(const std::string &id, const std::string &placa, const std::string &metros = "12500",
                            const std::string &chavePlaca = "Placa")
    {
        // rota("RT-1", ...) puts "V-RT-1" inside "veiculo" ahead of the route's own "RT-1", so an
        // import that took the first "id" in the text would store the wrong one. The distance is
        // inserted without quotes, which lets a test pass a number such as 1e300 or a quoted text
        // such as "inf". The plate's key can be "Placa" or "placa".
        return R"({"veiculo":{"id":"V-)" + id + R"(",")" + chavePlaca + R"(":")" + placa + R"("},"id":")" + id
               + R"(","distanciaAjustadaemMetros":)" + metros + "}";
    }
    // Joins with commas between the elements only; an empty list gives "data":[].
    static std::string rotas(const std::vector<std::string> &lista)
    {
        std::string s = R"({"success":true,"data":[)";
        for (std::size_t i = 0; i < lista.size(); ++i)
            s += (i ? "," : "") + lista[i];
        return s + "]}";
    }
    // Orders of a route: number and loading position (-1: null).
    static std::string itens(const std::vector<std::pair<int, int>> &pedidos)
    {
        // The entry's own id ("I0", "I1") is not the order number, which is nested under "pedido".
        // {{9101, 3}, {9102, -1}} gives positions 3 and null.
        std::string s = R"({"success":true,"data":[)";
        for (std::size_t i = 0; i < pedidos.size(); ++i)
            s += std::string(i ? "," : "") + R"({"id":"I)" + std::to_string(i) + R"(","pedido":{"numero":)"
                 + std::to_string(pedidos[i].first) + R"(,"ordemCarregamento":)"
                 + (pedidos[i].second < 0 ? std::string("null") : std::to_string(pedidos[i].second)) + "}}";
        return s + "]}";
    }

    // One call is one click on the return button. The form stays open between calls, so calling
    // this twice in a test repeats the import in the same session. The check after the click holds
    // for every import, including those that refuse or undo a route.
    void importa()
    {
        // Opens the form on the first call only. Tests that need a new one call form_.reset()
        // beforehand.
        if (!form_)
            abre();
        form_->btnProcessaRetornoClick();
        // No order may point at a load that does not exist.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO IS NOT NULL "
                        "AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.ROMANEIO R "
                        "WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO)")
                      .toInt(),
                  0);
    }

    // The end of the last period imported, as "dd/MM/yyyy hh:mm:ss" text, and the start of the
    // next request. It is empty as long as no import has succeeded.
    QString ponteiro()
    {
        return valor("SELECT ponteiro_integracao FROM KARVO_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas'")
            .toString();
    }

    // The start of the period asked for by the n-th route request.
    std::string inicioPedido(int n)
    {
        // n counts down only on requests for exactly "/rotas", since && skips n-- for the item
        // requests such as "/rotas/RT-1/itens". The decoded query is returned whole, so it holds
        // the end of the period too. With fewer than n + 1 route requests the result is empty.
        for (const auto &r : fake_.requests())
            if (r.path == "/rotas" && n-- == 0)
                return QUrl::fromPercentEncoding(QByteArray::fromStdString(r.query)).toStdString();
        return {};
    }

    // "load:order:position" of every linked order.
    std::vector<std::string> vinculos()
    {
        std::vector<std::string> v;
        QSqlQuery q(db_);
        // An order is listed only if it points at a load and also has a row under the same route
        // return as that load, so a half-written link does not show. The rows are sorted by order
        // number, not by route or position.
        EXPECT_TRUE(q.exec(QStringLiteral(
            "SELECT R.ID_INTEGRACAO_RAVEX, P.SEQUENCIAL_PEDIDO, RP.ORDEM_CARREGAMENTO FROM KARVO_VEN.PEDIDO P "
            "JOIN KARVO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
            "JOIN KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO RP ON RP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
            "AND RP.ID_RETORNO_ROTEIRIZADOR = R.ID_RETORNO_ROTEIRIZADOR ORDER BY P.SEQUENCIAL_PEDIDO")));
        while (q.next())
            v.push_back(q.value(0).toString().toStdString() + ":" + q.value(1).toString().toStdString() + ":"
                        + q.value(2).toString().toStdString());
        return v;
    }
};

// The plain case from answer to database: one route becomes one route return and one load. The
// period asked for, the pointer and the closing log row are checked too.
TEST_F(RavexRetorno, RotaViraRetornoECargaComSeusPedidos)
{
    // Uses the lower-case key "placa"; the other tests use "Placa". Both must be read.
    fake_.always("GET", "/rotas", Answer::json(rotas({rota("RT-1", "QRS 5E60", "12500", "placa")})));
    // A null position takes the one before it, so 3, null, null is stored as 3, 3, 3.
    fake_.always("GET", "/rotas/RT-1/itens", Answer::json(itens({{9101, 3}, {9102, -1}, {9103, -1}})));
    importa();
    EXPECT_EQ(vinculos(), (std::vector<std::string>{"RT-1:9101:3", "RT-1:9102:3", "RT-1:9103:3"}))
        << memo().toStdString();
    // The distance comes in metres and is stored in kilometres: 12500 / 1000 = 12.5. Vehicle 5 is
    // the truck found by its plate. The values are joined by "/" in the order of the SELECT.
    EXPECT_EQ(
        valor("SELECT KM_FINAL || '/' || CODIGO_VEICULO || '/' || CODIGO_MODALIDADE_FRETE || '/' || VALOR_PEDAGIO "
              "|| '/' || LIBERADO || '/' || TIPO_TRANSPORTE FROM KARVO_VEN.ROMANEIO")
            .toString(),
        "12.5/5/1/0/1/PR");
    EXPECT_EQ(valor("SELECT NOME_ARQUIVO || '/' || SITUACAO FROM KARVO_VEN.RETORNO_ROTEIRIZADOR").toString(),
              QStringLiteral("Retorno Integração RAVEX/F"));
    // The load must point at its return through ID_RETORNO_ROTEIRIZADOR; counting the two tables
    // alone would not show that link.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.ROMANEIO R JOIN KARVO_VEN.RETORNO_ROTEIRIZADOR T "
                    "ON T.ID_RETORNO_ROTEIRIZADOR = R.ID_RETORNO_ROTEIRIZADOR")
                  .toInt(),
              1);
    // With no pointer yet, the period is the 24 hours up to the server time. The end of this
    // period then becomes the pointer, with the same hour and no time zone shift.
    EXPECT_EQ(inicioPedido(0), "pDataInicial=2024-03-14T10:00:00.000Z&pDataFinal=2024-03-15T10:00:00.000Z");
    EXPECT_EQ(ponteiro(), QStringLiteral("15/03/2024 10:00:00"));
    const auto linhas = log();
    ASSERT_FALSE(linhas.empty());
    // The closing row comes last, after the rows for the route and its orders, and carries the id
    // of the route.
    EXPECT_EQ(linhas.back().identificador, QStringLiteral("Rotas finalizada e Concluído INCLUSÃO"));
    EXPECT_EQ(linhas.back().chave, QStringLiteral("RT-1"));
    EXPECT_TRUE(memo().contains(QStringLiteral("Roteirização id: RT-1 concluída...")));
}

// Ravex repeats RT-1 in the second answer. It must be recognised by its id and skipped, while RT-2
// from the same answer is imported.
TEST_F(RavexRetorno, MesmoPeriodoDuasVezesSemDuplicar)
{
    fake_.script("GET", "/rotas", Answer::json(rotas({rota("RT-1", "QRS 5E60")})));
    fake_.script("GET", "/rotas", Answer::json(rotas({rota("RT-1", "QRS 5E60"), rota("RT-2", "QRS 5E60", "800.5")})));
    fake_.always("GET", "/rotas/RT-1/itens", Answer::json(itens({{9101, 1}})));
    fake_.always("GET", "/rotas/RT-2/itens", Answer::json(itens({{9102, 1}, {9103, 2}})));
    // Puts the server clock three days back, to 12/03/2024 10:00, so that the first import leaves
    // a pointer well behind the time of the second.
    standin::erpdb::setServerTime(db_, kT.addSecs(-3 * 24 * 3600));
    importa();
    EXPECT_EQ(ponteiro(), QStringLiteral("12/03/2024 10:00:00"));
    // Three days have passed, but the next period starts at the pointer and covers one day only:
    // 12/03 to 13/03. Later days need further imports.
    standin::erpdb::setServerTime(db_, kT);
    importa();
    EXPECT_EQ(inicioPedido(1), "pDataInicial=2024-03-12T10:00:00.000Z&pDataFinal=2024-03-13T10:00:00.000Z");
    // A period in the past moves the next one to its end, not to now.
    EXPECT_EQ(ponteiro(), QStringLiteral("13/03/2024 10:00:00"));
    EXPECT_EQ(vinculos(), (std::vector<std::string>{"RT-1:9101:1", "RT-2:9102:1", "RT-2:9103:2"}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.ROMANEIO").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.RETORNO_ROTEIRIZADOR").toInt(), 2);
    // 800.5 m is 0.8005 km: the fraction of a metre is kept and the quotient is not rounded.
    EXPECT_EQ(valor("SELECT KM_FINAL FROM KARVO_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'RT-2'").toDouble(), 0.8005);
    EXPECT_TRUE(memo().contains(QStringLiteral("Roteirização id: RT-1 já importada no romaneio ")));
    // RT-1's orders were not asked for again.
    int itensRt1 = 0;
    // Each comparison adds 1 or 0, counting the item requests of RT-1 over both imports.
    for (const auto &r : fake_.requests())
        itensRt1 += r.path == "/rotas/RT-1/itens";
    EXPECT_EQ(itensRt1, 1);
}

// A route whose vehicle is unknown stops the import, but the route saved before it stays. Because
// the pointer does not move, the next import meets both again and skips the one already loaded.
TEST_F(RavexRetorno, PlacaDesconhecidaParaSemPerderARotaAnterior)
{
    fake_.always("GET", "/rotas", Answer::json(rotas({rota("RT-1", "QRS 5E60"), rota("RT-2", "ZZZ9Z99")})));
    fake_.always("GET", "/rotas/RT-1/itens", Answer::json(itens({{9101, 1}})));
    fake_.always("GET", "/rotas/RT-2/itens", Answer::json(itens({{9102, 1}})));
    importa();
    EXPECT_EQ(vinculos(), (std::vector<std::string>{"RT-1:9101:1"})) << memo().toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.ROMANEIO").toInt(), 1);
    // The order number is 0 because the refusal concerns the route's vehicle, not one of its
    // orders.
    EXPECT_EQ(valor("SELECT DESCRICAO_INCONSISTENCIA || '/' || PLACA || '/' || SEQUENCIAL_PEDIDO "
                    "FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")
                  .toString(),
              QStringLiteral("Veículo não cadastrado./ZZZ9Z99/0"));
    // The user is told as well, besides the refusal row and the log.
    EXPECT_TRUE(memo().contains(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração")));
    // The failure is logged; the next import asks for the same period again.
    EXPECT_TRUE(ponteiro().isEmpty());
    const auto linhas = log();
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.back().identificador, QStringLiteral("Atualização de Rotas Pendente INCLUSÃO"));
    // The last row must not carry the status of a finished integration, or the failure would look
    // like a success in the log.
    EXPECT_NE(linhas.back().situacao, QStringLiteral("Integração Concluida"));
}

// Every retry meets the refused route again: it keeps its one refusal row and
// its one load number, which its load takes once the plate is registered.
TEST_F(RavexRetorno, PlacaDesconhecidaRecusadaUmaVezSemGastarNumerosDeCarga)
{
    // The refused route stands between two good ones, which shows both sides: RT-1 is kept, and
    // RT-3 waits.
    fake_.always("GET", "/rotas",
                 Answer::json(rotas({rota("RT-1", "QRS 5E60"), rota("RT-2", "ZZZ9Z99"), rota("RT-3", "QRS 5E60")})));
    fake_.always("GET", "/rotas/RT-1/itens", Answer::json(itens({{9101, 1}})));
    fake_.always("GET", "/rotas/RT-2/itens", Answer::json(itens({{9102, 1}})));
    fake_.always("GET", "/rotas/RT-3/itens", Answer::json(itens({{9103, 1}})));
    importa();
    // Keeps the load number and plate of the first refusal, to compare after the retries.
    const QString recusa = valor("SELECT SEQUENCIAL_ROMANEIO || '/' || PLACA FROM "
                                 "KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")
                               .toString();
    // Two retries of the same period. Neither may add a refusal row or draw another load number.
    importa();
    importa();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS").toInt(), 1);
    EXPECT_EQ(
        valor("SELECT SEQUENCIAL_ROMANEIO || '/' || PLACA FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS").toString(),
        recusa);
    // The routes after the refused one wait for it.
    EXPECT_EQ(vinculos(), (std::vector<std::string>{"RT-1:9101:1"}));

    // Registering the plate is all that is needed: the next import asks for the same period and
    // finishes RT-2 and RT-3.
    standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_FRO.EQUIPAMENTO"),
                                        {{"CODIGO_EQUIPAMENTO", 6}, {"NUMERO_PLACA", "ZZZ9Z99"}});
    importa();
    EXPECT_EQ(vinculos(), (std::vector<std::string>{"RT-1:9101:1", "RT-2:9102:1", "RT-3:9103:1"}))
        << memo().toStdString();
    // section(..., 0, 0) takes the part before the "/", the load number held since the first
    // refusal. RT-1 has number 1 and the refused RT-2 holds 2, so the load must read "2/6", with
    // the new vehicle 6.
    EXPECT_EQ(valor("SELECT SEQUENCIAL_ROMANEIO || '/' || CODIGO_VEICULO FROM KARVO_VEN.ROMANEIO "
                    "WHERE ID_INTEGRACAO_RAVEX = 'RT-2'")
                  .toString(),
              recusa.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/6"));
    // Once its load exists, the route's refusal row is removed.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS").toInt(), 0);
    // Every load number drawn belongs to a load.
    EXPECT_EQ(valor("SELECT COUNT(*) || '/' || MIN(SEQUENCIAL_ROMANEIO) || '/' || MAX(SEQUENCIAL_ROMANEIO) "
                    "FROM KARVO_VEN.ROMANEIO")
                  .toString(),
              QStringLiteral("3/1/3"));
    // Asking for NEXTVAL draws a number itself, so this must stay the last check. 4 means that
    // four imports used three numbers, one for each load.
    EXPECT_EQ(valor("SELECT KARVO_VEN.SQ_ROMANEIO.NEXTVAL FROM DUAL").toInt(), 4);
}

// A refused order does not stop its route, and a route left without orders creates no load. Unlike
// an unknown plate, neither holds back the pointer.
TEST_F(RavexRetorno, PedidosRecusadosFicamNoLogERotaSemPedidosNaoGeraCarga)
{
    standin::erpdb::Builder b(db_);
    // Load 77 must exist, because importa() fails if an order points at a missing load.
    b.insert(QStringLiteral("KARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", 77}, {"CODIGO_EMPRESA", 1}});
    b.exec(QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 77 WHERE SEQUENCIAL_PEDIDO = 9102"));
    b.exec(QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 9103"));
    fake_.always("GET", "/rotas", Answer::json(rotas({rota("RT-1", "QRS 5E60"), rota("RT-2", "QRS 5E60")})));
    // RT-1: an order of no company, one already loaded, one cancelled, one good.
    fake_.always("GET", "/rotas/RT-1/itens", Answer::json(itens({{5555, 1}, {9102, 2}, {9103, 3}, {9104, 4}})));
    // RT-2: nothing acceptable.
    fake_.always("GET", "/rotas/RT-2/itens", Answer::json(itens({{9103, 1}})));
    importa();
    // Order 9102 still points at load 77 but does not appear here, since that load has no route
    // return to join. 9104 keeps its own position 4, although the three before it were refused.
    EXPECT_EQ(vinculos(), (std::vector<std::string>{"RT-1:9104:4"}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'RT-2'").toInt(), 0);
    // One return for two routes: the one started for RT-2 was taken back along with its load.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.RETORNO_ROTEIRIZADOR").toInt(), 1);
    for (const char *t : {"Pedido não é da empresa corrente", "Pedido já está vinculado a um romaneio",
                          "Pedido cancelado", "Roteirização id: RT-2 sem pedidos aceitos, nenhum romaneio gerado"})
        EXPECT_TRUE(memo().contains(QString::fromUtf8(t))) << t;
    int pendentes = 0;
    // Counts log rows by their text; they must outlive the undoing of RT-2, or the reason for it
    // would be lost.
    for (const auto &l : log())
        pendentes += l.identificador == QStringLiteral("Atualização de Ítens Rotas Pendente INCLUSÃO");
    EXPECT_EQ(pendentes, 4); // three of RT-1, one of RT-2 (whose route was undone)
    EXPECT_EQ(ponteiro(), QStringLiteral("15/03/2024 10:00:00"));
}

// Numbers no column can hold: a distance refuses its route; an order number
// or a loading position refuses its order (the previous position stays).
TEST_F(RavexRetorno, NumerosQueAColunaNaoComportaSaoRecusados)
{
    // Both arguments are raw JSON text, so a case can pass a number, null or a quoted text such as
    // "nan".
    const auto item = [](const std::string &numero, const std::string &ordem) {
        return R"({"pedido":{"numero":)" + numero + R"(,"ordemCarregamento":)" + ordem + "}}";
    };
    // An empty vinculos means that the whole route is refused. 1e300 m is still a valid double
    // after division by 1000 but too large to store, while 1e127 m, or 1e124 km, is accepted.
    // 99999 is the largest loading position accepted and 100000 the first refused. A refused
    // position does not carry over to the next order: after 1e27 a null gives 0, the starting
    // value, and after 4 and "-inf" a null gives 4.
    const struct {
        const char *nome;
        std::string metros;
        std::string itens;
        std::vector<std::string> vinculos;
        const char *mensagem;
    } casos[] = {
        // Beyond a double: the answer is no JSON.
        {"distancia 1e400", "1e400", item("9101", "1"), {}, "Atenção! Falha na Atualização de Rotas - "},
        {"distancia 1e308", "1e308", item("9101", "1"), {}, "Distância inválida na roteirização id: RT-1"},
        {"distancia inf em texto", R"("inf")", item("9101", "1"), {}, "Distância inválida"},
        {"distancia nan em texto", R"("nan")", item("9101", "1"), {}, "Distância inválida"},
        {"distancia 1e300", "1e300", item("9101", "1"), {}, "(distanciaAjustadaemMetros 1e+300)"},
        {"distancia grande que a coluna comporta", "1e127", item("9101", "1"), {"RT-1:9101:1"}, "concluída"},
        {"pedido 1e27",
         "12500",
         item("1e27", "1") + "," + item("9102", "2"),
         {"RT-1:9102:2"},
         "Número do pedido inválido: 1e+27"},
        {"pedido nan",
         "12500",
         item(R"("nan")", "1") + "," + item("9102", "2"),
         {"RT-1:9102:2"},
         "Número do pedido inválido: nan"},
        {"ordem 1e27",
         "12500",
         item("9101", "1e27") + "," + item("9102", "null"),
         {"RT-1:9102:0"},
         "Ordem de carregamento inválida: 1e+27"},
        {"ordem inf",
         "12500",
         item("9101", "4") + "," + item("9102", R"("-inf")") + "," + item("9103", "null"),
         {"RT-1:9101:4", "RT-1:9103:4"},
         "Ordem de carregamento inválida: -inf"},
        {"ordem 100000",
         "12500",
         item("9101", "100000") + "," + item("9102", "99999"),
         {"RT-1:9102:99999"},
         "Ordem de carregamento inválida: 100000"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Gives each case the fixture's starting data within one test. The calls balance:
        // GoogleTest has run SetUp once before the body and runs TearDown once after it.
        TearDown();
        SetUp();
        // importa() opens a form only if there is none, so without this a case could search the
        // memo of the case before it.
        form_.reset();
        // fake_ is not rebuilt between cases, so each case sets its own answer for the same path.
        fake_.always("GET", "/rotas", Answer::json(rotas({rota("RT-1", "QRS 5E60", c.metros)})));
        fake_.always("GET", "/rotas/RT-1/itens", Answer::json(R"({"success":true,"data":[)" + c.itens + "]}"));
        importa();
        EXPECT_EQ(vinculos(), c.vinculos) << memo().toStdString();
        EXPECT_TRUE(memo().contains(QString::fromUtf8(c.mensagem))) << memo().toStdString();
        // A refused distance must leave no load behind. Otherwise it is enough that some distance
        // was stored; its value is not compared, as it varies by case.
        if (c.vinculos.empty())
            EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.ROMANEIO").toInt(), 0);
        else
            EXPECT_TRUE(valor("SELECT KM_FINAL FROM KARVO_VEN.ROMANEIO").toString().size() > 0);
    }
}

// The answer's own "success" decides: a nested one says nothing, and an
// answer nested past the bound is no answer (the host does not fall over).
TEST_F(RavexRetorno, SucessoAninhadoOuRespostaProfundaNaoImportam)
{
    // 100,000 nested arrays stand between a true "success" and a valid route. A reader that merely
    // searched the text would import RT-9, and one that recursed without a limit could exhaust the
    // stack.
    const std::string profunda = R"({"success":true,"a":)" + std::string(100000, '[') + std::string(100000, ']')
                                 + R"(,"data":[)" + rota("RT-9", "QRS 5E60") + "]}";
    // In the first case a nested true comes before the answer's own false; in the second the only
    // "success" is inside an element of "data". Both hold a usable plate and route id, so nothing
    // but the missing success can stop the import.
    const struct {
        const char *nome;
        std::string resposta;
    } casos[] = {
        {"success aninhado antes do falso",
         R"({"meta":{"success":true},"success":false,"data":[)" + rota("RT-1", "QRS 5E60") + "]}"},
        {"so success aninhado", R"({"data":[{"success":true,"id":"RT-1","veiculo":{"Placa":"QRS 5E60"}}]})"},
        {"100.000 niveis", profunda},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        form_.reset();
        fake_.always("GET", "/rotas", Answer::json(c.resposta));
        // The item request has a good answer for any route. If the import went ahead by mistake it
        // would create a load, which makes the count of 0 below meaningful.
        fake_.always("GET", "/rotas/*/itens", Answer::json(itens({{9101, 1}})));
        importa();
        EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.ROMANEIO").toInt(), 0);
        EXPECT_TRUE(memo().contains(QStringLiteral("Atenção! Falha na Atualização de Rotas - ")));
        EXPECT_TRUE(ponteiro().isEmpty()); // the next import asks for the same period
    }
}

// Tells two answers without routes apart: an empty list is a success and moves the pointer, an
// error leaves it where it was.
TEST_F(RavexRetorno, RespostaVaziaOuNegativa)
{
    fake_.script("GET", "/rotas", Answer::json(R"({"success":true,"data":[]})"));
    fake_.script("GET", "/rotas", Answer::json(R"({"success":false,"message":"erro interno"})", 500));
    importa();
    EXPECT_TRUE(memo().contains(QStringLiteral("Nenhuma Roteirização Disponível...")));
    auto linhas = log();
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.back().identificador, QStringLiteral("Rotas finalizada e Concluído INCLUSÃO"));
    // No route was imported, so the closing row has no key. A null QString equals an empty one.
    EXPECT_EQ(linhas.back().chave, QString());
    const QString depois = ponteiro();
    EXPECT_EQ(depois, QStringLiteral("15/03/2024 10:00:00"));

    // Moves the clock on by an hour. With the same server time, a pointer wrongly set to the
    // current time would look unchanged.
    standin::erpdb::setServerTime(db_, kT.addSecs(3600));
    importa();
    EXPECT_TRUE(memo().contains(QStringLiteral("Atenção! Falha na Atualização de Rotas - ")));
    // The failed period will be asked for again. The lambda runs only if the comparison fails, and
    // then lists the log rows in the failure message.
    EXPECT_EQ(ponteiro(), depois) << [&] {
        std::string s;
        for (const auto &l : log())
            s += (l.recurso + " " + l.identificador + "\n").toStdString();
        return s;
    }();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM KARVO_VEN.ROMANEIO").toInt(), 0);
}

} // namespace
