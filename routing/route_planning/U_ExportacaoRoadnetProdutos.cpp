#include "routing/route_planning/U_ExportacaoRoadnetProdutos.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/shell/RotinasTexto.h"

namespace routing {

QString valorRoadnet(const QString &valor) { return TrocaCaractere(valor, QLatin1Char(';'), QLatin1Char(' ')); }

} // namespace routing

void GeraRemessaProdutosRoadnet(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
                                const routing::ProgressoRemessa &progresso)
{
    routing::executaEscritor(
        QStringLiteral("produtos"),
        [&] {
            routing::abreConsulta(qryProduto, modo == 0, empresa);
            routing::ArquivoRemessa arquivo(pasta, QStringLiteral("REMESSA_PRODUTO"));
            progresso.texto(QStringLiteral("..."));
            progresso.maximo(qryProduto.recordCount());
            progresso.repinta();
            progresso.texto(QStringLiteral("Gerando arquivo ") + arquivo.nome() + QStringLiteral("..."));
            int escritas = 0;
            for (qryProduto.first(); !qryProduto.eof(); qryProduto.next()) {
                progresso.posicao(escritas);
                arquivo.escreve(routing::valorRoadnet(qryProduto.fieldByName(QStringLiteral("CODIGO_PRODUTO"))->asString()) +
                                QLatin1Char(';'));
                arquivo.escreve(routing::valorRoadnet(qryProduto.fieldByName(QStringLiteral("DESCRICAO"))->asString()) +
                                QLatin1Char(';'));
                arquivo.fimDeLinha();
                ++escritas;
                progresso.repinta();
            }
            arquivo.publica();
            progresso.escondePainel();
            kv::dialogs().information(QStringLiteral("Arquivo gerado com sucesso!"));
        },
        {&qryProduto});
}
