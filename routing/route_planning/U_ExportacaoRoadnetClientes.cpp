/*
 * Runs the shared customer export with its roadnet flag on, which gives decimal commas in the
 * coordinates and a success message.
 */
#include "routing/route_planning/U_ExportacaoRoadnetClientes.h"

#include "routing/route_planning/U_ExportacaoPathFindClientes.h"

void GeraRemessaClientesRoadnet(const QString &pasta, int empresa, kv::Query &qryCliente, QString &nomeArquivo,
                                const routing::ProgressoRemessa &progresso)
{
    routing::geraRemessaClientes(pasta, empresa, qryCliente, nomeArquivo, progresso, true);
}
