#pragma once
// One prepared SQLite statement of the stand-in's own bookkeeping (schema
// files, sequences, catalog reads), finalized when it goes out of scope.
// Preparing, binding and stepping fail loudly: DbError with SQLite's message.
#include "standin/erpdb/DbError.h"

#include <QByteArrayView>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace standin::erpdb {

class Statement {
public:
    Statement(sqlite3 *db, const char *sql);
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds the 1-based parameter i.
    Statement &bind(int i, const QString &text);
    Statement &bind(int i, qint64 value);
    // The next row: true while there is one, false when done.
    bool step();
    // Steps a statement that gives no rows.
    void run();
    QString text(int column) const;
    // The column's text as SQLite holds it (UTF-8), valid until the next step.
    QByteArrayView utf8(int column) const;
    qint64 integer(int column) const;
    bool isNull(int column) const;
    int parameterCount() const;

private:
    void check(int rc) const;
    sqlite3 *db_;
    sqlite3_stmt *st_ = nullptr;
};

} // namespace standin::erpdb
