#include "standin/erpdb/SizeChecks.h"

#include "standin/erpdb/DbError.h"
#include "standin/erpdb/Statement.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace standin::erpdb {

namespace {

constexpr char kPrefix[] = "KV$SIZE$";
constexpr int kPrefixSize = sizeof(kPrefix) - 1;
constexpr int kVersionSize = 8; // hex digits after the last '$' of a trigger's name

// A declared VARCHAR2(n), CHAR(n) ... size, or NUMBER(p[, s]) precision and scale; -1 where none is declared.
struct DeclaredSize {
    int length = -1;
    int precision = -1;
    int scale = 0;
};

DeclaredSize declaredSize(const QString &declared)
{
    static const QRegularExpression text(
        QStringLiteral(R"(^\s*N?(?:VARCHAR2?|CHAR)\s*\(\s*(\d+)\s*(?:BYTE|CHAR)?\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(QStringLiteral(R"(^\s*NUMBER\s*\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))"),
                                           QRegularExpression::CaseInsensitiveOption);
    DeclaredSize out;
    if (const auto m = text.match(declared); m.hasMatch())
        out.length = m.captured(1).toInt();
    else if (const auto n = number.match(declared); n.hasMatch()) {
        out.precision = n.captured(1).toInt();
        out.scale = n.captured(2).isEmpty() ? 0 : n.captured(2).toInt();
        if (out.precision < 1 || out.precision > 38 || out.scale > out.precision)
            out.precision = -1;
    }
    return out;
}

QString quoted(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The table a check's trigger name is for ("KV$SIZE$INS$<table>$<version>"), empty for another name.
QString tableOfTrigger(const QString &name)
{
    constexpr int head = kPrefixSize + 4; // "KV$SIZE$INS$"
    if (name.size() <= head + kVersionSize + 1 || name.at(name.size() - kVersionSize - 1) != QLatin1Char('$'))
        return QString();
    return name.mid(head, name.size() - head - kVersionSize - 1);
}

void exec(sqlite3 *db, const QString &sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "error");
        sqlite3_free(err);
        throw DbError(QStringLiteral("ERPDB: cannot make the size checks: %1").arg(msg));
    }
}

// Drops every size trigger of that schema ("main" or "temp").
void dropSizeTriggers(sqlite3 *db, const char *schema)
{
    QStringList names;
    {
        Statement st(db, QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'trigger' "
                                        "AND substr(name, 1, 8) = 'KV$SIZE$'")
                             .arg(QLatin1String(schema)));
        while (st.step())
            names << st.text(0);
    }
    for (const QString &name : std::as_const(names))
        exec(db, QStringLiteral("DROP TRIGGER %1.%2").arg(QLatin1String(schema), quoted(name)));
}

bool tracked(const char *table)
{
    return table && std::strncmp(table, "sqlite_", 7) != 0 && std::strncmp(table, "KV$", 3) != 0;
}

} // namespace

// What a table's checks are: the columns with a declared size, and the two triggers' names and statements.
struct SizeChecks::TableChecks {
    bool needed = false;
    QSet<QString> sized;
    QString insertName, updateName;
    QString insertSql, updateSql;
};

// The writes of a statement being prepared, and the checks SQLite compiled into it.
struct SizeChecks::Record {
    struct Write {
        QString database, table;
        bool insert = false;
        QSet<QString> columns; // updated
    };
    QVector<Write> writes;
    QSet<QString> seen;
    QByteArray lastSeen;

    Write &write(const char *database, const char *table)
    {
        for (Write &w : writes)
            if (w.table == QLatin1String(table) && w.database == QLatin1String(database))
                return w;
        writes.push_back({QString::fromUtf8(database), QString::fromUtf8(table), false, {}});
        return writes.last();
    }
};

SizeChecks::SizeChecks(sqlite3 *db, const QString &user) : db_(db), user_(user)
{
    sqlite3_set_authorizer(db_, &SizeChecks::authorize, this);
}

SizeChecks::~SizeChecks()
{
    sqlite3_finalize(cookieStatement_);
    sqlite3_set_authorizer(db_, nullptr, nullptr);
    qDeleteAll(tables_);
}

int SizeChecks::authorize(void *self, int action, const char *object, const char *column, const char *database,
                          const char *trigger)
{
    return static_cast<SizeChecks *>(self)->onAction(action, object, column, database, trigger);
}

