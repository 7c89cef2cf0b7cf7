// The stand-in's Qt driver: connections, binds, navigation, dates, transactions, sequences.
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace standin::erpdb;

namespace {

QString uniqueName() { return QUuid::createUuid().toString(QUuid::Id128); }

// One connection per test, removed at the end.
class Db {
public:
    explicit Db(const QString &file = QStringLiteral(":memory:"), const QString &user = QStringLiteral("KARVO"))
        : name_(uniqueName()), db_(open(name_, file, user)) {}
    ~Db()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase &db() { return db_; }
    // Runs a statement and returns the first column of the first row.
    QVariant value(const QString &sql, const QVariantMap &binds = {})
    {
        QSqlQuery q(db_);
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (auto it = binds.begin(); it != binds.end(); ++it)
            q.bindValue(it.key(), it.value());
        if (!q.exec()) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return QVariant();
        }
        return q.next() ? q.value(0) : QVariant();
    }
    QString error(const QString &sql)
    {
        QSqlQuery q(db_);
        if (q.exec(sql))
            return QString();
        return q.lastError().databaseText();
    }
    void exec(const QString &sql, const QVariantMap &binds = {})
    {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (auto it = binds.begin(); it != binds.end(); ++it)
            q.bindValue(it.key(), it.value());
        ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace

TEST(ErpDbDriver, OpensWithSchemaAndAnswersDualSysdateUser)
{
    Db d(QStringLiteral(":memory:"), QStringLiteral("karvo"));
    EXPECT_EQ(d.value("select 'x' from dual").toString(), "x");
    EXPECT_EQ(d.value("SELECT USER \"USER\" FROM DUAL").toString(), "KARVO");
    EXPECT_EQ(d.value("SELECT UID CODIGO_USER FROM DUAL").toLongLong(), 100);
    const QVariant now = d.value("SELECT SYSDATE \"Data\" FROM DUAL");
    EXPECT_EQ(now.metaType().id(), QMetaType::QDateTime);
    EXPECT_LT(qAbs(now.toDateTime().secsTo(QDateTime::currentDateTime())), 5);
}
