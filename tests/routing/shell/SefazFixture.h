/*
 * Prepares a repeatable setting for tests that talk to the document manager: the clock stands
 * still, the session has its company, and the connection parameters lead to a fake server inside
 * the test process. SetUp builds this in a fixed order, and TearDown undoes it. A test can call
 * parametros again to point the company elsewhere.
 */
#pragma once
// A stand-in ERP database with the demo companies, the session on company 3,
// the "Data_Base" of the routing library attached to it, scripted dialogs and a
// fake document manager that company 3's NF-e parameters point at.
#include "platform/core/DateTime.h"
#include "tests/support/DemoErpFixture.h"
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

class SefazDb : public DemoErpFixture {
protected:
    static constexpr int kEmpresa = standin::erpdb::demo::kEmpresaPathfind;

    SefazDb() : DemoErpFixture(kHojeSefaz, false) {}

    void SetUp() override
    {
        standin::erpdb::registerDriver();
        // Set before the base prepares its data, so whatever reads the clock from there on sees
        // the same day and time.
        kv::Clock::workstation().set(QDateTime(kHojeSefaz, QTime(10, 30)));
        DemoErpFixture::SetUp();
        exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(kEmpresa));
        // The port is asked from the running fake, so no number has to be reserved for the tests.
        parametros(QStringLiteral("127.0.0.1"), QString::number(fake_.port()));
    }

    void TearDown() override
    {
        DemoErpFixture::TearDown();
        // The clock is shared by the whole process. Without the reset the fixed time would carry
        // over into later tests.
        kv::Clock::workstation().reset();
    }

    void parametros(const QString &host, const QString &porta, const QString &grupo = QStringLiteral("GRUPO1"),
                    const QString &usuario = QStringLiteral("edoc"),
                    const QString &senha = QStringLiteral("S3nhaDoEdoc!"))
    {
        // Emptying the table first leaves exactly one row, however often a test calls this.
        exec(QStringLiteral("DELETE FROM KARVO_NFE.PARAMETROS"));
        standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_NFE.PARAMETROS"), {{"CODIGO_EMPRESA", kEmpresa},
                                                                                     {"EDOC_HOST", host},
                                                                                     {"EDOC_PORTA", porta},
                                                                                     {"EDOC_GRUPO", grupo},
                                                                                     {"EDOC_USUARIO", usuario},
                                                                                     {"EDOC_SENHA", senha}});
    }

    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(db_);
        // A failed statement and an empty result both give an invalid QVariant, so a caller cannot
        // tell them apart.
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    // As a member it exists before SetUp asks for its port and lives until after TearDown.
    standin::peers::FakeManagerEdoc fake_;
};
