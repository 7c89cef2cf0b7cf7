#pragma once
// Named parameters of a statement. A name is one value wherever it stands in
// the statement; names match without regard to case.
#include "platform/core/Variant.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace kv {

enum class ParamType { Unknown, Float, Integer, String, Date, DateTime, Boolean, Blob };

class Param {
public:
    explicit Param(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    ParamType dataType() const { return m_type; }
    void setDataType(ParamType t) { m_type = t; }
    const Variant &value() const { return m_value; }
    bool isNull() const { return m_value.isNullOrEmpty(); }
    bool bound() const { return !m_value.isEmpty(); }

    void setAsFloat(double v)
    {
        m_type = ParamType::Float;
        m_value = v;
    }
    void setAsInteger(int v)
    {
        m_type = ParamType::Integer;
        m_value = v;
    }
    void setAsString(const QString &v)
    {
        m_type = ParamType::String;
        m_value = v;
    }
    void setAsDate(const QDate &v)
    {
        m_type = ParamType::Date;
        m_value = Variant::fromDate(v);
    }
    void setAsDateTime(const QDateTime &v)
    {
        m_type = ParamType::DateTime;
        m_value = Variant::fromDateTime(v);
    }
    void setAsBoolean(bool v)
    {
        m_type = ParamType::Boolean;
        m_value = v;
    }
    void setAsBlob(const QByteArray &v)
    {
        m_type = ParamType::Blob;
        m_blob = v;
        m_value = Variant(QString());
    }
    // Keeps the declared type when there is one; otherwise the value's own.
    void setValue(const Variant &v) { m_value = v; }
    void clear() { m_value = Variant::null(); }

    // What is handed to Qt SQL: the value converted to the declared type, or a
    // typed null.
    QVariant toQVariant() const;

private:
    QString m_name;
    ParamType m_type = ParamType::Unknown;
    Variant m_value;
    QByteArray m_blob;
};

class Params {
public:
    int count() const { return int(m_items.size()); }
    Param &at(int i) { return m_items.at(size_t(i)); }
    const Param &at(int i) const { return m_items.at(size_t(i)); }
    Param *find(const QString &name);
    const Param *find(const QString &name) const;
    Param &byName(const QString &name); // raises Error "Parameter 'X' not found"
    Param &operator[](const QString &name) { return byName(name); }
    // Rebuilds the list from the names of a statement, keeping the values and
    // types of names that stay.
    void assignNames(const QStringList &names);
    void clear() { m_items.clear(); }

private:
    std::vector<Param> m_items;
};

// The ":name" placeholders of a statement in order of first appearance (each
// name once, as first written), skipping string literals, quoted identifiers,
// comments, ":=" and "::".
QStringList parseParamNames(const QString &sql);
// Every spelling of each placeholder as it stands in the text (":Empresa",
// ":EMPRESA"), for binding.
QStringList parsePlaceholders(const QString &sql);

} // namespace kv
