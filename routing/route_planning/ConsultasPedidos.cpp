// The three order lists of the route form. One statement text per list; the
// shared parts (item sums, customer and address columns, period) are written
// once here.
#include "routing/route_planning/ListasPedidos.h"

#include <QStringList>

namespace routing::roteirizacao {

namespace {

// Sums over the order's items: units, weight, value, and the count of items
// without a label (an order needs at least one).
const char *const kSomaItens[] = {
    "  JOIN (SELECT IT.SEQUENCIAL_PEDIDO,",
    "               SUM(CASE WHEN IT.EXPEDIDO = 1 THEN",
    "                          CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) = 0 THEN IT.QUANTIDADE ELSE "
    "IT.QUANTIDADE_EXPEDIDO END",
    "                        WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IT.QUANTIDADE, 1)",
    // A product without weight gives one unit instead of a division by zero.
    "                        WHEN NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) <> 0 THEN",
    "                          CASE WHEN IT.QUANTIDADE / NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) >= 1",
    "                               THEN IT.QUANTIDADE / NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))",
    "                               ELSE 1 END",
    "                        ELSE 1 END) TOTAL_QTDE,",
    "               SUM(CASE WHEN IT.EXPEDIDO = 1 AND IT.MODO_EMBARQUE <> 'B' THEN",
    "                          CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) = 0 THEN IT.QUANTIDADE ELSE IT.QUANTIDADE_PESO END",
    "                        WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, "
    "NVL(PR.PESO_LIQUIDO, 0))",
    "                        ELSE NVL(IT.QUANTIDADE, 0) END) TOTAL_PESO,",
    "               SUM(ROUND(NVL(CASE WHEN IT.EXPEDIDO = 1 THEN",
    "                                    CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, "
    "PR.CODIGO_UNIDADE_MEDIDA) = 'KG'",
    "                                         THEN CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) = 0 THEN IT.QUANTIDADE * "
    "PR.PESO_LIQUIDO ELSE IT.QUANTIDADE_PESO END * IT.VALOR_UNITARIO",
    "                                         WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'",
    "                                         THEN CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) = 0 THEN IT.QUANTIDADE "
    "ELSE IT.QUANTIDADE_EXPEDIDO END * IT.VALOR_UNITARIO",
    "                                         ELSE CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) = 0 THEN IT.QUANTIDADE ELSE "
    "IT.QUANTIDADE_PESO END * IT.VALOR_UNITARIO",
    "                                    END",
    "                                  ELSE",
    "                                    CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, "
    "PR.CODIGO_UNIDADE_MEDIDA) = 'KG'",
    "                                         THEN IT.QUANTIDADE * PR.PESO_LIQUIDO * IT.VALOR_UNITARIO",
    "                                         WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'",
    "                                         THEN IT.QUANTIDADE * IT.VALOR_UNITARIO",
    "                                         ELSE NVL(IT.QUANTIDADE, 0) * IT.VALOR_UNITARIO",
    "                                    END",
    "                             END, 0), 2)) VALOR_TOTAL,",
    "               SUM(CASE WHEN IT.ROTULO IS NULL THEN 1 ELSE 0 END) ITENS_SEM_ROTULO",
    "          FROM KARVO_VEN.ITEM_PEDIDO IT",
    "          JOIN KARVO_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = IT.CODIGO_PRODUTO",
    "         GROUP BY IT.SEQUENCIAL_PEDIDO) IT ON IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
};

// The address comes from the delivery place when the order names one.
QString endereco(const char *coluna)
{
    // With "CEP" this gives L.CEP when the order has a delivery place and C.CEP otherwise; a null
    // or 0 place counts as none. The column must have the same name in both tables, and the
    // statement must join them as L and C. A delivery place with an empty column gives null, not
    // the customer's value.
    return QStringLiteral("CASE WHEN NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0) <> 0 THEN L.%1 ELSE C.%1 END")
        .arg(QLatin1String(coluna));
}

// The columns expect the aliases P, C, IT, L, EE, RV and R from the joins in sqlPedidos. Missing
// values get fixed replacements: 20 for TEMPO_SERVICO when either hour is null, and a blank for
// district, city and state. The note falls back to the customer's NOME_FANTAZIA and is cut to 20
// characters.
QStringList colunasComuns()
{
    // Used three times below. In ENDERECO, street RUA A with number 120 gives "RUA A, 120".
    // Without a number the inner CASE is null, which Oracle joins as empty text, so the comma
    // disappears too.
    const QString numero = endereco("NUMERO");
    return {
        QStringLiteral("SELECT 0 SELECIONADO,"),
        QStringLiteral("       P.SEQUENCIAL_PEDIDO,"),
        QStringLiteral("       CASE WHEN P.SITUACAO = 'C' THEN 'S' ELSE NULL END AS PEDIDO_INATIVO,"),
        QStringLiteral("       P.SITUACAO,"),
        QStringLiteral("       P.DATA_EMISSAO,"),
        QStringLiteral("       P.DATA_ENTREGA,"),
        QStringLiteral("       SUBSTR(NVL(P.OBSERVACAO_PEDIDO, C.NOME_FANTAZIA), 1, 20) OBSERVACAO_PEDIDO,"),
        QStringLiteral("       NVL(P.HORA_FINAL - P.HORA_INICIAL, 20) TEMPO_SERVICO,"),
        QStringLiteral("       IT.TOTAL_QTDE,"),
        QStringLiteral("       IT.TOTAL_PESO,"),
        QStringLiteral("       IT.VALOR_TOTAL,"),
        QStringLiteral("       C.CODIGO_CLIENTE,"),
        QStringLiteral("       C.RAZAO_SOCIAL,"),
        QStringLiteral("       C.NOME_FANTAZIA,"),
        QStringLiteral("       %1 || CASE WHEN %2 IS NOT NULL THEN ', ' || %2 END AS ENDERECO,")
            .arg(endereco("ENDERECO"), numero),
        QStringLiteral("       NVL(%1, 0) NUMERO,").arg(numero),
        QStringLiteral("       NVL(%1, ' ') BAIRRO,").arg(endereco("BAIRRO")),
        QStringLiteral("       NVL(%1, ' ') CIDADE,").arg(endereco("CIDADE")),
        QStringLiteral("       NVL(%1, ' ') UF,").arg(endereco("UF")),
        QStringLiteral("       NVL(EE.NOME, ' ') ESTADO,"),
        QStringLiteral("       SUBSTR(KARVO.SO_NUMERO(%1), 1, 10) CEP,").arg(endereco("CEP")),
        QStringLiteral("       SUBSTR(KARVO.SO_NUMERO(KARVO_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(C.ID_ENTIDADE, NULL)), "
                       "1, 20) TELEFONE,"),
        QStringLiteral("       SUBSTR(KARVO.SO_NUMERO(KARVO_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(C.ID_ENTIDADE, NULL)), "
                       "1, 20) FAX,"),
        QStringLiteral("       'A' ID_ENTRADA,"),
        QStringLiteral("       C.SEQUENCIAL_REGIAO_VENDA,"),
        QStringLiteral("       RV.NOME,"),
        QStringLiteral("       R.NOME_FANTASIA REPRESENTANTE"),
    };
}

} // namespace

// Builds the statement clause by clause: common columns, the list's own columns, joins, filters
// and order. All three lists take the same parameters, CODIGO_EMPRESA, DATA_INICIAL and
// DATA_FINAL, so a caller can bind them alike. A column added for one list needs its join under
// the same condition.
QStringList sqlPedidos(ListaPedidos lista)
{
    // When both flags are false the list is the inconsistent one, and the conditions below rely on
    // that.
    const bool pendentes = lista == ListaPedidos::Pendentes;
    const bool enviados = lista == ListaPedidos::Enviados;

    QStringList s = colunasComuns();
    // The common columns end without a comma, and each list adds at least one column after them.
    s.last() += QLatin1Char(',');
    switch (lista) {
    case ListaPedidos::Pendentes:
        // TC and CP are joined for this list alone, further down. The last column of each case has
        // no comma because FROM follows it.
        s << QStringLiteral("       P.SITUACAO_SINTEGRA,") << QStringLiteral("       P.SEQUENCIAL_ROMANEIO,")
          << QStringLiteral("       C.CGC,") << QStringLiteral("       P.CODIGO_EMPRESA,")
          << QStringLiteral("       C.TIPO_PESSOA,") << QStringLiteral("       C.INSCRICAO_ESTADUAL,")
          << QStringLiteral("       C.E_MAIL,") << QStringLiteral("       C.CONTATO,")
          << QStringLiteral("       C.ID_INTEGRACAO_RAVEX,") << QStringLiteral("       P.CODIGO_REPRESENTANTE,")
          << QStringLiteral("       NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 0) CONSULTA_SEFAZ,")
          << QStringLiteral("       TC.DESCRICAO DESCRICAO_TIPO_CLIENTE");
        break;
    case ListaPedidos::Inconsistentes:
        // SITUACAO_SINTEGRA is a text for the user here, while the pending list returns the stored
        // code under the same name. The filter below keeps just the 'B' orders, so the text is
        // filled on every row.
        s << QStringLiteral("       P.SEQUENCIAL_ROMANEIO,")
          << QStringLiteral("       CASE WHEN P.SITUACAO_SINTEGRA = 'B' THEN 'Bloqueado na SEFAZ' ELSE NULL END AS "
                            "SITUACAO_SINTEGRA");
        break;
    case ListaPedidos::Enviados: s << QStringLiteral("       PI.NOME_ARQUIVO"); break;
    }

    // These are inner joins, so an order lacking the company's parameters, the customer, the
    // customer's state or the representative is left out. The customer is the one of
    // CODIGO_CLIENTE_REMESSA when the order has it, otherwise the order's own. E supplies no
    // column; it just requires the customer's UF to exist.
    s << QStringLiteral("  FROM KARVO_VEN.PEDIDO P")
      << QStringLiteral("  JOIN KARVO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
      << QStringLiteral(
             "  JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)")
      << QStringLiteral("  JOIN KARVO_MAT.ESTADO E ON E.UF = C.UF")
      << QStringLiteral("  JOIN KARVO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE");
    if (pendentes)
        s << QStringLiteral("  JOIN KARVO_FIN.TIPO_CLIENTE TC ON TC.CODIGO_TIPO_CLIENTE = C.CODIGO_TIPO_CLIENTE")
          << QStringLiteral("  JOIN KARVO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
                            "P.SEQUENCIAL_CATEGORIA_PEDIDO");
    // DISTINCT leaves one row for each order and file name, however many integration rows repeat
    // the pair. An order sent in two files still appears twice, once per file.
    if (enviados)
        s << QStringLiteral("  JOIN (SELECT DISTINCT SEQUENCIAL_PEDIDO, NOME_ARQUIVO")
          << QStringLiteral("          FROM KARVO_VEN.PEDIDO_INTEGRACAO")
          << QStringLiteral(
                 "         WHERE SITUACAO_INTEGRACAO = 'E') PI ON PI.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO");
    // An inner join, so an order without items is left out. For an item not yet shipped and not
    // sold by unit, 100 at an average weight of 20 counts as 5 units, while 10 at the same weight
    // gives 0.5 and is raised to 1. Values are rounded per item before the sum: two items of
    // 10.005 give 20.02, not 20.01.
    for (const char *linha : kSomaItens)
        s << QString::fromLatin1(linha);
    // Left joins keep orders without a delivery place or sales region. EE is joined on the UF of
    // the address in use, so ESTADO agrees with the UF column even when the delivery place is in
    // another state than the customer. The company's filter setting picks the date compared with
    // the period: F billing, E issue, T delivery; any other value returns no order. The outer
    // brackets keep the three alternatives under the company and label conditions.
    s << QStringLiteral(
        "  LEFT JOIN KARVO_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA")
      << QStringLiteral("  LEFT JOIN KARVO_MAT.ESTADO EE ON EE.UF = %1").arg(endereco("UF"))
      << QStringLiteral(
             "  LEFT JOIN KARVO_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA")
      << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA") << QStringLiteral("   AND IT.ITENS_SEM_ROTULO > 0")
      << QStringLiteral("   AND ((PA.ROTEIRIZAR_PEDIDOS_FILTRO = 'F' AND P.DATA_FATURAMENTO BETWEEN :DATA_INICIAL AND "
                        ":DATA_FINAL)")
      << QStringLiteral(
             "     OR (PA.ROTEIRIZAR_PEDIDOS_FILTRO = 'E' AND P.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL)")
      << QStringLiteral(
             "     OR (PA.ROTEIRIZAR_PEDIDOS_FILTRO = 'T' AND P.DATA_ENTREGA BETWEEN :DATA_INICIAL AND :DATA_FINAL))");
    // An order with any integration row, whatever its status, leaves both unsent lists. The sent
    // list skips these conditions, so it can still show an order cancelled later, and
    // PEDIDO_INATIVO can be 'S' there alone.
    if (!enviados) {
        s << QStringLiteral("   AND P.FECHADO = 1") << QStringLiteral("   AND P.SITUACAO = PA.ROTEIRIZAR_PEDIDOS")
          << QStringLiteral("   AND P.SITUACAO NOT IN ('C', 'R')")
          << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.PEDIDO_INTEGRACAO PX")
          << QStringLiteral("                    WHERE PX.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)");
        // The two conditions are opposites, so an order cannot be in both lists. NVL turns a null
        // status into 'N'; without it the comparison with null would not be true and such orders
        // would be missing from the pending list.
        s << (pendentes ? QStringLiteral("   AND NVL(P.SITUACAO_SINTEGRA, 'N') <> 'B'")
                        : QStringLiteral("   AND NVL(P.SITUACAO_SINTEGRA, 'N') = 'B'"));
    }
    // The file name is a second key because one order can have several rows in the sent list; the
    // other two lists do not join PI and cannot sort by it.
    s << (enviados ? QStringLiteral(" ORDER BY P.SEQUENCIAL_PEDIDO, PI.NOME_ARQUIVO")
                   : QStringLiteral(" ORDER BY P.SEQUENCIAL_PEDIDO"));
    return s;
}

} // namespace routing::roteirizacao
