/*
 * Fills the database with a small demo company: parameters, customers, products, orders and
 * vehicles whose codes refer to one another. The company's row marks the work as done: when it is
 * already there, only the output folder is updated and the result is false. Otherwise rows are
 * inserted with the referenced ones ahead of those that use them, and the result is true. Order
 * dates are counted from the day of the call.
 */
#include "standin/host/demo/DemoData.h"

#include "standin/erpdb/Builder.h"

#include <QDateTime>
#include <QSqlQuery>

namespace standin::host {

bool fillDemoPathfind(const QSqlDatabase &db, const QString &outputFolder)
{
    erpdb::Builder b(db);
    {
        // Lives in a block of its own so that the query is closed before the inserts start.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM KARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :c"));
        q.bindValue(QStringLiteral(":c"), kDemoPathfindCompany);
        // Only a count above 0 takes the short way; a query that fails goes on to the inserts, as
        // a count of 0 does.
        if (q.exec() && q.next() && q.value(0).toInt() > 0) {
            // The folder can differ from call to call, so it follows the argument. Everything else
            // stays, including order dates from the day of the first fill.
            b.exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = :pasta WHERE CODIGO_EMPRESA = :c"),
                   {{QStringLiteral("pasta"), outputFolder}, {QStringLiteral("c"), kDemoPathfindCompany}});
            return false;
        }
    }
    const int c = kDemoPathfindCompany;
    // Taken once, so that a fill running past midnight still gives the orders matching dates.
    const QDate hoje = QDate::currentDate();
    b.insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", c}, {"RAZAO_SOCIAL", "Frigorífico Serra Azul (Pathfind)"}, {"UF", "SP"}});
    b.insert("KARVO_VEN.PARAMETROS", {{"CODIGO_EMPRESA", c}, {"LAYOUT_EXPORTACAO_DADOS", 3},
                                      {"CAMINHO_GRAVACAO_ARQUIVO_EXP", outputFolder}, {"ROTEIRIZAR_PEDIDOS_FILTRO", "E"}});
    // Types 301 and 302 are used by the customers below, and representative 31 by every order;
    // changing a code here means changing it there.
    b.insert("KARVO_FIN.TIPO_CADASTRO", {{"CODIGO_TIPO_CADASTRO", 301}, {"CODIGO", "VAREJO"}});
    b.insert("KARVO_FIN.TIPO_CADASTRO", {{"CODIGO_TIPO_CADASTRO", 302}, {"CODIGO", "ATACADO"}});
    b.insert("KARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 31}, {"NOME_FANTASIA", "Zé Vendas"},
                                         {"RAZAO_SOCIAL", "JOSÉ DA CONCEIÇÃO REPRESENTAÇÕES"}});

    // Has coordinates and no separate delivery place. Two orders, 30001 and 30004, belong to this
    // customer.
    b.insert("KARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 3001}, {"RAZAO_SOCIAL", "Açougue São Jorge Ltda"},
                                   {"NOME_FANTAZIA", "São Jorge"}, {"ENDERECO", "Rua Vergueiro"}, {"NUMERO", "1500"},
                                   {"BAIRRO", "Vila Mariana"}, {"CIDADE", "São Paulo"}, {"UF", "SP"}, {"CEP", "04101-000"},
                                   {"CGC", "11.222.333/0001-81"}, {"SITUACAO", "A"}, {"CODIGO_TIPO_CADASTRO", 301},
                                   {"LATITUDE", -23.5883}, {"LONGITUDE", -46.6366}});
    b.insert("KARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 3002}, {"RAZAO_SOCIAL", "Supermercado Estrêla Comércio de Alimentos"},
                                   {"NOME_FANTAZIA", "Estrêla"}, {"ENDERECO", "Avenida Brasil"}, {"NUMERO", "80"},
                                   {"BAIRRO", "Centro"}, {"CIDADE", "Campinas"}, {"UF", "SP"}, {"CEP", "13010-000"},
                                   {"CGC", "44.555.666/0001-12"}, {"SITUACAO", "A"}, {"CODIGO_TIPO_CADASTRO", 302},
                                   {"LATITUDE", -22.9056}, {"LONGITUDE", -47.0608}});
    // A second address for customer 3002 with coordinates of its own; order 30002 refers to it by
    // 3101, so that order has two possible positions, the customer's and this one.
    b.insert("KARVO_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", 3101}, {"CODIGO_CLIENTE", 3002},
                                         {"ENDERECO", "Rodovia Anhanguera km 98"}, {"NUMERO", "S/N"},
                                         {"BAIRRO", "Distrito Industrial"}, {"CIDADE", "Campinas"}, {"UF", "SP"},
                                         {"CEP", "13069-000"}, {"LATITUDE", -22.8711}, {"LONGITUDE", -47.1180}});
    // The one customer without LATITUDE and LONGITUDE, and also without NOME_FANTAZIA; order 30003
    // therefore covers data where these are absent.
    b.insert("KARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 3003}, {"RAZAO_SOCIAL", "Churrascaria Fogo Alto"},
                                   {"ENDERECO", "Rua das Palmeiras"}, {"NUMERO", "45"}, {"BAIRRO", "Jardim América"},
                                   {"CIDADE", "Ribeirão Preto"}, {"UF", "SP"}, {"CEP", "14020-100"},
                                   {"CGC", "77.888.999/0001-00"}, {"SITUACAO", "A"}, {"CODIGO_TIPO_CADASTRO", 301}});

    struct Produto {
        int codigo;
        const char *descricao;
        double pesoLiquido, pesoBruto, caixa;
        const char *classificacao;
    } produtos[] = {{301, "Picanha Bovina Resfriada", 1.0, 1.05, 12, "CCO"},
                    {302, "Linguiça Toscana", 0.5, 0.52, 20, ""},
                    {303, "Costela Bovina Congelada", 1.0, 1.1, 6, "CCO"},
                    {304, "Fraldinha Bovina", 1.0, 1.02, 10, ""}};
    // The product codes must match the first value of each item below. 301 and 302 also occur as
    // customer types and vehicles, but in other tables, so they do not clash.
    for (const Produto &p : produtos)
        b.insert("KARVO_VEN.PRODUTO", {{"CODIGO_PRODUTO", p.codigo}, {"DESCRICAO", p.descricao},
                                       {"PESO_LIQUIDO", p.pesoLiquido}, {"PESO_BRUTO", p.pesoBruto},
                                       {"QUANTIDADE_CAIXA", p.caixa}, {"SEQUENCIAL_LINHA", 1},
                                       {"CODIGO_UNIDADE_PESO", "KG"}, {"TIPO_CLASSIFICACAO", p.classificacao},
                                       {"SITUACAO", 0}});

    // Quantities are fractional in places (25.4, 48.75), hence double; the "U" items here all have
    // whole numbers.
    struct Item {
        int produto;
        const char *tipo;
        double quantidade, preco;
    };
    // A `local` of 0 means that the order has no delivery place. `itens` only refers to its
    // values, which live as long as `pedidos`, so it must not be kept beyond this function.
    struct Pedido {
        int seq, cliente, local;
        std::initializer_list<Item> itens;
    } pedidos[] = {{30001, 3001, 0, {{301, "K", 25.4, 59.9}, {302, "U", 40, 4.2}}},
                   {30002, 3002, 3101, {{303, "K", 120, 32.5}, {304, "K", 48.75, 44.0}, {302, "U", 100, 4.1}}},
                   {30003, 3003, 0, {{301, "K", 60, 58.0}}},
                   {30004, 3001, 0, {{304, "K", 15.2, 45.0}}}};
    for (const Pedido &p : pedidos) {
        // The order number is the sequence less 30000, so 30001 becomes 1; a new entry needs a
        // sequence above 30000 to get a positive number. An empty time means midnight: filled on
        // the 10th, an order is issued on the 8th at 00:00 and due on the 11th at 00:00.
        QVariantMap v{{"SEQUENCIAL_PEDIDO", p.seq}, {"NUMERO_PEDIDO", p.seq - 30000}, {"CODIGO_EMPRESA", c},
                      {"CODIGO_CLIENTE", p.cliente}, {"CODIGO_REPRESENTANTE", 31}, {"FECHADO", 1}, {"SITUACAO", "F"},
                      {"DATA_EMISSAO", QDateTime(hoje.addDays(-2), {})}, {"DATA_ENTREGA", QDateTime(hoje.addDays(1), {})}};
        // Without a place the column is left out of the insert, rather than written as 0, which
        // would refer to a place that this fill does not create.
        if (p.local)
            v.insert(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), p.local);
        // Inserted before its items, which refer to it by SEQUENCIAL_PEDIDO.
        b.insert("KARVO_VEN.PEDIDO", v);
        // Starts again for each order, so item numbers are unique only together with the order:
        // 30002 has items 1, 2 and 3, and 30003 has just 1.
        int n = 0;
        for (const Item &i : p.itens)
            b.insert("KARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_PEDIDO", p.seq}, {"SEQUENCIAL_ITEM", ++n},
                                               {"CODIGO_PRODUTO", i.produto}, {"TIPO_UNIDADE_MEDIDA", i.tipo},
                                               {"QUANTIDADE", i.quantidade}, {"VALOR_UNITARIO", i.preco},
                                               {"PESO_MEDIO_ESTOQUE", 1.0}});
    }
    // Nothing above refers to the vehicles, and no order is put in a load here: the orders are
    // inserted without SEQUENCIAL_ROMANEIO.
    b.insert("KARVO_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", 301}, {"NUMERO_PLACA", "FRG 3A01"}, {"ATIVO_INATIVO", "A"},
                                       {"CAPACIDADE_CARGA", 8000}, {"CAPACIDADE_M3", 42.5}});
    b.insert("KARVO_FRO.EQUIPAMENTO", {{"CODIGO_EQUIPAMENTO", 302}, {"NUMERO_PLACA", "FRG 3B02"}, {"ATIVO_INATIVO", "A"},
                                       {"CAPACIDADE_CARGA", 14500.5}, {"CAPACIDADE_M3", 60}});
    // Tells the caller that the rows were created by this call.
    return true;
}

} // namespace standin::host
