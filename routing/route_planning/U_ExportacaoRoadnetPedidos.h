#pragma once
// Roadnet order files: "\Pedido" with one ";"-separated line per order of
// qryRemessaPedido and "\Produto" with one line per item of
// qryRemessaItensPedido, numbered across all orders.
#include "routing/route_planning/ArquivoRemessa.h"

#include <QString>

namespace kv {
class Query;
}

// Writes both files (each takes the first free name of its own stem), puts
// the order file's full name into nomeArquivo (empty when it fails), hides
// pnlProgressBar and shows "Arquivos gerados com sucesso!". A failure shows
// its error box, leaves neither file and raises routing::RemessaNaoGerada.
void GeraRemessaPedidosRoadnet(const QString &pasta, int empresa, kv::Query &qryPedido, QString &nomeArquivo,
                               kv::Query &qryItens, const routing::ProgressoRemessa &progresso = {},
                               routing::ConsultaPedidos consulta = routing::ConsultaPedidos::Abre);
