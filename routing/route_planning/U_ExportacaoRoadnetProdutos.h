#pragma once
// Roadnet product file: "<code>;<description>;" per row of the product query.
#include "routing/route_planning/ArquivoRemessa.h"

#include <QString>

namespace kv {
class Query;
}

// Writes "<pasta>\REMESSA_PRODUTO-dd-mm-yyyy[_n].txt". Mode 0 binds the
// company to CODIGO_EMPRESA, any other mode binds nothing. Hides
// pnlProgressBar and shows "Arquivo gerado com sucesso!". A failure shows its
// error box and raises routing::RemessaNaoGerada.
void GeraRemessaProdutosRoadnet(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
                                const routing::ProgressoRemessa &progresso = {});

namespace routing {
// A text value of a ";"-separated Roadnet line: a ";" inside it becomes a
// blank, so the fields cannot shift.
QString valorRoadnet(const QString &valor);
} // namespace routing
