/*
 * Reads a route return file of semicolon-separated lines, one order per line, and feeds it to an
 * ImportacaoRotas object set up with the Roadnet rules. leLinha splits and checks a line, throwing
 * with the line number when a value is bad. processaRetorno then opens a new route whenever the
 * route id differs from the line before and links the order to it. Since there are no header
 * lines, the lines of one route must stand together.
 */
#include "routing/route_planning/U_ImportacaoRoadnetRotas.h"

#include "platform/core/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>
#include <limits>

// Set by the constructor to the newest form, and null again once that form is destroyed.
QPointer<TF_ImportacaoRoadnetRotas> F_ImportacaoRoadnetRotas;

namespace {

// One line of the file: plate; distance; loading position; date; order; route.
struct LinhaRoadnet {
    QString placa;
    double distancia = 0;
    int ordem = 0;
    double pedido = 0;
    double rota = 0;
};

// A number that must be there.
double numero(const QString &texto, int linha, double limite = routing::kLimiteNumber)
{
    // Checked here so that a missing value is reported with its line number instead of being left
    // to the conversion.
    if (texto.isEmpty())
        throw kv::ConvertError(QStringLiteral("'' não é um valor numérico válido (linha %1).").arg(linha));
    return routing::numeroDoArquivo(texto, linha, limite);
}

// toInt accepts whole numbers only, so text such as "3.0" or a value too big for an int is
// refused.
int inteiro(const QString &texto, int linha)
{
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok)
        throw kv::ConvertError(QStringLiteral("'%1' não é um número inteiro válido (linha %2).").arg(texto).arg(linha));
    return v;
}

// "yyyy-mm-dd": the year before the first "-", the month up to the second,
// the day after it; the three must form a date.
void confereData(const QString &texto, int linha)
{
    // With a four-digit year and two-digit month the dashes are at indexes 4 and 7, so the month
    // is 7 - 4 - 1 = 2 characters long. Fewer than two dashes leaves segundo at -1 and the text is
    // refused.
    const int primeiro = texto.indexOf(QLatin1Char('-'));
    const int segundo = primeiro < 0 ? -1 : texto.indexOf(QLatin1Char('-'), primeiro + 1);
    if (segundo < 0)
        throw kv::ConvertError(QStringLiteral("'%1' não é uma data válida (linha %2).").arg(texto).arg(linha));
    const QDate data(inteiro(texto.left(primeiro).trimmed(), linha),
                     inteiro(texto.mid(primeiro + 1, segundo - primeiro - 1).trimmed(), linha),
                     inteiro(texto.mid(segundo + 1).trimmed(), linha));
    // Three good integers are not enough: month 13 or day 31 of a 30-day month ends here.
    if (!data.isValid())
        throw kv::ConvertError(QStringLiteral("'%1' não é uma data válida (linha %2).").arg(texto).arg(linha));
}

LinhaRoadnet leLinha(const QString &texto, int linha)
{
    QStringList campos = texto.split(QLatin1Char(';'));
    for (QString &c : campos)
        c = c.trimmed();
    // Padding makes at(5) valid on short lines. The missing fields are then empty, and the number
    // and date checks refuse them; only the plate may be empty here. Fields after the sixth are
    // ignored.
    while (campos.size() < 6)
        campos << QString();
    LinhaRoadnet l;
    l.placa = campos.at(0);
    QString distancia = campos.at(1);
    // The file may use a decimal comma, so "12,5" is read as 12.5.
    distancia.replace(QLatin1Char(','), QLatin1Char('.'));
    l.distancia = numero(distancia, linha);
    // The position is read as a decimal number and cut, not rounded: 3.7 gives 3.
    l.ordem = int(std::trunc(numero(campos.at(2), linha, routing::kLimiteNumber5)));
    // The date is checked but not kept, so a bad one stops the import although nothing later uses
    // its value.
    confereData(campos.at(3), linha);
    l.pedido = numero(campos.at(4), linha, routing::kLimiteNumber10);
    // Compared only: any finite number.
    l.rota = numero(campos.at(5), linha, std::numeric_limits<double>::max());
    return l;
}

} // namespace

TF_ImportacaoRoadnetRotas::TF_ImportacaoRoadnetRotas(QWidget *parent)
    : FormImportacaoRotas(QStringLiteral("F_ImportacaoRoadnetRotas"),
                          QStringLiteral("Importação Roadnet Inconsistências"), parent)
{
    F_ImportacaoRoadnetRotas = this;
    FormCreate();
}

TF_ImportacaoRoadnetRotas::~TF_ImportacaoRoadnetRotas() = default;

double TF_ImportacaoRoadnetRotas::processaRetorno(const QString &caminho, int codigo_empresa)
{
    routing::ImportacaoRotas importacao(codigo_empresa, fretePadrao(true), idTipoDespesaPedagio,
                                        routing::RegrasImportacao::roadnet());
    return importaArquivo(importacao, caminho, [&](routing::ArquivoRetorno &arquivo, kv::ProgressPanel *progresso) {
        const QString codificacao = arquivo.codificacaoInesperada();
        if (!codificacao.isEmpty())
            throw routing::ArquivoRecusado(codificacao);
        // Needed besides rotaAnterior, which starts at 0: without it a first route with id 0 would
        // not be seen as new. It also tells after the loop whether any line had content.
        bool primeira = true;
        double rotaAnterior = 0;
        QString texto;
        while (arquivo.proxima(texto)) {
            if (progresso)
                progresso->setPosition(int(arquivo.lidos()));
            // Blank lines carry nothing.
            if (texto.trimmed().isEmpty())
                continue;
            const LinhaRoadnet l = leLinha(texto, arquivo.numeroLinha());
            // The first line opens a route whatever its id; then every change of id.
            if (primeira || l.rota != rotaAnterior) {
                // Ids 7, 7, 9, 7 open three routes, because only the previous id is remembered.
                // The route takes plate and distance from its first line; the distance on its
                // other lines is checked but not used.
                routing::DadosRota rota;
                rota.placa = l.placa;
                rota.distancia = l.distancia;
                importacao.novaRota(rota);
                primeira = false;
                rotaAnterior = l.rota;
            }
            routing::DadosPedidoRota p;
            p.pedido = l.pedido;
            // Each order carries the plate of its own line, which may differ from the one that
            // opened the route.
            p.placa = l.placa;
            p.ordem = l.ordem;
            importacao.vinculaPedido(p);
        }
        // A file without a line is no route return.
        if (primeira)
            throw routing::ArquivoRecusado(QStringLiteral("O arquivo selecionado está vazio."));
    });
}
