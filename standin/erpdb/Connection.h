#pragma once
// One session of the stand-in database: an sqlite3 connection, the session's
// state (user, company, NLS, clock) and the statement engine used by the Qt
// driver, the PL/SQL interpreter, the routines and the builder.
#include "platform/db/DirectRows.h"
#include "standin/erpdb/DbError.h"
#include "standin/erpdb/Formats.h"
#include "standin/erpdb/Rewriter.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace standin::erpdb {

struct Session {
    QString user;
    qint64 userId = 0;
    QVariant company;
    QHash<QString, QVariant> values; // free per-session state of the routines
    Nls nls;
    QSet<QString> roles;
    std::optional<QDateTime> fixedNow;
    qint64 clockOffsetMs = 0;
    QHash<QString, double> currval;
    qint64 rowCount = 0; // SQL%ROWCOUNT
    // Budget of one PL/SQL block: statements and loop turns, and wall-clock time.
    qint64 plsqlStepBudget = 10'000'000;
    qint64 plsqlTimeBudgetMs = 120'000;
};

// Bind values of one statement. `get` answers by placeholder name (without
// the colon, as written) or by 0-based position; `set` receives OUT values.
struct Binds {
    std::function<std::optional<QVariant>(const QString &name, int index)> get;
    std::function<void(const QString &name, const QVariant &value)> set;
    QVector<QPair<QString, QVariant>> forLog;

    static Binds fromMap(const QVariantMap &map);
};

// How the values of a result column are read, decided once per statement
// from the column's declared type (or, for an expression, what it computes).
enum class ColumnKind { Date, Integer, Decimal, Bytes, Text, Other };

struct ResultSet {
    QStringList names;
    QStringList declTypes;
    QVector<bool> dates;
    QVector<ColumnKind> kinds;
    QVector<QVector<QVariant>> rows;
    // When the rows went to a sink: a few rows of values as `rows` would hold
    // them, enough to decide the columns' types as from all of them.
    QVector<QVector<QVariant>> typeSamples;
    int changes = 0;
    bool isSelect = false;
};

// The columns of a database's tables and views as the rewriter reads them.
struct ColumnCatalogue {
    QSet<QString> dateColumns;                    // the names of DATE columns
    QHash<QString, QHash<QString, char>> classes; // table -> column -> its ColumnClass
    QHash<QString, QStringList> order;            // table -> its columns in order
};

class FileShare;
class SequenceStore;
class SizeChecks;

class Connection : public Catalog {
public:
    // Opens (and on first use sets up) the database as `user`; throws DbError,
    // ORA-01017 when the user has a stored password that `password` does not match.
    Connection(const QString &file, const QString &user, const QString &password = QString());
    ~Connection() override;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Runs one statement of the Oracle subset (SQL, PL/SQL block, SET ROLE,
    // COMMIT/ROLLBACK, DDL). Throws DbError.
    // With a sink, the rows of a plain query go to it as they are read (as
    // Variant::fromQVariant would make them of the values `rows` would hold)
    // and the result keeps only typeSamples.
    ResultSet execute(const QString &sql, const Binds &binds, bool logIt = true,
                      const kv::DirectRows::Sink *sink = nullptr);

    // Runs SQLite SQL as it stands (savepoints and the like); throws DbError.
    void nativeExec(const QString &sql);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return inTransaction_; }

    Session &session() { return session_; }
    // The SQLite handle, for reads: a statement prepared on it that writes to a table of the schemas is refused ("not
    // authorized"), as the connection could not make that table's size checks first (see SizeChecks.h).
    sqlite3 *handle() const { return db_; }
    // The last statements sent: a ring of at most logLimit() entries and, unless a limit was set, of at most
    // kLogBytes bytes of text (a run of long statements holds no more than that); the newest entry is kept
    // whatever its length.
    static constexpr qint64 kLogBytes = qint64(1) << 20;
    const QStringList &log() const { return log_; }
    void clearLog()
    {
        log_.clear();
        logBytes_ = 0;
    }
    int logLimit() const { return logLimit_; }
    // At most `limit` entries, whatever their length.
    void setLogLimit(int limit);
    // SYSDATE of the statement being run (days).
    double statementNow() const { return statementNow_; }
    double clockNow() const;
    qint64 nextVal(const QString &sequence);
    // NEXTVAL named by reference number `reference` of the statement being run: the references of one row
    // give one value (a reference met again starts the next row).
    qint64 nextValOfRow(const QString &sequence, int reference);
    qint64 currVal(const QString &sequence);

