#include "sales/shell/Conversoes.h"

#include "platform/ui/PluginLife.h"

#include <QSysInfo>

#include <cmath>

namespace RotinasXE {

QString SubstituiTexto(const QString &texto, const QString &procura, const QString &troca)
{
    if (procura.isEmpty())
        return texto;
    QString result = texto;
    result.replace(procura, troca, Qt::CaseSensitive);
    return result;
}

double TextoParaFloat(const QString &texto, double padrao, QChar separadorDecimal)
{
    const QChar milhar = separadorDecimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString s = texto.trimmed();
    s.remove(milhar);
    if (separadorDecimal != QLatin1Char('.')) {
        // Only one decimal separator may stand in the number.
        if (s.contains(QLatin1Char('.')))
            return padrao;
        s.replace(separadorDecimal, QLatin1Char('.'));
    }
    if (s.isEmpty())
        return padrao;
    for (QChar c : s) {
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+')
              || c == QLatin1Char('e') || c == QLatin1Char('E')))
            return padrao;
    }
    bool ok = false;
    const double value = s.toDouble(&ok);
    return ok && std::isfinite(value) ? value : padrao;
}

namespace {

int twoDigits(const QString &texto, qsizetype from)
{
    if (texto.size() < from + 2)
        return -1;
    const QChar a = texto.at(from), b = texto.at(from + 1);
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

} // namespace

double HoraParaFracaoDia(const QString &texto, bool *ok)
{
    const int hh = twoDigits(texto, 0);
    const int mm = twoDigits(texto, 3);
    if (ok)
        *ok = hh >= 0 && hh <= 23 && mm >= 0 && mm <= 59;
    if (hh < 0 || mm < 0)
        return 0.0;
    return hh / 24.0 + mm / 24.0 / 60.0;
}

QString NomeEstacaoCliente(const QString &clientName, const QString &computerName)
{
    const QString trimmed = clientName.trimmed();
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                             || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4
                             || clientName.contains(QLatin1Char('?')) || clientName.contains(QChar(0x00FF));
    // The computer's name is read into a buffer of 15 characters and its end.
    return useComputer ? computerName.left(15).toUpper() : clientName.toUpper();
}

QString NomeEstacaoCliente()
{
    return NomeEstacaoCliente(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

bool RelogioConfere(const QDateTime &servidor, const QDateTime &local)
{
    return !kv::clocksDiverge(servidor, local);
}

} // namespace RotinasXE
