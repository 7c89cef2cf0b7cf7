// The invoiced trip of a load at the loopback Ravex: the per-load actions by
// what is already integrated (calls in order, ids stored, texts), the bodies
// of the trip, delivery, invoice and item, each invoice and item under its own
// ids, the ids written only with their log rows; the route cancel with its
// orders.
#include "tests/routing/trip_monitoring/MonitoramentoFixture.h"

#include <QSqlQuery>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace monitoramento_teste;

namespace {

// Key of the one load in the database. It is also what Ravex gets as the trip's identificador, so
// it appears in the lookup path /viagens/identificador/500.
constexpr int kRomaneio = 500;

// One row of the integration log as text, with the resource's name in place of its id, so that
// expected rows can be written out in full.
struct LinhaLog {
    QString recurso, identificador, chave, situacao;
};

// The database with load 500 and a Ravex fake of its own for each test. The tests seed a prior
// state, press one button of the form, then compare the requests the fake received, the ids in the
// tables and the progress text. Table-driven tests call TearDown and SetUp themselves between
// cases, so both must stay repeatable and leave nothing behind.
class RavexViagemFaturada : public SessaoMonitoramento {
protected:
    void SetUp() override
    {
        // The base session comes first: the steps below write through its database connection. The
        // fake must exist before parametriza, which stores the fake's address as the API address.
        SessaoMonitoramento::SetUp();
        fake_ = std::make_unique<FakeMonitoramento>(FakeMonitoramento::Provedor::Ravex);
        loginRavex(*fake_);
        parametriza();
        carga();
    }

    // Undoes SetUp in reverse: the form goes while the fake and the base session still exist, then
    // the fake, then the session.
    void TearDown() override
    {
        form_.reset();
        fake_.reset();
        SessaoMonitoramento::TearDown();
    }

    // Company 1 on Ravex (API 10 at the fake with the trip and route resources).
    void parametriza()
    {
        empresaRavex(fake_->url());
        // Resource name and path pairs. The parts starting with a colon are filled from stored
        // values before a send: :id_viagem_monitoramento becomes 7000, and
        // :id_integracao_ravex_pedido becomes the customer's Ravex id, giving
        // /viagens/7000/entregas/P-302. The identifier lookup has no placeholder; the load number
        // is put at its end. The form finds resources by these names, and the same names come back
        // in the log rows.
        const char *lista[][2] = {
            {"Authenticate", "/token"},
            {"localizarViagemFaturadaIdentificador", "/viagens/identificador/"},
            {"enviarViagemFaturada", "/viagens"},
            {"localizarEntrega", "/viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido"},
            {"enviarEntregas", "/viagens/:id_viagem_monitoramento/entregas"},
            {"enviarNotasFiscais", "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas"},
            {"enviarItensNotasFiscais", "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/"
                                        ":id_integracao_monitoramento_nota/itens"},
            {"cancelarViagemFaturada", "/viagens/:id_viagem_monitoramento/cancelar"},
            {"cancelarRota", "/rotas/:roteiro_integracao_ravex/cancelar"},
            {"cancelarPedido", "/rotas/:roteiro_integracao_ravex/pedidos/cancelar"}};
        recursos(lista);
        // Every send of the trip gets a new id.
        fake_->idsNovos("POST", "/viagens", 7000);
        // Deliveries count from 8000 in the order they are sent. Order 9002 goes first and takes
        // 8000, and 9001 takes 8001, so delivery ids run opposite to the order numbers.
        fake_->idsNovos("POST", "/viagens/*/entregas", 8000);
        // The star covers several path segments: this pattern has to match
        // /viagens/7000/entregas/8001/notas.
        fake_->idsNovos("POST", "/viagens/*/notas", 9000);
        // One counter serves the items of all invoices. Items 111 and 112 of invoice 11 take 9500
        // and 9501, and item 121 of invoice 12 goes on with 9502.
        fake_->idsNovos("POST", "/viagens/*/itens", 9500);
    }

