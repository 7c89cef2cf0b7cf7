#pragma once
// Oracle DATE values and the TO_CHAR / TO_DATE formats of the stand-in.
// A DATE is stored as REAL days since 1899-12-30 (the fraction is the time of
// day, local wall-clock time); the day is floor(value), so arithmetic and
// TRUNC behave as in Oracle also before 1899-12-30.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>

namespace standin::erpdb {

double toDays(const QDateTime &dt);
double toDays(const QDate &d);
// The date of a number of days; throws ORA-01841 outside Oracle's calendar (4712 BC to 9999).
QDateTime fromDays(double days);
void checkDateRange(double days);

struct Nls {
    QString dateFormat = QStringLiteral("DD/MM/YYYY");
    QChar decimal = QLatin1Char('.');
    QChar group = QLatin1Char(',');
};

// TO_CHAR(date, fmt). Throws DbError on a format element it does not know.
QString formatDate(double days, const QString &fmt);
// TO_DATE(text, fmt). Throws DbError when the text does not match.
double parseDate(const QString &text, const QString &fmt);
// TO_CHAR(number, fmt) with Oracle's sign position; throws DbError on an unknown element.
QString formatNumber(double value, const QString &fmt, const Nls &nls);
// TO_CHAR(number) without a format: the shortest text, ".5" for 0.5,
// ".00001" and "1000000000000000" without exponent up to 40 characters.
QString numberText(double value, const Nls &nls);

// A NUMBER is decimal: a double stands for the shortest decimal that reads
// back as it (0.1 is 0.1). Its digits ("15"), sign and point: 1.5 = 0.15 x 10^1.
struct DecimalText {
    std::string digits; // empty for zero
    int point = 0;
    bool negative = false;
};
DecimalText decimalText(double value);
// ROUND (half away from zero) or TRUNC to `places` decimal places, on the decimal digits.
double roundDecimal(double value, int places, bool truncate);
// The value without the binary noise that adding or multiplying decimals leaves in a double: 0.1 + 0.2 is 0.3,
// while 7 / 24 keeps all its digits.
double withoutBinaryNoise(double value);
// The value rounded to `digits` significant decimal digits (arithmetic results).
double roundSignificant(double value, int digits = 15);
// TO_NUMBER(text): the session's decimal character; throws ORA-01722.
double parseNumber(const QString &text, const Nls &nls);
// True when the format holds date elements (YYYY, MM, DD, HH24, MI, SS ...).
bool isDateFormat(const QString &fmt);

} // namespace standin::erpdb
