#include "platform/db/Field.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/db/Dataset.h"

#include <limits>

namespace kv {

Field::Field(Dataset *dataset, int index, QString name, FieldType type)
    : m_dataset(dataset), m_index(index), m_name(std::move(name)), m_type(type)
{}

Variant Field::value() const
{
    return m_dataset->currentValue(m_index);
}

Variant Field::oldValue() const
{
    return m_dataset->editStartValue(m_index);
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
        if (v.isInteger())
            return v.type() == VarType::Int64 && v.toInt64() >= std::numeric_limits<int>::min()
                           && v.toInt64() <= std::numeric_limits<int>::max()
                       ? Variant(int(v.toInt64()))
                       : v;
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
    if (m_readOnly)
        throw Error(QStringLiteral("Field '%1' cannot be modified").arg(m_name));
    m_dataset->setCurrentValue(m_index, convertTo(m_type, v));
}

bool Field::canModify() const
{
    return m_dataset->active() && !m_dataset->readOnly() && !m_readOnly;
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

bool Field::asBoolean() const
{
    return value().toBool();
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
    if (v.isDate() || m_type == FieldType::DateTime) {
        const QDateTime dt = v.toDateTime();
        return m_displayFormat.isEmpty() ? dateTimeToStr(dt) : formatDateTime(m_displayFormat, dt);
    }
    if (v.isNumeric()) {
        if (!m_displayFormat.isEmpty())
            return formatFloat(m_displayFormat, v.toDouble());
        return v.toString();
    }
    return v.toString();
}

} // namespace kv
