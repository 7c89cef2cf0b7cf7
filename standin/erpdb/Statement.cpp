/*
 * Wraps one prepared SQLite statement: construct it, bind its parameters, then step and read the
 * columns of the current row. Failures in preparing, binding and stepping become a DbError with
 * the connection's last message, which is read before another call on db_ can replace it. The
 * column readers report no errors and need a current row.
 */
#include "standin/erpdb/Statement.h"

#include <sqlite3.h>

namespace standin::erpdb {

Statement::Statement(sqlite3 *db, const char *sql) : db_(db)
{
    // SQL that is empty or only a comment prepares with SQLITE_OK but yields no statement, so st_
    // is tested too.
    if (sqlite3_prepare_v2(db_, sql, -1, &st_, nullptr) != SQLITE_OK || !st_) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
        // A constructor that throws runs no destructor, so the handle is released here.
        sqlite3_finalize(st_);
        throw DbError(QStringLiteral("ERPDB: cannot prepare %1: %2").arg(QString::fromUtf8(sql), msg));
    }
}

Statement::Statement(sqlite3 *db, const QString &sql) : Statement(db, sql.toUtf8().constData()) {}

Statement::~Statement()
{
    sqlite3_finalize(st_);
}

void Statement::check(int rc) const
{
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("ERPDB: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
}

Statement &Statement::bind(int i, const QString &text)
{
    const QByteArray u = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since u dies on return.
    check(sqlite3_bind_text(st_, i, u.constData(), int(u.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bind(int i, qint64 value)
{
    check(sqlite3_bind_int64(st_, i, value));
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw DbError(QStringLiteral("ERPDB: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
}

void Statement::run()
{
    while (step()) {
    }
}

QString Statement::text(int column) const
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st_, column)),
                             sqlite3_column_bytes(st_, column));
}

QByteArrayView Statement::utf8(int column) const
{
    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(st_, column));
    return QByteArrayView(text, text ? sqlite3_column_bytes(st_, column) : 0);
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(st_, column);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(st_, column) == SQLITE_NULL;
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(st_);
}

} // namespace standin::erpdb
