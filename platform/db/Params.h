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
    explicit Param(QString name) : name_(std::move(name)) {}

    const QString &name() const { return name_; }
    ParamType dataType() const { return type_; }
    void setDataType(ParamType t) { type_ = t; }
    const Variant &value() const { return value_; }
    bool isNull() const { return value_.isNullOrEmpty(); }
    bool bound() const { return !value_.isEmpty(); }

    void setAsFloat(double v)
    {
        type_ = ParamType::Float;
        value_ = v;
    }
    void setAsInteger(int v)
    {
        type_ = ParamType::Integer;
        value_ = v;
    }
    void setAsString(const QString &v)
    {
        type_ = ParamType::String;
        value_ = v;
    }
    void setAsDate(const QDate &v)
    {
        type_ = ParamType::Date;
        value_ = Variant::fromDate(v);
    }
    void setAsDateTime(const QDateTime &v)
    {
        type_ = ParamType::DateTime;
        value_ = Variant::fromDateTime(v);
    }
    void setAsBoolean(bool v)
    {
        type_ = ParamType::Boolean;
        value_ = v;
    }
    void setAsBlob(const QByteArray &v)
    {
        type_ = ParamType::Blob;
        blob_ = v;
        value_ = Variant(QString());
    }
    // Keeps the declared type when there is one; otherwise the value's own.
    void setValue(const Variant &v) { value_ = v; }
    void clear() { value_ = Variant::null(); }

    // What is handed to Qt SQL: the value converted to the declared type, or a
    // typed null.
    QVariant toQVariant() const;

private:
    QString name_;
    ParamType type_ = ParamType::Unknown;
    Variant value_;
    QByteArray blob_;
};

class Params {
public:
    int count() const { return int(items_.size()); }
    Param &at(int i) { return items_.at(size_t(i)); }
    const Param &at(int i) const { return items_.at(size_t(i)); }
    Param *find(const QString &name);
    const Param *find(const QString &name) const;
    Param &byName(const QString &name); // raises Error "Parameter 'X' not found"
    Param &operator[](const QString &name) { return byName(name); }
    // Rebuilds the list from the names of a statement, keeping the values and
    // types of names that stay.
    void assignNames(const QStringList &names);
    void clear() { items_.clear(); }

private:
    std::vector<Param> items_;
};

// The ":name" placeholders of a statement in order of first appearance (each
// name once, as first written), skipping string literals, quoted identifiers,
// comments, ":=" and "::".
QStringList parseParamNames(const QString &sql);
// Every spelling of each placeholder as it stands in the text (":Empresa",
// ":EMPRESA"), for binding.
QStringList parsePlaceholders(const QString &sql);

} // namespace kv