int SizeChecks::onAction(int action, const char *object, const char *column, const char *database, const char *trigger)
{
    if (record_ && trigger && std::strncmp(trigger, kPrefix, kPrefixSize) == 0 && record_->lastSeen != trigger) {
        record_->lastSeen = trigger;
        record_->seen.insert(QString::fromUtf8(trigger));
    }
    if ((action != SQLITE_INSERT && action != SQLITE_UPDATE) || !enabled_ || !tracked(object))
        return SQLITE_OK;
    if (!record_) {
        // Prepared again inside a step (or on the handle by someone else): whether the checks it compiled in are
        // the table's current ones is not known here.
        refused_ = true;
        return SQLITE_DENY;
    }
    Record::Write &w = record_->write(database ? database : "main", object);
    if (action == SQLITE_INSERT)
        w.insert = true;
    else if (column)
        w.columns.insert(QString::fromUtf8(column));
    return SQLITE_OK;
}

int SizeChecks::prepare(const char *sql, int bytes, sqlite3_stmt **statement, const char **tail)
{
    constexpr int kAttempts = 8;
    for (int attempt = 1;; ++attempt) {
        Record record;
        Record *outer = std::exchange(record_, &record);
        const int rc = sqlite3_prepare_v2(db_, sql, bytes, statement, tail);
        record_ = outer;
        if (rc != SQLITE_OK && attempt == 1 && madeAny_) {
            // Checks made for a table another connection has since made anew may name columns it no longer
            // has: they go, and the statement is prepared again (failing the same way when it was not them).
            try {
                if (schemaCookie() != cookie_)
                    dropAll();
            } catch (const DbError &) {
                // the statement's own error is the one to give
            }
            continue;
        }
        if (rc != SQLITE_OK || !*statement || record.writes.isEmpty())
            return rc;
        bool again = false;
        try {
            again = settle(record);
        } catch (...) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
            throw;
        }
        if (!again)
            return rc;
        sqlite3_finalize(*statement);
        *statement = nullptr;
        if (attempt == kAttempts)
            throw DbError(QStringLiteral("ERPDB: the size checks of the tables written by this statement keep "
                                         "changing: %1")
                              .arg(QString::fromUtf8(sql, bytes < 0 ? -1 : bytes)));
    }
}

bool SizeChecks::takeRefusal()
{
    return std::exchange(refused_, false);
}

void SizeChecks::forget()
{
    qDeleteAll(tables_);
    tables_.clear();
    cookie_ = -1;
}

