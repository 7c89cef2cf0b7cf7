/*
 * Writes orders and their items to two separate files of semicolon-separated lines. The shared
 * frame geraRemessaPedidos opens the order query and reports the result, while the writer given to
 * it walks the orders once. For each order it first writes the item lines straight to the item
 * file, then returns the order line for escreveLinhas to write. Both files are published together
 * after the last order.
 */
#include "routing/route_planning/U_ExportacaoRoadnetPedidos.h"

#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"
#include "routing/route_planning/U_ExportacaoRoadnetProdutos.h"
#include "routing/shell/RotinasTexto.h"

namespace {

// Text fields pass through valorRoadnet, so a semicolon in a name cannot add a column to the line.
QString valorDe(const kv::Query &q, const char *campo)
{
    return routing::valorRoadnet(q.fieldByName(QLatin1String(campo))->asString());
}

// A decimal text of the query with a decimal comma.
QString comVirgula(const kv::Query &q, const char *campo)
{
    return TrocaCaractere(valorDe(q, campo), QLatin1Char('.'), QLatin1Char(','));
}

// This weight is read as a number and formatted with grouping and three decimals, unlike the other
// quantities, whose text is kept apart from the decimal mark.
QString pesoCco(const kv::Query &q)
{
    return kv::formatFloat(QStringLiteral(",0.000"), q.fieldByName(QStringLiteral("PESO_CCO"))->asFloat());
}

} // namespace

void GeraRemessaPedidosRoadnet(const QString &pasta, int empresa, kv::Query &qryPedido, QString &nomeArquivo,
                               kv::Query &qryItens, const routing::ProgressoRemessa &progresso,
                               routing::ConsultaPedidos consulta)
{
    routing::geraRemessaPedidos(
        empresa, qryPedido, nomeArquivo, qryItens, progresso,
        [&] {
            routing::ArquivoRemessa pedidos(pasta, QStringLiteral("Pedido"));
            routing::ArquivoRemessa itens(pasta, QStringLiteral("Produto"));
            // Declared outside the row callback so that it keeps counting: if the first order has
            // two items, they get 1 and 2 and the next order starts at 3.
            int linhaItem = 1;
            const QChar sep = QLatin1Char(';');
            routing::escreveLinhas(pedidos, qryPedido, progresso, [&] {
                routing::abreItensDoPedido(qryItens, empresa, qryPedido);
                for (qryItens.first(); !qryItens.eof(); qryItens.next()) {
                    itens.escreve(valorDe(qryItens, "SEQUENCIAL_PEDIDO") + sep + valorDe(qryItens, "CODIGO_PRODUTO")
                                  + sep + comVirgula(qryItens, "PESO_BRUTO") + sep + pesoCco(qryItens) + sep
                                  + comVirgula(qryItens, "QUANTIDADE_CAIXA") + sep + QString::number(linhaItem));
                    itens.fimDeLinha();
                    ++linhaItem;
                }
                // The first field repeats the SEQUENCIAL_PEDIDO that opens the item lines, which
                // is what links the two files.
                return valorDe(qryPedido, "SEQUENCIAL_PEDIDO") + sep + valorDe(qryPedido, "CODIGO_CLIENTE") + sep
                       + valorDe(qryPedido, "CODIGO_REPRESENTANTE") + sep + valorDe(qryPedido, "NOME_REPRESENTANTE")
                       + sep + comVirgula(qryPedido, "TOTAL_PESO") + sep + pesoCco(qryPedido) + sep
                       + comVirgula(qryPedido, "TOTAL_QTDE");
            });
            // The pair is published whole or not at all (with the run's files
            // when a run is under way).
            routing::LoteRemessa par;
            // By now escreveLinhas has gone through every order, so an error in a late item stops
            // the export before either file is published.
            pedidos.publica();
            itens.publica();
            par.publica();
            par.confirma();
            return pedidos.nome();
        },
        consulta);
}
