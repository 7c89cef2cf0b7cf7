#pragma once
// Pathfind vehicle file: one fixed-width line of 71 characters per row of
// qryRemessaVeiculo.
#include "routing/route_planning/ArquivoRemessa.h"

#include <QString>

namespace kv {
class Query;
}

// Writes "<pasta>\REMESSA_VEICULO-dd-mm-yyyy[_n].txt", hides pnlProgressBar
// and shows "Arquivo gerado com sucesso!". Nothing is bound to the query. A
// failure shows its error box and raises routing::RemessaNaoGerada.
void GeraRemessaVeiculosPathFind(const QString &pasta, kv::Query &qryVeiculo,
                                 const routing::ProgressoRemessa &progresso = {});
