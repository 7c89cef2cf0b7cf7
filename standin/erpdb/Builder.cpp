#include "standin/erpdb/Builder.h"

#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Statement.h"

#include <QHash>
#include <QMutex>

#include <sqlite3.h>

#include <stdexcept>

namespace standin::erpdb {

namespace {
// Keyed by upper-case table name; the mutex guards the map because builders share it.
struct DefaultsRegistry {
    QMutex mutex;
    QHash<QString, QVariantMap> byTable;
};
DefaultsRegistry &defaults()
{
    static DefaultsRegistry r;
    return r;
}

struct ColumnInfo {
    QString name, type;
    bool notNull = false, hasDefault = false;
    // 0 outside the primary key, else the column's position in it, from 1.
    int pk = 0;
};

// A table that does not exist gives no rows, not an error; insert tells it by the empty result.
QVector<ColumnInfo> columnInfo(sqlite3 *db, const QString &table)
{
    QVector<ColumnInfo> out;
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    Statement st(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    while (st.step()) {
        ColumnInfo c;
        c.name = st.text(1);
        c.type = st.text(2).toUpper();
        c.notNull = st.integer(3) != 0;
        c.hasDefault = !st.isNull(4);
        c.pk = int(st.integer(5));
        out.push_back(c);
    }
    return out;
}
} // namespace

Builder::Builder(const QSqlDatabase &db) : db_(db)
{
    // exec and insert look the connection up again, so it must stay open while the builder is
    // used.
    if (!connectionOf(db_))
        throw std::runtime_error("ERPDB: the builder needs an open connection of the stand-in driver");
}

void Builder::setDefaults(const QString &table, const QVariantMap &values)
{
    DefaultsRegistry &r = defaults();
    QMutexLocker lock(&r.mutex);
    // Replaces the table's earlier defaults as a whole; nothing is merged.
    r.byTable.insert(table.toUpper(), values);
}

int Builder::exec(const QString &sql, const QVariantMap &binds)
{
    Connection *c = connectionOf(db_);
    try {
        return c->execute(sql, Binds::fromMap(binds), false).changes;
    } catch (const DbError &e) {
        throw std::runtime_error(e.message().toStdString());
    }
}

Builder &Builder::insert(const QString &tableIn, const QVariantMap &given)
{
    Connection *c = connectionOf(db_);
    const QString table = tableIn.toUpper();
    QVector<ColumnInfo> cols;
    try {
        cols = columnInfo(c->handle(), table);
    } catch (const DbError &e) {
        throw std::runtime_error(e.message().toStdString());
    }
    if (cols.isEmpty())
        throw std::runtime_error(QStringLiteral("ERPDB builder: no table %1").arg(table).toStdString());
    QVariantMap values;
    {
        DefaultsRegistry &r = defaults();
        QMutexLocker lock(&r.mutex);
        const QVariantMap d = r.byTable.value(table);
        for (auto it = d.begin(); it != d.end(); ++it)
            values.insert(it.key().toUpper(), it.value());
    }
    // Given values come second so that they win: default A = 1 and given a = 0 leave A = 0.
    for (auto it = given.begin(); it != given.end(); ++it)
        values.insert(it.key().toUpper(), it.value());
    int pkCount = 0;
    for (const ColumnInfo &col : cols)
        pkCount += col.pk > 0 ? 1 : 0;
    for (auto it = values.begin(); it != values.end(); ++it) {
        bool known = false;
        for (const ColumnInfo &col : cols)
            known = known || col.name.compare(it.key(), Qt::CaseInsensitive) == 0;
        if (!known)
            throw std::runtime_error(
                QStringLiteral("ERPDB builder: %1 has no column %2").arg(table, it.key()).toStdString());
    }
    QStringList names, params;
    QVariantMap binds;
    int n = 0;
    for (const ColumnInfo &col : cols) {
        const QString key = col.name.toUpper();
        QVariant v;
        // A null given on purpose counts as given: it is bound as NULL, and the column's DEFAULT
        // does not apply.
        if (values.contains(key)) {
            v = values.value(key);
        } else if (col.hasDefault || !col.notNull) {
            continue;
        } else if (col.pk > 0 && pkCount == 1 && !col.type.contains(QLatin1String("CHAR"))) {
            // An empty table gives 1, a highest key of 7 gives 8. Columns of a composite key go on
            // to the fillers below.
            const ResultSet rs = c->execute(
                QStringLiteral("SELECT NVL(MAX(\"%1\"), 0) + 1 FROM \"%2\"").arg(col.name, table), Binds{}, false);
            v = rs.rows.first().first();
        } else if (col.type.startsWith(QLatin1String("DATE"))) {
            // The connection's clock, so a fixed or shifted session time shows in the row.
            v = fromDays(c->clockNow());
        } else if (col.type.contains(QLatin1String("CHAR"))) {
            v = QStringLiteral("X");
        } else {
            v = 0;
        }
        // Numbers count only the columns kept: with B left out, A and C take :P0 and :P1.
        const QString p = QStringLiteral("P%1").arg(n++);
        names << QLatin1Char('"') + col.name + QLatin1Char('"');
        params << QLatin1Char(':') + p;
        binds.insert(p, v);
    }
    // With every column left out, the list form would have empty parentheses, which SQL does not
    // accept.
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(table)
                            : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                  .arg(table, names.join(QLatin1String(", ")), params.join(QLatin1String(", ")));
    exec(sql, binds);
    return *this;
}

} // namespace standin::erpdb
