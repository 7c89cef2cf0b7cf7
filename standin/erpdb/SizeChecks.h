#pragma once
// The declared sizes of a table's columns, held when a row is stored as Oracle holds them: a text longer than its
// VARCHAR2 or CHAR size is ORA-12899, a NUMBER(p, s) is rounded to s places and refused with ORA-01438 when it then
// needs more than p digits.
//
// The checks are TEMP triggers of the connection (KV$SIZE$INS$<table>$<version>, KV$SIZE$UPD$<table>$<version>),
// made the first time the connection is about to write to the table: none is stored in the database file, so
// opening a connection parses only the tables, views and indexes. SQLite reports every write a statement can make
// while it prepares it (its own, those of the stored triggers it fires, those of the checks themselves) to the
// authorizer, and which triggers it compiled in; a statement of the connection that would write to a table
// without its current checks gets them made and is prepared again. A statement SQLite prepares again by itself
// (after a schema change) is refused when it writes, and the connection prepares it again through here.
// <version> follows the table's columns: a column added or a table made anew (on any connection) gets new checks.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

namespace standin::erpdb {

class SizeChecks {
public:
    // Installs the authorizer on db. `user` owns the tables named without a schema.
    SizeChecks(sqlite3 *db, const QString &user);
    ~SizeChecks();
    SizeChecks(const SizeChecks &) = delete;
    SizeChecks &operator=(const SizeChecks &) = delete;

    // sqlite3_prepare_v2 of a statement of the connection, with the checks of every table it writes to made
    // first. Throws DbError when the checks cannot be made.
    int prepare(const char *sql, int bytes, sqlite3_stmt **statement, const char **tail);
    // Whether a step's SQLITE_AUTH was a statement prepared again by SQLite and refused here (asked once): the
    // caller prepares it with prepare() and steps it again. Nothing of it ran.
    bool takeRefusal();
    // The connection changed its schema (DDL): the tables' columns are read again.
    void forget();
    // Off while the schema files load (their rows are not checked).
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Drops the size triggers earlier versions stored in the database file.
    static void dropStoredTriggers(sqlite3 *db);

private:
    struct TableChecks;
    struct Record;
    static int authorize(void *self, int action, const char *object, const char *column, const char *database,
                         const char *trigger);
    int onAction(int action, const char *object, const char *column, const char *database, const char *trigger);
    bool settle(const Record &record);
    const TableChecks &checksOf(const QString &database, const QString &table);
    void make(const QString &table, const TableChecks &checks);
    void dropAll();
    int schemaCookie();

    sqlite3 *db_;
    QString user_;
    bool enabled_ = true;
    bool refused_ = false;
    bool madeAny_ = false;     // checks made on this connection (TEMP triggers)
    Record *record_ = nullptr; // while one of the connection's statements is being prepared
    int cookie_ = -1;          // the schema version the checks were read at
    QHash<QString, TableChecks *> tables_;
    sqlite3_stmt *cookieStatement_ = nullptr;
};

} // namespace standin::erpdb
