#include "sales/shell/ConnectionText.h"

#include <QRegularExpression>

#include <cmath>

namespace sales {

ConnectionText::ConnectionText(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    lines_ = text.split(breaks);
}

QString ConnectionText::value(const QString &name) const
{
    for (const QString &line : lines_) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

bool ConnectionText::contains(const QString &name) const
{
    for (const QString &line : lines_) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && QStringView(line).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString ConnectionText::driverName() const
{
    const QString driver = value(QLatin1String(kDriverName)).trimmed();
    return driver.isEmpty() ? QString::fromLatin1(kDefaultDriver) : driver;
}

double companyFromText(const QString &value)
{
    bool ok = false;
    const double company = value.trimmed().toDouble(&ok);
    return ok && std::isfinite(company) ? company : 0.0;
}

} // namespace sales
