/*
 * Writes the product file as code and description, each ended by a semicolon, using the shared
 * geraRemessaProdutos, and asks for the success message in every mode.
 */
#include "routing/route_planning/U_ExportacaoRoadnetProdutos.h"

#include "platform/db/Query.h"
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"
#include "routing/shell/RotinasTexto.h"

namespace routing {

QString valorRoadnet(const QString &valor)
{
    return TrocaCaractere(valor, QLatin1Char(';'), QLatin1Char(' '));
}

} // namespace routing

void GeraRemessaProdutosRoadnet(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
                                const routing::ProgressoRemessa &progresso)
{
    auto valor = [&](const char *campo) {
        // The separator is added after the cleaning, so it is not blanked itself; a row gives,
        // say, "15;ARROZ;".
        return routing::valorRoadnet(qryProduto.fieldByName(QLatin1String(campo))->asString()) + QLatin1Char(';');
    };
    routing::geraRemessaProdutos(
        pasta, empresa, modo, qryProduto, progresso, [&] { return valor("CODIGO_PRODUTO") + valor("DESCRICAO"); },
        true);
}
