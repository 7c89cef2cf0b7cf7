#pragma once
// One column of a Dataset: its name, data type, flags and display settings;
// value access goes to the dataset's current row.
#include "platform/core/Variant.h"

#include <QDateTime>
#include <QFlags>
#include <QString>

namespace kv {

class Dataset;

enum class FieldType { Unknown, String, Integer, Int64, Float, Currency, Boolean, DateTime, Blob };

// Provider flags: whether a column is written by generated statements (InUpdate),
// used to find the row (InWhere) and part of the key (InKey).
enum class ProviderFlag { InUpdate = 1, InWhere = 2, InKey = 4 };
Q_DECLARE_FLAGS(ProviderFlags, ProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProviderFlags)

class Field {
public:
    Field(Dataset *dataset, int index, QString name, FieldType type);

    Dataset *dataset() const { return dataset_; }
    int index() const { return index_; }
    const QString &name() const { return name_; }
    FieldType dataType() const { return type_; }
    void setDataType(FieldType t) { type_ = t; }

    // Value of the current row (Null when the dataset is empty or closed).
    Variant value() const;
    // Value at the start of the current edit or insert (in browse: the value).
    Variant oldValue() const;
    // Sets the value of the current row; the dataset must be in edit or insert.
    void setValue(const Variant &v);
    void clear() { setValue(Variant::null()); }
    // The dataset is open and neither it nor the field is read-only.
    bool canModify() const;
    bool isNull() const { return value().isNullOrEmpty(); }

    QString asString() const;     // Null -> ""
    double asFloat() const;       // Null -> 0
    int asInteger() const;        // Null -> 0
    qint64 asLargeInt() const;    // Null -> 0
    QDateTime asDateTime() const; // Null -> invalid
    void setAsString(const QString &v);
    void setAsFloat(double v);
    void setAsInteger(int v);
    void setAsDateTime(const QDateTime &v);

    // Text for display: the value through the display format (numbers and
    // dates), else asString(). Null shows as "".
    QString displayText() const;
    QString displayText(const Variant &v) const;

    const QString &displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString &f) { displayFormat_ = f; }
    const QString &displayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void setDisplayLabel(const QString &l) { displayLabel_ = l; }
    bool required() const { return required_; }
    void setRequired(bool r) { required_ = r; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r) { readOnly_ = r; }
    ProviderFlags providerFlags() const { return flags_; }
    void setProviderFlags(ProviderFlags f) { flags_ = f; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int size() const { return size_; }
    void setSize(int s) { size_ = s; }

private:
    friend class Dataset;
    Dataset *dataset_;
    int index_;
    QString name_;
    FieldType type_;
    QString displayFormat_;
    QString displayLabel_;
    bool required_ = false;
    bool readOnly_ = false;
    bool visible_ = true;
    int size_ = 0;
    ProviderFlags flags_ = ProviderFlags(ProviderFlag::InUpdate) | ProviderFlag::InWhere;
};

} // namespace kv
