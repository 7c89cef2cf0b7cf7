/*
 * Writes an order file in which each line holds an order followed by all of its items.
 * geraRemessaPedidos is the shared frame: it opens the order query if asked, calls the writer it
 * was given, stores the returned name and reports success. GeraRemessaPedidosPathFind supplies a
 * writer that builds each line from parteDoPedido and then one parteDoItem per row of the item
 * query. Both queries are shared with the callbacks, which read whatever row is current.
 */
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"

#include "platform/db/Query.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/shell/RotinasTexto.h"

namespace {

// The widths add up to 118 characters, blank fields included, so the first item starts at column
// 119. The blank fields must stay, since they hold the later ones in place.
QString parteDoPedido(const routing::RegistroRemessa &r)
{
    QString parte;
    parte += FormataCampo(Espacos(15), QStringLiteral("A"), 15, true);
    parte += FormataCampo(Espacos(1), QStringLiteral("A"), 1, true);
    parte += FormataCampo(Espacos(3), QStringLiteral("A"), 3, true);
    parte += r.numero("CODIGO_CLIENTE", "A", 15);
    parte += FormataCampo(r.valor("TIPO_ENTREGA"), QStringLiteral("A"), 1, true);
    parte += r.numero("ANO", "N", 4);
    parte += r.numero("MES", "N", 2);
    parte += r.numero("DIA", "N", 2);
    parte += r.numero("SEQUENCIAL_PEDIDO", "N", 15);
    parte += FormataCampo(Espacos(3), QStringLiteral("A"), 3, true);
    parte += r.numero("CODIGO_REPRESENTANTE", "N", 8);
    parte += FormataCampo(r.valor("NOME_REPRESENTANTE"), QStringLiteral("A"), 40, true);
    parte += r.numero("VALOR_TOTAL", "N", 9);
    return parte;
}

// Each item takes 68 characters (15 + 15 + 15 + 16 + 7), so an order with two items gives a line
// of 118 + 136 = 254. The record label starts with the order's own, so it names both order and
// product.
QString parteDoItem(const kv::Query &item, const QString &donoPedido)
{
    const routing::RegistroRemessa r(item, donoPedido + QStringLiteral(", produto "), "CODIGO_PRODUTO");
    QString parte;
    parte += r.numero("CODIGO_PRODUTO", "A", 15);
    parte += r.numero("PESO_BRUTO", "N", 15);
    parte += r.numero("VOLUME", "N", 15);
    parte += FormataCampo(Espacos(16), QStringLiteral("N"), 16, true);
    parte += r.numero("QUANTIDADE_CAIXA", "N", 7);
    return parte;
}

} // namespace

namespace routing {

void geraRemessaPedidos(int empresa, kv::Query &qryPedido, QString &nomeArquivo, kv::Query &qryItens,
                        const ProgressoRemessa &progresso, const std::function<QString()> &escreve,
                        ConsultaPedidos consulta)
{
    nomeArquivo.clear();
    executaEscritor(QStringLiteral("pedidos"),
                    [&] {
                        // With any other value the query is used as it stands, so the caller must
                        // have opened it already.
                        if (consulta == ConsultaPedidos::Abre)
                            abreConsulta(qryPedido, true, empresa);
                        const QString nome = escreve();
                        // Reached only when escreve returns normally; if it throws, the name stays
                        // empty and no success message appears.
                        nomeArquivo = nome;
                        progresso.escondePainel();
                        avisaSucesso(QStringLiteral("Arquivos gerados com sucesso!"));
                    },
                    {&qryPedido, &qryItens});
}

} // namespace routing

void GeraRemessaPedidosPathFind(const QString &pasta, int empresa, kv::Query &qryPedido, QString &nomeArquivo,
                                kv::Query &qryItens, const routing::ProgressoRemessa &progresso,
                                routing::ConsultaPedidos consulta)
{
    routing::geraRemessaPedidos(
        empresa, qryPedido, nomeArquivo, qryItens, progresso,
        [&] {
            routing::ArquivoRemessa arquivo(pasta, QStringLiteral("REMESSA_PEDIDO"));
            routing::escreveLinhas(arquivo, qryPedido, progresso, [&] {
                const routing::RegistroRemessa pedido(qryPedido, QStringLiteral("Pedido "), "SEQUENCIAL_PEDIDO");
                QString linha = parteDoPedido(pedido);
                // The items are fetched anew for each order, so qryPedido must still be on that
                // order's row here. An order without items gives just its 118 characters.
                routing::abreItensDoPedido(qryItens, empresa, qryPedido);
                for (qryItens.first(); !qryItens.eof(); qryItens.next())
                    linha += parteDoItem(qryItens, pedido.dono());
                return linha;
            });
            arquivo.publica();
            return arquivo.nome();
        },
        consulta);
}
