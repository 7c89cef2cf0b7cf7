/*
 * Turns numbers and dates into text by picture strings and reads such text back. A number's
 * picture is cut into sections, the chosen one becomes tokens, and the digits, rounded as decimal
 * text, are laid into its places. Dates are written in one scan of the picture, which calls itself
 * for the settings' own formats. Overloads without a settings argument use one shared
 * FormatSettings object, so a change to it reaches them all. The try functions answer bad text
 * with false, where their strict partners throw ConvertError.
 */
#include "platform/core/Format.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"

#include <QList>

#include <cmath>
#include <cstdio>

namespace kv {

// Hands out the live object, not a copy: a separator changed through the reference holds for later
// calls until it is set back.
FormatSettings &formatSettings()
{
    static FormatSettings fs;
    return fs;
}

// --- numbers -------------------------------------------------------------------

namespace {

// Splits a picture into its sections at ';' outside quotes.
QStringList splitSections(const QString &format)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        // Quotes stay in the section, since tokenize needs them to tell literals from places:
        // 0;"a;b" gives 0 and "a;b".
        cur += c;
    }
    // Added even when empty, so the list has an entry at 0, which formatFloat reads without a
    // check.
    out << cur;
    return out;
}

struct Token {
    enum Kind { Literal, Digit0, DigitHash, Point, Comma, Exp } kind;
    QString text; // literal text, or exponent sign and digits ("+00")
};

QList<Token> tokenize(const QString &s)
{
    QList<Token> t;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'"' || c == u'\'') {
            const int end = s.indexOf(c, i + 1);
            const int stop = end < 0 ? s.size() : end;
            t.append(Token{Token::Literal, s.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'0') {
            t.append(Token{Token::Digit0, QString()});
        } else if (c == u'#') {
            t.append(Token{Token::DigitHash, QString()});
        } else if (c == u'.') {
            t.append(Token{Token::Point, QString()});
        } else if (c == u',') {
            t.append(Token{Token::Comma, QString()});
        } else if ((c == u'E' || c == u'e') && i + 1 < s.size() && (s.at(i + 1) == u'+' || s.at(i + 1) == u'-')) {
            // An E is an exponent only with a sign after it; the zeros that follow set its least
            // number of digits. E+00 becomes one token, while the E of Eur stays a literal.
            QString e = s.at(i + 1);
            int j = i + 2;
            while (j < s.size() && s.at(j) == u'0')
                e += s.at(j++);
            t.append(Token{Token::Exp, QString(c) + e});
            i = j - 1;
        } else {
            t.append(Token{Token::Literal, QString(c)});
        }
    }
    return t;
}