    // Load 500 (truck 5 of owner 4): order 9001 (loaded first, customer 301)
    // and order 9002 (loaded second, customer 302 at its delivery place 40),
    // invoice 11 of 9001 with items 111 and 112, invoice 12 of 9002 with item
    // 121 and an active transport document; a cancelled invoice 13 of 9002.
    void carga()
    {
        standin::erpdb::Builder b(db_);
        // These three come back in the trip body as origemId, destinoId and tabelaFreteId.
        b.exec(QStringLiteral("UPDATE KARVO.CONFIG_KARVO SET ID_ORIGEM_RAVEX = 'OR-1', ID_DESTINO_RAVEX = 'DE-1', "
                              "ID_TABELA_FRETE_RAVEX = 'TF-1'"));
        b.insert(QStringLiteral("KARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "FRIGORIFICO MODELO"}});
        // The owner's Ravex id TR-4 is sent twice in the trip body, as cooperativaId and as
        // transportadoraId.
        b.insert(
            QStringLiteral("KARVO_FRO.PROPRIETARIO"),
            {{"CODIGO_PROPRIETARIO", 4}, {"DESCRICAO", "TRANSPORTES BOA VIAGEM"}, {"ID_INTEGRACAO_RAVEX", "TR-4"}});
        // Links the load to its owner: the load names vehicle 5, and vehicle 5 names owner 4. VC-5
        // is sent as veiculoId.
        b.insert(QStringLiteral("KARVO_FRO.EQUIPAMENTO"), {{"CODIGO_EQUIPAMENTO", 5},
                                                           {"NUMERO_PLACA", "QRS 5E60"},
                                                           {"CODIGO_PROPRIETARIO", 4},
                                                           {"ID_INTEGRACAO_RAVEX", "VC-5"}});
        // The distance has a fraction on purpose: it must reach Ravex with a decimal comma, as
        // "12,5", while the weights and values of the same body keep a decimal point.
        b.insert(QStringLiteral("KARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                        {"CODIGO_EMPRESA", 1},
                                                        {"CODIGO_VEICULO", 5},
                                                        {"DATA_SAIDA", QDateTime(QDate(2024, 3, 15), QTime(6, 0))},
                                                        {"KM_FINAL", 12.5}});
        // The description, not the code, is what the delivery body carries as tipoCliente.
        b.insert(QStringLiteral("KARVO_FIN.TIPO_CLIENTE"),
                 {{"CODIGO_TIPO_CLIENTE", 5}, {"SEQUENCIAL_TIPO_CLIENTE", 5}, {"DESCRICAO", "SUPERMERCADO"}});
        // Order 9001 has no delivery place, so this customer's own address is used and its
        // delivery goes to ANAPOLIS/GO.
        b.insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", 301},
                                                       {"RAZAO_SOCIAL", "ACOUGUE SAO JOAO"},
                                                       {"BAIRRO", "CENTRO"},
                                                       {"CIDADE", "ANAPOLIS"},
                                                       {"UF", "GO"},
                                                       {"LATITUDE", -16.3281},
                                                       {"LONGITUDE", -48.9534},
                                                       {"CODIGO_TIPO_CLIENTE", 5},
                                                       {"ID_INTEGRACAO_RAVEX", "P-301"}});
        // The address here differs from that of delivery place 40, and there are no coordinates. A
        // delivery body showing GOIANIA would mean the delivery place was ignored.
        b.insert(QStringLiteral("KARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", 302},
                                                       {"RAZAO_SOCIAL", "MERCADO BOM PRECO"},
                                                       {"BAIRRO", "JARDIM"},
                                                       {"CIDADE", "GOIANIA"},
                                                       {"UF", "GO"},
                                                       {"CODIGO_TIPO_CLIENTE", 5},
                                                       {"ID_INTEGRACAO_RAVEX", "P-302"}});
        // Overrides the address of customer 302 for order 9002: city, district and coordinates
        // come from here, while the reference point sent stays the customer's P-302.
        b.insert(QStringLiteral("KARVO_FIN.LOCAL_ENTREGA"), {{"SEQUENCIAL_LOCAL_ENTREGA", 40},
                                                             {"CODIGO_CLIENTE", 302},
                                                             {"BAIRRO", "ASA SUL"},
                                                             {"CIDADE", "BRASILIA"},
                                                             {"UF", "DF"},
                                                             {"LATITUDE", -15.7801},
                                                             {"LONGITUDE", -47.9292}});
        // A local of 0 stands for no delivery place and is stored as null below. The loading order
        // is 1 for 9001 and 2 for 9002; deliveries are sent from the highest to the lowest, since
        // what was loaded last comes out first.
        const struct {
            int pedido, cliente, ordem, local;
        } pedidos[] = {{9001, 301, 1, 0}, {9002, 302, 2, 40}};
        for (const auto &p : pedidos)
            b.insert(QStringLiteral("KARVO_VEN.PEDIDO"),
                     {{"SEQUENCIAL_PEDIDO", p.pedido},
                      {"CODIGO_EMPRESA", 1},
                      {"CODIGO_CLIENTE", p.cliente},
                      {"SEQUENCIAL_ROMANEIO", kRomaneio},
                      {"ORDEM_CARREGAMENTO", p.ordem},
                      {"SEQUENCIAL_LOCAL_ENTREGA", p.local ? QVariant(p.local) : QVariant()}});
        // The trip totals are the sums of this row and the next: gross 120.5 + 80 = 200.5, net
        // 118.25 + 79.5 = 197.75, value 1500.5 + 320 = 1820.5, boxes 7 + 1 = 8. Changing a figure
        // here changes both the trip body and the invoice body expected in CorposELinhasDeLog.
        b.insert(QStringLiteral("KARVO_MAT.NOTA_SAIDA"), {{"SEQUENCIAL_NOTA_SAIDA", 1},
                                                          {"CODIGO_EMPRESA", 1},
                                                          {"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                          {"SEQUENCIAL_PEDIDO", 9001},
                                                          {"PESO_BRUTO", 120.5},
                                                          {"PESO_LIQUIDO", 118.25},
                                                          {"VALOR_TOTAL", 1500.5},
                                                          {"QUANTIDADE_VOLUMES", 7}});
        b.insert(QStringLiteral("KARVO_MAT.NOTA_SAIDA"), {{"SEQUENCIAL_NOTA_SAIDA", 2},
                                                          {"CODIGO_EMPRESA", 1},
                                                          {"SEQUENCIAL_ROMANEIO", kRomaneio},
                                                          {"SEQUENCIAL_PEDIDO", 9002},
                                                          {"PESO_BRUTO", 80},
                                                          {"PESO_LIQUIDO", 79.5},
                                                          {"VALOR_TOTAL", 320},
                                                          {"QUANTIDADE_VOLUMES", 1}});
        // Invoices 12 and 13 share outgoing note 2, so only the status tells them apart. The
        // delivery of 9002 must announce one invoice, not two, and 13 must not be sent.
        const struct {
            int id, saida, numero;
            const char *situacao;
        } notas[] = {{11, 1, 4501, "A"}, {12, 2, 4502, "A"}, {13, 2, 4400, "C"}};
        for (const auto &n : notas)
            b.insert(QStringLiteral("KARVO_NFE.NOTA_FISCAL"), {{"ID_NOTA_FISCAL", n.id},
                                                               {"SEQUENCIAL_NOTA_SAIDA", n.saida},
                                                               {"NUMERO_DOCUMENTO", n.numero},
                                                               {"SERIE", "1"},
                                                               {"SITUACAO", n.situacao}});
        // The kilogram product. Its gross weight of 5.2 must not show up in the item body, which
        // uses the quantity sold instead.
        b.insert(QStringLiteral("KARVO_VEN.PRODUTO"), {{"CODIGO_PRODUTO", 1},
                                                       {"DESCRICAO", "LINGUICA TOSCANA"},
                                                       {"PESO_BRUTO", 5.2},
                                                       {"ID_INTEGRACAO_RAVEX", "PR-1"}});
        // The unit product. Here the gross weight matters: 100 units at 0.2 make the 20 expected
        // as the item's pesoBruto.
        b.insert(QStringLiteral("KARVO_VEN.PRODUTO"), {{"CODIGO_PRODUTO", 2},
                                                       {"DESCRICAO", "HAMBURGUER UN"},
                                                       {"PESO_BRUTO", 0.2},
                                                       {"ID_INTEGRACAO_RAVEX", "PR-2"}});
        // The figures for quantity and volumes differ so that a swap shows. The body's quantidade
        // is the number of volumes, 2 for item 111, and the quantity of 10.5 KG goes into the
        // weights.
        const struct {
            int id, nota, produto;
            const char *descricao, *unidade;
            double valor, quantidade, volumes;
        } itens[] = {{111, 11, 1, "LINGUICA TOSCANA", "KG", 12.5, 10.5, 2},
                     {112, 11, 2, "HAMBURGUER UN", "UN", 1.25, 100, 5},
                     {121, 12, 1, "LINGUICA TOSCANA", "KG", 12.5, 4.5, 1}};
        for (const auto &i : itens)
            b.insert(QStringLiteral("KARVO_NFE.ITEM_NOTA"), {{"ID_ITEM_NOTA", i.id},
                                                             {"ID_NOTA_FISCAL", i.nota},
                                                             {"CODIGO_PRODUTO", i.produto},
                                                             {"DESCRICAO", i.descricao},
                                                             {"UNIDADE", i.unidade},
                                                             {"VALOR_UNITARIO", i.valor},
                                                             {"QUANTIDADE", i.quantidade},
                                                             {"QUANTIDADE_VOLUMES", i.volumes}});
        // The transport document of order 9002. Its number, issue date and total are sent with
        // invoice 12 as numeroCte, dataEmissaoCte and valorCte.
        b.insert(QStringLiteral("KARVO_FIS.CTE"), {{"ID_CTE", 61},
                                                   {"NUMERO_DOCUMENTO", 880},
                                                   {"DATA_EMISSAO", QDateTime(QDate(2024, 3, 15), QTime(8, 0))},
                                                   {"VALOR_PRESTACAO_SERVICO_TOTAL", 95.25},
                                                   {"SITUACAO", "A"}});
        // The document reaches the order through two link rows, 61 to 71 and 71 to order 9002.
        // Order 9001 has no such row, which gives the case of an invoice without a document.
        b.insert(QStringLiteral("KARVO_FIS.CTE_VIAGEM"), {{"ID_CTE_VIAGEM", 71}, {"ID_CTE", 61}});
        b.insert(QStringLiteral("KARVO_FIS.CTE_VIAGEM_PEDIDO"),
                 {{"ID_CTE_VIAGEM_PEDIDO", 81}, {"ID_CTE_VIAGEM", 71}, {"SEQUENCIAL_PEDIDO", 9002}});
    }

