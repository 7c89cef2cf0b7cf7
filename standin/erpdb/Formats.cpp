/*
 * Converts dates and numbers between the doubles they are held in and Oracle-style text. A date is
 * a count of days: parseDate reads text into parts, checks them and ends in toDays, while
 * formatDate goes back through fromDays, which checks the range first. A number is laid out from
 * its DecimalText: decimalText takes the shortest digits without binary noise, roundDecimal works
 * on those digits, and numberText and formatNumber place the point, zeros and sign. Nothing is
 * kept between calls apart from constants set up once, and text that cannot be read ends in a
 * DbError.
 */
#include "standin/erpdb/Formats.h"

#include "platform/core/DateTime.h"
#include "standin/erpdb/DbError.h"

#include <QRegularExpression>

#include <charconv>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace standin::erpdb {

namespace {
// Day 0 of the scale: 1900-01-01 is 2 and 1899-12-29 is -1. Values already stored count from this
// day, so moving it would shift them.
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

// The defaults are midnight on 1 January of year 1. parseDate relies on them for parts that its
// format or text leaves out.
struct DateParts {
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
};

// Goes through fromDays, so a value outside the calendar throws before anything is printed.
// Milliseconds are cut off, not rounded into the seconds.
DateParts partsOf(double days)
{
    const QDateTime dt = fromDays(days);
    return {dt.date().year(), dt.date().month(),  dt.date().day(),
            dt.time().hour(), dt.time().minute(), dt.time().second()};
}

const char *const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Date format elements, longest first.
const char *const kElements[] = {"YYYY", "RRRR", "HH24", "HH12", "MONTH", "MON", "DDD", "YY",
                                 "RR",   "MM",   "DD",   "HH",   "MI",    "SS",  "D"};

QString badFormat(const QString &fmt)
{
    return ora(1821, QStringLiteral("date format not recognized: %1").arg(fmt));
}
} // namespace

double toDays(const QDate &d)
{
    return double(kEpoch.daysTo(d));
}

// Counts the day and the clock time separately instead of subtracting two instants, so a day of 23
// or 25 hours still gives 0.25 for 06:00.
double toDays(const QDateTime &value)
{
    return double(kEpoch.daysTo(kv::wallClockDate(value)))
           + kv::wallClockTime(value).msecsSinceStartOfDay() / kMsPerDay;
}