// Decimal digits of |value| rounded half away from zero to `decimals` places.
void digitsOf(double value, int decimals, QString &intPart, QString &fracPart)
{
    // Digits from 15 significant places (the precision of the value), so
    // 1.005 with two places rounds as typed; half away from zero.
    char buf[64];
    // 1.005 is stored slightly below that value, but 15 digits print 1.00500000000000e+00. Two
    // places then keep 100 and see a 5 next, which rounds up to 1 and 01.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const QString sci = QString::fromLatin1(buf);
    const int ePos = sci.indexOf(u'e');
    const int exp = sci.mid(ePos + 1).toInt();
    QString mant = sci.left(ePos);
    mant.remove(u'.'); // 15 digits
    QString ip, fp;
    QString all; // digits with the point after position `pointAt`
    int pointAt;
    if (exp >= 0) {
        all = mant;
        pointAt = exp + 1;
        while (all.size() < pointAt)
            all += u'0';
    } else {
        // Zeros in front put the first digit in its place: 0.05 has exponent -2, so two zeros give
        // 00500..., split into 0 and 0500...
        all = QString(-exp - 1, u'0') + mant;
        all.prepend(u'0');
        pointAt = 1;
    }
    ip = all.left(pointAt);
    fp = all.mid(pointAt);
    while (fp.size() < decimals + 1)
        fp += u'0';
    // Round.
    QString kept = ip + fp.left(decimals);
    const bool up = fp.at(decimals) >= u'5';
    if (up) {
        // Adds one to the last kept digit and carries through nines. 9.99 to one place keeps 99,
        // which turns to 00 and gets a 1 in front. The split below counts decimals from the right,
        // so 100 becomes 10 and 0.
        int i = kept.size() - 1;
        while (i >= 0) {
            if (kept.at(i) == u'9') {
                kept[i] = u'0';
                --i;
            } else {
                kept[i] = QChar(kept.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            kept.prepend(u'1');
            ++pointAt;
        }
    }
    intPart = kept.left(kept.size() - decimals);
    fracPart = kept.right(decimals);
    // Strip leading zeros of the integer part.
    int nz = 0;
    while (nz < intPart.size() - 1 && intPart.at(nz) == u'0')
        ++nz;
    intPart = intPart.mid(nz);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
}

// Lays |value| into one section: counts the places, gets the digits, trims or pads them, then
// walks the tokens again to write. withSign is false when the section shows the sign itself, as
// (0.00) does.
QString formatSection(const QList<Token> &tokens, double value, const FormatSettings &fs, bool withSign)
{
    // Layout of the picture.
    int pointIdx = -1;
    bool grouping = false;
    int expIdx = -1;
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Point && pointIdx < 0 && expIdx < 0)
            pointIdx = i;
        if (tokens[i].kind == Token::Exp && expIdx < 0)
            expIdx = i;
    }
    const int intEnd = pointIdx >= 0 ? pointIdx : (expIdx >= 0 ? expIdx : int(tokens.size()));
    // From the first 0 on, each integer place must be filled, a # too: #,##0 needs one digit, 0##
    // needs three.
    int intPlaces = 0, minInt = 0;
    bool seenZero = false;
    for (int i = 0; i < intEnd; ++i) {
        const auto k = tokens[i].kind;
        if (k == Token::Comma)
            grouping = true;
        if (k == Token::Digit0)
            seenZero = true;
        if (k == Token::Digit0 || k == Token::DigitHash) {
            ++intPlaces;
            if (seenZero)
                ++minInt;
        }
    }
    int maxDec = 0, minDec = 0;
    if (pointIdx >= 0) {
        const int decEnd = expIdx >= 0 ? expIdx : int(tokens.size());
        for (int i = pointIdx + 1; i < decEnd; ++i) {
            const auto k = tokens[i].kind;
            // minDec is the position of the last 0, so a # before it must be filled as well: 1.5
            // under 0.#0 gives 1,50.
            if (k == Token::Digit0 || k == Token::DigitHash) {
                ++maxDec;
                if (k == Token::Digit0)
                    minDec = maxDec;
            }
        }
    }
    const bool anyPlace = intPlaces > 0 || maxDec > 0;
    if (!anyPlace) {
        // A picture without digit places: its literals only.
        QString out;
        for (const Token &t : tokens)
            if (t.kind == Token::Literal)
                out += t.text;
        return out;
    }

    int exponent = 0;
    double v = std::fabs(value);
    // Scales v so that its integer part fills the integer places: 12345 under 0.00E+00 gets
    // exponent 4 and v 1.2345. Zero has no logarithm and keeps exponent 0.
    if (expIdx >= 0 && v != 0) {
        const int digitsBefore = qMax(intPlaces, 1);
        exponent = int(std::floor(std::log10(v))) - (digitsBefore - 1);
        v = v / std::pow(10.0, exponent);
    }
    QString ip, fp;
    digitsOf(v, maxDec, ip, fp);
    // 9999 under 0.0E+0 starts with exponent 3 and 9.999, which rounds to 10.0. Taken again with
    // exponent 4 it gives 1,0E+4.
    if (expIdx >= 0 && ip.size() > qMax(intPlaces, 1)) {
        // Rounding carried into a new digit.
        ++exponent;
        digitsOf(std::fabs(value) / std::pow(10.0, exponent), maxDec, ip, fp);
    }
    while (fp.size() > minDec && fp.endsWith(u'0'))
        fp.chop(1);
    // Without a mandatory integer place a lone zero is dropped: 0.5 under #.00 gives ,50.
    if (ip == QLatin1String("0") && minInt == 0)
        ip.clear();
    while (ip.size() < minInt)
        ip.prepend(u'0');

    // No minus when the digits left are all 0: -0.001 under 0.00 gives 0,00.
    const bool negative = withSign && value < 0 && (!ip.isEmpty() || !fp.isEmpty())
                          && (ip.count(u'0') != ip.size() || fp.count(u'0') != fp.size());

    QString out;
    // Integer part.
    int placeNo = 0;
    // Digits and places are matched from the right. 1234567 under #,##0 has 7 digits for 4 places,
    // so extra is 3 and the first place writes 1, 2 and 3 before its own 4. For 5, extra is -3 and
    // the first three places write nothing.
    const int extra = ip.size() - intPlaces; // digits beyond the places go to the first one
    // The separator follows a digit that has a multiple of three digits to its right, so grouping
    // depends on the number, not on where the comma stands in the picture.
    auto emitDigit = [&](int idx) {
        out += ip.at(idx);
        const int right = ip.size() - 1 - idx;
        if (grouping && right > 0 && right % 3 == 0)
            out += fs.thousandSeparator;
    };
    for (int i = 0; i < intEnd; ++i) {
        const Token &t = tokens[i];
        if (t.kind == Token::Literal) {
            out += t.text;
        } else if (t.kind == Token::Digit0 || t.kind == Token::DigitHash) {
            if (placeNo == 0)
                for (int d = 0; d < extra; ++d)
                    emitDigit(d);
            const int idx = extra + placeNo;
            if (idx >= 0 && idx < ip.size())
                emitDigit(idx);
            ++placeNo;
        }
    }
    // A picture such as .00 has no place before the point, yet the integer digits must show: 12.5
    // gives 12,50.
    if (intPlaces == 0)
        for (int d = 0; d < ip.size(); ++d)
            emitDigit(d);
    // Decimal part.
    if (pointIdx >= 0) {
        if (!fp.isEmpty())
            out += fs.decimalSeparator;
        int decNo = 0;
        const int decEnd = expIdx >= 0 ? expIdx : int(tokens.size());
        for (int i = pointIdx + 1; i < decEnd; ++i) {
            const Token &t = tokens[i];
            if (t.kind == Token::Literal) {
                out += t.text;
            } else if (t.kind == Token::Digit0 || t.kind == Token::DigitHash) {
                if (decNo < fp.size())
                    out += fp.at(decNo);
                ++decNo;
            }
        }
    }
    // Exponent and what follows.
    if (expIdx >= 0) {
        // The text is letter, sign and zeros. The letter keeps its case, a negative exponent gets
        // its minus under E+ and E- alike, and a plus shows only under E+. The size less 2 is the
        // least number of digits.
        const QString e = tokens[expIdx].text; // E+00
        out += e.at(0);
        if (exponent < 0)
            out += u'-';
        else if (e.at(1) == u'+')
            out += u'+';
        QString n = QString::number(std::abs(exponent));
        while (n.size() < e.size() - 2)
            n.prepend(u'0');
        out += n;
        for (int i = expIdx + 1; i < tokens.size(); ++i)
            if (tokens[i].kind == Token::Literal)
                out += tokens[i].text;
    }
    // The minus goes before leading literals too: -5 under R$0 gives -R$5.
    if (negative)
        out.prepend(u'-');
    return out;
}

} // namespace

