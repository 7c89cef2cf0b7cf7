#include "routing/route_planning/U_ExportacaoPathFindClientes.h"

#include "platform/db/Query.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/shell/Rotinas.h"
#include "routing/shell/RotinasTexto.h"

namespace routing {

QString linhaCliente(const kv::Dataset &cliente, bool coordenadasComVirgula)
{
    auto valor = [&](const char *campo) { return cliente.fieldByName(QLatin1String(campo))->asString(); };
    auto texto = [&](const char *campo, int largura) {
        return FormataCampo(RemoveAcentos(valor(campo), true), QStringLiteral("A"), largura, true);
    };
    const QString dono = QStringLiteral("Cliente ") + valor("CODIGO_CLIENTE").trimmed();
    auto codigo = [&](const char *campo, int largura) {
        return campoNumerico(valor(campo), QStringLiteral("A"), largura, dono, QLatin1String(campo));
    };
    auto coordenada = [&](const char *campo) {
        QString v = valor(campo);
        if (coordenadasComVirgula)
            v = SubstituiTexto(v, QStringLiteral("."), QStringLiteral(","));
        return FormataCampo(v, QStringLiteral("A"), 10, true);
    };

    QString linha = QStringLiteral("10");
    linha += campoNumerico(RemoveAcentos(valor("CODIGO_CLIENTE"), true), QStringLiteral("A"), 15, dono,
                           QStringLiteral("CODIGO_CLIENTE"));
    linha += texto("RAZAO_SOCIAL", 30);
    linha += texto("ENDERECO", 50);
    linha += texto("MUNICIPIO", 30);
    linha += texto("BAIRRO", 30);
    linha += texto("ESTADO", 20);
    linha += codigo("CEP", 10);
    linha += FormataCampo(valor("CANAL"), QStringLiteral("A"), 5, true);
    linha += FormataCampo(valor("SITUACAO"), QStringLiteral("A"), 1, true);
    linha += coordenada("LATITUDE");
    linha += QLatin1Char(' ');
    linha += coordenada("LONGITUDE");
    linha += QLatin1Char(' ');
    linha += FormataCampo(valor("HORA_INICIAL"), QStringLiteral("A"), 4, true);
    linha += FormataCampo(valor("HORA_FINAL"), QStringLiteral("A"), 4, true);
    linha += codigo("CNPJ", 14);
    return linha;
}

} // namespace routing

void GeraRemessaClientesPathFind(const QString &pasta, int empresa, kv::Query &qryCliente, QString &nomeArquivo,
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
                arquivo.escreve(routing::linhaCliente(qryCliente, false));
                arquivo.fimDeLinha();
                ++escritas;
                progresso.repinta();
            }
            arquivo.publica();
            nomeArquivo = arquivo.nome();
        },
        {&qryCliente});
}