    // Catalog
    bool isSequence(const QString &qualified) const override;
    QString resolveSequence(const QString &bare) const override;
    bool isDateColumn(const QString &column) const override;
    int columnIsDate(const QString &table, const QString &column) const override;
    ColumnClass columnClass(const QString &table, const QString &column) const override;
    QStringList tableColumns(const QString &table) const override { return catalogue_.order.value(table); }

    // Loads a file of statements separated by ";" (schema files, test data).
    void runScript(const QString &text);
    // Names of the columns of a table ("KARVO_VEN.PEDIDO") with their declared types; empty when no such table.
    QVector<QPair<QString, QString>> columns(const QString &table) const;
    QStringList tables() const;

private:
    ResultSet runNative(const QString &sql, const Binds &binds, const QVector<bool> &dateHints,
                        const kv::DirectRows::Sink *sink = nullptr, const QVector<QString> *dateBinds = nullptr);
    // The rows of a query stepped on st go to the sink; rs keeps typeSamples.
    void streamRows(sqlite3_stmt *st, ResultSet &rs, const kv::DirectRows::Sink &sink);
    struct Ddl;
    ResultSet runDdl(const QString &sql);
    void createSequence(const Ddl &d);
    void createSessionTable(const Ddl &d);
    void createView(const Ddl &d);
    void alterTable(const Ddl &d);
    void createOrDrop(const QString &sql, const Ddl &d);
    void setRole(const QString &sql);
    void setupSchema();
    bool copyTemplate();
    void importSequenceFile();
    void createTempTables();
    void addColumnTriggers(const QString &table, bool temp);
    void refreshDateColumns();
    void logStatement(const QString &sql, const Binds &binds);

    sqlite3 *db_ = nullptr;
    Session session_;
    void trimLog();
    QStringList log_;
    int logLimit_ = 1000;
    qint64 logByteLimit_ = kLogBytes;
    qint64 logBytes_ = 0; // the text's bytes in log_
    bool inTransaction_ = false;
    // The declared sizes held when a row is stored (TEMP triggers made on the first write to a table).
    std::unique_ptr<SizeChecks> sizeChecks_;
    // Per statement being run (nested ones on top): each sequence's value in the current row and the
    // references that took it.
    struct RowValue {
        qint64 value = 0;
        QSet<int> references;
    };
    QVector<QHash<QString, RowValue>> rowValues_;
    double statementNow_ = 0;
    int depth_ = 0;
    ColumnCatalogue catalogue_;
    // Translations of the queries and DML seen on this connection (cleared by
    // DDL). Held by shared pointer: a routine run by a statement may add
    // entries (rehashing the table) or clear it while the statement still uses its own.
    QHash<QString, std::shared_ptr<const Rewritten>> rewritten_;
    // Prepared statements by SQL text, reused across runs; a statement in use
    // is out of the cache, so a nested run of the same text prepares its own.
    QHash<QString, sqlite3_stmt *> statements_;
    sqlite3_stmt *takeStatement(const QString &sql);
    void returnStatement(const QString &sql, sqlite3_stmt *st);
    void dropStatements();
    // The program's share of a database file (null for a private in-memory database) and the sequences.
    std::shared_ptr<FileShare> share_;
    std::shared_ptr<SequenceStore> sequences_;
    friend class PlSqlRunner;
};

ColumnKind columnKind(const QString &declared, bool isDate);

// QVariant <-> stored value helpers.
QVariant normalizeBind(const QVariant &v);

} // namespace standin::erpdb
