#pragma once
// Roadnet customer file: the Pathfind customer line with coordinates carrying
// a decimal comma.
#include "routing/route_planning/ArquivoRemessa.h"

#include <QString>

namespace kv {
class Query;
}

// Writes "<pasta>\REMESSA_CLIENTE-dd-mm-yyyy[_n].txt", puts its full name into
// nomeArquivo (empty when it fails) and shows "Arquivo gerado com sucesso!";
// the progress panel stays as it is. A failure shows its error box and raises
// routing::RemessaNaoGerada.
void GeraRemessaClientesRoadnet(const QString &pasta, int empresa, kv::Query &qryCliente, QString &nomeArquivo,
                                const routing::ProgressoRemessa &progresso = {});
