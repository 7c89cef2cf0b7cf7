#include "sales/shell/ConnectionText.h"

#include <cmath>

namespace sales {

ConnectionText::ConnectionText(const QString &text)
{
    // Lines end at CR LF, LF or CR.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines_ << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines_ << text.mid(start);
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
