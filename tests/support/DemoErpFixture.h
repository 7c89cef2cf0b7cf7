#pragma once
// The demo ERP database in memory, attached as "Data_Base", its server clock at
// 10:30 of the demo's day, the message boxes and questions answered by a script.
// The forms a test made go before the database; on a failure the messages shown
// are printed.
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

class DemoErpFixture : public ::testing::Test {
public:
    // hoje: the demo's day; comPasta: the companies' output folder is saida_
    // (otherwise the demo's own).
    explicit DemoErpFixture(QDate hoje = QDate(2024, 3, 15), bool comPasta = true) : hoje_(hoje), comPasta_(comPasta) {}

    void SetUp() override
    {
        ASSERT_TRUE(saida_.isValid());
        conexao_ = QStringLiteral("demo-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        db_ = standin::erpdb::open(conexao_, QStringLiteral(":memory:"));
        standin::erpdb::setServerTime(db_, QDateTime(hoje_, QTime(10, 30)));
        standin::erpdb::demo::build(db_, hoje_, comPasta_ ? saida_.path() : QString());
        database_ = std::make_unique<kv::Database>(QStringLiteral("Data_Base"));
        database_->attach(conexao_);
        scope_ = std::make_unique<kv::DialogsScope>(dialogs_);
    }

    void TearDown() override
    {
        if (HasFailure())
            for (const auto &m : dialogs_.messages())
                std::fprintf(stderr, "message box: %s\n", m.text.toUtf8().constData());
        liberaForms();
        scope_.reset();
        database_.reset();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexao_);
    }

    // The forms a test made, released before the database.
    virtual void liberaForms() {}

    int exec(const QString &sql, const QVariantMap &binds = {})
    {
        return standin::erpdb::Builder(db_).exec(sql, binds);
    }
    // The first column of the first row, "<none>" without one.
    QString valor(const QString &sql) const
    {
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    QTemporaryDir saida_;
    QString conexao_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
    kv::ScriptedDialogs dialogs_;
    std::unique_ptr<kv::DialogsScope> scope_;

private:
    QDate hoje_;
    bool comPasta_;
};
