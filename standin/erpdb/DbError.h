#pragma once
// Errors of the stand-in database, with Oracle's message texts where the
// plug-ins rely on them ("ORA-nnnnn: ...").
#include <QString>

#include <stdexcept>

namespace standin::erpdb {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// An Oracle error with its number: DbError(ora(1403, "no data found")) -> "ORA-01403: no data found".
inline QString ora(int code, const QString &text)
{
    return QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QLatin1Char('0')).arg(text);
}

} // namespace standin::erpdb
