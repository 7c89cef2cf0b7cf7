/*
 * Converts date-times to spreadsheet serial numbers, makes sheet names acceptable to spreadsheet
 * programs and hands a workbook to the XLS or XLSX writer. Both writers pass fitSheetName the
 * names they have already given out, so uniqueness depends on the caller adding each result to
 * that list.
 */
#include "platform/office/Spreadsheet.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

double serialDate(const QDateTime &value)
{
    // With this day 0, 1 March 1900 gives 61, as in the 1900 date system, which counts a 29
    // February 1900 that never existed.
    static const QDate epoch(1899, 12, 30);
    const qint64 days = epoch.daysTo(value.date());
    const double ms = value.time().msecsSinceStartOfDay();
    return double(days) + ms / 86400000.0;
}

SheetCell SheetCell::fromDateTime(const QDateTime &v, const QString &fmt)
{
    if (!v.isValid())
        return blank();
    return fromSerialDate(serialDate(v), fmt);
}

QString fitSheetName(const QString &name, const std::vector<QString> &taken)
{
    QString base;
    for (QChar c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20)
            base += u'_';
        else
            base += c;
    }
    // A name may not start or end with an apostrophe.
    while (base.startsWith(u'\''))
        base.remove(0, 1);
    while (base.endsWith(u'\''))
        base.chop(1);
    if (base.trimmed().isEmpty())
        base = QStringLiteral("Planilha");
    base = base.left(31);
    auto isTaken = [&taken](const QString &n) {
        for (const auto &t : taken)
            if (t.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (!isTaken(base))
        return base;
    for (int i = 2;; ++i) {
        const QString suffix = QStringLiteral(" (%1)").arg(i);
        // The base is cut again to make room: a 31-character name that clashes once keeps 27
        // characters and gains " (2)".
        const QString candidate = base.left(31 - suffix.size()) + suffix;
        if (!isTaken(candidate))
            return candidate;
    }
}

void writeSpreadsheet(const Workbook &book, const QString &path, SpreadsheetFormat format)
{
    if (format == SpreadsheetFormat::Xls)
        writeXls(book, path);
    else
        writeXlsx(book, path);
}

} // namespace kv
