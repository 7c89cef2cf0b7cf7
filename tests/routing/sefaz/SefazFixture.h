/*
 * Gives each test its own in-memory database, a fixed clock and a fake peer on a local port. SetUp
 * opens and fills the database, attaches the library's connection to it and then sets the
 * session's company and parameters, each step relying on those before it. Tests reach the data
 * through helpers that share db_. TearDown releases the users of the connection before removing
 * it.
 */
#pragma once
// A stand-in ERP database with the demo companies, the session on company 3,
// the "Data_Base" of the routing library attached to it, scripted dialogs and a
// fake document manager that company 3's NF-e parameters point at.
#include "platform/core/DateTime.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"
#include "standin/peers/FakeManagerEdoc.h"

#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

inline const QDate kHojeSefaz(2024, 3, 15);

class SefazDb : public ::testing::Test {
protected:
    static constexpr int kEmpresa = standin::erpdb::demo::kEmpresaPathfind;

    void SetUp() override
    {
        standin::erpdb::registerDriver();
        // Qt keeps connections by name for the whole process, so a fresh UUID prevents two tests
        // from sharing one.
        conexao_ = QStringLiteral("sefaz-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        db_ = standin::erpdb::open(conexao_, QStringLiteral(":memory:"));
        // Server, workstation and demo data agree on the same day, so results do not depend on
        // when the tests run.
        standin::erpdb::setServerTime(db_, QDateTime(kHojeSefaz, QTime(10, 30)));
        kv::Clock::workstation().set(QDateTime(kHojeSefaz, QTime(10, 30)));
        standin::erpdb::demo::build(db_, kHojeSefaz);
        database_ = std::make_unique<kv::Database>(QStringLiteral("Data_Base"));
        database_->attach(conexao_);
        scope_ = std::make_unique<kv::DialogsScope>(dialogs_);
        exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(kEmpresa));
        parametros(QStringLiteral("127.0.0.1"), QString::number(fake_.port()));
    }

    void TearDown() override
    {
        scope_.reset();
        database_.reset();
        kv::Clock::workstation().reset();
        // Qt requires that no QSqlDatabase handle still refers to a connection when it is removed,
        // hence the empty one assigned first.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexao_);
    }

    int exec(const QString &sql, const QVariantMap &binds = {})
    {
        return standin::erpdb::Builder(db_).exec(sql, binds);
    }

    void parametros(const QString &host, const QString &porta, const QString &grupo = QStringLiteral("GRUPO1"),
                    const QString &usuario = QStringLiteral("edoc"),
                    const QString &senha = QStringLiteral("S3nhaDoEdoc!"))
    {
        // Clears the table first, so a test can call this again to replace what SetUp stored.
        exec(QStringLiteral("DELETE FROM KARVO_NFE.PARAMETROS"));
        standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_NFE.PARAMETROS"), {{"CODIGO_EMPRESA", kEmpresa},
                                                                                     {"EDOC_HOST", host},
                                                                                     {"EDOC_PORTA", porta},
                                                                                     {"EDOC_GRUPO", grupo},
                                                                                     {"EDOC_USUARIO", usuario},
                                                                                     {"EDOC_SENHA", senha}});
    }

    // Gives an invalid QVariant both when the statement fails and when it finds no row, so a
    // mistyped query looks like an empty result.
    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(db_);
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    QString conexao_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
    kv::ScriptedDialogs dialogs_;
    // Declared after dialogs_, which it refers to, and so destroyed before it.
    std::unique_ptr<kv::DialogsScope> scope_;
    standin::peers::FakeManagerEdoc fake_;
};