    // What is already at Ravex before the action.
    void estado(const std::string &nome)
    {
        // Applied on top of the fresh load from SetUp. A name that no branch knows, such as
        // "nada", changes nothing, so a mistyped state runs as if Ravex had nothing yet.
        standin::erpdb::Builder b(db_);
        if (nome == "cancelado")
            b.exec(QStringLiteral("UPDATE KARVO_VEN.ROMANEIO SET SITUACAO = 'C'"));
        if (nome == "transbordo")
            b.exec(QStringLiteral("UPDATE KARVO_VEN.ROMANEIO SET TRANSBORDO_CARGA = 3"));
        // The return is booked against outgoing note 2 only. The whole load is refused all the
        // same, although order 9001 has nothing returned.
        if (nome == "devolvida")
            b.insert(QStringLiteral("KARVO_MAT.NOTA_DEVOLUCAO"),
                     {{"SEQUENCIAL_NOTA_DEVOLUCAO", 1}, {"SEQUENCIAL_NOTA_SAIDA", 2}});
        // Both states have the trip and the two deliveries at Ravex; they differ in the invoices
        // and items below.
        if (nome == "tudo" || nome == "parcial") {
            b.exec(QStringLiteral("UPDATE KARVO_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = 7000"));
            // Gives the ids a real send would have given: 8000 + 9002 - 9002 = 8000 for order 9002
            // and 8000 + 9002 - 9001 = 8001 for order 9001.
            b.exec(QStringLiteral(
                "UPDATE KARVO_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = 8000 + 9002 - SEQUENCIAL_PEDIDO"));
        }
        if (nome == "tudo") {
            // Invoice 11 gets 9000 and invoice 12 gets 9001. The cancelled invoice 13 is left
            // without an id, as after a real send, so that the result can be compared with kTudo.
            b.exec(
                QStringLiteral("UPDATE KARVO_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = 8989 + ID_NOTA_FISCAL "
                               "WHERE SITUACAO = 'A'"));
            b.exec(QStringLiteral("UPDATE KARVO_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = "
                                  "CASE ID_ITEM_NOTA WHEN 111 THEN 9500 WHEN 112 THEN 9501 ELSE 9502 END"));
        }
        // 9100 and 9600 lie apart from the starts of the fake's counters, 9000 and 9500, so the
        // stored ids can be told from those handed out during the action.
        if (nome == "parcial") {
            // Invoice 11 and its first item only.
            b.exec(QStringLiteral("UPDATE KARVO_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = 9100 "
                                  "WHERE ID_NOTA_FISCAL = 11"));
            b.exec(QStringLiteral("UPDATE KARVO_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = 9600 "
                                  "WHERE ID_ITEM_NOTA = 111"));
        }
    }

