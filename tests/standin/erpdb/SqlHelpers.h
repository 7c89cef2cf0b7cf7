#pragma once
// Statements with named binds on a test connection of the stand-in.
#include "standin/erpdb/ErpDb.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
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

// A private in-memory stand-in database per test, its server clock fixed at 20/03/2024 14:05:09.
class MemoryDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        name_ = QUuid::createUuid().toString(QUuid::Id128);
        db_ = standin::erpdb::open(name_, QStringLiteral(":memory:"));
        standin::erpdb::setServerTime(db_, QDateTime(QDate(2024, 3, 20), QTime(14, 5, 9)));
    }
    void TearDown() override
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QString name_;
    QSqlDatabase db_;
};

} // namespace erpdb_test
