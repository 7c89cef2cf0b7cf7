/*
 * Seeds the database that the route-file tests run against. fill() runs once per test from SetUp
 * and inserts the fixed customers, products, orders and vehicles, which refer to one another by
 * code. A test then calls keys() or pairs() to choose orders, vehicles or product groups, and only
 * afterwards runs a writer on a query. Both helpers write to KARVO.CLAUSULA_IN, where CHAVE tells
 * the lists apart. The values end up in files compared byte for byte, so changing a row here can
 * change the expected output of several tests.
 */
#include "tests/routing/route_planning/RouteFilesFixture.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Midnight of day d in 2024, in March unless m says otherwise: dia(6) is 6 March 2024, 00:00, one
// day after the server date.
QDateTime dia(int d, int m = 3)
{
    return QDateTime(QDate(2024, m, d), QTime(0, 0));
}

} // namespace

// One insert per value, with nothing deleted first: a second call with the same chave adds to the
// list instead of replacing it, and an empty list inserts nothing.
void RouteFiles::keys(int chave, const QList<int> &values)
{
    standin::erpdb::Builder b(db_);
    for (int v : values)
        b.insert(QStringLiteral("KARVO.CLAUSULA_IN"), {{"CHAVE", chave}, {"NUMERO", v}});
}

// Each pair costs three inserts. For {100, 200} they are NUMERO 100 in list 3, NUMERO 200 in list
// 4 and CARACTER "100;200" in list 3. List 3 therefore mixes numeric rows and text rows, and a
// family used in two pairs is inserted twice.
void RouteFiles::pairs(const QList<QPair<int, int>> &values)
{
    standin::erpdb::Builder b(db_);
    for (const auto &[familia, grupo] : values) {
        keys(3, {familia});
        keys(4, {grupo});
        b.insert(QStringLiteral("KARVO.CLAUSULA_IN"),
                 {{"CHAVE", 3}, {"CARACTER", QStringLiteral("%1;%2").arg(familia).arg(grupo)}});
    }
}

