/*
 * Holds one value with a type tag and converts it between numbers, text, dates and Qt's QVariant.
 * Several tags share one stored form: the integer tags a qint64; Single, Double, Currency and Date
 * a double; both text tags a QString. Conversions choose by tag and then read the stored form with
 * std::get, which throws if the two disagree, so code that changes type_ must keep to a tag of the
 * same form. Text that cannot be converted raises ConvertError.
 */
#include "platform/core/Variant.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"

#include <cmath>
#include <limits>

namespace kv {

Variant::Variant(bool v) : type_(VarType::Boolean), v_(v) {}
// Widened to qint64, so the integer tags can be read and compared in one way.
Variant::Variant(int v) : type_(VarType::Integer), v_(qint64(v)) {}
Variant::Variant(qint64 v) : type_(VarType::Int64), v_(v) {}
Variant::Variant(double v) : type_(VarType::Double), v_(v) {}
Variant::Variant(const QString &v) : type_(VarType::UString), v_(v) {}
// Without this overload a literal would pick the bool constructor, since the built-in
// pointer-to-bool conversion wins over one that builds a QString.
Variant::Variant(const char *v) : type_(VarType::UString), v_(QString::fromUtf8(v)) {}

Variant Variant::null()
{
    Variant r;
    r.type_ = VarType::Null;
    return r;
}

Variant Variant::fromSmallInt(qint16 v)
{
    // The braces matter: with parentheses the line would declare a function named r. The
    // constructor stores a qint64 and the tag is then narrowed; fromByte and fromWord do the same.
    Variant r{int(v)};
    r.type_ = VarType::SmallInt;
    return r;
}

Variant Variant::fromByte(quint8 v)
{
    Variant r{int(v)};
    r.type_ = VarType::Byte;
    return r;
}

Variant Variant::fromWord(quint16 v)
{
    Variant r{int(v)};
    r.type_ = VarType::Word;
    return r;
}

Variant Variant::fromSingle(float v)
{
    Variant r{double(v)};
    r.type_ = VarType::Single;
    return r;
}

Variant Variant::fromCurrency(double v)
{
    // Keeps four decimals, with halves rounded away from zero: 1.23456 becomes 12345.6, then
    // 12346, then 1.2346.
    Variant r(std::round(v * 10000.0) / 10000.0);
    r.type_ = VarType::Currency;
    return r;
}

Variant Variant::fromDate(double days)
{
    Variant r(days);
    r.type_ = VarType::Date;
    return r;
}

Variant Variant::fromDateTime(const QDateTime &v)
{
    if (!v.isValid())
        return null();
    // The kv:: is needed because the member toDateValue() hides the free function of that name.
    return fromDate(kv::toDateValue(v));
}

Variant Variant::fromDate(const QDate &v)
{
    if (!v.isValid())
        return null();
    return fromDate(kv::toDateValue(v));
}

Variant Variant::fromAnsiString(const QString &v)
{
    Variant r(v);
    r.type_ = VarType::String;
    return r;
}

bool Variant::isInteger() const
{
    switch (type_) {
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Byte:
    case VarType::Word:
    case VarType::Int64: return true;
    default: return false;
    }
}

bool Variant::isNumeric() const
{
    return isInteger() || type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Currency;
}

QString Variant::toString() const
{
    switch (type_) {
    case VarType::Empty:
    // Empty and Null both read as an empty text, so the result does not tell them from an empty
    // string.
    case VarType::Null: return QString();
    case VarType::Boolean: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Byte:
    case VarType::Word:
    case VarType::Int64: return QString::number(std::get<qint64>(v_));
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency: return floatToStr(std::get<double>(v_));
    case VarType::Date: return dateTimeToStr(fromDateValue(std::get<double>(v_)));
    case VarType::String:
    case VarType::UString: return std::get<QString>(v_);
    }
    return QString();
}

static double textToDouble(const QString &text)
{
    double d = 0;
    const QString t = text.trimmed();
    if (tryStrToFloat(t, d, formatSettings()))
        return d;
    bool ok = false;
    d = t.toDouble(&ok);
    if (ok)
        return d;
    throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

double Variant::toDouble() const
{
    switch (type_) {
    case VarType::Empty:
    case VarType::Null: return 0;
    // True counts as -1, not 1, and toInt64() and toInt() pass this on.
    case VarType::Boolean: return std::get<bool>(v_) ? -1 : 0;
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Byte:
    case VarType::Word:
    case VarType::Int64: return double(std::get<qint64>(v_));
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    // A date gives its stored number, counted in days, with the time as the fraction.
    case VarType::Date: return std::get<double>(v_);
    case VarType::String:
    case VarType::UString: return textToDouble(std::get<QString>(v_));
    }
    return 0;
}

qint64 Variant::toInt64() const
{
    switch (type_) {
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Byte:
    case VarType::Word:
    // Returned without passing through double, which would lose digits above 2^53.
    case VarType::Int64: return std::get<qint64>(v_);
    case VarType::String:
    case VarType::UString: {
        bool ok = false;
        const QString t = std::get<QString>(v_).trimmed();
        // Text must be a whole number: " 12 " gives 12, but "1.5" throws, while the Double 1.5 is
        // rounded to 2 below.
        const qint64 n = t.toLongLong(&ok);
        if (ok)
            return n;
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(t));
    }
    default: {
        // Takes the remaining types: Null and Empty give 0 and True gives -1. Halves go to the
        // even neighbour, so 2.5 gives 2 and 3.5 gives 4.
        const double d = toDouble();
        // Round half to even, as the system converts floats to integers.
        const double r = std::nearbyint(d);
        // The limit lies just under 2^63 (about 9.22e18), so the cast cannot overflow. The negated
        // test also catches NaN, for which the comparison is false.
        if (!(std::fabs(r) < 9.2e18))
            throw ConvertError(QStringLiteral("Value out of range"));
        return qint64(r);
    }
    }
}

int Variant::toInt() const
{
    const qint64 v = toInt64();
    // The check comes before the cast, so 3000000000 throws instead of turning into another
    // number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw ConvertError(QStringLiteral("Value %1 out of range for an integer").arg(v));
    return int(v);
}

bool Variant::toBool() const
{
    switch (type_) {
    case VarType::Empty:
    case VarType::Null: return false;
    case VarType::Boolean: return std::get<bool>(v_);
    case VarType::String:
    case VarType::UString: {
        const QString t = std::get<QString>(v_).trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        // Other text is read as a number: "0" is false, "2" is true, and "abc" throws
        // ConvertError.
        return toDouble() != 0;
    }
    // No rounding takes place, so 0.4 is true here although toInt() gives 0 for it.
    default: return toDouble() != 0;
    }
}

double Variant::toDateValue() const
{
    if (isText()) {
        QDateTime dt;
        if (tryStrToDateTime(std::get<QString>(v_), dt, formatSettings()))
            return kv::toDateValue(dt);
        throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(std::get<QString>(v_)));
    }
    // Numbers are taken as day counts. Null and Empty give 0, which is a real date value, so
    // toDateTime() tests for them first and answers an invalid QDateTime.
    return toDouble();
}

