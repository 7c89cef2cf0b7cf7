#include "routing/route_planning/U_ExportacaoPathFindVeiculos.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/shell/RotinasTexto.h"

namespace {

QString linhaVeiculo(const kv::Query &veiculo)
{
    auto valor = [&](const char *campo) { return veiculo.fieldByName(QLatin1String(campo))->asString(); };
    const QString dono = QStringLiteral("Veículo ") + valor("CODIGO").trimmed();
    auto numero = [&](const char *campo, const char *tipo, int largura) {
        return routing::campoNumerico(valor(campo), QLatin1String(tipo), largura, dono, QLatin1String(campo));
    };
    QString linha;
    linha += numero("NUMERO_PLACA", "A", 20);
    linha += numero("CODIGO", "N", 15);
    linha += numero("SITUACAO", "N", 3);
    linha += numero("CAPACIDADE_CARGA", "N", 9);
    linha += FormataCampo(Espacos(4), QStringLiteral("N"), 4, true);
    linha += FormataCampo(Espacos(3), QStringLiteral("N"), 3, true);
    linha += FormataCampo(Espacos(7), QStringLiteral("N"), 7, true);
    linha += numero("CAPACIDADE_M3", "N", 10);
    return linha;
}

} // namespace

void GeraRemessaVeiculosPathFind(const QString &pasta, kv::Query &qryVeiculo, const routing::ProgressoRemessa &progresso)
{
    routing::executaEscritor(
        QStringLiteral("veículos"),
        [&] {
            routing::abreConsulta(qryVeiculo, false, 0);
            routing::ArquivoRemessa arquivo(pasta, QStringLiteral("REMESSA_VEICULO"));
            progresso.texto(QStringLiteral("..."));
            progresso.maximo(qryVeiculo.recordCount());
            progresso.repinta();
            progresso.texto(QStringLiteral("Gerando arquivo ") + arquivo.nome() + QStringLiteral("..."));
            int escritas = 0;
            for (qryVeiculo.first(); !qryVeiculo.eof(); qryVeiculo.next()) {
                progresso.posicao(escritas);
                arquivo.escreve(linhaVeiculo(qryVeiculo));
                arquivo.fimDeLinha();
                ++escritas;
                progresso.repinta();
            }
            arquivo.publica();
            progresso.escondePainel();
            kv::dialogs().information(QStringLiteral("Arquivo gerado com sucesso!"));
        },
        {&qryVeiculo});
}
