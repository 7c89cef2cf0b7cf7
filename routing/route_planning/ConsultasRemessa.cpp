/*
 * Builds the Oracle SELECT statements behind the data sent to the route planners: customers,
 * products, orders, order items and vehicles. The small helpers return pieces of SQL text, not
 * values, so they nest: an item rule goes inside SUM, and that inside decimal. Each sql function
 * joins its pieces into one text, sqlConsulta picks the text for an enum value and splits it into
 * lines, and criaConsulta puts those lines into a named query component. The component comes back
 * unopened, so the key lists a statement reads in KARVO.CLAUSULA_IN and its bind parameters have
 * to be filled before it is opened.
 */
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/shell/Rotinas.h"

#include "platform/db/Query.h"

namespace routing {

namespace {

// Names without the letters the planners do not read.
QString semCedilhaTil(const QString &expr)
{
    // REPLACE tells capitals from small letters, so only the capital forms change: 'CONCEIÇÃO'
    // becomes 'CONCEICAO', while an 'É' passes as it is.
    return QStringLiteral("REPLACE(REPLACE(REPLACE(%1, 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O')").arg(expr);
}

// A number as text with two (three) decimals and "." as the decimal point.
QString decimal(const QString &expr, int casas = 2)
{
    // The second place gets casas zeros, so 3 gives a format ending in D000. D prints the decimal
    // character of the database session, which may be a comma, hence the outer REPLACE. FM drops
    // the padding blanks; 12.5 comes out as '12.50' and 0.5 as '.50', with no leading zero. Both
    // places are filled in one arg call, so a % sign inside expr is not taken for a place.
    return QStringLiteral("REPLACE(TO_CHAR(%1, 'FM9999999999999D%2'), ',', '.')")
        .arg(expr, QString(casas, QLatin1Char('0')));
}

// Item rules over KARVO_VEN.ITEM_PEDIDO IT and KARVO_VEN.PRODUTO PR.
const char *const kValorItem = R"(CASE WHEN IT.EXPEDIDO = 1 THEN
         CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                THEN DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE * PR.PESO_LIQUIDO, IT.QUANTIDADE_PESO) * IT.VALOR_UNITARIO
              WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO) * IT.VALOR_UNITARIO
              ELSE DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_PESO) * IT.VALOR_UNITARIO END
       ELSE
         CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                THEN IT.QUANTIDADE * PR.PESO_LIQUIDO * IT.VALOR_UNITARIO
              WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * IT.VALOR_UNITARIO
              ELSE NVL(IT.QUANTIDADE, 0) * IT.VALOR_UNITARIO END
       END)";

// Weight of an item. A shipped item uses its QUANTIDADE_PESO, or QUANTIDADE when that is null or
// zero. Otherwise a unit item is estimated: 10 units with PESO_MEDIO_ESTOQUE 2.4 weigh 24, with
// the product's net weight as the next choice and 0 as the last. A null MODO_EMBARQUE makes the <>
// test unknown, so such an item takes the estimate branches even when shipped.
const char *const kPesoItem = R"(CASE WHEN IT.EXPEDIDO = 1 AND IT.MODO_EMBARQUE <> 'B'
              THEN DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_PESO)
            WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
              THEN IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
            ELSE NVL(IT.QUANTIDADE, 0) END)";

// Units; %1 is the condition of an item counted as shipped. A missing
// average weight counts one unit instead of dividing by zero.
const char *const kUnidadesItem = R"(CASE WHEN %1
              THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO)
            WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IT.QUANTIDADE, 1)
            WHEN NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) = 0 THEN 1
            WHEN IT.QUANTIDADE / NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) >= 1
              THEN IT.QUANTIDADE / NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
            ELSE 1 END)";

