#pragma once
// Statements with named binds on a test connection of the stand-in.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace erpdb_test {

inline bool prepareAndBind(QSqlQuery &q, const QString &sql, const QVariantMap &binds)
{
    const bool prepared = q.prepare(sql);
    EXPECT_TRUE(prepared) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    for (auto it = binds.begin(); it != binds.end(); ++it)
        q.bindValue(it.key(), it.value());
    return prepared;
}

// Runs a statement and returns the first column of its first row (a failure is reported).
inline QVariant firstValue(const QSqlDatabase &db, const QString &sql, const QVariantMap &binds = {})
{
    QSqlQuery q(db);
    prepareAndBind(q, sql, binds);
    if (!q.exec()) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return QVariant();
    }
    return q.next() ? q.value(0) : QVariant();
}

// Runs a statement that must succeed.
inline void execOk(const QSqlDatabase &db, const QString &sql, const QVariantMap &binds = {})
{
    QSqlQuery q(db);
    prepareAndBind(q, sql, binds);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

} // namespace erpdb_test