    // Opens the form on load 500. The base class must be named in the call because this method
    // hides the base's method of the same name.
    TF_IntegracaoMonitoramentoViagens &abre() { return SessaoMonitoramento::abre(kRomaneio); }

    // "trip | order:delivery ... | invoice:id ... | item:id ..." of every id stored.
    std::string ids()
    {
        // Turns a query of two columns into "key:id" pairs joined by commas, or an empty string
        // without rows. EXPECT is used here because ASSERT cannot be used in a function that
        // returns a value.
        auto lista = [this](const QString &sql) {
            std::string s;
            QSqlQuery q(db_);
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
            while (q.next())
                s += (s.empty() ? "" : ",") + q.value(0).toString().toStdString() + ":"
                     + q.value(1).toString().toStdString();
            return s;
        };
        // A null trip id becomes empty text, so the result has its three bars in any state: "|||"
        // with no ids, "7000|||" when only the trip was taken.
        const QVariant viagem = valor(QStringLiteral("SELECT ID_VIAGEM_MONITORAMENTO FROM KARVO_VEN.ROMANEIO"));
        return (viagem.isNull() ? std::string() : viagem.toString().toStdString()) + "|"
               + lista(QStringLiteral("SELECT SEQUENCIAL_PEDIDO, ID_ENTREGA_MONITORAMENTO FROM KARVO_VEN.PEDIDO "
                                      "WHERE ID_ENTREGA_MONITORAMENTO IS NOT NULL ORDER BY 1"))
               + "|"
               + lista(QStringLiteral("SELECT ID_NOTA_FISCAL, ID_INTEGRACAO_MONITORAMENTO FROM KARVO_NFE.NOTA_FISCAL "
                                      "WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL ORDER BY 1"))
               + "|"
               + lista(QStringLiteral("SELECT ID_ITEM_NOTA, ID_INTEGRACAO_MONITORAMENTO FROM KARVO_NFE.ITEM_NOTA "
                                      "WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL ORDER BY 1"));
    }