// Value of an item. Unit items of a product kept in KG are priced by weight: 10 units of 2.5 net
// at 8.00 give 200.00 before shipping. Once shipped with a QUANTIDADE_PESO of 26 the same item
// gives 208.00, and with a null or zero one it falls back to 200.00.
QString valorItem()
{
    return QString::fromUtf8(kValorItem);
}
QString pesoItem()
{
    return QString::fromUtf8(kPesoItem);
}
// The shipped condition is a parameter because sqlPedidos and sqlItensPedido pass different ones.
// Items kept by weight are turned into units by the average weight: 30 at 2.4 give 12.5 units,
// while 2 at 2.4 would give 0.83 and count as 1.
QString unidadesItem(const QString &expedido)
{
    return QString::fromUtf8(kUnidadesItem).arg(expedido);
}

// Customers. The inner query gives the raw columns of each customer and
// address (A.*); the outer one shapes them.
QString sqlClientes(bool cargaInicial)
{
    // The delivery place L when there is one, else the customer C.
    auto endereco = [](const char *coluna) {
        // The test is on the key of L, not on the column asked for, so an address comes whole from
        // one source: a blank field of a delivery place is not filled from the customer.
        return QStringLiteral("CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.%1 ELSE L.%1 END")
            .arg(QLatin1String(coluna));
    };
    // Coordinates: of the place for the orders' places; the customer's own
    // first for the initial load.
    auto coordenada = [&](const char *coluna) {
        // Here each coordinate is chosen by itself, and the place's value is used only where the
        // customer's is null. The address columns still follow the place, whichever coordinates
        // are taken.
        if (cargaInicial)
            return QStringLiteral("NVL(C.%1, L.%1)").arg(QLatin1String(coluna));
        return endereco(coluna);
    };
    // An address over 50 characters loses the end of the street, not the number. A street of 60
    // with the number '1234' keeps LEAST(60, 49) - 4 = 45 characters, and with the comma and the
    // number that makes exactly 50.
    QString sql = QStringLiteral(
        "SELECT DISTINCT\n"
        "  A.CODIGO_CLIENTE,\n"
        "  SUBSTR(A.NOME, 1, 30) RAZAO_SOCIAL,\n"
        "  CASE WHEN LENGTH(A.RUA || ',' || A.NUM) > 50\n"
        "       THEN SUBSTR(A.RUA, 1, LEAST(LENGTH(A.RUA), 49) - NVL(LENGTH(A.NUM), 0)) || ',' || A.NUM\n"
        "       ELSE A.RUA || ',' || A.NUM END AS ENDERECO,\n"
        "  SUBSTR(A.CIDADE, 1, 30) MUNICIPIO,\n"
        "  SUBSTR(A.BAIRRO, 1, 30) BAIRRO,\n"
        "  A.UF ESTADO,\n");
    sql += cargaInicial ? QStringLiteral("  SUBSTR(KARVO.SO_NUMERO(A.CEP), 1, 10) CEP,\n")
                        : QStringLiteral("  KARVO.SO_NUMERO(A.CEP) CEP,\n");
    // Any SITUACAO other than 'A', null included, becomes '1'. Coordinates are cut to 10
    // characters after the comma is turned into a point: -23.5505199 is sent as '-23.550519', so
    // the sign and the point take up part of the precision.
    sql += QStringLiteral("  SUBSTR(A.CANAL, 1, 5) CANAL,\n"
                          "  DECODE(A.SITUACAO, 'A', '0', '1') SITUACAO,\n"
                          "  SUBSTR(REPLACE(TO_CHAR(A.LATITUDE), ',', '.'), 1, 10) LATITUDE,\n"
                          "  SUBSTR(REPLACE(TO_CHAR(A.LONGITUDE), ',', '.'), 1, 10) LONGITUDE,\n"
                          "  '0000' HORA_INICIAL,\n"
                          "  '0000' HORA_FINAL,\n"
                          "  SUBSTR(REPLACE(REPLACE(REPLACE(A.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ\n"
                          "FROM (\n"
                          "  SELECT C.CODIGO_CLIENTE,\n");
    // The aliases from here on are the names the outer query reads through A, so renaming one
    // means changing both levels.
    sql += QStringLiteral("    %1 NOME,\n").arg(semCedilhaTil(QStringLiteral("C.RAZAO_SOCIAL")));
    sql += QStringLiteral("    TRIM(%1) RUA,\n").arg(semCedilhaTil(endereco("ENDERECO")));
    // TRIM turns a blank number into null, which Oracle joins as empty text but whose LENGTH is
    // null. That is why the outer query wraps LENGTH(A.NUM) in NVL; without it the street would
    // come out empty.
    sql += QStringLiteral("    TRIM(%1) NUM,\n").arg(endereco("NUMERO"));
    sql += QStringLiteral("    %1 CIDADE,\n").arg(endereco("CIDADE"));
    sql += QStringLiteral("    %1 BAIRRO,\n").arg(endereco("BAIRRO"));
    sql += QStringLiteral("    %1 UF,\n").arg(endereco("UF"));
    sql += QStringLiteral("    %1 CEP,\n").arg(endereco("CEP"));
    sql += QStringLiteral("    %1 LATITUDE,\n").arg(coordenada("LATITUDE"));
    sql += QStringLiteral("    %1 LONGITUDE,\n").arg(coordenada("LONGITUDE"));
    sql += QStringLiteral("    T.CODIGO CANAL,\n"
                          "    C.SITUACAO,\n"
                          "    C.CGC\n"
                          "  FROM KARVO_VEN.PEDIDO P\n");
    // PA serves only the date filter of the initial load. The join is a LEFT one so that a company
    // without a parameter row keeps its orders; the filter's ELSE then uses DATA_EMISSAO.
    if (cargaInicial)
        sql += QStringLiteral("  LEFT JOIN KARVO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n");
    // The shipping customer replaces the buyer when the order has one. sqlPedidos uses the same
    // NVL for its CODIGO_CLIENTE, and the two must stay alike for the orders to refer to customers
    // listed here.
    sql += QStringLiteral(
        "  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n");
    // The initial load joins all the places of a customer, so one with three places can give three
    // rows; DISTINCT removes only rows equal in every column. The other statement takes just the
    // place named in the order.
    sql +=
        cargaInicial
            ? QStringLiteral("  LEFT JOIN KARVO_FIN.LOCAL_ENTREGA L ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n")
            : QStringLiteral(
                "  LEFT JOIN KARVO_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n");
    sql += QStringLiteral("  LEFT JOIN KARVO_FIN.TIPO_CADASTRO T ON T.CODIGO_TIPO_CADASTRO = C.CODIGO_TIPO_CADASTRO\n"
                          "  WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n");
    // NVL keeps orders whose SITUACAO is null, which a plain <> 'C' would drop. TRUNC removes the
    // time of day, so an order of 15:30 on the final date still falls inside the period.
    if (cargaInicial)
        sql += QStringLiteral("    AND NVL(P.SITUACAO, ' ') <> 'C'\n"
                              "    AND TRUNC(CASE WHEN PA.ROTEIRIZAR_PEDIDOS_FILTRO = 'F' THEN P.DATA_FATURAMENTO ELSE "
                              "P.DATA_EMISSAO END)\n"
                              "        BETWEEN :DATA_FATURAMENTO_INICIAL AND :DATA_FATURAMENTO_FINAL\n");
    else
        sql += QStringLiteral(
            "    AND P.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM KARVO.CLAUSULA_IN CI WHERE CI.CHAVE = 1)\n");
    // The filter sits outside because it must test the state of the address finally chosen, place
    // or customer. A null UF is dropped too, since a comparison with null is never true. The sort
    // uses the alias, that is, the name already cut to 30 characters.
    sql += QStringLiteral(") A\n"
                          "WHERE UPPER(A.UF) <> 'EX'\n"
                          "ORDER BY RAZAO_SOCIAL");
    return sql;
}