int SizeChecks::schemaCookie()
{
    if (!cookieStatement_
        && sqlite3_prepare_v2(db_, "PRAGMA main.schema_version", -1, &cookieStatement_, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("ERPDB: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
    const int rc = sqlite3_step(cookieStatement_);
    const int cookie = rc == SQLITE_ROW ? sqlite3_column_int(cookieStatement_, 0) : -1;
    sqlite3_reset(cookieStatement_);
    if (rc != SQLITE_ROW)
        throw DbError(QStringLiteral("ERPDB: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
    return cookie;
}

// True when checks were made (the statement is prepared again to compile them in).
bool SizeChecks::settle(const Record &record)
{
    // Another connection may have changed the tables since their checks were read.
    if (const int cookie = schemaCookie(); cookie != cookie_) {
        forget();
        cookie_ = cookie;
    }
    bool made = false;
    for (const Record::Write &w : record.writes) {
        const TableChecks &s = checksOf(w.database, w.table);
        if (!s.needed)
            continue;
        bool current = (!w.insert || record.seen.contains(s.insertName))
                       && (!w.columns.intersects(s.sized) || record.seen.contains(s.updateName));
        // Checks of an earlier version of the table left beside (or instead of) its current ones.
        for (const QString &name : record.seen)
            if (name != s.insertName && name != s.updateName && tableOfTrigger(name) == w.table)
                current = false;
        if (!current) {
            make(w.table, s);
            made = true;
        }
    }
    return made;
}

const SizeChecks::TableChecks &SizeChecks::checksOf(const QString &database, const QString &table)
{
    const QString key = database + QLatin1Char('\n') + table;
    if (const TableChecks *known = tables_.value(key))
        return *known;
    auto *s = new TableChecks;
    tables_.insert(key, s);
    const QString db = quoted(database);
    if (!Statement(db_, QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ?1").arg(db))
             .bind(1, table)
             .step())
        return *s; // a view: written only through its own triggers
    QString owner = table, object = table;
    if (const int dot = table.indexOf(QLatin1Char('.')); dot > 0) {
        owner = table.left(dot);
        object = table.mid(dot + 1);
    } else {
        owner = user_;
    }
    // One check of every sized column and one rounding statement per row, the sizes passed as one constant text.
    const QString tableName = QStringLiteral("\"%1\".\"%2\"").arg(owner, object);
    QStringList sizes, checked, cols, scales, rounded, news;
    const QString q = quoted(table);
    Statement info(db_, QStringLiteral("PRAGMA %1.table_info(%2)").arg(db, q));
    while (info.step()) {
        const QString column = info.text(1);
        const DeclaredSize size = declaredSize(info.text(2));
        if (size.length < 0 && size.precision < 0)
            continue;
        s->sized.insert(column);
        const QString qc = quoted(column);
        cols << qc;
        checked << QStringLiteral("NEW.") + qc;
        if (size.length >= 0) {
            sizes << QStringLiteral("%1:L%2").arg(column).arg(size.length);
            continue;
        }
        sizes << QStringLiteral("%1:N%2,%3").arg(column).arg(size.precision).arg(size.scale);
        scales << QString::number(size.scale);
        rounded << QStringLiteral("%1 = KV_ROUND_COLUMN(%1, %2)").arg(qc).arg(size.scale);
        news << QStringLiteral("NEW.") + qc;
    }
    if (cols.isEmpty())
        return *s;
    s->needed = true;
    // A function takes at most 127 arguments: wide tables are checked in parts.
    constexpr qsizetype kPart = 100;
    const auto literal = [](QString text) {
        return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    };
    QStringList body, needs;
    for (qsizetype i = 0; i < checked.size(); i += kPart)
        body << QStringLiteral("SELECT KV_CHECK_SIZES(%1, %2);")
                    .arg(literal((QStringList{tableName} + sizes.mid(i, kPart)).join(QLatin1Char('|'))),
                         checked.mid(i, kPart).join(QLatin1String(", ")));
    for (qsizetype i = 0; i < news.size(); i += kPart)
        needs << QStringLiteral("KV_NEEDS_ROUNDING('%1', %2)")
                     .arg(scales.mid(i, kPart).join(QLatin1Char(',')), news.mid(i, kPart).join(QLatin1String(", ")));
    // The body's own statements name the table without its database (SQLite's rule for triggers).
    if (!rounded.isEmpty())
        body << QStringLiteral("UPDATE %1 SET %2 WHERE rowid = NEW.rowid AND (%3);")
                    .arg(q, rounded.join(QLatin1String(", ")), needs.join(QLatin1String(" OR ")));
    const QString text = body.join(QLatin1Char(' '));
    const QString version = QString::fromLatin1(
        QCryptographicHash::hash((database + QLatin1Char('\n') + cols.join(QLatin1Char(',')) + text).toUtf8(),
                                 QCryptographicHash::Md5)
            .toHex()
            .left(kVersionSize));
    s->insertName = QStringLiteral("KV$SIZE$INS$%1$%2").arg(table, version);
    s->updateName = QStringLiteral("KV$SIZE$UPD$%1$%2").arg(table, version);
    s->insertSql = QStringLiteral("CREATE TEMP TRIGGER %1 AFTER INSERT ON %2.%3 FOR EACH ROW BEGIN %4 END")
                       .arg(quoted(s->insertName), db, q, text);
    s->updateSql = QStringLiteral("CREATE TEMP TRIGGER %1 AFTER UPDATE OF %2 ON %3.%4 FOR EACH ROW BEGIN %5 END")
                       .arg(quoted(s->updateName), cols.join(QLatin1String(", ")), db, q, text);
    return *s;
}

void SizeChecks::make(const QString &table, const TableChecks &checks)
{
    QStringList old;
    {
        Statement st(db_, "SELECT name FROM sqlite_temp_master WHERE type = 'trigger' AND tbl_name = ?1 "
                          "AND substr(name, 1, 8) = 'KV$SIZE$'");
        st.bind(1, table);
        while (st.step())
            old << st.text(0);
    }
    for (const QString &name : std::as_const(old))
        exec(db_, QStringLiteral("DROP TRIGGER temp.%1").arg(quoted(name)));
    madeAny_ = true;
    exec(db_, checks.insertSql);
    exec(db_, checks.updateSql);
}

void SizeChecks::dropAll()
{
    dropSizeTriggers(db_, "temp");
    forget();
    madeAny_ = false;
}

void SizeChecks::dropStoredTriggers(sqlite3 *db)
{
    dropSizeTriggers(db, "main");
}

} // namespace standin::erpdb
