/*
 * Gives typed access to one column of a dataset's current row. Reads ask the dataset for the value
 * by column index, and the typed getters convert it on the way out. Writes, whatever type the
 * caller passes, meet in setValue, which converts to the field's own type before the dataset
 * stores anything. Display text is built separately and leaves the value as it is.
 */
#include "platform/db/Field.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/db/Dataset.h"

#include <limits>

namespace kv {

Field::Field(Dataset *dataset, int index, QString name, FieldType type)
    : dataset_(dataset), index_(index), name_(std::move(name)), type_(type)
{}

Variant Field::value() const
{
    return dataset_->currentValue(index_);
}

Variant Field::oldValue() const
{
    return dataset_->editStartValue(index_);
}

// The value in the field's own type.
static Variant convertTo(FieldType type, const Variant &v)
{
    if (v.isNullOrEmpty())
        return Variant::null();
    switch (type) {
    case FieldType::String: return v.isText() ? v : Variant(v.toString());
    case FieldType::Integer:
    case FieldType::Int64: {
        // The size of the value, not the field type, picks the stored type: an Int64 of 5 becomes
        // an int, while 3000000000 stays Int64. Integer and Int64 fields share this rule.
        if (v.isInteger())
            return v.type() == VarType::Int64 && v.toInt64() >= std::numeric_limits<int>::min()
                           && v.toInt64() <= std::numeric_limits<int>::max()
                       ? Variant(int(v.toInt64()))
                       : v;
        // Blank text means Null here, as for the other number and date types; the String case has
        // no such test.
        if (v.isText() && v.toString().trimmed().isEmpty())
            return Variant::null();
        const qint64 n = v.toInt64();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return Variant(int(n));
        return Variant(n);
    }
    case FieldType::Float:
        if (v.isText() && v.toString().trimmed().isEmpty())
            return Variant::null();
        return Variant(v.toDouble());
    case FieldType::Currency:
        if (v.isText() && v.toString().trimmed().isEmpty())
            return Variant::null();
        return Variant::fromCurrency(v.toDouble());
    case FieldType::Boolean: return Variant(v.toBool());
    case FieldType::DateTime:
        if (v.isText() && v.toString().trimmed().isEmpty())
            return Variant::null();
        return Variant::fromDate(v.toDateValue());
    case FieldType::Blob:
    case FieldType::Unknown: break;
    }
    return v;
}

void Field::setValue(const Variant &v)
{
    // Checked before the conversion and the dataset call, so a refused write changes nothing.
    if (readOnly_)
        throw Error(QStringLiteral("Field '%1' cannot be modified").arg(name_));
    dataset_->setCurrentValue(index_, convertTo(type_, v));
}

bool Field::canModify() const
{
    // Wider than the test in setValue, which looks only at the field's own flag.
    return dataset_->active() && !dataset_->readOnly() && !readOnly_;
}

QString Field::asString() const
{
    return value().toString();
}

double Field::asFloat() const
{
    return value().toDouble();
}

int Field::asInteger() const
{
    return value().toInt();
}

qint64 Field::asLargeInt() const
{
    return value().toInt64();
}

QDateTime Field::asDateTime() const
{
    return value().toDateTime();
}

void Field::setAsString(const QString &v)
{
    setValue(Variant(v));
}

void Field::setAsFloat(double v)
{
    setValue(Variant(v));
}

void Field::setAsInteger(int v)
{
    setValue(Variant(v));
}

void Field::setAsDateTime(const QDateTime &v)
{
    setValue(Variant::fromDateTime(v));
}

QString Field::displayText() const
{
    return displayText(value());
}

QString Field::displayText(const Variant &v) const
{
    if (v.isNullOrEmpty())
        return QString();
    // Tested before the numeric branch, so a number held in a DateTime field is shown as a date.
    // The same display format string serves dates here and numbers below.
    if (v.isDate() || type_ == FieldType::DateTime) {
        const QDateTime dt = v.toDateTime();
        return displayFormat_.isEmpty() ? dateTimeToStr(dt) : formatDateTime(displayFormat_, dt);
    }
    if (v.isNumeric()) {
        if (!displayFormat_.isEmpty())
            return formatFloat(displayFormat_, v.toDouble());
        return v.toString();
    }
    return v.toString();
}

} // namespace kv