QString formatFloat(const QString &format, double value, const FormatSettings &fs)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (format.isEmpty())
        return floatToStr(value, fs);
    const QStringList sections = splitSections(format);
    const QList<Token> first = tokenize(sections.at(0));
    // Zero section: when the value shows as zero under the first section.
    if (sections.size() >= 3 && !sections.at(2).isEmpty()) {
        // Tests the rounded text, not the value: under 0.00;(0.00);- both 0.001 and -0.001 probe
        // as 0,00 and come out as the third section's dash.
        const QString probe = formatSection(first, std::fabs(value), fs, false);
        bool hasNonZero = false;
        for (QChar c : probe)
            if (c.isDigit() && c != u'0')
                hasNonZero = true;
        if (!hasNonZero)
            return formatSection(tokenize(sections.at(2)), 0, fs, false);
    }
    // The second section shows the sign by itself, so it gets the positive value: -5 under 0;(0)
    // gives (5). When it is empty, the first section is used with a minus.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return formatSection(tokenize(sections.at(1)), -value, fs, false);
    return formatSection(first, value, fs, true);
}

QString formatFloat(const QString &format, double value)
{
    return formatFloat(format, value, formatSettings());
}

QString floatToStr(double value, const FormatSettings &fs)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // 15 digits hide binary noise, so 0.1 + 0.2 gives 0,3. The g format turns to an exponent from
    // 1e15 up and below 0.0001.
    QString s = QString::number(value, 'g', 15);
    s.replace(u'.', fs.decimalSeparator);
    s.replace(QLatin1String("e+"), QLatin1String("E+"));
    s.replace(QLatin1String("e-"), QLatin1String("E-"));
    return s;
}

QString floatToStr(double value)
{
    return floatToStr(value, formatSettings());
}

QString wholeNumberText(double value)
{
    // The f format writes no exponent, which a key must not have: 1e15 gives 1000000000000000,
    // where floatToStr gives 1E+15.
    return QString::number(value, 'f', 0);
}

