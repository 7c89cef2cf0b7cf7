/*
 * Plays Ravex for one demo company by joining a scripted HTTP fake to the database rows that lead
 * to it. The constructor scripts the login and the answers to sent records, aponta writes the
 * fake's URL and resource paths into the ERP tables, and rota scripts the planned route
 * afterwards, once the order numbers are known. pedidosDaEmpresa can supply those numbers. The
 * account constants and kApi tie the parts together, so a change to them reaches the fake, the
 * settings text and the rows alike.
 */
#include "standin/host/demo/RavexDemo.h"

#include "standin/erpdb/demo/DemoData.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <stdexcept>
#include <string>

namespace standin::host {

namespace demo = standin::erpdb::demo;
using standin::peers::Answer;

namespace {

// The demo's Ravex account (the deployment settings of a real installation).
const char *const kUsuario = "logistica@frigorifico-ravex.example";
const char *const kSenha = "Rvx-Demo-2024";
// Key of the INTEGRACAO_API row; the company's parameters and each resource row carry the same
// number to refer to it.
constexpr int kApi = 40;

// The id is placed in the JSON unescaped, so it must hold no quote or backslash. comId("GRP-1")
// gives {"success":true,"data":"GRP-1"}.
Answer comId(const std::string &id)
{
    return Answer::json(R"({"success":true,"data":")" + id + R"("})");
}

} // namespace

RavexDemo::RavexDemo()
{
    fake_.credenciais(kUsuario, kSenha);
    // Each record sent gets an id of its own.
    for (int i = 1; i <= 20; ++i) {
        // Pass 3 scripts GRP-3, PRF-3, PRD-3, PED-3 and ITM-3, so there are twenty distinct ids
        // for each path; a demo sending more records of one kind needs a higher bound.
        const std::string n = std::to_string(i);
        fake_.script("POST", "/api/grupos-referencia", comId("GRP-" + n));
        fake_.script("POST", "/api/pontos-referencia", comId("PRF-" + n));
        fake_.script("POST", "/api/produtos", comId("PRD-" + n));
        fake_.script("POST", "/api/pedidos", comId("PED-" + n));
        fake_.script("POST", "/api/pedidos/*/itens", comId("ITM-" + n));
    }
}

// Loading order follows the position in the vector, starting at 1. With orders 701 and 702 the
// second item is {"id":"ITR-2","pedido":{"numero":702,"ordemCarregamento":2}}. An empty vector
// still gives a route, with an empty item list.
void RavexDemo::rota(const std::vector<int> &pedidos)
{
    std::string itens;
    for (std::size_t i = 0; i < pedidos.size(); ++i) {
        const std::string ordem = std::to_string(i + 1);
        itens += std::string(i ? "," : "") + R"({"id":"ITR-)" + ordem + R"(","pedido":{"numero":)"
                 + std::to_string(pedidos[i]) + R"(,"ordemCarregamento":)" + ordem + "}}";
    }
    // The route id given here is repeated in the path of the items answer below, so the two must
    // change together.
    fake_.always("GET", "/api/rotas",
                 Answer::json(R"({"success":true,"data":[{"id":"RVX-ROTA-1","descricao":"ROTA CENTRO",)"
                              R"("veiculo":{"id":"VEI-1","Placa":"ABC-1D23"},"distanciaAjustadaemMetros":48250}]})"));
    fake_.always("GET", "/api/rotas/RVX-ROTA-1/itens", Answer::json(R"({"success":true,"data":[)" + itens + "]}"));
}

std::vector<int> RavexDemo::pedidosDaEmpresa(const QSqlDatabase &db)
{
    std::vector<int> pedidos;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM KARVO_VEN.PEDIDO WHERE CODIGO_EMPRESA = :E AND FECHADO = 1"
                             " ORDER BY SEQUENCIAL_PEDIDO"));
    q.bindValue(QStringLiteral(":E"), demo::kEmpresaRavex);
    // A query that fails gives an empty list, the same result as a company without closed orders.
    if (q.exec())
        while (q.next())
            pedidos.push_back(q.value(0).toInt());
    return pedidos;
}

// Built from the same constants the constructor hands to the fake, so the login read from these
// settings matches the one it expects.
QByteArray RavexDemo::configuracao()
{
    return QByteArray("[ravex]\nuser=") + kUsuario + "\npassword=" + kSenha + "\n";
}

// Plain statements through the session's driver: this runs in the demo
// services' module too, whose own copy of the stand-in cannot reach the host's
// connection.
void RavexDemo::aponta(const QSqlDatabase &db)
{
    // Values bind by position, in the order of the question marks. A failing prepare or exec
    // throws with the driver's text and ends aponta there; no transaction is opened here, so
    // undoing earlier statements is up to the caller.
    const auto exec = [&db](const QString &sql, const QVariantList &values) {
        QSqlQuery q(db);
        if (!q.prepare(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    };
    // The products' units as Ravex knows them.
    exec(QStringLiteral("UPDATE KARVO_VEN.PRODUTO SET UNIDADE_MEDIDA_INDEA = CODIGO_UNIDADE_MEDIDA"), {});
    exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X', ID_API_RAVEX = ?,"
                        " ID_EMPRESA_RAVEX = 'UN-04', ID_VAZOROVIZI_RAVEX = 'VZ-04' WHERE CODIGO_EMPRESA = ?"),
         {kApi, demo::kEmpresaRavex});
    // The URL belongs to this object's running fake, so the row is of use only while the object
    // lives.
    exec(QStringLiteral("INSERT INTO KARVO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, USUARIO, SENHA, URL)"
                        " VALUES (?, 'RAVEX 2.0', 'console', 'console', ?)"),
         {kApi, QString::fromStdString(fake_.url())});
    // Resource name and REST path, the path being stored in the STORED_PROCEDURE column. A part
    // such as :id_pedido stands for an id and corresponds to the * in the path scripted by the
    // constructor.
    const char *recursos[][2] = {{"Authenticate", "/token"},
                                 {"enviarGrupoReferencia", "/api/grupos-referencia"},
                                 {"enviarPontoReferencia", "/api/pontos-referencia"},
                                 {"enviarProdutos", "/api/produtos"},
                                 {"enviarPedido", "/api/pedidos"},
                                 {"enviarItensPedido", "/api/pedidos/:id_pedido/itens"},
                                 {"enviarTipoVeiculo", "/api/tipos-veiculo"},
                                 {"localizarTransportadora", "/api/transportadoras/"},
                                 {"enviarVeiculo", "/api/veiculos"},
                                 {"obterRotas", "/api/rotas?"},
                                 {"obterItensRota", "/api/rotas/:id_rota/itens"}};
    // The eleven resources take ids 400 to 410 in the order of the table.
    int id = 400;
    for (const auto &r : recursos)
        exec(QStringLiteral("INSERT INTO KARVO_MAT.INTEGRACAO_RECURSO"
                            " (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)"
                            " VALUES (?, ?, ?, ?)"),
             {id++, kApi, QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});
}

} // namespace standin::host
