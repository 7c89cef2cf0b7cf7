#include "routing/route_planning/U_ExportacaoRoadnetClientes.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"

void GeraRemessaClientesRoadnet(const QString &pasta, int empresa, kv::Query &qryCliente, QString &nomeArquivo,
                                const routing::ProgressoRemessa &progresso)
{
    nomeArquivo.clear();
    routing::executaEscritor(
        QStringLiteral("clientes"),
        [&] {
            routing::abreConsulta(qryCliente, true, empresa);
            routing::ArquivoRemessa arquivo(pasta, QStringLiteral("REMESSA_CLIENTE"));
            progresso.texto(QStringLiteral("..."));
            progresso.maximo(qryCliente.recordCount());
            progresso.repinta();
            progresso.texto(QStringLiteral("Gerando arquivo ") + arquivo.nome() + QStringLiteral("..."));
            int escritas = 0;
            for (qryCliente.first(); !qryCliente.eof(); qryCliente.next()) {
                progresso.posicao(escritas);
                arquivo.escreve(routing::linhaCliente(qryCliente, true));
                arquivo.fimDeLinha();
                ++escritas;
                progresso.repinta();
            }
            arquivo.publica();
            nomeArquivo = arquivo.nome();
            kv::dialogs().information(QStringLiteral("Arquivo gerado com sucesso!"));
        },
        {&qryCliente});
}
