#pragma once
// Pathfind product file: one fixed-width line of 153 characters per row of the
// product query (qryRemessaProduto in mode 0, qryCargaInicialProduto in mode 1).
#include "routing/route_planning/ArquivoRemessa.h"

#include <QString>

namespace kv {
class Query;
}

// Writes "<pasta>\REMESSA_PRODUTO-dd-mm-yyyy[_n].txt". Mode 0 binds the
// company to CODIGO_EMPRESA and shows nothing; mode 1 binds nothing and shows
// "Arquivo gerado com sucesso!". Both hide pnlProgressBar at the end. A
// failure shows its error box and raises routing::RemessaNaoGerada.
void GeraRemessaProdutosPathFind(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
                                 const routing::ProgressoRemessa &progresso = {});
