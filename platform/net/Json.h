#pragma once
// JSON bodies and answers. nlohmann's ordered_json keeps the keys in the order
// they were written, which the outside services' bodies rely on.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kv {

using Json = nlohmann::ordered_json;

// UTF-8 for the JSON library (database text is a QString).
inline std::string utf8(const QString &text)
{
    return text.toStdString();
}
inline QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// Deepest nesting of arrays and objects accepted from outside text. Answers
// and files of the outside services stay a few levels deep; a deeper text is
// refused before anything is built, so no routine that walks a value (the
// library's own copy, compare, write and free included) runs out of stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses text; nothing when it is not JSON or nests arrays and objects deeper
// than kMaxJsonDepth. Never throws.
std::optional<Json> parseJson(const QByteArray &text);
std::optional<Json> parseJson(const QString &text);

// The compact text of a value, as sent in a body (UTF-8, no blanks).
QByteArray jsonBytes(const Json &value);
QString jsonText(const Json &value);

// The text of a scalar: strings without quotes, numbers, true/false/null as
// written; objects and arrays as their compact JSON.
QString scalarText(const Json &value);

// Local date and time with milliseconds and the UTC offset ("Z" when zero):
// 2024-03-01T10:20:30.000-03:00.
QString isoDateTime(const QDateTime &value);

// Writer of one JSON object. Values go in as strings unless a typed add is
// used; keys keep the order they were added. Adding a key again replaces its
// value in place.
class JsonObjectWriter {
public:
    JsonObjectWriter &add(const QString &key, const QString &value);
    JsonObjectWriter &add(const QString &key, const char *value) { return add(key, QString::fromUtf8(value)); }
    JsonObjectWriter &addNumber(const QString &key, double value);
    JsonObjectWriter &addInteger(const QString &key, qint64 value);
    JsonObjectWriter &addBool(const QString &key, bool value);
    JsonObjectWriter &addNull(const QString &key);
    JsonObjectWriter &addJson(const QString &key, Json value); // object, array or any value

    const Json &json() const { return object_; }
    QByteArray bytes() const { return jsonBytes(object_); }
    QString text() const { return jsonText(object_); }

private:
    Json object_ = Json::object();
};

} // namespace kv
