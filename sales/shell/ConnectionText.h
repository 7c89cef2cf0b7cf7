#pragma once
// The connection text the host hands to DBSyncXE: lines of name=value.
#include <QString>
#include <QStringList>

namespace sales {

// Names the library reads from the connection text.
inline constexpr const char *kServerName = "SERVER NAME";
inline constexpr const char *kUserName = "USER NAME";
inline constexpr const char *kPassword = "PASSWORD";
inline constexpr const char *kDefaultCompany = "DEFAULT COMPANY";
// Qt SQL driver of the connection; when absent the Oracle driver is used.
inline constexpr const char *kDriverName = "DRIVER NAME";
inline constexpr const char *kDefaultDriver = "QOCI";

// A list of name=value lines. A line is split at its first "=", so values
// (passwords) may hold "=" themselves. Names are matched without regard to
// case; the first line of a name wins; a missing name gives an empty value.
class ConnectionText {
public:
    ConnectionText() = default;
    explicit ConnectionText(const QString &text);

    QString value(const QString &name) const;
    bool contains(const QString &name) const;

    QString serverName() const { return value(QLatin1String(kServerName)); }
    QString userName() const { return value(QLatin1String(kUserName)); }
    QString password() const { return value(QLatin1String(kPassword)); }
    QString defaultCompany() const { return value(QLatin1String(kDefaultCompany)); }
    // The Qt SQL driver named by the text, else the Oracle driver.
    QString driverName() const;

private:
    QStringList lines_;
};

// The company of a "DEFAULT COMPANY" value: the number it holds, 0 when it is
// empty or not a number.
double companyFromText(const QString &value);

} // namespace sales
