/*
 * Keeps the process-wide table of C++ routines that SQL can call by name, and gives a running
 * routine its view of the calling session. Each registration or lookup first loads the built-in
 * areas, then works on the table under its mutex with the name upper-cased, so names match in any
 * case. A routine gets its arguments as RoutineArgs and reaches session values and nested
 * statements through RoutineContext, which forwards to the connection it was made with.
 */
#include "standin/erpdb/Routines.h"

#include "standin/erpdb/Connection.h"

#include <QHash>
#include <QMutex>

namespace standin::erpdb {

namespace {
struct Registry {
    QMutex mutex;
    QHash<QString, Routine> routines;
};

Registry &registry()
{
    static Registry r;
    return r;
}

void registerBuiltinRoutines()
{
    registerKarvoRoutines();
    registerRomaneioRoutines();
    registerAcumuloDebitoRoutines();
    registerJobRoutines();
    registerContaContabilRoutines();
    registerAlcadaLimiteCreditoRoutines();
}

void ensureBuiltins()
{
    // Recursive: the built-in areas register through registerRoutine().
    static QRecursiveMutex mutex;
    static bool done = false;
    QMutexLocker lock(&mutex);
    if (done)
        return;
    // Set before the areas register: registerRoutine() comes back into ensureBuiltins() on this
    // thread, passes the recursive lock and must find done true, or it would recurse without end.
    done = true;
    registerBuiltinRoutines();
}
} // namespace

QVariant RoutineArgs::at(int index, const QString &name) const
{
    // A named argument wins over one at the index; of two with the same name the first is taken.
    if (!name.isEmpty())
        for (const auto &n : named)
            if (n.first.compare(name, Qt::CaseInsensitive) == 0)
                return n.second;
    return index >= 0 && index < positional.size() ? positional.at(index) : QVariant();
}

bool RoutineArgs::has(int index, const QString &name) const
{
    if (!name.isEmpty())
        for (const auto &n : named)
            if (n.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
    // True for an argument passed as NULL too, which at() alone cannot tell from an absent one.
    return index >= 0 && index < positional.size();
}

void registerRoutine(const QString &qualifiedName, Routine routine)
{
    ensureBuiltins();
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.routines.insert(qualifiedName.toUpper(), std::move(routine));
}

bool hasRoutine(const QString &qualifiedName)
{
    ensureBuiltins();
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.routines.contains(qualifiedName.toUpper());
}

Routine findRoutine(const QString &qualifiedName)
{
    ensureBuiltins();
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    // An unknown name gives an empty std::function, which the caller must test before calling.
    return r.routines.value(qualifiedName.toUpper());
}

QStringList routineNames()
{
    ensureBuiltins();
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    QStringList names = r.routines.keys();
    names.sort();
    return names;
}

QString RoutineContext::user() const
{
    return connection_.session().user;
}
QVariant RoutineContext::company() const
{
    return connection_.session().company;
}
void RoutineContext::setCompany(const QVariant &company)
{
    connection_.session().company = company;
}
QVariant RoutineContext::value(const QString &key) const
{
    return connection_.session().values.value(key.toUpper());
}
void RoutineContext::setValue(const QString &key, const QVariant &value)
{
    connection_.session().values.insert(key.toUpper(), value);
}
Nls &RoutineContext::nls()
{
    return connection_.session().nls;
}
QDateTime RoutineContext::now() const
{
    return fromDays(connection_.statementNow());
}

QVector<QVariantMap> RoutineContext::query(const QString &sql, const QVariantMap &binds)
{
    const ResultSet rs = connection_.execute(sql, Binds::fromMap(binds), false);
    QVector<QVariantMap> rows;
    for (const auto &row : rs.rows) {
        QVariantMap m;
        // Columns that share a name collapse into one entry with the last one's value.
        for (int c = 0; c < rs.names.size(); ++c)
            m.insert(rs.names.at(c), row.at(c));
        rows.push_back(m);
    }
    return rows;
}

int RoutineContext::execute(const QString &sql, const QVariantMap &binds)
{
    return connection_.execute(sql, Binds::fromMap(binds), false).changes;
}

} // namespace standin::erpdb
