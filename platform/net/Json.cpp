/*
 * Turns untrusted-length text into JSON values and values back into text. Both parse overloads end
 * in the byte one, which scans the nesting before the parser runs, so a refused text costs one
 * pass and no tree. Writing goes through jsonBytes, which the text helpers and the object writer
 * share. The writer's add methods each store one member and return the writer, so calls can be
 * chained.
 */
#include "platform/net/Json.h"

#include <cmath>

namespace kv {

namespace {

// True when no array or object of the text (counted outside strings) lies
// deeper than the limit. Malformed text is left to the parser.
bool nestsWithin(const char *p, const char *end, int limit)
{
    int depth = 0;
    bool inString = false;
    for (; p != end; ++p) {
        const char c = *p;
        if (inString) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. The end test here keeps the loop's own ++p from stepping past the end.
            if (c == '\\') {
                if (++p == end)
                    break;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 256, the 256th open bracket passes and the 257th is refused.
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

std::optional<Json> parseJson(const QByteArray &text)
{
    if (!nestsWithin(text.constBegin(), text.constEnd(), kMaxJsonDepth))
        return std::nullopt;
    // With exceptions off, a syntax error comes back as a discarded value, which must be tested
    // before use.
    Json value = Json::parse(text.constBegin(), text.constEnd(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<Json> parseJson(const QString &text)
{
    return parseJson(text.toUtf8());
}

QByteArray jsonBytes(const Json &value)
{
    // Invalid UTF-8 cannot come from a QString; replace rather than throw.
    const std::string s = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString jsonText(const Json &value)
{
    return QString::fromUtf8(jsonBytes(value));
}

QString scalarText(const Json &value)
{
    // Dumping a string would add quotes and escapes: a"b would become "a\"b".
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return jsonText(value);
}

QString isoDateTime(const QDateTime &value)
{
    const QDateTime local = value.toLocalTime();
    QString out = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const int offset = local.offsetFromUtc();
    if (offset == 0)
        return out + u'Z';
    // The sign is written apart from the digits: an offset of -12600 s gives 210 minutes, then 3
    // and 30, so "-03:30".
    const int minutes = std::abs(offset) / 60;
    out += offset < 0 ? u'-' : u'+';
    out += QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
    return out;
}

JsonObjectWriter &JsonObjectWriter::add(const QString &key, const QString &value)
{
    object_[utf8(key)] = utf8(value);
    return *this;
}

JsonObjectWriter &JsonObjectWriter::addNumber(const QString &key, double value)
{
    if (std::isfinite(value))
        object_[utf8(key)] = value;
    else
        object_[utf8(key)] = nullptr; // JSON has no NaN or infinity
    return *this;
}

JsonObjectWriter &JsonObjectWriter::addInteger(const QString &key, qint64 value)
{
    object_[utf8(key)] = value;
    return *this;
}

JsonObjectWriter &JsonObjectWriter::addBool(const QString &key, bool value)
{
    object_[utf8(key)] = value;
    return *this;
}

JsonObjectWriter &JsonObjectWriter::addNull(const QString &key)
{
    object_[utf8(key)] = nullptr;
    return *this;
}

JsonObjectWriter &JsonObjectWriter::addJson(const QString &key, Json value)
{
    object_[utf8(key)] = std::move(value);
    return *this;
}

} // namespace kv
