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

    Dataset *dataset() const { return m_dataset; }
    int index() const { return m_index; }
    const QString &name() const { return m_name; }
    FieldType dataType() const { return m_type; }
    void setDataType(FieldType t) { m_type = t; }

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
    bool asBoolean() const;       // Null -> false
    QDateTime asDateTime() const; // Null -> invalid
    void setAsString(const QString &v);
    void setAsFloat(double v);
    void setAsInteger(int v);
    void setAsDateTime(const QDateTime &v);

    // Text for display: the value through the display format (numbers and
    // dates), else asString(). Null shows as "".
    QString displayText() const;
    QString displayText(const Variant &v) const;

    const QString &displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &f) { m_displayFormat = f; }
    const QString &displayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString &l) { m_displayLabel = l; }
    bool required() const { return m_required; }
    void setRequired(bool r) { m_required = r; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }
    ProviderFlags providerFlags() const { return m_flags; }
    void setProviderFlags(ProviderFlags f) { m_flags = f; }
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    int size() const { return m_size; }
    void setSize(int s) { m_size = s; }

private:
    friend class Dataset;
    Dataset *m_dataset;
    int m_index;
    QString m_name;
    FieldType m_type;
    QString m_displayFormat;
    QString m_displayLabel;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    int m_size = 0;
    ProviderFlags m_flags = ProviderFlags(ProviderFlag::InUpdate) | ProviderFlag::InWhere;
};

} // namespace kv
