#pragma once
// A small ERP database for the route-file writers: one company, customers with
// and without delivery places, orders with items, products and vehicles; the
// server date fixed on 5 March 2024; dialogs scripted; an output folder.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

class RouteFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        name_ = QUuid::createUuid().toString(QUuid::Id128);
        db_ = standin::erpdb::open(name_, QStringLiteral(":memory:"));
        standin::erpdb::setServerTime(db_, QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        database_ = std::make_unique<kv::Database>(QStringLiteral("Data_Base"));
        database_->attach(name_);
        scope_ = std::make_unique<kv::DialogsScope>(dialogs_);
        ASSERT_TRUE(out_.isValid());
        fill();
    }

    void TearDown() override
    {
        if (HasFailure())
            for (const auto &m : dialogs_.messages())
                std::fprintf(stderr, "message box: %s\n", m.text.toUtf8().constData());
        consultas_.clear();
        scope_.reset();
        database_.reset();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }

    void fill();
    // Puts the keys into key list `chave` of KARVO.CLAUSULA_IN.
    void keys(int chave, const QList<int> &values);
    // The (family, group) pairs of the initial product load: families in
    // list 3, groups in list 4, each pair as "family;group" in list 3.
    void pairs(const QList<QPair<int, int>> &values);

    kv::Query &consulta(routing::ConsultaRemessa c)
    {
        consultas_.emplace_back(routing::criaConsulta(c, nullptr));
        return *consultas_.back();
    }

    QString folder() const { return out_.path(); }
    QByteArray read(const QString &file) const
    {
        QFile f(QDir(out_.path()).filePath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList files() const { return QDir(out_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    static QByteArray golden(const QString &name)
    {
        QFile f(testDataDir() + QStringLiteral("/route_files/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no golden file>");
    }

    QString name_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
    kv::ScriptedDialogs dialogs_;
    std::unique_ptr<kv::DialogsScope> scope_;
    QTemporaryDir out_;
    std::vector<std::unique_ptr<kv::Query>> consultas_;
};
