#pragma once
// Pathfind product file: one fixed-width line of 153 characters per row of the
// product query (qryRemessaProduto in mode 0, qryCargaInicialProduto in mode 1).
#include "routing/route_planning/ArquivoRemessa.h"

#include <QString>

#include <functional>

namespace kv {
class Query;
}

// Writes "<pasta>\REMESSA_PRODUTO-dd-mm-yyyy[_n].txt". Mode 0 binds the
// company to CODIGO_EMPRESA and shows nothing; mode 1 binds nothing and shows
// "Arquivo gerado com sucesso!". Both hide pnlProgressBar at the end. A
// failure shows its error box and raises routing::RemessaNaoGerada.
void GeraRemessaProdutosPathFind(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
                                 const routing::ProgressoRemessa &progresso = {});

namespace routing {
// The product file of either planner: the query opened (the company bound in
// mode 0), one line per row from linha(), the progress panel hidden, and
// "Arquivo gerado com sucesso!" when avisa.
void geraRemessaProdutos(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
                         const ProgressoRemessa &progresso, const std::function<QString()> &linha, bool avisa);
} // namespace routing
