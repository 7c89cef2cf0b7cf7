#pragma once
// Translation of the Oracle SQL subset into SQLite SQL. Token-aware: string
// literals, quoted names, comments and placeholders are never touched. What it
// does not know raises DbError naming the construct; it never guesses.
#include "standin/erpdb/Lexer.h"

#include <QStringList>
#include <QVector>

namespace standin::erpdb {

// What a column holds, by its declared type.
enum class ColumnClass : char { None = 0, Date = 'D', Number = 'N', Text = 'T', Other = 'O' };

// What the rewriter needs to know about the database.
class Catalog {
public:
    virtual ~Catalog() = default;
    // Qualified upper-case name ("KARVO_VEN.SQ_PEDIDO_INTEGRACAO") of a sequence.
    virtual bool isSequence(const QString &qualified) const = 0;
    // The qualified name of a sequence named without schema, or empty.
    virtual QString resolveSequence(const QString &bare) const = 0;
    // True when a column of that name is declared DATE in some table (used for expressions).
    virtual bool isDateColumn(const QString &column) const = 0;
    // 1 when the table has the column declared DATE, 0 when it has it otherwise, -1 when it has no such column.
    virtual int columnIsDate(const QString &table, const QString &column) const
    {
        (void)table;
        return isDateColumn(column) ? 1 : -1;
    }
    // The table's columns in their order; empty when unknown.
    virtual QStringList tableColumns(const QString &table) const
    {
        (void)table;
        return {};
    }
    // The class of the table's column; None when it has no such column.
    virtual ColumnClass columnClass(const QString &table, const QString &column) const
    {
        const int date = columnIsDate(table, column);
        return date < 0 ? ColumnClass::None : date > 0 ? ColumnClass::Date : ColumnClass::Other;
    }
};

struct Rewritten {
    QString sql;
    // Per top-level select item: true when the expression is a DATE.
    QVector<bool> dateColumns;
    // Per top-level select item: the bind (name without the colon) whose type decides whether the item is a
    // DATE (TRUNC(:D) of a bound date is a date), or empty.
    QVector<QString> dateBinds;
};

// The ERP schemas whose objects are mapped to one quoted identifier "SCHEMA.NAME".
bool isErpSchema(const QString &word);

// A view of Oracle's data dictionary named without its schema (DBA_JOBS is SYS.DBA_JOBS).
bool dictionaryView(const QString &upperName);

// A query or DML statement.
Rewritten rewrite(const QString &oracleSql, const Catalog &catalog);
// The same, of the statement's tokens (as tokenize() gives them).
Rewritten rewrite(const Tokens &oracleTokens, const Catalog &catalog);
// A CREATE TABLE / VIEW / INDEX statement.
QString rewriteDdl(const QString &oracleSql, const Catalog &catalog);
// Only the name mapping of the first pass (used by the PL/SQL interpreter on fragments).
Tokens mapNames(const Tokens &tokens, const Catalog &catalog);
// True when the expression tokens are a DATE.
bool isDateExpr(const Tokens &solidTokens, const Catalog &catalog);

} // namespace standin::erpdb