QDateTime Variant::toDateTime() const
{
    if (isNullOrEmpty())
        return QDateTime();
    return fromDateValue(toDateValue());
}

QVariant Variant::toQVariant() const
{
    switch (type_) {
    case VarType::Empty:
    case VarType::Null: return QVariant();
    case VarType::Boolean: return QVariant(std::get<bool>(v_));
    case VarType::SmallInt:
    case VarType::Integer:
    case VarType::Byte:
    // The narrow integer tags become int, and Single and Currency become double. The way back
    // through fromQVariant therefore gives Integer or Double, and an Empty value returns as Null.
    case VarType::Word: return QVariant(int(std::get<qint64>(v_)));
    case VarType::Int64: return QVariant(qlonglong(std::get<qint64>(v_)));
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency: return QVariant(std::get<double>(v_));
    case VarType::Date: return QVariant(fromDateValue(std::get<double>(v_)));
    case VarType::String:
    case VarType::UString: return QVariant(std::get<QString>(v_));
    }
    return QVariant();
}

Variant Variant::fromQVariant(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return null();
    switch (v.typeId()) {
    case QMetaType::Bool: return Variant(v.toBool());
    case QMetaType::Short: return fromSmallInt(qint16(v.toInt()));
    case QMetaType::UChar: return fromByte(quint8(v.toUInt()));
    case QMetaType::UShort: return fromWord(quint16(v.toUInt()));
    case QMetaType::Int: return Variant(v.toInt());
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const qlonglong n = v.toLongLong();
        // The value decides the tag, not the source type: a qlonglong holding 5 becomes Integer,
        // and 3000000000 becomes Int64.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return Variant(int(n));
        return Variant(qint64(n));
    }
    case QMetaType::Float: return fromSingle(v.toFloat());
    case QMetaType::Double: return Variant(v.toDouble());
    case QMetaType::QDateTime: return fromDateTime(v.toDateTime());
    case QMetaType::QDate: return fromDate(v.toDate());
    // A time is stored as a Date with no day part: the milliseconds since midnight divided by
    // kMsPerDay.
    case QMetaType::QTime: return fromDate(double(v.toTime().msecsSinceStartOfDay()) / kMsPerDay);
    // Latin-1 maps one byte to one character, so no byte is rejected or merged.
    case QMetaType::QByteArray: return fromAnsiString(QString::fromLatin1(v.toByteArray()));
    default: return Variant(v.toString());
    }
}

