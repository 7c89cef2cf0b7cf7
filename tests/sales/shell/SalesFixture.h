/*
 * Gives each test its own database file, settings and scripted dialogs, and undoes the shared
 * state afterwards. SetUp starts the library but does not connect it: a test first prepares data
 * through `script`, if it needs any, and then calls `connect`, which passes the connection text to
 * DBSyncXE. The `admin` connection works on the same file, apart from the library's own
 * connection.
 */
#pragma once
// A stand-in ERP database in a temporary folder (a copy of the template), the sales library started
// on it through DBSyncXE, and scripted dialogs.
#include "platform/core/DateTime.h"
#include "platform/core/Settings.h"
#include "platform/ui/Dialogs.h"
#include "sales/shell/Biblioteca.h"
#include "sales/shell/U_Global_Library.h"
#include "standin/erpdb/ErpDb.h"
#include "tests/support/ErpDbFile.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

class SalesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        standin::erpdb::registerDriver();
        file = erpDbFile(dir.filePath(QStringLiteral("erp.db")));
        // Qt keeps connection names for the whole process, so a fresh one avoids a clash between
        // tests.
        adminName = QUuid::createUuid().toString();
        admin = standin::erpdb::open(adminName, file);
        kv::Settings::instance().set(QString::fromLatin1(kv::setting::RolePassword), standin::erpdb::rolePassword());
        scope = std::make_unique<kv::DialogsScope>(dialogs);
        sales::InicializaBiblioteca();
    }

    void TearDown() override
    {
        sales::freeRemainingForms();
        sales::LibExit();
        scope.reset();
        kv::Clock::workstation().reset();
        // The handle must be let go before removeDatabase, or Qt warns that the connection is
        // still in use.
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(adminName);
    }

    QByteArray connectionText(const QString &extra = QStringLiteral("DEFAULT COMPANY=12")) const
    {
        return (QStringLiteral("DRIVER NAME=KVERPDB\r\nSERVER NAME=") + file
                + QStringLiteral("\r\nUSER NAME=KARVO\r\nPASSWORD=x\r\n") + extra)
            .toUtf8();
    }

    // Connects the library as the host does.
    void connect(const QString &extra = QStringLiteral("DEFAULT COMPANY=12"))
    {
        // The array must outlive the call, as DBSyncXE gets only a pointer into it.
        const QByteArray text = connectionText(extra);
        ASSERT_TRUE(sales::runForHost([&] { sales::DBSyncXE(text.constData()); }))
            << (dialogs.last() ? dialogs.last()->text.toStdString() : std::string());
    }

    void script(const QString &sql) { standin::erpdb::runScript(admin, sql); }

    QTemporaryDir dir;
    QString file;
    QString adminName;
    QSqlDatabase admin;
    kv::ScriptedDialogs dialogs;
    std::unique_ptr<kv::DialogsScope> scope;
};
