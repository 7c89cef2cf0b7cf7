#pragma once
// A statement on a named database: SQL as a list of lines, named parameters,
// open (rows into the Dataset) or execute. Changes are written back either by
// statements generated for one update table (only fields flagged InUpdate are
// written; the WHERE uses the fields flagged InWhere, with their values as
// loaded) or by explicit statements whose ":OLD_X" parameters take the loaded
// value of X and ":X" the new one.
#include "platform/db/Dataset.h"
#include "platform/db/DirectRows.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace kv {

class Query : public Dataset {
    Q_OBJECT
public:
    explicit Query(QObject *parent = nullptr);
    // A query on the named database ("Data_Base").
    explicit Query(const QString &databaseName, QObject *parent = nullptr);
    ~Query() override;

    void setDatabaseName(const QString &name);
    const QString &databaseName() const { return databaseName_; }
    void setDatabase(Database *db);
    Database *database() const; // resolved by name when not set

    // --- statement ----------------------------------------------------------------
    // The lines of the statement; edits through sql() are seen at the next run.
    QStringList &sql() { return sql_; }
    const QStringList &sql() const { return sql_; }
    void setSql(const QString &text); // split into lines
    void setSql(const QStringList &lines) { sql_ = lines; }
    // The lines joined; kept between runs while the lines stay the same.
    QString sqlText() const;

    Params &params(); // refreshed from the text when it changed
    Param &paramByName(const QString &name) { return params().byName(name); }
    // Values bound by parameter name, in the order given.
    using Binds = std::initializer_list<std::pair<const char *, Variant>>;
    void bind(Binds values);

    // Reads the rows without keeping them: the statement runs once to count its
    // rows (the fields are made from them as open() makes them) and `inicio`
    // gets the count; then it runs again and each row in turn is the dataset's
    // one row, current, while `porLinha` runs. The dataset is closed at the
    // end, and when either raises (the error goes on to the caller).
    void walk(const std::function<void(int rows)> &inicio, const std::function<void()> &porLinha);

    // Runs a statement that gives no rows. Raises DbError.
    void execSQL();
    int rowsAffected() const { return rowsAffected_; }

    // --- writing back ---------------------------------------------------------------
    // Table for generated INSERT / UPDATE / DELETE ("KARVO_VEN.PARAMETROS").
    void setUpdateTable(const QString &table) { updateTable_ = table; }
    const QString &updateTable() const { return updateTable_; }
    // Key fields (";"-separated). After open they get InUpdate|InWhere|InKey and
    // every other field InUpdate only; without key fields every field gets
    // InUpdate|InWhere.
    void setKeyFields(const QString &names) { keyFields_ = names; }
    const QString &keyFields() const { return keyFields_; }
    // Explicit statements (an empty list: that kind is not written). A query
    // with explicit statements takes no required flags from the database.
    void setInsertSql(const QStringList &lines)
    {
        insertSql_ = lines;
        explicit_ = true;
    }
    void setModifySql(const QStringList &lines)
    {
        modifySql_ = lines;
        explicit_ = true;
    }
    void setDeleteSql(const QStringList &lines)
    {
        deleteSql_ = lines;
        explicit_ = true;
    }
    bool usesExplicitStatements() const { return explicit_; }

    // The statement generated for a row (for tests and diagnostics).
    QString generatedSql(WriteKind kind, const std::vector<Variant> &values,
                         const std::vector<Variant> &oldValues) const;

    // Lets go of the statement kept prepared (the connection is closing).
    void releaseStatement() override;

protected:
    void openData() override;
    void writeRow(WriteKind kind, const std::vector<Variant> &values, const std::vector<Variant> &oldValues) override;
    quint64 currentTransactionSerial() const override;

private:
    QSqlQuery run(const QString &text, const std::function<QVariant(const QString &)> &valueOf, bool forwardOnly);
    // The fields of a result's columns, with their flags (key fields, required).
    void makeFields(const QSqlRecord &rec);
    void registerWithDatabase(Database *db);
    // Runs the statement of sql() with the parameters' values: prepared once
    // while its text and connection stay the same, every parameter bound
    // again at each run. With a sink, a driver's result that can hand its rows
    // over (DirectRows) gives them to it and *direct tells whether it did.
    QSqlQuery &runStatement(const DirectRows::Sink &sink = {}, bool *direct = nullptr);
    // Both answer the number of rows the statement changed (-1: unknown).
    int writeGenerated(WriteKind kind, const std::vector<Variant> &values, const std::vector<Variant> &oldValues);
    int writeExplicit(const QString &text, const std::vector<Variant> &values, const std::vector<Variant> &oldValues);

    QString databaseName_ = QStringLiteral("Data_Base");
    QPointer<Database> database_;
    QPointer<Database> registeredWith_; // the database that closes this query
    QStringList sql_;
    mutable QStringList sqlTextOf_; // the lines sqlText_ was joined from (shares sql_'s while unchanged)
    mutable QString sqlText_;
    QString paramsFor_;
    Params params_;
    std::unique_ptr<QSqlQuery> statement_;
    QString statementText_;
    QStringList statementPlaceholders_;
    QString statementConnection_;
    QPointer<QSqlDriver> statementDriver_;
    int rowsAffected_ = -1;
    QString updateTable_;
    QString keyFields_;
    QStringList insertSql_, modifySql_, deleteSql_;
    bool explicit_ = false;
};

// A query on the named database (or on the database given) with its
// statement, ready to bind, open or run.
std::unique_ptr<Query> prepared(const QString &databaseName, const QStringList &sql);
std::unique_ptr<Query> prepared(Database &db, const QStringList &sql);
// Runs one statement that gives no rows on the named database, its values
// bound. Raises DbError.
void execute(const QString &databaseName, const QString &sql, Query::Binds values = {});

} // namespace kv
