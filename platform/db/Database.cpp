/*
 * Keeps one list of live database objects, found by name, and one table of transaction state keyed
 * by Qt connection name. Because that table belongs to the connection and not to the object, two
 * objects on the same connection share one transaction. The outcome of a commit or rollback goes
 * to the datasets of every object on that connection, which use the transaction's serial to tell
 * which of their rows it touched. An object either borrows an open connection or owns one built
 * from its parameters, and own_ decides whether disconnecting also closes and removes it.
 */
#include "platform/db/Database.h"

#include "platform/core/Settings.h"
#include "platform/db/Dataset.h"

#include <QHash>
#include <QPointer>
#include <QSqlError>

namespace kv {

namespace {
QList<QPointer<Database>> &registry()
{
    static QList<QPointer<Database>> r;
    return r;
}

struct TxnState {
    bool active = false;
    quint64 serial = 0;
};

QHash<QString, TxnState> &transactions()
{
    static QHash<QString, TxnState> t;
    return t;
}

// Serials start at 1, so 0 can stand for "no transaction" in TxnState and in the rows that record
// one.
quint64 nextSerial()
{
    static quint64 s = 0;
    return ++s;
}

// The database's own text is preferred; the general text serves when the driver gives none. Either
// one passes through redactSecrets before it can reach an exception.
QString errorText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return redactSecrets(db.isEmpty() ? e.text().trimmed() : db);
}
} // namespace

Database::Database(const QString &databaseName, QObject *parent) : QObject(parent), name_(databaseName)
{
    registry().append(this);
}

Database::~Database()
{
    // The loop runs over a copy of the list, so a dataset that unregisters itself while closing
    // cannot invalidate the iteration.
    for (Dataset *d : std::vector<Dataset *>(datasets_)) {
        d->close();
        d->releaseStatement();
    }
    if (own_)
        disconnect();
    registry().removeAll(QPointer<Database>(this));
    // Entries whose object is already gone read as null pointers and are swept out here too.
    registry().removeAll(QPointer<Database>());
}

Database *Database::find(const QString &databaseName)
{
    // The latest of that name wins (tests may hold several).
    const auto &r = registry();
    for (auto it = r.crbegin(); it != r.crend(); ++it)
        if (*it && (*it)->name_.compare(databaseName, Qt::CaseInsensitive) == 0)
            return *it;
    return nullptr;
}

Database *Database::byName(const QString &databaseName)
{
    if (Database *d = find(databaseName))
        return d;
    throw Error(QStringLiteral("Database '%1' not found").arg(databaseName));
}

void Database::attach(const QString &connectionName)
{
    // The check comes before the present connection is dropped, so a bad name leaves this object
    // as it was. Passing false keeps Qt from opening a closed connection as a side effect of the
    // look-up.
    if (!QSqlDatabase::contains(connectionName) || !QSqlDatabase::database(connectionName, false).isOpen())
        throw Error(QStringLiteral("Connection '%1' is not open").arg(connectionName));
    if (own_)
        disconnect();
    connection_ = connectionName;
    own_ = false;
}

void Database::detach()
{
    closeDatasets();
    if (own_) {
        disconnect();
        return;
    }
    // A borrowed connection stays open for its owner; this object merely forgets its name.
    connection_.clear();
}

QString Database::param(const QString &name) const
{
    for (const QString &p : params_) {
        const int eq = p.indexOf(u'=');
        // The split is at the first '=', so a value may hold more of them: "PASSWORD=a=b" gives
        // "a=b". The name is trimmed, the value is returned as written.
        if (eq >= 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return QString();
}

void Database::setParam(const QString &name, const QString &value)
{
    for (QString &p : params_) {
        const int eq = p.indexOf(u'=');
        if (eq >= 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            p = name + u'=' + value;
            return;
        }
    }
    params_ << name + u'=' + value;
}

void Database::connect()
{
    if (connected())
        return;
    // The object's address makes the connection name unique among live objects, even when several
    // share a database name.
    const QString conn = QStringLiteral("kv_%1_%2").arg(name_).arg(quintptr(this), 0, 16);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver_, conn);
        QString name = param(QStringLiteral("SERVER NAME"));
        if (name.isEmpty())
            name = param(QStringLiteral("DATABASE NAME"));
        if (name.isEmpty())
            name = param(QStringLiteral("DATABASE"));
        db.setDatabaseName(name);
        db.setUserName(param(QStringLiteral("USER NAME")));
        const QString password = param(QStringLiteral("PASSWORD"));
        // Registered before the open, so that the error text of a failed login is already
        // redacted.
        registerSecret(password);
        db.setPassword(password);
        if (!db.open()) {
            const QString msg = errorText(db.lastError());
            // Qt wants no handle in use when a connection is removed, so the local one is emptied
            // first. The message was read before that, while the handle still had it.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(conn);
            throw DbError(msg);
        }
    }
    connection_ = conn;
    own_ = true;
    // The hook runs once connection_ is set, so it can already run queries through the object it
    // receives.
    if (afterConnect)
        afterConnect(*this);
}

