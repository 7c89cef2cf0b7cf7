#pragma once
// Pathfind customer file: one fixed-width line of 237 characters per row of
// the customer query (qryRemessaCliente or Q_CargaIinicialCliente).
#include "routing/route_planning/ArquivoRemessa.h"

#include <QString>

namespace kv {
class Dataset;
class Query;
} // namespace kv

// Writes "<pasta>\REMESSA_CLIENTE-dd-mm-yyyy[_n].txt" and puts its full name
// into nomeArquivo (empty when it fails). Shows nothing when it succeeds; a
// failure shows its error box and raises routing::RemessaNaoGerada.
void GeraRemessaClientesPathFind(const QString &pasta, int empresa, kv::Query &qryCliente, QString &nomeArquivo,
                                 const routing::ProgressoRemessa &progresso = {});

namespace routing {
// The customer line of the current row (without the line end). The Roadnet
// file writes the coordinates with a decimal comma.
QString linhaCliente(const kv::Dataset &cliente, bool coordenadasComVirgula);
// The customer file of either planner: the Roadnet one has coordinates with a
// decimal comma and shows "Arquivo gerado com sucesso!" when written.
void geraRemessaClientes(const QString &pasta, int empresa, kv::Query &qryCliente, QString &nomeArquivo,
                         const ProgressoRemessa &progresso, bool roadnet);
} // namespace routing