void RouteFiles::fill()
{
    standin::erpdb::Builder b(db_);
    b.insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "Frigorífico Modelo"}});
    b.insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 2}, {"RAZAO_SOCIAL", "Filial"}});
    b.insert("KARVO_FIN.TIPO_CADASTRO", {{"CODIGO_TIPO_CADASTRO", 1}, {"CODIGO", "VAREJO"}});

    // A name longer than 30 with é (removed) and ê (kept); a street with a comma sign.
    b.insert("KARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10},
                                   {"RAZAO_SOCIAL", "Café Estrêla Comércio de Carnes Ltda"},
                                   {"ENDERECO", "Rua São João"},
                                   {"NUMERO", "12"},
                                   {"BAIRRO", "Sé"},
                                   {"CIDADE", "São Paulo"},
                                   {"UF", "SP"},
                                   {"CEP", "01234-567"},
                                   {"CODIGO_TIPO_CADASTRO", 1},
                                   {"SITUACAO", "A"},
                                   {"LATITUDE", -23.5505},
                                   {"LONGITUDE", -46.6333},
                                   {"CGC", "12.345.678/0001-90"}});
    // Orders of this one go to a delivery place without a longitude.
    b.insert("KARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 20},
                                   {"RAZAO_SOCIAL", "AÇOUGUE BOM PREÇO"},
                                   {"ENDERECO", "Rua X"},
                                   {"NUMERO", "1"},
                                   {"UF", "PR"},
                                   {"SITUACAO", "I"},
                                   {"LATITUDE", -25.1}});
    // Order 200 reaches this place through SEQUENCIAL_LOCAL_ENTREGA 5. The address and latitude
    // differ from those of customer 20 itself, so the output shows which of the two was used.
    b.insert("KARVO_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", 5},
                                         {"CODIGO_CLIENTE", 20},
                                         {"ENDERECO", "Avenida das Nações Unidas"},
                                         {"NUMERO", "14401"},
                                         {"BAIRRO", "Vila Gertrudes"},
                                         {"CIDADE", "Curitiba"},
                                         {"UF", "PR"},
                                         {"CEP", "80000000"},
                                         {"LATITUDE", -25.4284}});
    b.insert("KARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 30}, {"RAZAO_SOCIAL", "Importadora"}, {"UF", "EX"}});
    // Has no UF at all, unlike customer 30 with "EX". Order 200 is placed by this customer but
    // names customer 20 in CODIGO_CLIENTE_REMESSA.
    b.insert("KARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 40}, {"RAZAO_SOCIAL", "Sem Estado"}});
    // The semicolon matters because it is also the character that ends a field in the Roadnet
    // product lines; product 3 has one in its description for the same reason.
    b.insert("KARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 12}, {"RAZAO_SOCIAL", "DISTRIBUIÇÃO José; Filhos"}});

    b.insert("KARVO_VEN.PRODUTO", {{"CODIGO_PRODUTO", 1},
                                   {"DESCRICAO", "Picanha"},
                                   {"PESO_LIQUIDO", 1},
                                   {"PESO_BRUTO", 1.2},
                                   {"QUANTIDADE_CAIXA", 12},
                                   {"SEQUENCIAL_LINHA", 7},
                                   {"CODIGO_UNIDADE_PESO", "KG"},
                                   {"TIPO_CLASSIFICACAO", "CCO"},
                                   {"SITUACAO", 0},
                                   {"CODIGO_MATERIAL", 1}});
    // Its material belongs to family 101, so the pair (100, 200) leaves this product out while it
    // takes products 1 and 3. It also has no CODIGO_UNIDADE_PESO, and its weights are fractions of
    // one.
    b.insert("KARVO_VEN.PRODUTO", {{"CODIGO_PRODUTO", 2},
                                   {"DESCRICAO", "Linguiça Toscana"},
                                   {"PESO_LIQUIDO", 0.5},
                                   {"PESO_BRUTO", 0.55},
                                   {"QUANTIDADE_CAIXA", 1000},
                                   {"SEQUENCIAL_LINHA", 8},
                                   {"CODIGO_UNIDADE_MEDIDA", "UN"},
                                   {"SITUACAO", 0},
                                   {"CODIGO_MATERIAL", 2}});
    b.insert("KARVO_VEN.PRODUTO", {{"CODIGO_PRODUTO", 3},
                                   {"DESCRICAO", "Costela; Janela"},
                                   {"PESO_LIQUIDO", 1},
                                   {"PESO_BRUTO", 1.1},
                                   {"QUANTIDADE_CAIXA", 4.5},
                                   {"SEQUENCIAL_LINHA", 7},
                                   {"CODIGO_UNIDADE_PESO", "KG"},
                                   {"SITUACAO", 0},
                                   {"CODIGO_MATERIAL", 1}});
    // Shares material 1 with products 1 and 3, so only SITUACAO 1 can keep it out of a selection
    // by family and group.
    b.insert("KARVO_VEN.PRODUTO",
             {{"CODIGO_PRODUTO", 4}, {"DESCRICAO", "Inativo"}, {"SITUACAO", 1}, {"CODIGO_MATERIAL", 1}});
    b.insert("KARVO_MAT.MATERIAL", {{"CODIGO_MATERIAL", 1}, {"CODIGO_FAMILIA", 100}, {"CODIGO_GRUPO", 200}});
    b.insert("KARVO_MAT.MATERIAL", {{"CODIGO_MATERIAL", 2}, {"CODIGO_FAMILIA", 101}, {"CODIGO_GRUPO", 200}});

    // Inserts an order with common defaults. NUMERO_PEDIDO is seq + 5000, so order 100 has number
    // 5100 and a file that confuses the two columns differs visibly.
    auto pedido = [&](int seq, int empresa, int cliente, const QVariantMap &extra = {}) {
        QVariantMap v{{"SEQUENCIAL_PEDIDO", seq},  {"NUMERO_PEDIDO", seq + 5000},
                      {"CODIGO_EMPRESA", empresa}, {"CODIGO_CLIENTE", cliente},
                      {"SITUACAO", "F"},           {"DATA_EMISSAO", dia(1)}};
        // Applied after the defaults, because insert on a map replaces the value of an existing
        // key: extra can override a default as well as add a column.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v.insert(it.key(), it.value());
        b.insert("KARVO_VEN.PEDIDO", v);
    };
    auto item = [&](int seq, int n, int produto, const QVariantMap &extra) {
        QVariantMap v{{"SEQUENCIAL_PEDIDO", seq}, {"SEQUENCIAL_ITEM", n}, {"CODIGO_PRODUTO", produto}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v.insert(it.key(), it.value());
        b.insert("KARVO_VEN.ITEM_PEDIDO", v);
    };
    pedido(100, 1, 10, {{"CODIGO_REPRESENTANTE", 12}, {"DATA_ENTREGA", dia(6)}});
    item(100, 1, 1,
         {{"TIPO_UNIDADE_MEDIDA", "K"}, {"QUANTIDADE", 12.5}, {"VALOR_UNITARIO", 50}, {"PESO_MEDIO_ESTOQUE", 2.5}});
    item(100, 2, 2, {{"TIPO_UNIDADE_MEDIDA", "U"}, {"QUANTIDADE", 10}, {"VALOR_UNITARIO", 8.35}});
    // The only item seeded here with shipping columns. QUANTIDADE_PESO 20.4 equals neither 4 x 4.5
    // = 18 nor 18 x 1.1 = 19.8, so a recorded weight can be told from one calculated from the
    // product.
    item(100, 3, 3,
         {{"TIPO_UNIDADE_MEDIDA", "U"},
          {"QUANTIDADE", 4},
          {"QUANTIDADE_EXPEDIDO", 4},
          {"QUANTIDADE_PESO", 20.4},
          {"EXPEDIDO", 1},
          {"MODO_EMBARQUE", "N"},
          {"VALOR_UNITARIO", 30}});
    // No DATA_ENTREGA is given, unlike orders 100 and 300, so this order covers an absent delivery
    // date.
    pedido(200, 1, 40, {{"CODIGO_CLIENTE_REMESSA", 20}, {"SEQUENCIAL_LOCAL_ENTREGA", 5}});
    item(200, 1, 1, {{"TIPO_UNIDADE_MEDIDA", "K"}, {"QUANTIDADE", 1234.5}, {"VALOR_UNITARIO", 1}});
    // Three items with products 2, 3 and the inactive 4. The order files count all three, while
    // the product file of this order lists only 3 and 2.
    pedido(300, 1, 30, {{"DATA_ENTREGA", dia(7)}});
    item(300, 1, 2, {{"TIPO_UNIDADE_MEDIDA", "U"}, {"QUANTIDADE", 12}, {"VALOR_UNITARIO", 8.35}});
    item(300, 2, 3, {{"TIPO_UNIDADE_MEDIDA", "U"}, {"QUANTIDADE", 2}, {"VALOR_UNITARIO", 30}});
    item(300, 3, 4, {{"TIPO_UNIDADE_MEDIDA", "U"}, {"QUANTIDADE", 1}, {"VALOR_UNITARIO", 1}});
    pedido(400, 1, 10); // not chosen
    item(400, 1, 1, {{"TIPO_UNIDADE_MEDIDA", "U"}, {"QUANTIDADE", 1}, {"VALOR_UNITARIO", 1}});
    pedido(500, 2, 10); // another company
    item(500, 1, 1, {{"TIPO_UNIDADE_MEDIDA", "U"}, {"QUANTIDADE", 1}, {"VALOR_UNITARIO", 1}});
    pedido(600, 1, 10); // no items

    // The four vehicles differ on purpose: a plate with a blank and a fractional capacity, an
    // inactive one, a plain one, and number 10 without any capacity.
    b.insert("KARVO_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", 7},
                                       {"NUMERO_PLACA", "ABC 1234"},
                                       {"ATIVO_INATIVO", "A"},
                                       {"CAPACIDADE_CARGA", 1500.5},
                                       {"CAPACIDADE_M3", 30}});
    b.insert("KARVO_FRO.EQUIPAMENTO",
             {{"CODIGO_EQUIPAMENTO", 8}, {"NUMERO_PLACA", "XYZ9876"}, {"ATIVO_INATIVO", "I"}, {"CAPACIDADE_CARGA", 1}});
    b.insert(
        "KARVO_FRO.EQUIPAMENTO",
        {{"CODIGO_EQUIPAMENTO", 9}, {"NUMERO_PLACA", "DEF5678"}, {"ATIVO_INATIVO", "A"}, {"CAPACIDADE_CARGA", 12000}});
    b.insert("KARVO_FRO.EQUIPAMENTO",
             {{"CODIGO_EQUIPAMENTO", 10}, {"NUMERO_PLACA", "GHI0001"}, {"ATIVO_INATIVO", "A"}});
}