void Database::disconnect()
{
    closeDatasets();
    if (connection_.isEmpty())
        return;
    transactions().remove(connection_);
    if (own_) {
        const QString conn = connection_;
        {
            // The inner block ends the handle's life before removeDatabase, which needs the
            // connection to be unused.
            QSqlDatabase db = QSqlDatabase::database(conn, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
    }
    connection_.clear();
    own_ = false;
}

bool Database::connected() const
{
    return !connection_.isEmpty() && QSqlDatabase::contains(connection_)
           && QSqlDatabase::database(connection_, false).isOpen();
}

QSqlDatabase Database::connection() const
{
    if (!connected())
        throw Error(QStringLiteral("Database '%1' is not connected").arg(name_));
    return QSqlDatabase::database(connection_, false);
}

void Database::startTransaction()
{
    QSqlDatabase db = connection();
    TxnState &t = transactions()[connection_];
    // The flag is per connection, so this also refuses a transaction begun through another object
    // attached to the same one.
    if (t.active)
        throw Error(QStringLiteral("A transaction is already active"));
    if (!db.transaction())
        throw DbError(errorText(db.lastError()));
    t.active = true;
    t.serial = nextSerial();
}

void Database::commit()
{
    QSqlDatabase db = connection();
    TxnState &t = transactions()[connection_];
    if (!t.active)
        return;
    // A failed commit raises before the state is cleared: the transaction still counts as active
    // and can be rolled back.
    if (!db.commit())
        throw DbError(errorText(db.lastError()));
    const quint64 serial = t.serial;
    t = TxnState();
    for (const QPointer<Database> &d : registry())
        if (d && d->connection_ == connection_)
            for (Dataset *ds : std::vector<Dataset *>(d->datasets_))
                ds->transactionCommitted(serial);
}

void Database::rollback()
{
    QSqlDatabase db = connection();
    TxnState &t = transactions()[connection_];
    if (!t.active)
        return;
    const quint64 serial = t.serial;
    // Cleared before the outcome is known, unlike in commit. The datasets are told even when the
    // driver reports a failure, and the error is raised after they have restored their rows.
    t = TxnState();
    const bool ok = db.rollback();
    for (const QPointer<Database> &d : registry())
        if (d && d->connection_ == connection_)
            for (Dataset *ds : std::vector<Dataset *>(d->datasets_))
                ds->transactionRolledBack(serial);
    if (!ok)
        throw DbError(errorText(db.lastError()));
}

bool Database::inTransaction() const
{
    if (connection_.isEmpty())
        return false;
    // value() returns a default TxnState for an unknown connection without adding an entry to the
    // table.
    return transactions().value(connection_).active;
}

quint64 Database::transactionSerial() const
{
    if (connection_.isEmpty())
        return 0;
    return transactions().value(connection_).serial;
}

void Database::registerDataset(Dataset *d)
{
    if (std::find(datasets_.begin(), datasets_.end(), d) == datasets_.end())
        datasets_.push_back(d);
}

void Database::unregisterDataset(Dataset *d)
{
    datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), d), datasets_.end());
}

void Database::closeDatasets()
{
    for (Dataset *d : std::vector<Dataset *>(datasets_)) {
        d->close();
        d->releaseStatement();
    }
}

} // namespace kv
