/*
 * Finds the colon placeholders in statement text and turns stored parameter values into what Qt
 * SQL binds. One scanner feeds two lists: the first folds names by case and supplies the entries
 * of the parameter list, the second keeps each distinct spelling for binding. Rebuilding the list
 * carries over parameters whose names stay, and the conversion to Qt follows the declared type.
 */
#include "platform/db/Params.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"

namespace kv {

namespace {
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Calls fn(spelling, name) for each placeholder outside literals and comments.
template <typename Fn> void scanPlaceholders(const QString &sql, Fn fn)
{
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        // A doubled quote needs no special case: in 'it''s :x' the first literal ends at the
        // second quote and the next one opens at once, so ":x" stays inside a literal.
        if (c == u'\'' || c == u'"') {
            const int end = sql.indexOf(c, i + 1);
            // An unclosed literal or comment ends the scan; placeholders found before it have
            // already gone to fn.
            if (end < 0)
                return;
            i = end;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            const int end = sql.indexOf(u'\n', i);
            if (end < 0)
                return;
            i = end;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return;
            i = end + 1;
        } else if (c == u':') {
            if (i + 1 < n && (sql.at(i + 1) == u'=' || sql.at(i + 1) == u':')) {
                // Steps over the second character as well, so the "b" of "a::b" is not taken for a
                // placeholder.
                ++i;
                continue;
            }
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            if (j > i + 1)
                fn(sql.mid(i, j - i), sql.mid(i + 1, j - i - 1));
            // j is one past the name; stepping back lets the loop's ++i land there, so ":a:b"
            // gives both names.
            i = j - 1;
        }
    }
}
} // namespace

QStringList parseParamNames(const QString &sql)
{
    QStringList names;
    scanPlaceholders(sql, [&](const QString &, const QString &name) {
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    });
    return names;
}

QStringList parsePlaceholders(const QString &sql)
{
    QStringList out;
    scanPlaceholders(sql, [&](const QString &spelling, const QString &) {
        if (!out.contains(spelling))
            out << spelling;
    });
    return out;
}

static QVariant typedNull(ParamType t)
{
    switch (t) {
    case ParamType::Float: return QVariant(QMetaType(QMetaType::Double));
    case ParamType::Integer: return QVariant(QMetaType(QMetaType::Int));
    case ParamType::String: return QVariant(QMetaType(QMetaType::QString));
    case ParamType::Date:
    case ParamType::DateTime: return QVariant(QMetaType(QMetaType::QDateTime));
    case ParamType::Boolean: return QVariant(QMetaType(QMetaType::Bool));
    case ParamType::Blob: return QVariant(QMetaType(QMetaType::QByteArray));
    case ParamType::Unknown: break;
    }
    return QVariant();
}

QVariant Param::toQVariant() const
{
    // The bytes live in blob_ while value_ tells whether there is a value; clear() resets value_
    // alone.
    if (type_ == ParamType::Blob && !value_.isNullOrEmpty())
        return QVariant(blob_);
    if (value_.isNullOrEmpty())
        return typedNull(type_);
    switch (type_) {
    case ParamType::Float: return QVariant(value_.toDouble());
    case ParamType::Integer: return QVariant(value_.toInt());
    case ParamType::String: return QVariant(value_.toString());
    // The time is cut off but the type stays QDateTime: 14:30 on a day becomes 00:00 of that day.
    case ParamType::Date: return QVariant(QDateTime(value_.toDateTime().date(), QTime(0, 0)));
    case ParamType::DateTime: return QVariant(value_.toDateTime());
    case ParamType::Boolean: return QVariant(value_.toBool());
    case ParamType::Blob:
    case ParamType::Unknown: break;
    }
    return value_.toQVariant();
}

Param *Params::find(const QString &name)
{
    for (Param &p : items_)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param *Params::find(const QString &name) const
{
    return const_cast<Params *>(this)->find(name);
}

Param &Params::byName(const QString &name)
{
    if (Param *p = find(name))
        return *p;
    throw Error(QStringLiteral("Parameter '%1' not found").arg(name));
}

void Params::assignNames(const QStringList &names)
{
    // Built beside items_ because find() still searches the old list. With a and b held and names
    // b and c, b is copied and c starts without a value. Pointers and references into the old list
    // end here.
    std::vector<Param> next;
    next.reserve(size_t(names.size()));
    for (const QString &n : names) {
        if (Param *old = find(n))
            next.push_back(*old);
        else
            next.emplace_back(n);
    }
    items_ = std::move(next);
}

} // namespace kv
