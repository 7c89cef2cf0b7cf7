/*
 * Fits text into fixed-width fields, refusing a number or code that would lose more than decimals.
 * RegistroRemessa reads a field of its row as text and passes it to campoNumerico, which checks
 * the length before FormataCampo pads or cuts. The record refers to the dataset without copying
 * it, so values follow its current row while the owner label stays as built.
 */
#include "routing/route_planning/FormataCampo.h"

#include "platform/core/Error.h"
#include "platform/db/Dataset.h"

namespace {

// Blanks and control characters, as the trim of the system sees them.
bool brancoOuControle(QChar c)
{
    return c.unicode() <= 0x20;
}

QString apara(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && brancoOuControle(texto.at(inicio)))
        ++inicio;
    while (fim > inicio && brancoOuControle(texto.at(fim - 1)))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace

QString FormataCampo(const QString &texto, const QString &tipo, int tamanho, bool corta)
{
    QString valor = apara(texto);
    // Blank text is padded too: "N" in 3 gives "000". Other kinds stay unpadded.
    if (valor.size() < tamanho) {
        if (tipo == QLatin1String("A"))
            valor += QString(tamanho - valor.size(), QLatin1Char(' '));
        else if (tipo == QLatin1String("N"))
            valor.prepend(QString(tamanho - valor.size(), QLatin1Char('0')));
    }
    // A negative width would make truncate empty the text, so it skips the cut.
    if (corta && tamanho >= 0 && valor.size() > tamanho)
        valor.truncate(tamanho);
    return valor;
}

namespace routing {

QString campoNumerico(const QString &texto, const QString &tipo, int tamanho, const QString &dono, const QString &campo)
{
    const QString valor = apara(texto);
    // What must fit whole: the integer part of a number, all of a code.
    qsizetype inteira = valor.size();
    // Only "." ends the integer part: "-123.45" fits 4 as "-123", while "1234,50" counts 7
    // characters and is refused in 5.
    if (tipo == QLatin1String("N")) {
        const qsizetype ponto = valor.indexOf(QLatin1Char('.'));
        if (ponto >= 0)
            inteira = ponto;
    }
    if (inteira > tamanho)
        throw kv::Error(QStringLiteral("%1: o valor \"%2\" do campo %3 não cabe em %4 posições.")
                            .arg(dono, valor, campo)
                            .arg(tamanho));
    return FormataCampo(valor, tipo, tamanho, true);
}

// valor() reads linha_, so linha_ must stay declared before dono_.
RegistroRemessa::RegistroRemessa(const kv::Dataset &linha, const QString &prefixo, const char *campoChave)
    : linha_(linha), dono_(prefixo + valor(campoChave).trimmed())
{}

QString RegistroRemessa::valor(const char *campo) const
{
    return linha_.fieldByName(QLatin1String(campo))->asString();
}

QString RegistroRemessa::numero(const char *campo, const char *tipo, int tamanho) const
{
    return campoNumerico(valor(campo), QLatin1String(tipo), tamanho, dono_, QLatin1String(campo));
}

} // namespace routing