// Products for two uses: those in the chosen orders, or the active ones of the chosen families and
// groups for the initial load. The second form has no bind parameters and depends on the key lists
// alone.
QString sqlProdutos(bool cargaInicial)
{
    QString colunas;
    // With the order in the row, DISTINCT works per order: a product in two orders appears twice,
    // and one repeated within an order appears once.
    if (!cargaInicial)
        colunas += QStringLiteral("      P.SEQUENCIAL_PEDIDO,\n");
    // Both forms filter on PR.SITUACAO = 0, so the DECODE gives 'A' in the rows returned.
    colunas += QStringLiteral("      PR.CODIGO_PRODUTO,\n"
                              "      PR.SEQUENCIAL_LINHA,\n"
                              "      SUBSTR(PR.DESCRICAO, 1, 30) DESCRICAO,\n"
                              "      %1 QUANTIDADE_CAIXA,\n"
                              "      %2 PESO_BRUTO,\n"
                              "      %3 PESO_LIQUIDO,\n"
                              "      DECODE(PR.SITUACAO, 0, 'A', 'I') SITUACAO\n")
                   .arg(decimal(QStringLiteral("PR.QUANTIDADE_CAIXA")), decimal(QStringLiteral("PR.PESO_BRUTO")),
                        decimal(QStringLiteral("PR.PESO_LIQUIDO")));
    // The same sort goes into ROW_NUMBER and into the final ORDER BY, so that LINHA follows the
    // order of the rows. There is no PARTITION BY: the count runs on from one order to the next.
    const QString ordem =
        cargaInicial ? QStringLiteral("X.DESCRICAO") : QStringLiteral("X.SEQUENCIAL_PEDIDO, X.DESCRICAO");
    // The numbering needs its own outer level. In the same SELECT as DISTINCT it would make every
    // row different, and duplicates would stay.
    QString sql = QStringLiteral("SELECT X.*, ROW_NUMBER() OVER (ORDER BY %1) LINHA\n"
                                 "FROM (\n"
                                 "  SELECT DISTINCT\n")
                      .arg(ordem);
    sql += colunas;
    // With the pairs 12;7 and 15;9 chosen, a material of family 12 and group 9 passes both IN
    // tests, and only the EXISTS on the text '12;9' drops it. The text must be stored exactly as
    // TO_CHAR writes the numbers, with no blanks.
    if (cargaInicial)
        sql += QStringLiteral(
            "  FROM KARVO_VEN.PRODUTO PR\n"
            "  JOIN KARVO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
            "  WHERE PR.SITUACAO = 0\n"
            "    AND M.CODIGO_FAMILIA IN (SELECT CI.NUMERO FROM KARVO.CLAUSULA_IN CI WHERE CI.CHAVE = 3)\n"
            "    AND M.CODIGO_GRUPO IN (SELECT CI.NUMERO FROM KARVO.CLAUSULA_IN CI WHERE CI.CHAVE = 4)\n"
            // Only the (family, group) pairs chosen together, never their crossings.
            "    AND EXISTS (SELECT 1 FROM KARVO.CLAUSULA_IN CP\n"
            "                 WHERE CP.CHAVE = 3\n"
            "                   AND CP.CARACTER = TO_CHAR(M.CODIGO_FAMILIA) || ';' || TO_CHAR(M.CODIGO_GRUPO))\n");
    else
        sql += QStringLiteral(
            "  FROM KARVO_VEN.PEDIDO P\n"
            "  JOIN KARVO_VEN.ITEM_PEDIDO IT ON IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
            "  JOIN KARVO_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO\n"
            "  WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
            "    AND P.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM KARVO.CLAUSULA_IN CI WHERE CI.CHAVE = 1)\n"
            "    AND PR.SITUACAO = 0\n");
    sql += QStringLiteral(") X\nORDER BY %1").arg(ordem);
    return sql;
}