    // The log rows in the order they were written, token rows included; callers drop those by the
    // resource name Authenticate. It needs the log table, so it cannot be used once a test has
    // dropped it.
    std::vector<LinhaLog> log()
    {
        std::vector<LinhaLog> linhas;
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(
            QStringLiteral("SELECT r.nome_recurso, l.identificador, l.chave, l.situacao "
                           "FROM KARVO_MAT.INTEGRACAO_LOG l JOIN KARVO_MAT.INTEGRACAO_RECURSO r "
                           "ON r.id_integracao_recurso = l.id_integracao_recurso ORDER BY l.id_integracao_log")));
        while (q.next())
            linhas.push_back(
                {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
        return linhas;
    }

    // "METHOD path" of every request but the token request.
    std::vector<std::string> chamadas() const { return monitoramento_teste::chamadas(*fake_, "/token"); }

    // The body of the request number n, counted from 0, among those with this method and path. The
    // ordered JSON type keeps the keys as they were sent, so comparing a dump also checks the
    // order of the fields.
    nlohmann::ordered_json corpo(const std::string &metodo, const std::string &caminho, int n = 0) const
    {
        return monitoramento_teste::corpo(*fake_, metodo, caminho, n);
    }

    // The progress box as plain text. It needs an open form, so call abre() first.
    QString memo() const { return form_->memoRetorno->toPlainText(); }

    // Made anew in each SetUp, so recorded requests, scripted answers and id counters start over
    // with every case.
    std::unique_ptr<FakeMonitoramento> fake_;
};

// One answer to script at the fake before the action; caminho may hold stars.
struct Resposta {
    std::string metodo, caminho;
    Answer answer;
};

// One row of the state and action table: what is there before, which button is pressed, what the
// fake answers, and what must be seen afterwards.
struct Caso {
    const char *nome;
    const char *estado; // what Ravex knows before: "nada", "parcial", "tudo"; or a load refused
    // "Envia" and "Resolve" pick their buttons; any other text presses the cancel button.
    const char *acao;
    std::vector<Resposta> respostas;
    // The exact requests in order, without the token request. An empty list says that the action
    // must not reach Ravex for the trip at all.
    std::vector<std::string> chamadas;
    std::string ids; // after the action
    // Each of these must be somewhere in the progress box; their order is not checked.
    std::vector<const char *> textos;
    const char *ausente; // a text the progress box must not hold ("" none)
};

const char *const kNaoAchou = R"({"success":false,"message":"não encontrado"})";
// The id 1 in this answer must not end up in the tables: with trip 7000 already stored, the cases
// using it still expect 7000 and the stored delivery ids.
const char *const kAchou = R"({"success":true,"data":{"id":1}})";
// Everything sent, in the format of ids(). Order 9001 holds the higher delivery id because
// deliveries go in reverse loading order, yet invoice 11 holds the lower invoice id because the
// invoices start with order 9001.
const std::string kTudo = "7000|9001:8001,9002:8000|11:9000,12:9001|111:9500,112:9501,121:9502";
const std::string kNada = "|||";

std::vector<Caso> casos()
{
    // Ravex knows neither the trip nor a delivery, which is what lets the walk go on to the sends.
    const std::vector<Resposta> naoAcha = {{"GET", "/viagens/identificador/*", Answer::json(kNaoAchou, 404)},
                                           {"GET", "/viagens/*/entregas/*", Answer::json(kNaoAchou, 404)}};
    const std::vector<Resposta> acha = {{"GET", "/viagens/identificador/*", Answer::json(kAchou)},
                                        {"GET", "/viagens/*/entregas/*", Answer::json(kAchou)}};
    // Puts the answers of a case ahead of a shared list. The base is taken by value, so naoAcha
    // itself stays as it is for the following cases.
    const auto mais = [](std::vector<Resposta> base, const std::vector<Resposta> &extra) {
        base.insert(base.begin(), extra.begin(), extra.end());
        return base;
    };
    // The full walk. The trip goes first because its id is part of every later path. Then each
    // delivery is looked up and sent, P-302 before P-301. Invoices follow only when all deliveries
    // are in, starting with order 9001 under delivery 8001, and each invoice is followed by its
    // items, whose path needs the invoice id just received.
    const std::vector<std::string> tudoEnviado = {"GET /viagens/identificador/500",
                                                  "POST /viagens",
                                                  "GET /viagens/7000/entregas/P-302",
                                                  "POST /viagens/7000/entregas",
                                                  "GET /viagens/7000/entregas/P-301",
                                                  "POST /viagens/7000/entregas",
                                                  "POST /viagens/7000/entregas/8001/notas",
                                                  "POST /viagens/7000/entregas/8001/notas/9000/itens",
                                                  "POST /viagens/7000/entregas/8001/notas/9000/itens",
                                                  "POST /viagens/7000/entregas/8000/notas",
                                                  "POST /viagens/7000/entregas/8000/notas/9001/itens"};
    // Shown for a cancelled load, a transshipped one and one with a returned note. In these cases
    // not even the lookup is sent.
    const char *const recusa = "sem viagem faturada a enviar";
    // A refusal may come with status 200 and success false, or with an error status; both must
    // leave the refused record without an id. Refused trips, deliveries and invoices end the walk,
    // refused items do not. The item refusal is used up by item 111, so 112 takes the counter's
    // first id, 9500, and 121 takes 9501. A cancel clears the ids of all four levels, but only
    // once Ravex has accepted it.
    return {
        {"Nada_Envia",
         "nada",
         "Envia",
         naoAcha,
         tudoEnviado,
         kTudo,
         {"Viagem Faturada não encontrada", "Notas Fiscal Concluída"},
         "já está integrado"},
        {"Nada_Envia_ViagemRecusada",
         "nada",
         "Envia",
         mais(naoAcha, {{"POST", "/viagens", Answer::json(R"({"success":false,"message":"sem motorista"})")}}),
         {"GET /viagens/identificador/500", "POST /viagens"},
         kNada,
         {R"({"success":false,"message":"sem motorista"})"},
         "Notas Fiscal Concluída"},
        // A refused delivery ends the walk; the next one is not called "integrated".
        {"Nada_Envia_EntregaRecusada",
         "nada",
         "Envia",
         mais(naoAcha, {{"POST", "/viagens/*/entregas", Answer::json(R"({"success":false,"message":"ponto"})", 400)}}),
         {"GET /viagens/identificador/500", "POST /viagens", "GET /viagens/7000/entregas/P-302",
          "POST /viagens/7000/entregas"},
         "7000|||",
         {R"({"success":false,"message":"ponto"})"},
         "já está integrado"},
        {"Nada_Envia_Nota500",
         "nada",
         "Envia",
         mais(naoAcha, {{"POST", "/viagens/*/notas", Answer::json(R"({"erro":"interno"})", 500)}}),
         {"GET /viagens/identificador/500", "POST /viagens", "GET /viagens/7000/entregas/P-302",
          "POST /viagens/7000/entregas", "GET /viagens/7000/entregas/P-301", "POST /viagens/7000/entregas",
          "POST /viagens/7000/entregas/8001/notas"},
         "7000|9001:8001,9002:8000||",
         {"Atenção! Falha no Envio de Notas Fiscais - "},
         "Notas Fiscal Concluída"},
        // A refused item is shown and skipped; the others go on.
        {"Nada_Envia_ItemRecusado",
         "nada",
         "Envia",
         mais(naoAcha, {{"POST", "/viagens/*/itens", Answer::json(R"({"success":false,"message":"produto"})")}}),
         tudoEnviado,
         "7000|9001:8001,9002:8000|11:9000,12:9001|112:9500,121:9501",
         {R"({"success":false,"message":"produto"})", "Notas Fiscal Concluída"},
         ""},
        {"Parcial_Envia",
         "parcial",
         "Envia",
         acha,
         {"GET /viagens/identificador/500", "GET /viagens/7000/entregas/P-302", "GET /viagens/7000/entregas/P-301",
          "POST /viagens/7000/entregas/8001/notas/9100/itens", "POST /viagens/7000/entregas/8000/notas",
          "POST /viagens/7000/entregas/8000/notas/9000/itens"},
         "7000|9001:8001,9002:8000|11:9100,12:9000|111:9600,112:9500,121:9501",
         {"Item Nota Fiscal: 111 já está integrado com Ravex", "Verificando Itens Pendentes de Nota Fiscal Integrada"},
         ""},
        {"Tudo_Envia",
         "tudo",
         "Envia",
         acha,
         {"GET /viagens/identificador/500", "GET /viagens/7000/entregas/P-302", "GET /viagens/7000/entregas/P-301"},
         kTudo,
         {"Viagem já está integrado com Ravex", "Entrega do pedido: 9002 já está integrado com Ravex",
          "Nota Fiscal Documento: 4502 Série: 1 já está integrado com Ravex",
          "Item Nota Fiscal: 121 já está integrado com Ravex", "Notas Fiscal Concluída"},
         ""},
        {"Tudo_Resolve", "tudo", "Resolve", {}, {}, kTudo, {}, "Ravex"},
        {"Tudo_Cancela",
         "tudo",
         "Cancela",
         {{"PUT", "/viagens/*/cancelar", Answer::json(R"({"success":true,"data":"cancelada"})")}},
         {"PUT /viagens/7000/cancelar"},
         kNada,
         {"Cancelando Viagem Faturada", "Viagem Faturada cancelada com sucesso"},
         ""},
        {"Tudo_Cancela_Recusado",
         "tudo",
         "Cancela",
         {{"PUT", "/viagens/*/cancelar", Answer::json(R"({"success":false,"message":"em rota"})")}},
         {"PUT /viagens/7000/cancelar"},
         kTudo,
         {R"({"success":false,"message":"em rota"})"},
         "cancelada com sucesso"},
        {"Tudo_Cancela_500",
         "tudo",
         "Cancela",
         {{"PUT", "/viagens/*/cancelar", Answer::json("{}", 500)}},
         {"PUT /viagens/7000/cancelar"},
         kTudo,
         {"Atenção! Falha no Cancelamento da Viagem Faturada - {}"},
         "cancelada com sucesso"},
        {"Cancelado_Envia", "cancelado", "Envia", naoAcha, {}, kNada, {recusa}, ""},
        {"Transbordo_Envia", "transbordo", "Envia", naoAcha, {}, kNada, {recusa}, ""},
        {"Devolvida_Envia", "devolvida", "Envia", naoAcha, {}, kNada, {recusa}, ""},
    };
}

// Runs each row of casos() on a fresh database, form and fake, and compares requests, stored ids
// and progress text.
TEST_F(RavexViagemFaturada, EstadoAcao)
{
    for (const Caso &c : casos()) {
        SCOPED_TRACE(c.nome);
        // The framework has already run SetUp once, so each case tears down first and then builds
        // again. The framework's own TearDown closes the last case.
        TearDown();
        SetUp();
        for (const Resposta &r : c.respostas)
            fake_->script(r.metodo, r.caminho, r.answer);
        // The state is written before the form opens, so the form cannot have read the load as it
        // was earlier.
        estado(c.estado);
        auto &f = abre();
        if (std::string(c.acao) == "Envia")
            f.btn_EnviaClick();
        else if (std::string(c.acao) == "Resolve")
            f.btnCorrigeClick();
        else
            f.btnCancelaClick();
        EXPECT_EQ(chamadas(), c.chamadas) << memo().toStdString();
        EXPECT_EQ(ids(), c.ids);
        // The progress text is printed on failure, as it usually tells at which step the walk
        // stopped.
        for (const char *t : c.textos)
            EXPECT_TRUE(memo().contains(QString::fromUtf8(t))) << t << "\n" << memo().toStdString();
        // An empty string skips the check. The field must not be null, since its first character
        // is read here.
        if (*c.ausente) {
            EXPECT_FALSE(memo().contains(QString::fromUtf8(c.ausente))) << memo().toStdString();
        }
        for (const auto &r : fake_->requests())
            if (r.path != "/token") {
                // rfind from position 0 gives 0 only when the header starts with "Bearer ", so
                // every request but the token request must carry a token.
                EXPECT_EQ(r.header("Authorization").rfind("Bearer ", 0), 0u);
            }
    }
}

// Sends the whole load once, then checks the bodies field by field and the log rows the send left
// behind.
TEST_F(RavexViagemFaturada, CorposELinhasDeLog)
{
    // A lasting answer is used instead of a single scripted one because the delivery lookup
    // happens twice, for P-302 and for P-301.
    fake_->always("GET", "/viagens/identificador/*", Answer::json(kNaoAchou, 404));
    fake_->always("GET", "/viagens/*/entregas/*", Answer::json(kNaoAchou, 404));
    auto &f = abre();
    f.btn_EnviaClick();
    // Stops the test here if the ids differ: the paths used below contain them, so later checks
    // would fail without telling anything new.
    ASSERT_EQ(ids(), kTudo) << memo().toStdString();

    // The start is expected at 10:00 on the departure day, although the load leaves at 6:00, and
    // the end exactly one day later. Most numbers travel as text. Parts the load lacks are sent as
    // "0" or empty text, not left out.
    EXPECT_EQ(corpo("POST", "/viagens").dump(),
              R"({"identificador":"500","estimativaInicio":"2024-03-15T10:00:00.000Z",)"
              R"("estimativaFim":"2024-03-16T10:00:00.000Z","temperaturaMinima":"0","temperaturaMaxima":"0",)"
              R"("produto":"","observacoes":"","tipo":"DIS","pesoBrutoTotal":"200.5","pesoLiquidoTotal":"197.75",)"
              R"("valor":"1820.5","numeroOrdemCarregamento":"","kmEstimado":"12,5","quantidadeCaixas":"8",)"
              R"("possuiOrdemEspecial":false,"divisaoEmpresarial":"0","computarIndicador":true,"origemId":"OR-1",)"
              R"("destinoId":"DE-1","tabelaFreteId":"TF-1","motoristaId":"0","vazoroviziId":"VZ-1",)"
              R"("unidadeId":"UN-7","cooperativaId":"TR-4","transportadoraId":"TR-4","veiculoId":"VC-5",)"
              R"("viagemPlanejadaId":"0","projetoId":"0"})");
    // The first delivery: the order loaded last, at its delivery place.
    EXPECT_EQ(corpo("POST", "/viagens/7000/entregas", 0).dump(),
              R"({"sequencia":"1","quantidadeEstimadaNotasFiscais":"1","latitude":"-15,7801",)"
              R"("longitude":"-47,9292","dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,)"
              R"("pesoBruto":"80","pesoLiquido":"79.5","cubagem":0,"tipoCliente":"SUPERMERCADO",)"
              R"("cidade":"BRASILIA/DF","bairro":"ASA SUL","pontoReferenciaId":"P-302","agendamentoDataHora":null})");
    // The second delivery is order 9001, which has no delivery place, so the customer's own city
    // and state are used.
    EXPECT_EQ(corpo("POST", "/viagens/7000/entregas", 1).value("cidade", ""), "ANAPOLIS/GO");
    // Without a transport document the invoice names none.
    EXPECT_EQ(corpo("POST", "/viagens/7000/entregas/8001/notas").dump(),
              R"({"sequencia":"1","numero":"4501","serie":"1","tipoOperacao":"E","estimativaInicio":null,)"
              R"("estimativaFim":null,"pesoBruto":"120.5","pesoLiquido":"118.25","cubagem":0,"valor":"1500.5",)"
              R"("quantidadeCaixas":"7","observacoes":null,"numeroOrdem":null,"ordemEspecial":false,)"
              R"("remetenteId":"VZ-1","quantidadeEstimadaItens":"7","gerenteId":0,"supervisorId":0,)"
              R"("vendedorId":0,"numeroPedido":"8001"})");
    // Invoice 12 belongs to order 9002, the one with the transport document. A missing key reads
    // as empty text here and fails the comparison instead of throwing.
    const auto comCte = corpo("POST", "/viagens/7000/entregas/8000/notas");
    EXPECT_EQ(comCte.value("numeroCte", ""), "880");
    EXPECT_EQ(comCte.value("dataEmissaoCte", ""), "2024-03-15T08:00:00.000Z");
    EXPECT_EQ(comCte.value("valorCte", ""), "95.25");
    // Despite its name, the field carries the delivery's Ravex id, 8000, and not order number
    // 9002.
    EXPECT_EQ(comCte.value("numeroPedido", ""), "8000");
    // Items: a kilogram item weighs its quantity, a unit item its quantity of the gross weight.
    EXPECT_EQ(corpo("POST", "/viagens/7000/entregas/8001/notas/9000/itens", 0).dump(),
              R"({"sequencia":"1","referenciaItem":"1","descricaoItem":"LINGUICA TOSCANA","unidade":"KG",)"
              R"("valorUnitario":"12.5","quantidade":"2","pesoBruto":"10.5","pesoLiquido":"10.5",)"
              R"("prioridade":"1","validoAte":null,"dataFabricacao":null,"produtoId":"PR-1"})");
    // Item 112 is sold by unit: 100 units times the product's 0.2 gives 20. It is the second item
    // of its invoice, hence sequence 2.
    const auto unidade = corpo("POST", "/viagens/7000/entregas/8001/notas/9000/itens", 1);
    EXPECT_EQ(unidade.value("pesoBruto", ""), "20");
    EXPECT_EQ(unidade.value("sequencia", ""), "2");
    // The sequence starts again with each invoice: item 121 is the third item sent but the first
    // of invoice 12.
    EXPECT_EQ(corpo("POST", "/viagens/7000/entregas/8000/notas/9001/itens").value("sequencia", ""), "1");

