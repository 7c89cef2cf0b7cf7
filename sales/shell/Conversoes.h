#pragma once
// Routines of RotinasXE that need no database: text replacement, numbers and
// hours typed as text, the clock check, and the client workstation name.
#include <QChar>
#include <QDateTime>
#include <QString>

namespace RotinasXE {

// Every occurrence of `procura` replaced, left to right, case-sensitive,
// without re-scanning the inserted text. An empty `procura` leaves the text.
QString SubstituiTexto(const QString &texto, const QString &procura, const QString &troca);

// A number typed with thousands separators: the separator that is not the
// decimal one is removed, then the text is converted with `separadorDecimal`.
// A text that does not convert gives `padrao`.
double TextoParaFloat(const QString &texto, double padrao, QChar separadorDecimal = QLatin1Char(','));

// "HH:MM" as a fraction of a day: HH / 24 + MM / 1440, from characters 1-2 and
// 4-5 (anything after the minutes is ignored); 0 when either part is not a
// number. Hours above 23 are converted all the same; *ok is false for them, for
// minutes above 59 and for a text that is not a number, so callers that must
// refuse such an hour can tell it from midnight.
double HoraParaFracaoDia(const QString &texto, bool *ok = nullptr);

// The client machine of a remote-desktop session (`clientName`, the value of
// the environment variable "ClientName"), or this computer's name when that
// value is empty, "Console", "MS Sans Serif", shorter than 4 characters or
// holds "?" or "ÿ"; in upper case.
QString NomeEstacaoCliente(const QString &clientName, const QString &computerName);
// The same for this process: the environment and the host name.
QString NomeEstacaoCliente();

// The server's clock is close enough to the workstation's: at most three
// hours apart, exactly three hours included.
bool RelogioConfere(const QDateTime &servidor, const QDateTime &local);

} // namespace RotinasXE
