#pragma once
// Test and demo rows: Builder(db).insert("KARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 1}, ...}).
// Columns not given take, in this order: the builder's defaults of the table
// (setDefaults), the column's DEFAULT of the DDL, and for NOT NULL columns a
// filler (the next number of a one-column integer key, 0, "X" or SYSDATE).
// Inserts are not written to the statement log. Failures throw std::runtime_error.
#include <QSqlDatabase>
#include <QVariantMap>

namespace standin::erpdb {

class Builder {
public:
    explicit Builder(const QSqlDatabase &db);
    Builder &insert(const QString &table, const QVariantMap &values = {});
    // Runs a statement of the Oracle subset (not logged); the number of rows changed.
    int exec(const QString &sql, const QVariantMap &binds = {});

    // Builder defaults of a table ("KARVO_FIS.EMPRESA"), shared by every builder of the process.
    static void setDefaults(const QString &table, const QVariantMap &defaults);

private:
    QSqlDatabase db_;
};

} // namespace standin::erpdb
