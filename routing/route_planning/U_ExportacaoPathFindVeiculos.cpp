/*
 * Writes a REMESSA_VEICULO file with one fixed-width line per vehicle row. Inside executaEscritor
 * the query is opened, linhaVeiculo builds the line of each row for escreveLinhas, and the file is
 * published before the panel is hidden and success is shown.
 */
#include "routing/route_planning/U_ExportacaoPathFindVeiculos.h"

#include "platform/db/Query.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/shell/RotinasTexto.h"

namespace {

// The first four fields fill columns 1 to 47 and the three blank ones 48 to 61, which puts
// CAPACIDADE_M3 at 62 to 71. Dropping a blank field would shift it.
QString linhaVeiculo(const kv::Query &veiculo)
{
    const routing::RegistroRemessa r(veiculo, QStringLiteral("Veículo "), "CODIGO");
    QString linha;
    linha += r.numero("NUMERO_PLACA", "A", 20);
    linha += r.numero("CODIGO", "N", 15);
    linha += r.numero("SITUACAO", "N", 3);
    linha += r.numero("CAPACIDADE_CARGA", "N", 9);
    linha += FormataCampo(Espacos(4), QStringLiteral("N"), 4, true);
    linha += FormataCampo(Espacos(3), QStringLiteral("N"), 3, true);
    linha += FormataCampo(Espacos(7), QStringLiteral("N"), 7, true);
    linha += r.numero("CAPACIDADE_M3", "N", 10);
    return linha;
}

} // namespace

void GeraRemessaVeiculosPathFind(const QString &pasta, kv::Query &qryVeiculo,
                                 const routing::ProgressoRemessa &progresso)
{
    routing::executaEscritor(QStringLiteral("veículos"),
                             [&] {
                                 routing::abreConsulta(qryVeiculo, false, 0);
                                 routing::ArquivoRemessa arquivo(pasta, QStringLiteral("REMESSA_VEICULO"));
                                 routing::escreveLinhas(arquivo, qryVeiculo, progresso,
                                                        [&] { return linhaVeiculo(qryVeiculo); });
                                 // Comes before the message, so an error while publishing is not
                                 // preceded by a report of success.
                                 arquivo.publica();
                                 progresso.escondePainel();
                                 routing::avisaSucesso(QStringLiteral("Arquivo gerado com sucesso!"));
                             },
                             {&qryVeiculo});
}
