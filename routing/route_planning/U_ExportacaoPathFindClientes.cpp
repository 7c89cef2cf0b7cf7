/*
 * Turns each row of a customer query into one fixed-width text line and writes the lines to a
 * REMESSA_CLIENTE file. geraRemessaClientes runs the job inside executaEscritor: it opens the
 * query, gives escreveLinhas a callback that calls linhaCliente for the current row, publishes the
 * file and then hands back its name. The roadnet flag travels down to linhaCliente, where it sets
 * the decimal mark of the coordinates, and also decides whether success is announced.
 */
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"

#include "platform/db/Query.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/shell/Rotinas.h"
#include "routing/shell/RotinasTexto.h"

namespace routing {

// No separator marks the fields, so their order and widths are the format. For instance, 193
// characters come before the latitude, which therefore fills columns 194 to 203; changing any
// width moves everything after it.
QString linhaCliente(const kv::Dataset &cliente, bool coordenadasComVirgula)
{
    const RegistroRemessa r(cliente, QStringLiteral("Cliente "), "CODIGO_CLIENTE");
    auto texto = [&](const char *campo, int largura) {
        return FormataCampo(RemoveAcentos(r.valor(campo), true), QStringLiteral("A"), largura, true);
    };
    auto coordenada = [&](const char *campo) {
        QString v = r.valor(campo);
        // One character replaces one character, so "-23.55" becomes "-23,55" and the 10-character
        // field holds as much as before.
        if (coordenadasComVirgula)
            v = SubstituiTexto(v, QStringLiteral("."), QStringLiteral(","));
        return FormataCampo(v, QStringLiteral("A"), 10, true);
    };

    QString linha = QStringLiteral("10");
    linha += campoNumerico(RemoveAcentos(r.valor("CODIGO_CLIENTE"), true), QStringLiteral("A"), 15, r.dono(),
                           QStringLiteral("CODIGO_CLIENTE"));
    linha += texto("RAZAO_SOCIAL", 30);
    linha += texto("ENDERECO", 50);
    linha += texto("MUNICIPIO", 30);
    linha += texto("BAIRRO", 30);
    linha += texto("ESTADO", 20);
    linha += r.numero("CEP", "A", 10);
    linha += FormataCampo(r.valor("CANAL"), QStringLiteral("A"), 5, true);
    linha += FormataCampo(r.valor("SITUACAO"), QStringLiteral("A"), 1, true);
    linha += coordenada("LATITUDE");
    linha += QLatin1Char(' ');
    linha += coordenada("LONGITUDE");
    linha += QLatin1Char(' ');
    linha += FormataCampo(r.valor("HORA_INICIAL"), QStringLiteral("A"), 4, true);
    linha += FormataCampo(r.valor("HORA_FINAL"), QStringLiteral("A"), 4, true);
    linha += r.numero("CNPJ", "A", 14);
    return linha;
}

void geraRemessaClientes(const QString &pasta, int empresa, kv::Query &qryCliente, QString &nomeArquivo,
                         const ProgressoRemessa &progresso, bool roadnet)
{
    // Cleared before anything can fail, so a name from an earlier run does not survive an error.
    nomeArquivo.clear();
    executaEscritor(QStringLiteral("clientes"),
                    [&] {
                        abreConsulta(qryCliente, true, empresa);
                        ArquivoRemessa arquivo(pasta, QStringLiteral("REMESSA_CLIENTE"));
                        escreveLinhas(arquivo, qryCliente, progresso,
                                      [&] { return linhaCliente(qryCliente, roadnet); });
                        arquivo.publica();
                        // Taken after publica, so a failed publication leaves the name empty.
                        nomeArquivo = arquivo.nome();
                        if (roadnet)
                            avisaSucesso(QStringLiteral("Arquivo gerado com sucesso!"));
                    },
                    {&qryCliente});
}

} // namespace routing

void GeraRemessaClientesPathFind(const QString &pasta, int empresa, kv::Query &qryCliente, QString &nomeArquivo,
                                 const routing::ProgressoRemessa &progresso)
{
    routing::geraRemessaClientes(pasta, empresa, qryCliente, nomeArquivo, progresso, false);
}
