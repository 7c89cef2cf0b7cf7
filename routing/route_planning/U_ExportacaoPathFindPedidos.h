#pragma once
// Pathfind order file: one line per order of qryRemessaPedido, a 118-character
// order part followed by a 68-character part per item of qryRemessaItensPedido.
#include "routing/route_planning/ArquivoRemessa.h"

#include <QString>

#include <functional>

namespace kv {
class Query;
}

// Writes "<pasta>\REMESSA_PEDIDO-dd-mm-yyyy[_n].txt", puts its full name into
// nomeArquivo (empty when it fails), hides pnlProgressBar and shows
// "Arquivos gerados com sucesso!". A failure shows its error box and raises
// routing::RemessaNaoGerada.
void GeraRemessaPedidosPathFind(const QString &pasta, int empresa, kv::Query &qryPedido, QString &nomeArquivo,
                                kv::Query &qryItens, const routing::ProgressoRemessa &progresso = {},
                                routing::ConsultaPedidos consulta = routing::ConsultaPedidos::Abre);

namespace routing {
// The frame of the order files of either planner: nomeArquivo cleared, the
// order query opened for the company (unless already open), escreve() writing and publishing the
// files and giving the order file's name, the progress panel hidden and
// "Arquivos gerados com sucesso!"; a failure as in executaEscritor.
void geraRemessaPedidos(int empresa, kv::Query &qryPedido, QString &nomeArquivo, kv::Query &qryItens,
                        const ProgressoRemessa &progresso, const std::function<QString()> &escreve,
                        ConsultaPedidos consulta = ConsultaPedidos::Abre);
} // namespace routing