// The end is exclusive at 10000-01-01, which lets in the whole of 31 December 9999. The condition
// is written as a negation so that NaN, for which both comparisons are false, is rejected too.
void checkDateRange(double days)
{
    // January 1, 4712 BC to December 31, 9999, as Oracle's DATE.
    static const double first = toDays(QDate(-4712, 1, 1));
    static const double end = toDays(QDate(10000, 1, 1));
    if (!(days >= first && days < end))
        throw DbError(ora(1841, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0")));
}

QDateTime fromDays(double days)
{
    checkDateRange(days);
    // floor, not truncation, keeps the time of day positive before day 0: -0.25 is day -1 plus
    // 0.75, so 18:00 on 1899-12-29.
    double day = std::floor(days);
    qint64 ms = std::llround((days - day) * kMsPerDay);
    // A fraction just below 1 can round up to a full 86400000 ms, which is no valid time of day.
    // It becomes midnight of the next day.
    if (ms >= qint64(kMsPerDay)) {
        day += 1;
        ms = 0;
    }
    // Valid on a day whose first hour the change to daylight-saving time skips too.
    return kv::wallClock(kEpoch.addDays(qint64(day)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

bool isDateFormat(const QString &fmt)
{
    const QString f = fmt.toUpper();
    // A single D is left out because a number format uses it as its decimal character: '999D99'
    // must not count as a date format.
    for (const char *e : {"YY", "RR", "MM", "DD", "HH", "MI", "SS", "MON"})
        if (f.contains(QLatin1String(e)))
            return true;
    return false;
}

QString formatDate(double days, const QString &fmt)
{
    const DateParts p = partsOf(days);
    const QString f = fmt;
    QString out;
    // FM is a switch, not a prefix: it acts on the elements after it until the next FM turns it
    // off again.
    bool fm = false;
    int i = 0;
    while (i < f.size()) {
        const QChar c = f.at(i);
        if (c == QLatin1Char('"')) {
            // Text in double quotes is copied without the quotes, so letters in it are not taken
            // for elements. A quote without its partner makes the format invalid.
            const int end = f.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                throw DbError(badFormat(fmt));
            out += f.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (!c.isLetter()) {
            out += c;
            ++i;
            continue;
        }
        if (f.mid(i, 2).compare(QLatin1String("FM"), Qt::CaseInsensitive) == 0) {
            fm = !fm;
            i += 2;
            continue;
        }
        QString el;
        // The first match wins, so an element must stand in the table before any shorter one it
        // begins with: MONTH before MON, and DDD before DD before D. Otherwise 'DDD' would be read
        // as DD followed by D.
        for (const char *e : kElements)
            if (f.mid(i, int(qstrlen(e))).compare(QLatin1String(e), Qt::CaseInsensitive) == 0) {
                el = QLatin1String(e);
                break;
            }
        if (el.isEmpty())
            throw DbError(badFormat(fmt));
        // Pads with zeros to the width unless FM is on: 7 with width 2 gives "07", or "7" under
        // FM.
        auto num = [&](int v, int width) {
            return fm ? QString::number(v) : QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
        };
        // Years keep their zeros even under FM. Worked values: 1 March 2024 is DDD 061 (31 + 29 +
        // 1), hour 0 is HH12 12 and hour 13 is 01, and D counts from Sunday, so Qt's 7 becomes 1
        // and Monday becomes 2. MONTH is filled with blanks to nine characters, the length of
        // SEPTEMBER, unless FM is on.
        if (el == QLatin1String("YYYY") || el == QLatin1String("RRRR"))
            out += QStringLiteral("%1").arg(p.y, 4, 10, QLatin1Char('0'));
        else if (el == QLatin1String("DDD"))
            out += num(QDate(p.y, 1, 1).daysTo(QDate(p.y, p.mo, p.d)) + 1, 3);
        else if (el == QLatin1String("YY") || el == QLatin1String("RR"))
            out += QStringLiteral("%1").arg(p.y % 100, 2, 10, QLatin1Char('0'));
        else if (el == QLatin1String("MM"))
            out += num(p.mo, 2);
        else if (el == QLatin1String("DD"))
            out += num(p.d, 2);
        else if (el == QLatin1String("HH24"))
            out += num(p.h, 2);
        else if (el == QLatin1String("HH") || el == QLatin1String("HH12"))
            out += num(p.h % 12 == 0 ? 12 : p.h % 12, 2);
        else if (el == QLatin1String("MI"))
            out += num(p.mi, 2);
        else if (el == QLatin1String("SS"))
            out += num(p.s, 2);
        else if (el == QLatin1String("MON"))
            out += QString::fromLatin1(kMonths[p.mo - 1]).left(3);
        else if (el == QLatin1String("MONTH"))
            out +=
                fm ? QString::fromLatin1(kMonths[p.mo - 1]) : QString::fromLatin1(kMonths[p.mo - 1]).leftJustified(9);
        else if (el == QLatin1String("D"))
            out += QString::number(QDate(p.y, p.mo, p.d).dayOfWeek() % 7 + 1);
        i += el.size();
    }
    return out;
}

// Walks the format with i and the text with ti. Parts are only collected in the loop and checked
// after it, because the length of a month depends on a year that may come later in the format.
double parseDate(const QString &text, const QString &fmt)
{
    DateParts p;
    int dayOfYear = 0;
    bool pm = false, hasAmPm = false;
    const QString t = text.trimmed();
    int ti = 0;
    int i = 0;
    auto fail = [&]() {
        return DbError(ora(1858, QStringLiteral("a non-numeric character was found where a numeric was expected")));
    };
    // Reads at most maxDigits digits and stops early at anything else, so '5/1/2024' fits
    // 'DD/MM/YYYY' and '01022024' is still cut into 01, 02 and 2024. Finding no digit at all is an
    // error.
    auto readNum = [&](int maxDigits) {
        while (ti < t.size() && t.at(ti) == QLatin1Char(' '))
            ++ti;
        int v = 0, n = 0;
        while (ti < t.size() && n < maxDigits && t.at(ti).isDigit()) {
            v = v * 10 + t.at(ti).digitValue();
            ++ti;
            ++n;
        }
        if (n == 0)
            throw fail();
        return v;
    };
    while (i < fmt.size()) {
        const QChar c = fmt.at(i);
        if (!c.isLetter()) {
            // Separators match any separator in the text.
            if (ti < t.size() && !t.at(ti).isLetterOrNumber())
                ++ti;
            ++i;
            continue;
        }
        // FM changes nothing in reading, since numbers with fewer digits are accepted anyway.
        if (fmt.mid(i, 2).compare(QLatin1String("FM"), Qt::CaseInsensitive) == 0) {
            i += 2;
            continue;
        }
        QString el;
        for (const char *e : kElements)
            if (fmt.mid(i, int(qstrlen(e))).compare(QLatin1String(e), Qt::CaseInsensitive) == 0) {
                el = QLatin1String(e);
                break;
            }
        if (el.isEmpty())
            throw DbError(badFormat(fmt));
        // A text that ends before its format leaves the rest of the format at its defaults ('01/02/2024' read
        // with 'DD/MM/YYYY HH24:MI:SS' is midnight).
        while (ti < t.size() && t.at(ti) == QLatin1Char(' '))
            ++ti;
        // An empty text does not get the defaults: it goes on to the element, where the read finds
        // nothing and throws.
        if (ti >= t.size() && !t.isEmpty())
            break;
        if (el == QLatin1String("YYYY"))
            p.y = readNum(4);
        else if (el == QLatin1String("RRRR")) {
            // Four digits as they stand; two take the century as RR does.
            const int before = ti;
            const int y = readNum(4);
            // '24' gives 2024 and '99' gives 1999, while '0099' has more than two digits and stays
            // year 99. Blanks were skipped above, so the difference counts digits alone.
            p.y = ti - before > 2 ? y : (y < 50 ? 2000 + y : 1900 + y);
        } else if (el == QLatin1String("DDD")) {
            dayOfYear = readNum(3);
        } else if (el == QLatin1String("YY") || el == QLatin1String("RR")) {
            // Up to four digits are taken, so a full year is accepted here as well. For two digits
            // the elements differ: '99' is 1999 with RR but 2099 with YY.
            const int y = readNum(4);
            p.y = y >= 100 ? y : (el == QLatin1String("RR") ? (y < 50 ? 2000 + y : 1900 + y) : 2000 + y);
        } else if (el == QLatin1String("MM"))
            p.mo = readNum(2);
        else if (el == QLatin1String("DD"))
            p.d = readNum(2);
        else if (el == QLatin1String("HH24"))
            p.h = readNum(2);
        else if (el == QLatin1String("HH") || el == QLatin1String("HH12")) {
            p.h = readNum(2);
            hasAmPm = true;
        } else if (el == QLatin1String("MI"))
            p.mi = readNum(2);
        else if (el == QLatin1String("SS"))
            p.s = readNum(2);
        else if (el == QLatin1String("MON") || el == QLatin1String("MONTH")) {
            int found = 0;
            for (int m = 0; m < 12 && !found; ++m) {
                const QString name = QString::fromLatin1(kMonths[m]);
                // The full name is tried before its first three letters. The other way round,
                // 'MARCH' would match as MAR and leave 'CH' to break the next element.
                for (const QString &cand : {name, name.left(3)})
                    if (t.mid(ti, cand.size()).compare(cand, Qt::CaseInsensitive) == 0) {
                        found = m + 1;
                        ti += cand.size();
                        break;
                    }
            }
            if (!found)
                throw DbError(ora(1843, QStringLiteral("not a valid month")));
            p.mo = found;
        } else
            throw DbError(badFormat(fmt));
        i += el.size();
    }
    // The text was trimmed at the start, so what is left here is real content that the format does
    // not cover.
    if (ti < t.size())
        throw DbError(ora(1830, QStringLiteral("date format picture ends before converting entire input string")));
    if (hasAmPm && pm && p.h < 12)
        p.h += 12;
    // A day of the year replaces whatever month and day were read: 60 is 1 March in 2023 and 29
    // February in 2024. Day 366 of 2023 lands in 2024, which the year comparison catches.
    if (dayOfYear > 0) {
        const QDate day = QDate(p.y, 1, 1).addDays(dayOfYear - 1);
        if (day.year() != p.y)
            throw DbError(ora(1848, QStringLiteral("day of year must be between 1 and 365 (366 for leap year)")));
        p.mo = day.month();
        p.d = day.day();
    }
    if (p.mo < 1 || p.mo > 12)
        throw DbError(ora(1843, QStringLiteral("not a valid month")));
    // Built on the first of the month so that the date is valid whatever p.d holds; it serves to
    // ask for the month's length. 30 February passes the limit of 31 and fails the second check.
    const QDate d(p.y, p.mo, 1);
    if (p.d < 1 || p.d > 31)
        throw DbError(ora(1847, QStringLiteral("day of month must be between 1 and last day of month")));
    if (p.d > d.daysInMonth())
        throw DbError(ora(1839, QStringLiteral("date not valid for month specified")));
    if (p.h > 23 || p.mi > 59 || p.s > 59)
        throw DbError(ora(1850, QStringLiteral("hour must be between 0 and 23")));
    // The time becomes a fraction of a day: 18:00 is 64800 / 86400 = 0.75.
    return toDays(QDate(p.y, p.mo, p.d)) + (p.h * 3600 + p.mi * 60 + p.s) / 86400.0;
}

// Splits a double into decimal digits and the place of the point, which is the number of digits
// before it: 1500 is "15" with point 4, and 0.05 is "5" with point -1. The first digit is not
// zero, which the layout and rounding code count on.
DecimalText decimalText(double value)
{
    DecimalText d;
    // Zero, infinity and NaN all come back with no digits, so callers have to test for that before
    // they index into them.
    if (value == 0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    // The shortest digits that read back as the same double: the decimal the value was written as, once the
    // binary noise of arithmetic is gone (0.1 + 0.2).
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(withoutBinaryNoise(value)), std::chars_format::scientific);
    const std::string_view text(buf, size_t(r.ptr - buf));
    const size_t e = text.find('e');
    for (size_t k = 0; k < e; ++k)
        if (text[k] != '.')
            d.digits += text[k];
    int exp = 0;
    // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp);
    // Scientific form has one digit before the point and DecimalText has none, hence the 1:
    // "1.5e+03" becomes 0.15 x 10^4.
    d.point = exp + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

double decimalValue(const DecimalText &d)
{
    if (d.digits.empty())
        return 0;
    // Puts the parts together as text, such as "0.15e4", and lets from_chars find the nearest
    // double. Multiplying by powers of ten would bring back the rounding errors that the digits
    // avoid.
    const std::string text = (d.negative ? "-0." : "0.") + d.digits + 'e' + std::to_string(d.point);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// Rounds by cutting the digit string, so 2.675 to two places is 2.68 although the double lies
// slightly below 2.675. Negative places round before the point: 1250 to -2 places keeps "12", sees
// the 5 and gives 1300.
double roundDecimal(double value, int places, bool truncate)
{
    DecimalText d = decimalText(value);
    if (d.digits.empty())
        return value;
    // For 2.675 and two places this is 1 + 2 = 3 of the digits "2675". It is negative when the
    // value is far smaller than the last place kept.
    const int keep = d.point + places; // digits kept
    if (keep >= int(d.digits.size()))
        return decimalValue(d); // the decimal, without binary noise

    // The first dropped digit alone decides. With keep at 0 it is the leading digit, so 0.6 to no
    // places rounds up to 1; below 0 the value is under a tenth of the last place and cannot round
    // up.
    const bool up = !truncate && keep >= 0 && d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(qMax(0, keep)));
    if (up) {
        int k = int(d.digits.size()) - 1;
        // Carries through nines: 9.96 to one place leaves "99", which turns into "00".
        while (k >= 0 && d.digits[size_t(k)] == '9')
            d.digits[size_t(k--)] = '0';
        if (k >= 0)
            ++d.digits[size_t(k)];
        else {
            // The carry ran past the first digit, so the number gains one before the point: "00"
            // becomes "100" with point 2, which is 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    // Returns plain 0, so a small negative value does not come back as negative zero.
    if (d.digits.empty() || d.digits.find_first_not_of('0') == std::string::npos)
        return 0;
    return decimalValue(d);
}

// decimalText calls this, so it has to work with to_chars directly and not through DecimalText.
double withoutBinaryNoise(double value)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    // A value whose shortest decimal has at most 16 significant digits is that decimal (1234567890120.001).
    // Beyond, of 15 significant digits a double holds for certain: when they end in two zeros or more, what
    // follows is the noise of adding or multiplying short decimals in binary (0.30000000000000004). A long
    // quotient (7/24) keeps every digit it has.
    char buf[64];
    const auto shortest = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view mantissa(buf, size_t(shortest.ptr - buf));
    const size_t exponent = mantissa.find('e');
    // "-d.ddd...e+x": the digits before the exponent.
    const auto digits = std::count_if(mantissa.begin(), mantissa.begin() + qsizetype(exponent),
                                      [](char c) { return c >= '0' && c <= '9'; });
    if (digits <= 16)
        return value;
    // Precision 14 counts the digits after the first, which makes 15 in all. The buffer is written
    // again here, so mantissa must not be used from this point on.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view text(buf, size_t(r.ptr - buf));
    const size_t e = text.find('e');
    // 0.1 + 0.2 has 17 digits and becomes "3.00000000000000e-01", so it passes and is read back as
    // 0.3. Any other ending is taken as real digits, and the value stays untouched.
    if (e < 3 || text[e - 1] != '0' || text[e - 2] != '0')
        return value;
    double v = value;
    std::from_chars(buf, r.ptr, v);
    return v;
}

// The precision passed on is digits - 1, since scientific form has one digit before the point.
// digits must be at least 1 and small enough for the text to fit the buffer.
double roundSignificant(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    double v = value;
    std::from_chars(buf, r.ptr, v);
    return v;
}

// Chooses the layout by where the point falls among the digits: before them, after them or between
// them. Infinity and NaN have no digits and print as "0", like zero.
QString numberText(double value, const Nls &nls)
{
    const DecimalText d = decimalText(value);
    if (d.digits.empty())
        return QStringLiteral("0");
    const int n = int(d.digits.size());
    QString out;
    // The exponent is point - 1, because one digit is moved before the decimal character: "15"
    // with point 46 prints as 1.5E+45.
    if (d.point > 40 || d.point < -38) {
        // Beyond 40 characters: scientific, as "1.5E+45".
        out = QString::fromLatin1(d.digits.substr(0, 1).c_str());
        if (n > 1)
            out += nls.decimal + QString::fromLatin1(d.digits.substr(1).c_str());
        out += QStringLiteral("E%1%2")
                   .arg(d.point - 1 >= 0 ? QLatin1Char('+') : QLatin1Char('-'))
                   .arg(std::abs(d.point - 1), 2, 10, QLatin1Char('0'));
    } else if (d.point <= 0) {
        out = nls.decimal + QString(-d.point, QLatin1Char('0')) + QString::fromLatin1(d.digits.c_str()); // ".00001"
    } else if (d.point >= n) {
        // Digits lost as trailing zeros are put back: "1" with point 16 gets 15 zeros.
        out = QString::fromLatin1(d.digits.c_str()) + QString(d.point - n, QLatin1Char('0'));
    } else {
        out = QString::fromLatin1(d.digits.substr(0, size_t(d.point)).c_str()) + nls.decimal
              + QString::fromLatin1(d.digits.substr(size_t(d.point)).c_str());
    }
    return d.negative ? QLatin1Char('-') + out : out;
}

// Rounds first, then splits the digits at the point and fills the pattern from the right. Rounding
// first lets a carry reach the integer part, so 9.996 in '99.99' is 10.00.
QString formatNumber(double value, const QString &fmtIn, const Nls &nls)
{
    QString fmt = fmtIn.toUpper();
    bool fm = false;
    if (fmt.startsWith(QLatin1String("FM"))) {
        fm = true;
        fmt = fmt.mid(2);
    }
    int point = -1;
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt.at(i);
        if (c == QLatin1Char('D') || c == QLatin1Char('.')) {
            if (point >= 0)
                throw DbError(ora(1481, QStringLiteral("invalid number format model")));
            point = i;
        } else if (c != QLatin1Char('9') && c != QLatin1Char('0') && c != QLatin1Char('G') && c != QLatin1Char(','))
            throw DbError(ora(1481, QStringLiteral("invalid number format model")));
    }
    const QString intPat = point >= 0 ? fmt.left(point) : fmt;
    const QString fracPat = point >= 0 ? fmt.mid(point + 1) : QString();
    const int fracDigits = int(fracPat.size());
    // The decimal digits rounded half away from zero to the format's places (2.675 is 2.68), not the double's.
    const double rounded = roundDecimal(value, fracDigits, false);
    // The sign comes from the value before rounding, so -0.001 in '0.00' prints as -0.00.
    const bool negative = value < 0;
    const DecimalText dec = decimalText(rounded);
    const int n = int(dec.digits.size());
    const QString all = QString::fromLatin1(dec.digits.c_str());
    QString intDigits =
        dec.point <= 0 ? QStringLiteral("0") : all.left(dec.point) + QString(qMax(0, dec.point - n), QLatin1Char('0'));
    QString fracText;
    // Positions outside the digits are zeros: 0.05 is "5" with point -1, so the first place falls
    // at -1 and gives 0, and the second gives 5.
    for (int k = 0; k < fracDigits; ++k) {
        const int at = dec.point + k;
        fracText += at >= 0 && at < n ? all.at(at) : QLatin1Char('0');
    }
    int intSlots = 0;
    // The slot of the first 0 in the pattern. From there to the right each slot prints a digit: 5
    // in '9099' fills three slots as 005 and leaves the first blank.
    int firstZero = -1;
    for (int i = 0; i < intPat.size(); ++i)
        if (intPat.at(i) == QLatin1Char('9') || intPat.at(i) == QLatin1Char('0')) {
            if (intPat.at(i) == QLatin1Char('0') && firstZero < 0)
                firstZero = intSlots;
            ++intSlots;
        }
    if (intDigits == QLatin1String("0") && (fracDigits > 0 || intSlots > 0))
        intDigits.clear(); // a lone zero shows only where the pattern asks for it
    // A number too wide for its pattern shows as # signs, with one more for the sign position:
    // 1234 in '999' gives "####".
    if (intDigits.size() > intSlots)
        return QString(fmtIn.size() + 1, QLatin1Char('#'));
    // Integer part, right to left.
    QString intOut;
    int d = int(intDigits.size()) - 1;
    int slot = intSlots - 1;
    for (int i = int(intPat.size()) - 1; i >= 0; --i) {
        const QChar c = intPat.at(i);
        if (c == QLatin1Char('9') || c == QLatin1Char('0')) {
            if (d >= 0)
                intOut.prepend(intDigits.at(d--));
            else if (firstZero >= 0 && slot >= firstZero)
                intOut.prepend(QLatin1Char('0'));
            else
                intOut.prepend(QLatin1Char(' '));
            --slot;
        } else { // group separator
            // A separator is printed when a digit still follows to its left, and is blank
            // otherwise: '9G999' shows 1234 with its separator, but 234 without one.
            const bool digitLeft = d >= 0 || (firstZero >= 0 && slot >= firstZero);
            intOut.prepend(digitLeft ? (c == QLatin1Char('G') ? nls.group : QLatin1Char(',')) : QLatin1Char(' '));
        }
    }
    // A lone zero was cleared above, so '999' would print blanks alone; the last slot gets it
    // back.
    if (intOut.trimmed().isEmpty() && fracDigits == 0) // zero shows as "0"
        intOut[intOut.size() - 1] = QLatin1Char('0');
    // Sign goes right before the first printed character.
    int firstPrinted = 0;
    while (firstPrinted < intOut.size() && intOut.at(firstPrinted) == QLatin1Char(' '))
        ++firstPrinted;
    // -5 in '999' has the slots "  5" and gives "  -5". A positive number gets a blank in that
    // place, so both have the same width.
    QString out =
        intOut.left(firstPrinted) + (negative ? QStringLiteral("-") : QStringLiteral(" ")) + intOut.mid(firstPrinted);
    if (point >= 0) {
        out += fmt.at(point) == QLatin1Char('D') ? nls.decimal : QLatin1Char('.');
        QString frac = fracText;
        if (fm) {
            // FM drops trailing zeros of 9-positions.
            int keep = frac.size();
            // Stops at the first 0-position or nonzero digit from the right: 1.5 gives "1.5" with
            // 'FM990.99' but "1.50" with 'FM990.00'. The decimal character stays even when no
            // digit follows it.
            while (keep > 0 && fracPat.at(keep - 1) == QLatin1Char('9') && frac.at(keep - 1) == QLatin1Char('0'))
                --keep;
            frac = frac.left(keep);
        }
        out += frac;
    }
    if (fm)
        out = out.trimmed();
    return out;
}

// Brings the text to the form with a point, checks its shape, then converts it. Group separators
// are not accepted, so '1,234' fails when the decimal character is a point.
double parseNumber(const QString &text, const Nls &nls)
{
    QString s = text.trimmed();
    if (nls.decimal != QLatin1Char('.')) {
        // With a comma as the decimal character, '1.5' must fail here; after the replacement it
        // could no longer be told from '1,5'.
        if (s.contains(QLatin1Char('.')))
            throw DbError(ora(1722, QStringLiteral("invalid number")));
        s.replace(nls.decimal, QLatin1Char('.'));
    }
    // Digits with a sign, a point and an exponent; no "nan", "inf" or hexadecimal.
    static const QRegularExpression shape(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    bool ok = false;
    const double v = shape.match(s).hasMatch() ? s.toDouble(&ok) : 0;
    // The shape alone does not limit the size: '1e999' matches the pattern but does not fit a
    // double.
    if (!ok || !std::isfinite(v))
        throw DbError(ora(1722, QStringLiteral("invalid number")));
    return v;
}

} // namespace standin::erpdb