// Groups the tags that operator== may compare with each other. Boolean stands apart, so True does
// not equal the number -1 even though it converts to it.
static int family(VarType t)
{
    switch (t) {
    case VarType::Empty: return 0;
    case VarType::Null: return 1;
    case VarType::Boolean: return 2;
    case VarType::String:
    case VarType::UString: return 3;
    default: return 4; // numbers and dates
    }
}

bool Variant::operator==(const Variant &o) const
{
    // Across groups the answer is false without converting: the text "1" differs from the number
    // 1, and Empty differs from Null. Two Nulls are equal, unlike in SQL.
    const int f = family(type_);
    if (f != family(o.type_))
        return false;
    switch (f) {
    case 0:
    case 1: return true;
    case 2: return std::get<bool>(v_) == std::get<bool>(o.v_);
    case 3: return std::get<QString>(v_) == std::get<QString>(o.v_);
    default:
        // Two integers are compared exactly; as doubles, 9007199254740993 and 9007199254740992
        // would look equal. Other pairs are compared as doubles with no tolerance, so Integer 1
        // equals Double 1.0.
        if (isInteger() && o.isInteger())
            return std::get<qint64>(v_) == std::get<qint64>(o.v_);
        return toDouble() == o.toDouble();
    }
}

QString Variant::typeName(VarType t)
{
    switch (t) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::SmallInt: return QStringLiteral("SmallInt");
    case VarType::Integer: return QStringLiteral("Integer");
    case VarType::Single: return QStringLiteral("Single");
    case VarType::Double: return QStringLiteral("Double");
    case VarType::Currency: return QStringLiteral("Currency");
    case VarType::Date: return QStringLiteral("Date");
    case VarType::Boolean: return QStringLiteral("Boolean");
    case VarType::Byte: return QStringLiteral("Byte");
    case VarType::Word: return QStringLiteral("Word");
    case VarType::Int64: return QStringLiteral("Int64");
    case VarType::String: return QStringLiteral("String");
    case VarType::UString: return QStringLiteral("UString");
    }
    // Reached only by a value outside the listed tags, which gives an empty name.
    return QString();
}

} // namespace kv
