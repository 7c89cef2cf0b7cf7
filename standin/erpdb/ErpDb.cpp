/*
 * Gives host and tests plain functions around the driver: opening connections, building a template
 * file, and reading or changing the state of a session. Those that take a QSqlDatabase go through
 * connectionOf(), which is null for another driver or a closed connection. The log, clock and
 * company functions then do nothing or return an empty value, while setUserPassword() and
 * runScript() throw. Where statements run, a DbError is passed on as std::runtime_error.
 */
#include "standin/erpdb/ErpDb.h"

#include "standin/erpdb/Driver.h"
#include "standin/erpdb/Passwords.h"

#include <QFile>
#include <QSqlDriverCreator>
#include <QSqlError>

#include <sqlite3.h>

#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace standin::erpdb {

void registerDriver()
{
    // When several threads open their first connection at once, one registers the driver and the
    // others wait until it is done.
    static std::once_flag once;
    std::call_once(once, [] {
        QSqlDatabase::registerSqlDriver(QString::fromLatin1(kDriverName), new QSqlDriverCreator<ErpDriver>);
    });
}

QSqlDatabase open(const QString &connectionName, const QString &file, const QString &user, const QString &password)
{
    registerDriver();
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(kDriverName), connectionName);
    db.setDatabaseName(file);
    db.setUserName(user);
    db.setPassword(password);
    if (!db.open()) {
        // The text is taken while db still refers to the connection. The handle must then be let
        // go before removeDatabase(), which complains about connections still in use.
        const QString text = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw std::runtime_error(text.toStdString());
    }
    return db;
}

// All work happens on the partial file, and each failure removes it with its companions, so an
// existing target stays untouched until the final rename.
void buildTemplate(const QString &file)
{
    const QString partial = file + QStringLiteral(".part");
    const auto removeAll = [](const QString &f) {
        // The first three companions are SQLite's own. A leftover log or journal could otherwise
        // be applied to the new database.
        for (const char *suffix : {"", "-wal", "-shm", "-journal", "-lock"})
            QFile::remove(f + QLatin1String(suffix));
    };
    removeAll(partial);
    // A connection of its own, not one of Qt's: a program that only builds the file registers no driver.
    try {
        // The object ends with the try block, before the file is opened again below: SQLite can
        // leave write-ahead logging only when no other connection has the database open.
        const Connection built(partial, QStringLiteral("KARVO"));
    } catch (const DbError &e) {
        removeAll(partial);
        throw std::runtime_error(e.message().toStdString());
    }
    // The journal folded back into the file: a copy of the file alone is the whole database.
    sqlite3 *raw = nullptr;
    const QByteArray path = QFile::encodeName(partial);
    const bool folded = sqlite3_open_v2(path.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                        && sqlite3_exec(raw, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The message is read before closing frees the handle. SQLite can return a handle even when
    // opening fails, so it is closed in either case; closing a null one does nothing.
    const QString error = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QString();
    sqlite3_close_v2(raw);
    if (!folded) {
        removeAll(partial);
        throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(partial, error).toStdString());
    }
    QFile::remove(partial + QStringLiteral("-lock"));
    // Both names lie in the same directory, so the rename does not cross file systems. On POSIX it
    // replaces an existing target in one step.
    if (std::rename(path.constData(), QFile::encodeName(file).constData()) != 0) {
        removeAll(partial);
        throw std::runtime_error(QStringLiteral("cannot rename %1 to %2").arg(partial, file).toStdString());
    }
}

// The pointer is borrowed from the driver and ends with its connection.
Connection *connectionOf(const QSqlDatabase &db)
{
    auto d = qobject_cast<ErpDriver *>(db.driver());
    return d ? d->connection() : nullptr;
}

QStringList statementLog(const QSqlDatabase &db)
{
    Connection *c = connectionOf(db);
    return c ? c->log() : QStringList();
}

void clearStatementLog(const QSqlDatabase &db)
{
    if (Connection *c = connectionOf(db))
        c->clearLog();
}

void setStatementLogLimit(const QSqlDatabase &db, int limit)
{
    if (Connection *c = connectionOf(db))
        c->setLogLimit(limit);
}

// A variable that is set but empty counts as unset.
QString rolePassword()
{
    const QString env = qEnvironmentVariable(kRolePasswordVariable);
    return env.isEmpty() ? QString::fromLatin1(kDemoRolePassword) : env;
}

QVariant currentCompany(const QSqlDatabase &db)
{
    Connection *c = connectionOf(db);
    return c ? c->session().company : QVariant();
}

// An invalid time removes the fixed one. The clock offset is not touched here, so an earlier one
// is still stored.
void setServerTime(const QSqlDatabase &db, const QDateTime &fixed)
{
    if (Connection *c = connectionOf(db)) {
        if (fixed.isValid())
            c->session().fixedNow = fixed;
        else
            c->session().fixedNow.reset();
    }
}

// The fixed time is dropped so that the offset can take effect.
void setServerClockOffset(const QSqlDatabase &db, qint64 milliseconds)
{
    if (Connection *c = connectionOf(db)) {
        c->session().fixedNow.reset();
        c->session().clockOffsetMs = milliseconds;
    }
}

void setUserPassword(const QSqlDatabase &db, const QString &user, const QString &password)
{
    Connection *c = connectionOf(db);
    if (!c)
        throw std::runtime_error("ERPDB: not a connection of the stand-in driver");
    // Names are stored in upper case, so karvo and KARVO are the same user.
    const QString name = user.toUpper();
    try {
        const ResultSet found = c->execute(QStringLiteral("SELECT COUNT(*) FROM SYS.USER$ WHERE NAME = :N"),
                                           Binds::fromMap({{QStringLiteral("N"), name}}), false);
        // COUNT(*) returns one row even for an unknown name, so first() has a row to read. A new
        // user gets the highest number plus one, 42 after 41, or 1 in an empty table, where NVL
        // turns the null maximum into 0.
        if (found.rows.first().first().toLongLong() == 0)
            c->execute(
                QStringLiteral(
                    "INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) SELECT NVL(MAX(USER#), 0) + 1, :N, 1 FROM SYS.USER$"),
                Binds::fromMap({{QStringLiteral("N"), name}}), false);
        // An empty password stores NULL, not the verifier of an empty text. The update below
        // serves new and existing users alike.
        const QVariant verifier = password.isEmpty() ? QVariant() : QVariant(passwordVerifier(password));
        c->execute(QStringLiteral("UPDATE SYS.USER$ SET PASSWORD = :P WHERE NAME = :N"),
                   Binds::fromMap({{QStringLiteral("P"), verifier}, {QStringLiteral("N"), name}}), false);
    } catch (const DbError &e) {
        throw std::runtime_error(e.message().toStdString());
    }
}

// A missing connection throws here, because a script skipped in silence would leave the caller
// without its data.
void runScript(const QSqlDatabase &db, const QString &script)
{
    Connection *c = connectionOf(db);
    if (!c)
        throw std::runtime_error("ERPDB: not a connection of the stand-in driver");
    try {
        c->runScript(script);
    } catch (const DbError &e) {
        throw std::runtime_error(e.message().toStdString());
    }
}

} // namespace standin::erpdb
