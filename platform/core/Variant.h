#pragma once
// A value that keeps its type, as the forms and routines of the system see it:
// several routines branch on the type of a value (GravaClausulaIn), so an
// integer, a currency and a date stay what they are.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <variant>

namespace kv {

enum class VarType {
    Empty,    // never assigned
    Null,     // database NULL
    SmallInt, // 16-bit integer
    Integer,  // 32-bit integer
    Single,   // 32-bit float
    Double,
    Currency, // fixed point, 4 decimals
    Date,     // days since 1899-12-30, fraction = time of day
    Boolean,
    Byte, // unsigned 8-bit
    Word, // unsigned 16-bit
    Int64,
    String,  // 8-bit (code-page) text
    UString, // UTF-16 text
};

class Variant {
public:
    Variant() = default; // Empty
    Variant(bool v);
    Variant(int v);            // Integer
    Variant(qint64 v);         // Int64
    Variant(double v);         // Double
    Variant(const QString &v); // UString
    Variant(const char *v);    // UString (UTF-8 literal)

    static Variant null();
    static Variant fromSmallInt(qint16 v);
    static Variant fromByte(quint8 v);
    static Variant fromWord(quint16 v);
    static Variant fromSingle(float v);
    static Variant fromCurrency(double v);           // rounded to 4 decimals
    static Variant fromDate(double days);            // days since 1899-12-30
    static Variant fromDateTime(const QDateTime &v); // invalid -> Null
    static Variant fromDate(const QDate &v);         // invalid -> Null
    static Variant fromAnsiString(const QString &v); // 8-bit text

    VarType type() const { return type_; }
    bool isEmpty() const { return type_ == VarType::Empty; }
    bool isNull() const { return type_ == VarType::Null; }
    bool isNullOrEmpty() const { return isEmpty() || isNull(); }
    bool isNumeric() const; // integers, floats, currency
    bool isInteger() const; // SmallInt, Integer, Byte, Word, Int64
    bool isText() const { return type_ == VarType::String || type_ == VarType::UString; }
    bool isDate() const { return type_ == VarType::Date; }

    // Conversions. Null and Empty give "", 0, false or an invalid date; text
    // that is not a number raises ConvertError (numbers are read with the
    // platform's current decimal separator, then with ".").
    QString toString() const;
    double toDouble() const;
    int toInt() const;
    qint64 toInt64() const;
    bool toBool() const;
    double toDateValue() const;   // days since 1899-12-30
    QDateTime toDateTime() const; // local time; Null gives an invalid QDateTime

    // Exchange with Qt SQL. A null QVariant gives Null; a QDateTime/QDate gives
    // Date; qlonglong that fits in 32 bits gives Integer.
    QVariant toQVariant() const;
    static Variant fromQVariant(const QVariant &v);

    // Same type family and same value (numbers compare by value, texts exactly).
    bool operator==(const Variant &o) const;
    bool operator!=(const Variant &o) const { return !(*this == o); }

    static QString typeName(VarType t);

private:
    VarType type_ = VarType::Empty;
    std::variant<std::monostate, bool, qint64, double, QString> v_;
};

} // namespace kv
