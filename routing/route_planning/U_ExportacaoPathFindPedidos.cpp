#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"

#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/shell/RotinasTexto.h"

namespace {

QString valorDe(const kv::Query &q, const char *campo) { return q.fieldByName(QLatin1String(campo))->asString(); }

QString parteDoPedido(const kv::Query &pedido, const QString &dono)
{
    auto numero = [&](const char *campo, const char *tipo, int largura) {
        return routing::campoNumerico(valorDe(pedido, campo), QLatin1String(tipo), largura, dono, QLatin1String(campo));
    };
    QString parte;
    parte += FormataCampo(Espacos(15), QStringLiteral("A"), 15, true);
    parte += FormataCampo(Espacos(1), QStringLiteral("A"), 1, true);
    parte += FormataCampo(Espacos(3), QStringLiteral("A"), 3, true);
    parte += numero("CODIGO_CLIENTE", "A", 15);
    parte += FormataCampo(valorDe(pedido, "TIPO_ENTREGA"), QStringLiteral("A"), 1, true);
    parte += numero("ANO", "N", 4);
    parte += numero("MES", "N", 2);
    parte += numero("DIA", "N", 2);
    parte += numero("SEQUENCIAL_PEDIDO", "N", 15);
    parte += FormataCampo(Espacos(3), QStringLiteral("A"), 3, true);
    parte += numero("CODIGO_REPRESENTANTE", "N", 8);
    parte += FormataCampo(valorDe(pedido, "NOME_REPRESENTANTE"), QStringLiteral("A"), 40, true);
    parte += numero("VALOR_TOTAL", "N", 9);
    return parte;
}

QString parteDoItem(const kv::Query &item, const QString &donoPedido)
{
    const QString dono = donoPedido + QStringLiteral(", produto ") + valorDe(item, "CODIGO_PRODUTO").trimmed();
    auto numero = [&](const char *campo, const char *tipo, int largura) {
        return routing::campoNumerico(valorDe(item, campo), QLatin1String(tipo), largura, dono, QLatin1String(campo));
    };
    QString parte;
    parte += numero("CODIGO_PRODUTO", "A", 15);
    parte += numero("PESO_BRUTO", "N", 15);
    parte += numero("VOLUME", "N", 15);
    parte += FormataCampo(Espacos(16), QStringLiteral("N"), 16, true);
    parte += numero("QUANTIDADE_CAIXA", "N", 7);
    return parte;
}

} // namespace

void GeraRemessaPedidosPathFind(const QString &pasta, int empresa, kv::Query &qryPedido, QString &nomeArquivo,
                                kv::Query &qryItens, const routing::ProgressoRemessa &progresso)
{
    nomeArquivo.clear();
    routing::executaEscritor(
        QStringLiteral("pedidos"),
        [&] {
            routing::abreConsulta(qryPedido, true, empresa);
            routing::ArquivoRemessa arquivo(pasta, QStringLiteral("REMESSA_PEDIDO"));
            progresso.texto(QStringLiteral("..."));
            progresso.maximo(qryPedido.recordCount());
            progresso.repinta();
            progresso.texto(QStringLiteral("Gerando arquivo ") + arquivo.nome() + QStringLiteral("..."));
            int escritas = 0;
            for (qryPedido.first(); !qryPedido.eof(); qryPedido.next()) {
                progresso.posicao(escritas);
                const QString dono = QStringLiteral("Pedido ") + valorDe(qryPedido, "SEQUENCIAL_PEDIDO").trimmed();
                arquivo.escreve(parteDoPedido(qryPedido, dono));
                qryItens.close();
                qryItens.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
                qryItens.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
                    .setAsInteger(qryPedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->asInteger());
                qryItens.open();
                for (qryItens.first(); !qryItens.eof(); qryItens.next())
                    arquivo.escreve(parteDoItem(qryItens, dono));
                arquivo.fimDeLinha();
                ++escritas;
                progresso.repinta();
            }
            arquivo.publica();
            nomeArquivo = arquivo.nome();
            progresso.escondePainel();
            kv::dialogs().information(QStringLiteral("Arquivos gerados com sucesso!"));
        },
        {&qryPedido, &qryItens});
}