bool tryStrToFloat(const QString &text, double &out, const FormatSettings &fs)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QString norm;
    int i = 0;
    if (t.at(0) == u'+' || t.at(0) == u'-')
        norm += t.at(i++);
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            norm += c;
            digits = true;
        } else if (c == fs.decimalSeparator && !point) {
            norm += u'.';
            point = true;
        } else if ((c == u'e' || c == u'E') && digits) {
            // The exponent must take the rest of the text and have a digit of its own: 1,5e3 gives
            // 1500, while 1,5e and 1e3x are refused.
            norm += u'e';
            ++i;
            if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
                norm += t.at(i++);
            bool expDigits = false;
            for (; i < t.size(); ++i) {
                if (!t.at(i).isDigit() || t.at(i).unicode() >= 128)
                    return false;
                norm += t.at(i);
                expDigits = true;
            }
            if (!expDigits)
                return false;
            break;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    bool ok = false;
    // Text of the right form still fails here when the number is too large, as 1e999 is.
    const double d = norm.toDouble(&ok);
    if (!ok)
        return false;
    out = d;
    return true;
}

double strToFloat(const QString &text, const FormatSettings &fs)
{
    double d = 0;
    if (!tryStrToFloat(text, d, fs))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return d;
}

double strToFloat(const QString &text)
{
    return strToFloat(text, formatSettings());
}

// --- dates ---------------------------------------------------------------------

namespace {

// Indexed by month() - 1. These tables are read with fromUtf8, so the accented names need this
// source to stay UTF-8.
const char *const kShortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const char *const kLongMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                   "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char *const kShortDays[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char *const kLongDays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                 "quinta-feira", "sexta-feira",   "sábado"};

QString pad(int v, int width)
{
    return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}

// Takes a run of equal letters as one field. depth is 0 for the caller's picture and 1 for a
// format from the settings. At depth 1 neither c nor ddddd expands again, so a settings format
// that holds them cannot recurse without end.
void formatInto(QString &out, const QString &f, const QDateTime &dt, const FormatSettings &fs, int depth)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Set by an hour field and cleared by a date, minute or second field. Separators and quoted
    // text leave it alone, so the mm of hh:mm still means minutes.
    bool lastWasHour = false;
    auto count = [&](int i, QChar c) {
        int n = 0;
        while (i + n < f.size() && f.at(i + n).toLower() == c)
            ++n;
        return n;
    };
    // Searched for before the scan, because the marker usually stands after the hour it changes.
    bool hasAmPm = f.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
                   || f.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
    for (int i = 0; i < f.size();) {
        const QChar c = f.at(i);
        const QChar lc = c.toLower();
        if (c == u'"' || c == u'\'') {
            const int end = f.indexOf(c, i + 1);
            const int stop = end < 0 ? f.size() : end;
            out += f.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (lc == u'd') {
            const int n = count(i, u'd');
            // Qt counts Monday as 1 and Sunday as 7; the remainder moves Sunday to 0, where the
            // name tables start.
            const int dow = d.dayOfWeek() % 7; // 0 = Sunday
            if (n == 1)
                out += QString::number(d.day());
            else if (n == 2)
                out += pad(d.day(), 2);
            else if (n == 3)
                out += QString::fromUtf8(kShortDays[dow]);
            else if (n == 4)
                out += QString::fromUtf8(kLongDays[dow]);
            else if (depth == 0)
                formatInto(out, fs.shortDateFormat, dt, fs, depth + 1);
            i += n;
            lastWasHour = false;
            continue;
        }
        if (lc == u'm') {
            const int n = count(i, u'm');
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
            } else if (n == 1) {
                out += QString::number(d.month());
            } else if (n == 2) {
                out += pad(d.month(), 2);
            } else if (n == 3) {
                out += QString::fromUtf8(kShortMonths[d.month() - 1]);
            } else {
                out += QString::fromUtf8(kLongMonths[d.month() - 1]);
            }
            i += n;
            lastWasHour = false;
            continue;
        }
        if (lc == u'y') {
            const int n = count(i, u'y');
            out += n <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
            i += n;
            lastWasHour = false;
            continue;
        }
        if (lc == u'h') {
            const int n = count(i, u'h');
            int h = t.hour();
            if (hasAmPm) {
                // Midnight and noon both become 0 here and are shown as 12.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 1 ? QString::number(h) : pad(h, 2);
            i += n;
            lastWasHour = true;
            continue;
        }
        if (lc == u'n') {
            const int n = count(i, u'n');
            out += n == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
            i += n;
            lastWasHour = false;
            continue;
        }
        if (lc == u's') {
            const int n = count(i, u's');
            out += n == 1 ? QString::number(t.second()) : pad(t.second(), 2);
            i += n;
            lastWasHour = false;
            continue;
        }
        if (lc == u'z') {
            const int n = count(i, u'z');
            out += n >= 3 ? pad(t.msec(), 3) : QString::number(t.msec());
            i += n;
            continue;
        }
        // Skipped as a whole, so that its m is not read as a month. The case of the first letter
        // decides between am and AM.
        if (f.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            const bool pm = t.hour() >= 12;
            QString s = pm ? QStringLiteral("pm") : QStringLiteral("am");
            if (c.isUpper())
                s = s.toUpper();
            out += s;
            i += 5;
            continue;
        }
        if (lc == u'c' && depth == 0) {
            formatInto(out, fs.shortDateFormat, dt, fs, depth + 1);
            // Midnight counts as a date without a time, so c then gives the date alone.
            if (t.msecsSinceStartOfDay() != 0) {
                out += u' ';
                formatInto(out, fs.longTimeFormat, dt, fs, depth + 1);
            }
            ++i;
            continue;
        }
        if (c == u'/') {
            out += fs.dateSeparator;
            ++i;
            continue;
        }
        if (c == u':') {
            out += fs.timeSeparator;
            ++i;
            continue;
        }
        out += c;
        ++i;
    }
}

} // namespace

