#include "routing/route_planning/U_ImportacaoPathFindRotas.h"

#include "platform/core/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/ImportacaoRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include <QFileInfo>

QPointer<TF_ImportacaoPathFindRotas> F_ImportacaoPathFindRotas;

namespace {

const QString kFalhou = QStringLiteral("Não foi possível importar o arquivo!");

// 1-based position and length of a fixed-width field, trimmed.
QString campo(const QString &linha, int posicao, int tamanho)
{
    return linha.mid(posicao - 1, tamanho).trimmed();
}

} // namespace

TF_ImportacaoPathFindRotas::TF_ImportacaoPathFindRotas(QWidget *parent)
    : FormImportacaoRotas(QStringLiteral("F_ImportacaoPathFindRotas"),
                          QStringLiteral("Importação Pathfind Inconsistências"), parent)
{
    F_ImportacaoPathFindRotas = this;
    FormCreate();
}

TF_ImportacaoPathFindRotas::~TF_ImportacaoPathFindRotas() = default;

double TF_ImportacaoPathFindRotas::processaRetorno(const QString &caminho, int codigo_empresa)
{
    return importa(caminho, codigo_empresa, false);
}

double TF_ImportacaoPathFindRotas::processaRetorno14_6(const QString &caminho, int codigo_empresa)
{
    return importa(caminho, codigo_empresa, true);
}

double TF_ImportacaoPathFindRotas::importa(const QString &caminho, int empresa, bool largo)
{
    QByteArray bytes;
    QStringList linhas;
    if (!leArquivo(caminho, bytes, linhas))
        return routing::kRetornoFalhou;
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    if (linhas.isEmpty()) {
        kv::dialogs().information(kFalhou + QLatin1Char('\r') + QStringLiteral("O arquivo selecionado está vazio."));
        return routing::kRetornoFalhou;
    }
    if (linhas.first().size() != 90) {
        kv::dialogs().information(
            kFalhou + QLatin1Char('\r')
            + QStringLiteral("O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90"));
        return routing::kRetornoFalhou;
    }
    if (campo(linhas.first(), 1, 7) != QLatin1String("HEADER")) {
        kv::dialogs().information(
            kFalhou + QLatin1Char('\r')
            + QStringLiteral("O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER"));
        return routing::kRetornoFalhou;
    }

    routing::ImportacaoRotas importacao(empresa, fretePadrao(true), idTipoDespesaPedagio);
    return importaArquivo(importacao, caminho, bytes, int(linhas.size()), [&](kv::ProgressPanel *progresso) {
        std::optional<QString> rotaDoArquivo;
        for (int i = 0; i < linhas.size(); ++i) {
            const QString &linha = linhas.at(i);
            if (progresso)
                progresso->step();
            if (linha.trimmed().isEmpty())
                continue;
            if (campo(linha, 1, 7) == QLatin1String("HEADER")) {
                routing::DadosRota rota;
                rota.placa = campo(linha, 8, 8);
                rota.entregas = int(routing::numeroDoArquivo(campo(linha, 25, 2), i + 1));
                rota.distancia = routing::numeroDoArquivo(campo(linha, 76, 8), i + 1);
                rota.pedagio = routing::numeroDoArquivo(campo(linha, 84, 7), i + 1);
                importacao.novaRota(rota);
            } else if (linha.contains(QLatin1String("POLY"))) {
                const int acento = linha.indexOf(QChar(0x00B4));
                importacao.gravaPolyline(acento >= 0 ? linha.mid(acento + 1) : linha.left(linha.size() - 1));
            } else {
                routing::DadosPedidoRota p;
                const int base = largo ? 27 : 0; // the wide layout's order fields lie 27 characters further
                if (largo) {
                    p.rotaCodigo = campo(linha, 1, 9);
                    p.rotaId = campo(linha, 10, 25);
                    p.rotaPoi = campo(linha, 87, 15);
                }
                p.placa = campo(linha, 8 + base, 8);
                p.ordem = int(routing::numeroDoArquivo(campo(linha, 17 + base, 3), i + 1));
                p.cliente = campo(linha, 20 + base, 15);
                p.pedido = routing::numeroDoArquivo(campo(linha, 44 + base, 15), i + 1);
                p.latitude = campo(linha, largo ? 105 : 62, 10);
                p.longitude = campo(linha, largo ? 116 : 73, 10);
                if (largo) {
                    if (!rotaDoArquivo)
                        rotaDoArquivo = p.rotaId;
                    if (*p.rotaId != *rotaDoArquivo) {
                        importacao.recusa(
                            p.pedido, QStringLiteral("Atenção, todos os pedidos devem ter o mesmo idRoute."), p.placa);
                        continue;
                    }
                }
                importacao.vinculaPedido(p);
            }
        }
    });
}