// One row per order, its items summed. The inner join leaves out an order without items, while the
// LEFT JOINs keep an item without a product row and an order without a representative.
QString sqlPedidos()
{
    QString sql = QStringLiteral("SELECT\n"
                                 "  NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) CODIGO_CLIENTE,\n"
                                 "  'O' TIPO_ENTREGA,\n"
                                 "  TO_CHAR(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO), 'YYYY') ANO,\n"
                                 "  TO_CHAR(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO), 'MM') MES,\n"
                                 "  TO_CHAR(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO), 'DD') DIA,\n"
                                 "  P.SEQUENCIAL_PEDIDO,\n"
                                 "  P.NUMERO_PEDIDO,\n"
                                 "  P.CODIGO_REPRESENTANTE,\n");
    sql += QStringLiteral("  %1 NOME_REPRESENTANTE,\n").arg(semCedilhaTil(QStringLiteral("R.RAZAO_SOCIAL")));
    // Each item is rounded before the sum, as in sqlItensPedido, so the total agrees with the item
    // values: two items of 10.004 give 20.00, where rounding only the sum would give 20.01.
    sql += QStringLiteral("  %1 VALOR_TOTAL,\n")
               .arg(decimal(QStringLiteral("NVL(SUM(ROUND(NVL(%1, 0), 2)), 0)").arg(valorItem())));
    sql += QStringLiteral("  %1 TOTAL_QTDE,\n")
               .arg(decimal(QStringLiteral("SUM(%1)").arg(unidadesItem(QStringLiteral("IT.EXPEDIDO = 1")))));
    sql += QStringLiteral("  %1 TOTAL_PESO,\n").arg(decimal(QStringLiteral("SUM(%1)").arg(pesoItem()), 3));
    // This total stays a number, while the ones above are text with a decimal point.
    sql +=
        QStringLiteral("  SUM(CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN %1 ELSE 0 END) PESO_CCO\n").arg(pesoItem());
    // Oracle needs each column selected outside a SUM to be built from a grouped expression. The
    // year, month and day rest on the grouped NVL of the dates, so a change to it must be made in
    // both places.
    sql += QStringLiteral(
        "FROM KARVO_VEN.PEDIDO P\n"
        "JOIN KARVO_VEN.ITEM_PEDIDO IT ON IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "LEFT JOIN KARVO_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO\n"
        "LEFT JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
        "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "  AND P.SEQUENCIAL_PEDIDO IN (SELECT CI.NUMERO FROM KARVO.CLAUSULA_IN CI WHERE CI.CHAVE = 1)\n"
        "GROUP BY NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE), NVL(P.DATA_ENTREGA, P.DATA_EMISSAO), "
        "P.SEQUENCIAL_PEDIDO,\n"
        "  P.NUMERO_PEDIDO, P.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL\n"
        "ORDER BY NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE), P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO");
    return sql;
}

