#pragma once
// Number and date formatting as the forms use it. Separators come from a
// FormatSettings value passed in (or the platform's current one), never from
// the process locale.
#include <QDateTime>
#include <QString>

namespace kv {

struct FormatSettings {
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");

    static FormatSettings brazil() { return {}; }
};

// The platform's current settings (Brazilian by default). Some routines switch
// the decimal separator for the length of an import and back.
FormatSettings &formatSettings();

// Format a number with a picture such as "##,##0.00", ",0.000", "Total:,0",
// "R$###,###,##0.00": 0 and # digit places, . the decimal point, a , anywhere
// before it turns on thousands grouping, E+/E- exponent, "..." and '...'
// literals, up to three sections (positive;negative;zero). Other characters are
// copied. Rounds half away from zero.
QString formatFloat(const QString &format, double value, const FormatSettings &fs);
QString formatFloat(const QString &format, double value);

// Plain number to text: up to 15 significant digits, no grouping.
QString floatToStr(double value, const FormatSettings &fs);
QString floatToStr(double value);
// A number rounded to a whole one, without separators, as a key is written
// into SQL text ("1234").
QString wholeNumberText(double value);

// Text to number with the settings' decimal separator (no grouping allowed).
// tryStrToFloat answers false for text that is not a number.
bool tryStrToFloat(const QString &text, double &out, const FormatSettings &fs);
double strToFloat(const QString &text, const FormatSettings &fs); // ConvertError
double strToFloat(const QString &text);

// Date formatting with the pictures of the system: d dd ddd dddd m mm mmm mmmm
// yy yyyy h hh n nn s ss z zzz am/pm, / and : (the settings' separators),
// "..." and '...' literals; m right after h or hh means minutes; c = short
// date and long time.
QString formatDateTime(const QString &format, const QDateTime &dt, const FormatSettings &fs);
QString formatDateTime(const QString &format, const QDateTime &dt);
QString formatDateTime(const QString &format, double days);

// dd/mm/yyyy and friends from the short date format.
QString dateToStr(const QDate &d, const FormatSettings &fs);
QString dateToStr(const QDate &d);
// Date and time; the time part is left out when it is midnight.
QString dateTimeToStr(const QDateTime &dt, const FormatSettings &fs);
QString dateTimeToStr(const QDateTime &dt);

// Reads day, month and year in the order of the short date format, then an
// optional time "hh:nn[:ss]". Two-digit years go to 1950..2049.
bool tryStrToDateTime(const QString &text, QDateTime &out, const FormatSettings &fs);
QDateTime strToDateTime(const QString &text, const FormatSettings &fs); // ConvertError
QDateTime strToDateTime(const QString &text);

} // namespace kv
