/*
 * Writes a REMESSA_PRODUTO file with one line per row of the product query. geraRemessaProdutos
 * handles the query, the file, the progress panel and the message, while the line layout comes
 * from a callback, so another layout can reuse it. GeraRemessaProdutosPathFind passes linhaProduto
 * as that layout and asks for the message only in mode 1.
 */
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"

#include "platform/db/Query.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/shell/RotinasTexto.h"

namespace {

// The ten fields add up to 153 characters. The two blank 15-character fields after the weights
// keep SITUACAO at column 153.
QString linhaProduto(const kv::Query &produto)
{
    const routing::RegistroRemessa r(produto, QStringLiteral("Produto "), "CODIGO_PRODUTO");
    QString linha;
    linha += r.numero("CODIGO_PRODUTO", "A", 15);
    linha += r.numero("SEQUENCIAL_LINHA", "A", 10);
    linha += FormataCampo(r.valor("DESCRICAO"), QStringLiteral("A"), 60, true);
    linha += FormataCampo(Espacos(2), QStringLiteral("A"), 2, true);
    linha += r.numero("QUANTIDADE_CAIXA", "N", 5);
    linha += r.numero("PESO_BRUTO", "N", 15);
    linha += r.numero("PESO_LIQUIDO", "N", 15);
    linha += FormataCampo(Espacos(15), QStringLiteral("N"), 15, true);
    linha += FormataCampo(Espacos(15), QStringLiteral("N"), 15, true);
    linha += FormataCampo(r.valor("SITUACAO"), QStringLiteral("A"), 1, true);
    return linha;
}

} // namespace

namespace routing {

// The linha callback gets no argument, so it must read the current row of the same qryProduto that
// is passed here.
void geraRemessaProdutos(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
                         const ProgressoRemessa &progresso, const std::function<QString()> &linha, bool avisa)
{
    executaEscritor(QStringLiteral("produtos"),
                    [&] {
                        // One row per order and product: read as they come, never held.
                        qryProduto.close();
                        // Bound after the close and before the rows are read, so the company takes
                        // effect for this run. Other modes leave the parameters alone.
                        if (modo == 0)
                            qryProduto.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
                        ArquivoRemessa arquivo(pasta, QStringLiteral("REMESSA_PRODUTO"));
                        escreveLinhasAoLer(arquivo, qryProduto, progresso, linha);
                        arquivo.publica();
                        progresso.escondePainel();
                        if (avisa)
                            avisaSucesso(QStringLiteral("Arquivo gerado com sucesso!"));
                    },
                    {&qryProduto});
}

} // namespace routing

void GeraRemessaProdutosPathFind(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
                                 const routing::ProgressoRemessa &progresso)
{
    routing::geraRemessaProdutos(
        pasta, empresa, modo, qryProduto, progresso, [&] { return linhaProduto(qryProduto); }, modo == 1);
}