// Items of a single order, so the statement is run once per order with a new :SEQUENCIAL_PEDIDO,
// and LINHA starts again at 1 each time. Without DISTINCT, two lines of the same product stay
// separate.
QString sqlItensPedido()
{
    QString sql = QStringLiteral("SELECT X.*, ROW_NUMBER() OVER (ORDER BY X.CODIGO_PRODUTO) LINHA\n"
                                 "FROM (\n"
                                 "  SELECT\n"
                                 "    IT.SEQUENCIAL_PEDIDO,\n"
                                 "    IT.CODIGO_PRODUTO,\n");
    // The shipped test is the one kPesoItem uses, so the units and the weight of a row follow the
    // same condition.
    sql += QStringLiteral("    %1 QUANTIDADE_CAIXA,\n")
               .arg(decimal(QStringLiteral("ROUND(%1, 2)")
                                .arg(unidadesItem(QStringLiteral("IT.EXPEDIDO = 1 AND IT.MODO_EMBARQUE <> 'B'")))));
    sql += QStringLiteral("    %1 PESO_BRUTO,\n").arg(decimal(pesoItem(), 3));
    sql +=
        QStringLiteral("    %1 VALOR_TOTAL,\n").arg(decimal(QStringLiteral("ROUND(NVL(%1, 0), 2)").arg(valorItem())));
    sql += QStringLiteral("    '0' VOLUME,\n");
    sql += QStringLiteral("    CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN %1 ELSE 0 END PESO_CCO\n").arg(pesoItem());
    sql += QStringLiteral("  FROM KARVO_VEN.ITEM_PEDIDO IT\n"
                          "  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
                          "  LEFT JOIN KARVO_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO\n"
                          "  WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                          "    AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                          ") X\n"
                          "ORDER BY X.CODIGO_PRODUTO");
    return sql;
}

