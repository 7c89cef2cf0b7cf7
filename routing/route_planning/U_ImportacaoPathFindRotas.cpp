/*
 * Reads a route return file of fixed-width lines and feeds it to an ImportacaoRotas object. The
 * two public methods differ only in the layout flag they give to importa. There the first line is
 * checked as a header, then each line is sorted into one of three kinds: a header opens a route, a
 * POLY line carries its polyline, and any other line is an order to link. The sequence of lines
 * matters, because orders do not repeat which header they came under.
 */
#include "routing/route_planning/U_ImportacaoPathFindRotas.h"

#include "platform/core/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include <QFileInfo>

// A QPointer turns null by itself when the form is destroyed, so it does not dangle.
QPointer<TF_ImportacaoPathFindRotas> F_ImportacaoPathFindRotas;

namespace {

const QString kFalhou = QStringLiteral("Não foi possível importar o arquivo!");

// 1-based position and length of a fixed-width field, trimmed.
QString campo(const QString &linha, int posicao, int tamanho)
{
    // Past the end of the line mid returns less text or none, without an error, which is why line
    // lengths are checked before fields are read. For example, position 25 with length 2 gives the
    // 25th and 26th characters.
    return linha.mid(posicao - 1, tamanho).trimmed();
}

// Where a line's last field ends: the header's toll, the order's longitude.
constexpr int kFimHeader = 90;
// The longitude starts at 73 and is 10 long, so it ends at 82; in the wide layout it starts at 116
// and ends at 125. These must change along with the positions read in importa.
constexpr int kFimPedido = 82;
constexpr int kFimPedidoLargo = 125;

// A line cut before the end of its last field (a file cut short) reads
// blanks for what is missing: it is refused by its number.
void confereTamanho(const QString &linha, int numero, int fim, const char *tipo)
{
    // Only short lines are refused; extra characters after the last field are accepted.
    if (linha.size() < fim)
        throw kv::Error(
            QStringLiteral("A linha %1 do arquivo está incompleta: tem %2 caracteres e uma linha %3 tem %4.")
                .arg(numero)
                .arg(linha.size())
                .arg(QLatin1String(tipo))
                .arg(fim));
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

// Errors leave the callback as exceptions. The checks on the first line throw ArquivoRecusado,
// while faults found further on in the loop throw kv::Error with the line number.
double TF_ImportacaoPathFindRotas::importa(const QString &caminho, int empresa, bool largo)
{
    routing::ImportacaoRotas importacao(empresa, fretePadrao(true), idTipoDespesaPedagio);
    return importaArquivo(importacao, caminho, [&](routing::ArquivoRetorno &arquivo, kv::ProgressPanel *progresso) {
        // The first line: the file's encoding, then a header of 90 characters.
        const QString codificacao = arquivo.codificacaoInesperada();
        if (!codificacao.isEmpty())
            throw routing::ArquivoRecusado(codificacao);
        const QString vazio = QStringLiteral("O arquivo selecionado está vazio.");
        QString linha;
        if (!arquivo.proxima(linha))
            throw routing::ArquivoRecusado(vazio);
        if (linha.trimmed().isEmpty()) {
            QString seguinte;
            bool conteudo = false;
            // Reads on only to choose the message: a file of nothing but blank lines counts as
            // empty, while content further down means the header is misplaced.
            while (!conteudo && arquivo.proxima(seguinte))
                conteudo = !seguinte.trimmed().isEmpty();
            if (!conteudo)
                throw routing::ArquivoRecusado(vazio);
            throw routing::ArquivoRecusado(QStringLiteral("O arquivo selecionado não é válido. A linha 1 está em "
                                                          "branco: o cabeçalho deve ser a primeira linha do arquivo."));
        }
        // The first header must have exactly 90 characters, whereas headers met later in the loop
        // need at least 90.
        if (linha.size() != 90)
            throw routing::ArquivoRecusado(
                QStringLiteral("O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90"));
        // The field is seven wide but trimmed, so "HEADER" followed by a blank matches.
        if (campo(linha, 1, 7) != QLatin1String("HEADER"))
            throw routing::ArquivoRecusado(
                QStringLiteral("O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER"));

        // Holds the route id of the first wide-layout order, against which all later orders in the
        // file are compared, even across headers.
        std::optional<QString> rotaDoArquivo;
        // Blank lines may only end the file: one among the routes' lines
        // refuses the file when a line with content follows it.
        int emBranco = 0;
        // A do-while, because the first line has already been read and must itself go through the
        // body to open the first route. A continue inside it jumps to the condition, which reads
        // the next line, so skipped lines do not loop forever.
        do {
            const int i = arquivo.numeroLinha();
            if (progresso)
                progresso->setPosition(int(arquivo.lidos()));
            if (linha.trimmed().isEmpty()) {
                if (emBranco == 0)
                    emBranco = i;
                continue;
            }
            if (emBranco > 0)
                throw kv::Error(QStringLiteral("A linha %1 do arquivo está em branco: só o fim do arquivo pode ter "
                                               "linhas em branco.")
                                    .arg(emBranco));
            if (campo(linha, 1, 7) == QLatin1String("HEADER")) {
                confereTamanho(linha, i, kFimHeader, "HEADER");
                routing::DadosRota rota;
                rota.placa = campo(linha, 8, 8);
                rota.entregas = routing::inteiroDoArquivo(campo(linha, 25, 2), i);
                rota.distancia = routing::numeroDoArquivo(campo(linha, 76, 8), i);
                rota.pedagio = routing::numeroDoArquivo(campo(linha, 84, 7), i);
                importacao.novaRota(rota);
            } else if (linha.contains(QLatin1String("POLY"))) {
                // The polyline is what follows the first acute accent (U+00B4). Without one, the
                // whole line is passed on except its last character.
                const int acento = linha.indexOf(QChar(0x00B4));
                importacao.gravaPolyline(acento >= 0 ? linha.mid(acento + 1) : linha.left(linha.size() - 1));
            } else {
                confereTamanho(linha, i, largo ? kFimPedidoLargo : kFimPedido, "de pedido");
                routing::DadosPedidoRota p;
                // For example, the plate moves from column 8 to 35 and the order number from 44 to
                // 71. The coordinates do not follow this shift: they lie 43 further on (62 to 105,
                // 73 to 116), so they have positions of their own.
                const int base = largo ? 27 : 0; // the wide layout's order fields lie 27 characters further
                if (largo) {
                    p.rotaCodigo = campo(linha, 1, 9);
                    p.rotaId = campo(linha, 10, 25);
                    p.rotaPoi = campo(linha, 87, 15);
                }
                p.placa = campo(linha, 8 + base, 8);
                p.ordem = routing::inteiroDoArquivo(campo(linha, 17 + base, 3), i);
                p.cliente = campo(linha, 20 + base, 15);
                p.pedido = routing::numeroDoArquivo(campo(linha, 44 + base, 15), i, routing::kLimiteNumber10);
                p.latitude = campo(linha, largo ? 105 : 62, 10);
                p.longitude = campo(linha, largo ? 116 : 73, 10);
                if (largo) {
                    if (!rotaDoArquivo)
                        rotaDoArquivo = p.rotaId;
                    // Both values are set by this point, since the wide layout fills rotaId above
                    // and the first order supplies the reference. That first order therefore
                    // always matches.
                    if (*p.rotaId != *rotaDoArquivo) {
                        // Refusing does not throw: the order is noted, it is not linked, and
                        // reading goes on, so one pass can gather several refusals.
                        importacao.recusa(
                            p.pedido, QStringLiteral("Atenção, todos os pedidos devem ter o mesmo idRoute."), p.placa);
                        continue;
                    }
                }
                importacao.vinculaPedido(p);
            }
        } while (arquivo.proxima(linha));
    });
}