QString formatDateTime(const QString &format, const QDateTime &dt, const FormatSettings &fs)
{
    // An invalid date has month 0, which would index the month names at -1.
    if (!dt.isValid())
        return QString();
    QString out;
    formatInto(out, format.isEmpty() ? QStringLiteral("c") : format, dt, fs, 0);
    return out;
}

QString formatDateTime(const QString &format, const QDateTime &dt)
{
    return formatDateTime(format, dt, formatSettings());
}

QString formatDateTime(const QString &format, double days)
{
    return formatDateTime(format, fromDateValue(days), formatSettings());
}

QString dateToStr(const QDate &d, const FormatSettings &fs)
{
    return formatDateTime(fs.shortDateFormat, QDateTime(d, QTime(0, 0)), fs);
}

QString dateToStr(const QDate &d)
{
    return dateToStr(d, formatSettings());
}

QString dateTimeToStr(const QDateTime &dt, const FormatSettings &fs)
{
    return formatDateTime(QStringLiteral("c"), dt, fs);
}

QString dateTimeToStr(const QDateTime &dt)
{
    return dateTimeToStr(dt, formatSettings());
}

bool tryStrToDateTime(const QString &text, QDateTime &out, const FormatSettings &fs)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Order of day, month and year from the short date format.
    QString order;
    // Takes each letter where it first appears: dd/mm/yyyy gives dmy, yyyy-mm-dd gives ymd. A
    // format that lacks one of the three falls back to dmy.
    for (QChar c : fs.shortDateFormat) {
        const QChar lc = c.toLower();
        if ((lc == u'd' || lc == u'm' || lc == u'y') && !order.contains(lc))
            order += lc;
    }
    if (order.size() != 3)
        order = QStringLiteral("dmy");
    const int space = t.indexOf(u' ');
    const QString datePart = space < 0 ? t : t.left(space);
    const QString timePart = space < 0 ? QString() : t.mid(space + 1).trimmed();
    const QStringList parts = datePart.split(fs.dateSeparator);
    if (parts.size() != 3)
        return false;
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = parts[i].toInt(&ok);
        if (!ok)
            return false;
        const QChar which = order.at(i);
        if (which == u'd')
            day = v;
        else if (which == u'm')
            month = v;
        else {
            year = v;
            // The length of the text decides, not the value: 49 becomes 2049, 50 becomes 1950 and
            // 0050 stays year 50.
            if (parts[i].size() <= 2)
                year = v < 50 ? 2000 + v : 1900 + v;
        }
    }
    const QDate d(year, month, day);
    if (!d.isValid())
        return false;
    QTime tm(0, 0);
    if (!timePart.isEmpty()) {
        const QStringList tp = timePart.split(fs.timeSeparator);
        if (tp.size() < 2 || tp.size() > 3)
            return false;
        // ok3 starts true because seconds may be missing: 8:30 is read with 0 seconds.
        bool ok1 = false, ok2 = false, ok3 = true;
        const int h = tp[0].toInt(&ok1);
        const int m = tp[1].toInt(&ok2);
        const int s = tp.size() == 3 ? tp[2].toInt(&ok3) : 0;
        if (!ok1 || !ok2 || !ok3)
            return false;
        tm = QTime(h, m, s);
        if (!tm.isValid())
            return false;
    }
    out = QDateTime(d, tm);
    return true;
}

QDateTime strToDateTime(const QString &text, const FormatSettings &fs)
{
    QDateTime dt;
    if (!tryStrToDateTime(text, dt, fs))
        throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return dt;
}

QDateTime strToDateTime(const QString &text)
{
    return strToDateTime(text, formatSettings());
}

} // namespace kv