QString sqlVeiculos()
{
    return QStringLiteral(
        "SELECT\n"
        "  REPLACE(E.NUMERO_PLACA, ' ', '') NUMERO_PLACA,\n"
        "  E.CODIGO_EQUIPAMENTO CODIGO,\n"
        "  DECODE(E.ATIVO_INATIVO, 'A', '000', '001') SITUACAO,\n"
        "  REPLACE(REPLACE(TO_CHAR(E.CAPACIDADE_CARGA, 'FM9999999999999D00'), ',', ''), '.', '') CAPACIDADE_CARGA,\n"
        "  REPLACE(REPLACE(TO_CHAR(E.CAPACIDADE_M3, 'FM9999999999999D00'), ',', ''), '.', '') CAPACIDADE_M3\n"
        "FROM KARVO_FRO.EQUIPAMENTO E\n"
        "WHERE E.ATIVO_INATIVO = 'A'\n"
        "  AND E.CODIGO_EQUIPAMENTO IN (SELECT CI.NUMERO FROM KARVO.CLAUSULA_IN CI WHERE CI.CHAVE = 2)\n"
        "ORDER BY REPLACE(E.NUMERO_PLACA, ' ', '')");
}

} // namespace

// There is no default branch, so a compiler that checks enum switches can point out a new value
// not yet handled here. A number outside the enum gives an empty name.
QString nomeConsulta(ConsultaRemessa consulta)
{
    switch (consulta) {
    case ConsultaRemessa::RemessaCliente: return QStringLiteral("qryRemessaCliente");
    case ConsultaRemessa::CargaInicialCliente: return QStringLiteral("Q_CargaIinicialCliente");
    case ConsultaRemessa::RemessaProduto: return QStringLiteral("qryRemessaProduto");
    case ConsultaRemessa::CargaInicialProduto: return QStringLiteral("qryCargaInicialProduto");
    case ConsultaRemessa::RemessaPedido: return QStringLiteral("qryRemessaPedido");
    case ConsultaRemessa::RemessaItensPedido: return QStringLiteral("qryRemessaItensPedido");
    case ConsultaRemessa::RemessaVeiculo: return QStringLiteral("qryRemessaVeiculo");
    }
    return {};
}

// The choice must stay in step with nomeConsulta, as criaConsulta pairs the name and the statement
// from the same value.
QStringList sqlConsulta(ConsultaRemessa consulta)
{
    QString sql;
    switch (consulta) {
    case ConsultaRemessa::RemessaCliente: sql = sqlClientes(false); break;
    case ConsultaRemessa::CargaInicialCliente: sql = sqlClientes(true); break;
    case ConsultaRemessa::RemessaProduto: sql = sqlProdutos(false); break;
    case ConsultaRemessa::CargaInicialProduto: sql = sqlProdutos(true); break;
    case ConsultaRemessa::RemessaPedido: sql = sqlPedidos(); break;
    case ConsultaRemessa::RemessaItensPedido: sql = sqlItensPedido(); break;
    case ConsultaRemessa::RemessaVeiculo: sql = sqlVeiculos(); break;
    }
    // Line breaks inside the item rules split as well, so one expression can spread over several
    // entries; they form a valid statement only when joined again in this order.
    return sql.split(QLatin1Char('\n'));
}

kv::Query *criaConsulta(ConsultaRemessa consulta, QObject *owner)
{
    auto *q = new kv::Query(routing::kDataBase, owner);
    q->setObjectName(nomeConsulta(consulta));
    q->setSql(sqlConsulta(consulta));
    return q;
}

} // namespace routing