    std::vector<std::string> linhas;
    // The token request logs a row too; it is left out so that only the rows of the send are
    // compared.
    for (const auto &l : log())
        if (l.recurso != QStringLiteral("Authenticate"))
            linhas.push_back((l.recurso + " | " + l.identificador + " | " + l.chave).toStdString());
    // One row for each accepted send, in sending order, and none for the lookups. The last part is
    // the local key: the order for a delivery, the invoice or item id for the others, and nothing
    // for the trip.
    const std::vector<std::string> esperado = {
        "enviarViagemFaturada | Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO | ",
        "enviarEntregas | Confirmação de Envio de Entrega Concluído INCLUSÃO | 9002",
        "enviarEntregas | Confirmação de Envio de Entrega Concluído INCLUSÃO | 9001",
        "enviarNotasFiscais | Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO | 11",
        "enviarItensNotasFiscais | Envio Itens da Nota Fiscal Concluído INCLUSÃO | 111",
        "enviarItensNotasFiscais | Envio Itens da Nota Fiscal Concluído INCLUSÃO | 112",
        "enviarNotasFiscais | Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO | 12",
        "enviarItensNotasFiscais | Envio Itens da Nota Fiscal Concluído INCLUSÃO | 121"};
    EXPECT_EQ(linhas, esperado);
}

// A stored id and its log row stand or fall together. Without the row, the trip counts as failed
// even though Ravex accepted it.
TEST_F(RavexViagemFaturada, IdSoFicaComSuaLinhaDeLog)
{
    // The trip lookup is enough here, since the walk must end before the first delivery.
    fake_->always("GET", "/viagens/identificador/*", Answer::json(kNaoAchou, 404));
    auto &f = abre();
    // The token is fetched while the log table still exists, because fetching it writes a log row.
    // Left to the click below, it would meet the dropped table first and the test would not get as
    // far as the trip.
    ASSERT_TRUE(f.Autenticacao(f.vIdApi, QStringLiteral("Authenticate")));
    // Ravex takes the trip, but its log row cannot be written: the load keeps no trip id.
    ASSERT_TRUE(QSqlQuery(db_).exec(QStringLiteral("DROP TABLE KARVO_MAT.INTEGRACAO_LOG")));
    f.btn_EnviaClick();
    // Both requests were made, so the failure lies in the local write and not at Ravex; no
    // delivery follows.
    EXPECT_EQ(chamadas(), (std::vector<std::string>{"GET /viagens/identificador/500", "POST /viagens"}));
    EXPECT_EQ(ids(), kNada);
    EXPECT_FALSE(memo().contains(QStringLiteral("Viagem Faturada enviada com sucesso")));
    EXPECT_TRUE(memo().contains(QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ")));
    // The failure must also be set on the form, not only written in the progress box.
    EXPECT_TRUE(f.vErro);
}

// An id that is no number, or one the NUMBER(15) column cannot hold, is no id.
TEST_F(RavexViagemFaturada, RespostaSemIdNumericoNaoEhSucesso)
{
    // Raw JSON values. The first four are quoted text, among them words that a conversion to a
    // floating number can accept. 1e27 is too large even for a 64-bit integer. 1e15 is the
    // smallest whole number with 16 digits, one above the 999999999999999 that the column can
    // hold.
    for (const char *id : {R"("abc")", R"("nan")", R"("inf")", R"("-inf")", "1e27", "1e15"}) {
        SCOPED_TRACE(id);
        TearDown();
        SetUp();
        fake_->always("GET", "/viagens/identificador/*", Answer::json(kNaoAchou, 404));
        // The value is placed into the answer as it stands, so the quoted ones arrive as text and
        // the last two as numbers. The answer says success, so only the id can make the send fail.
        fake_->script("POST", "/viagens", Answer::json(R"({"success":true,"data":)" + std::string(id) + "}"));
        auto &f = abre();
        f.btn_EnviaClick();
        // The trip lookup and the trip send, and nothing after them: without a usable trip id no
        // delivery may go out.
        EXPECT_EQ(chamadas().size(), 2u);
        EXPECT_EQ(ids(), kNada);
        EXPECT_TRUE(memo().contains(QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ")));
    }
}

// One case of the route cancel: the route number set on the form, the answers, and the requests,
// log rows and text expected.
struct CasoRota {
    const char *nome;
    // A double, like the form field it is assigned to; 42 must still appear in the path without a
    // decimal part.
    double retorno;
    std::vector<Resposta> respostas;
    std::vector<std::string> chamadas;
    std::vector<std::string> log; // "resource | identifier" of each row but the token's
    const char *texto;
};

// The route is cancelled first and its orders second, and the outcome of the pair decides what is
// logged.
TEST_F(RavexViagemFaturada, CancelaRotaEPedidos)
{
    // When both are accepted, the order row is logged before the route row, the reverse of the
    // requests, each with the text from data as identifier. If the orders are refused, the route
    // gets no row although Ravex accepted it, and only the pending order row remains. If the route
    // is refused, the orders are not asked. The star also covers /pedidos, so the narrower orders
    // pattern is scripted ahead of the route pattern.
    const std::vector<CasoRota> casosRota = {
        // The route return is never set: the address carries 0.
        {"RetornoNaoInformado",
         0,
         {{"PUT", "/rotas/*/pedidos/cancelar", Answer::json(R"({"success":true,"data":"PC-1"})")},
          {"PUT", "/rotas/*/cancelar", Answer::json(R"({"success":true,"data":"RC-1"})")}},
         {"PUT /rotas/0/cancelar", "PUT /rotas/0/pedidos/cancelar"},
         {"cancelarPedido | PC-1 INCLUSÃO", "cancelarRota | RC-1 INCLUSÃO"},
         "Roteirização Cancelada com sucesso..."},
        {"PedidosRecusados",
         42,
         {{"PUT", "/rotas/*/pedidos/cancelar", Answer::json(R"({"success":false})")},
          {"PUT", "/rotas/*/cancelar", Answer::json(R"({"success":true,"data":"RC-1"})")}},
         {"PUT /rotas/42/cancelar", "PUT /rotas/42/pedidos/cancelar"},
         {"cancelarPedido | Cancelamento da Roteirização Pendente INCLUSÃO"},
         "Atenção! Falha no Cancelamento da Roteirização - {\"success\":false}"},
        {"RotaRecusada",
         42,
         {{"PUT", "/rotas/*/cancelar", Answer::json(R"({"success":false,"message":"em uso"})", 409)}},
         {"PUT /rotas/42/cancelar"},
         {"cancelarRota | Cancelamento da Roteirização Pendente INCLUSÃO"},
         "Atenção! Falha no Cancelamento da Roteirização - "},
    };
    for (const CasoRota &c : casosRota) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        for (const Resposta &r : c.respostas)
            fake_->script(r.metodo, r.caminho, r.answer);
        auto &f = abre();
        // Set after opening and before the click, as the click builds both paths from it: 42 gives
        // /rotas/42/cancelar and /rotas/42/pedidos/cancelar.
        f.vidRetornoRoteirizador = c.retorno;
        f.btnCancelaRotaClick();
        EXPECT_EQ(chamadas(), c.chamadas) << memo().toStdString();
        std::vector<std::string> linhas;
        for (const auto &l : log())
            if (l.recurso != QStringLiteral("Authenticate"))
                linhas.push_back((l.recurso + " | " + l.identificador).toStdString());
        // The whole list is compared, so an extra row for a half-finished cancel fails as much as
        // a missing one.
        EXPECT_EQ(linhas, c.log);
        EXPECT_TRUE(memo().contains(QString::fromUtf8(c.texto))) << memo().toStdString();
        for (const auto &r : fake_->requests())
            if (r.path != "/token") {
                // Both cancels say everything in the path; the body must still be an empty JSON
                // object and not empty text.
                EXPECT_EQ(r.body, "{}");
            }
    }
}

} // namespace
