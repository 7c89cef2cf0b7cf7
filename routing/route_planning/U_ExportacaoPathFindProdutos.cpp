#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/shell/RotinasTexto.h"

namespace {

QString linhaProduto(const kv::Query &produto)
{
    auto valor = [&](const char *campo) { return produto.fieldByName(QLatin1String(campo))->asString(); };
    const QString dono = QStringLiteral("Produto ") + valor("CODIGO_PRODUTO").trimmed();
    auto numero = [&](const char *campo, const char *tipo, int largura) {
        return routing::campoNumerico(valor(campo), QLatin1String(tipo), largura, dono, QLatin1String(campo));
    };
    QString linha;
    linha += numero("CODIGO_PRODUTO", "A", 15);
    linha += numero("SEQUENCIAL_LINHA", "A", 10);
    linha += FormataCampo(valor("DESCRICAO"), QStringLiteral("A"), 60, true);
    linha += FormataCampo(Espacos(2), QStringLiteral("A"), 2, true);
    linha += numero("QUANTIDADE_CAIXA", "N", 5);
    linha += numero("PESO_BRUTO", "N", 15);
    linha += numero("PESO_LIQUIDO", "N", 15);
    linha += FormataCampo(Espacos(15), QStringLiteral("N"), 15, true);
    linha += FormataCampo(Espacos(15), QStringLiteral("N"), 15, true);
    linha += FormataCampo(valor("SITUACAO"), QStringLiteral("A"), 1, true);
    return linha;
}

} // namespace

void GeraRemessaProdutosPathFind(const QString &pasta, int empresa, int modo, kv::Query &qryProduto,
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
                arquivo.escreve(linhaProduto(qryProduto));
                arquivo.fimDeLinha();
                ++escritas;
                progresso.repinta();
            }
            arquivo.publica();
            progresso.escondePainel();
            if (modo == 1)
                kv::dialogs().information(QStringLiteral("Arquivo gerado com sucesso!"));
        },
        {&qryProduto});
}
