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

quint64 nextSerial()
{
    static quint64 s = 0;
    return ++s;
}

QString errorText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return redactSecrets(db.isEmpty() ? e.text().trimmed() : db);
}
} // namespace

Database::Database(const QString &databaseName, QObject *parent) : QObject(parent), m_name(databaseName)
{
    registry().append(this);
}

Database::~Database()
{
    for (Dataset *d : std::vector<Dataset *>(m_datasets)) {
        d->close();
        d->releaseStatement();
    }
    if (m_own)
        disconnect();
    registry().removeAll(QPointer<Database>(this));
    registry().removeAll(QPointer<Database>());
}

Database *Database::find(const QString &databaseName)
{
    // The latest of that name wins (tests may hold several).
    const auto &r = registry();
    for (auto it = r.crbegin(); it != r.crend(); ++it)
        if (*it && (*it)->m_name.compare(databaseName, Qt::CaseInsensitive) == 0)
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
    if (!QSqlDatabase::contains(connectionName) || !QSqlDatabase::database(connectionName, false).isOpen())
        throw Error(QStringLiteral("Connection '%1' is not open").arg(connectionName));
    if (m_own)
        disconnect();
    m_connection = connectionName;
    m_own = false;
}

void Database::detach()
{
    closeDatasets();
    if (m_own) {
        disconnect();
        return;
    }
    m_connection.clear();
}

QString Database::param(const QString &name) const
{
    for (const QString &p : m_params) {
        const int eq = p.indexOf(u'=');
        if (eq >= 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return QString();
}

void Database::setParam(const QString &name, const QString &value)
{
    for (QString &p : m_params) {
        const int eq = p.indexOf(u'=');
        if (eq >= 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            p = name + u'=' + value;
            return;
        }
    }
    m_params << name + u'=' + value;
}

void Database::connect()
{
    if (connected())
        return;
    const QString conn = QStringLiteral("kv_%1_%2").arg(m_name).arg(quintptr(this), 0, 16);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(m_driver, conn);
        QString name = param(QStringLiteral("SERVER NAME"));
        if (name.isEmpty())
            name = param(QStringLiteral("DATABASE NAME"));
        if (name.isEmpty())
            name = param(QStringLiteral("DATABASE"));
        db.setDatabaseName(name);
        db.setUserName(param(QStringLiteral("USER NAME")));
        const QString password = param(QStringLiteral("PASSWORD"));
        registerSecret(password);
        db.setPassword(password);
        if (!db.open()) {
            const QString msg = errorText(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(conn);
            throw DbError(msg);
        }
    }
    m_connection = conn;
    m_own = true;
    if (afterConnect)
        afterConnect(*this);
}

void Database::disconnect()
{
    closeDatasets();
    if (m_connection.isEmpty())
        return;
    transactions().remove(m_connection);
    if (m_own) {
        const QString conn = m_connection;
        {
            QSqlDatabase db = QSqlDatabase::database(conn, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
    }
    m_connection.clear();
    m_own = false;
}

bool Database::connected() const
{
    return !m_connection.isEmpty() && QSqlDatabase::contains(m_connection)
           && QSqlDatabase::database(m_connection, false).isOpen();
}

QSqlDatabase Database::connection() const
{
    if (!connected())
        throw Error(QStringLiteral("Database '%1' is not connected").arg(m_name));
    return QSqlDatabase::database(m_connection, false);
}

void Database::startTransaction()
{
    QSqlDatabase db = connection();
    TxnState &t = transactions()[m_connection];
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
    TxnState &t = transactions()[m_connection];
    if (!t.active)
        return;
    if (!db.commit())
        throw DbError(errorText(db.lastError()));
    const quint64 serial = t.serial;
    t = TxnState();
    for (const QPointer<Database> &d : registry())
        if (d && d->m_connection == m_connection)
            for (Dataset *ds : std::vector<Dataset *>(d->m_datasets))
                ds->transactionCommitted(serial);
}

void Database::rollback()
{
    QSqlDatabase db = connection();
    TxnState &t = transactions()[m_connection];
    if (!t.active)
        return;
    const quint64 serial = t.serial;
    t = TxnState();
    const bool ok = db.rollback();
    for (const QPointer<Database> &d : registry())
        if (d && d->m_connection == m_connection)
            for (Dataset *ds : std::vector<Dataset *>(d->m_datasets))
                ds->transactionRolledBack(serial);
    if (!ok)
        throw DbError(errorText(db.lastError()));
}

bool Database::inTransaction() const
{
    if (m_connection.isEmpty())
        return false;
    return transactions().value(m_connection).active;
}

quint64 Database::transactionSerial() const
{
    if (m_connection.isEmpty())
        return 0;
    return transactions().value(m_connection).serial;
}

void Database::registerDataset(Dataset *d)
{
    if (std::find(m_datasets.begin(), m_datasets.end(), d) == m_datasets.end())
        m_datasets.push_back(d);
}

void Database::unregisterDataset(Dataset *d)
{
    m_datasets.erase(std::remove(m_datasets.begin(), m_datasets.end(), d), m_datasets.end());
}

void Database::closeDatasets()
{
    for (Dataset *d : std::vector<Dataset *>(m_datasets)) {
        d->close();
        d->releaseStatement();
    }
}

} // namespace kv
