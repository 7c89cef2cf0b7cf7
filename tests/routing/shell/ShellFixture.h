#pragma once
// A routing library started on a private in-memory ERP database, with the
// scripted dialogs and a closer of the modal windows it opens.
#include "platform/core/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "routing/shell/Biblioteca.h"
#include "standin/erpdb/ErpDb.h"
#include "tests/support/ModalCloser.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ShellDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::erpdb::registerDriver();
        name = QStringLiteral("Host_%1").arg(quintptr(this));
        db = standin::erpdb::open(name, databaseFile());
        kv::setDialogs(&dialogs);
        ASSERT_TRUE(dir.isValid());
        routing::InicializaBiblioteca(dir.path());
        handOver({});
        routing::DBSync(name.toUtf8().constData());
        standin::erpdb::clearStatementLog(db);
    }
    void TearDown() override
    {
        routing::LibExit();
        kv::setDialogs(nullptr);
        kv::Clock::workstation().reset();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    // The session's database: a private in-memory one unless a test needs a file.
    virtual QString databaseFile() const { return QStringLiteral(":memory:"); }

    // Rows of karvo.karvo_session: name, value, position.
    void handOver(const QList<std::tuple<QString, QString, int>> &rows)
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO KARVO.KARVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:n, :v, :p)"));
        for (const auto &[n, v, p] : rows) {
            q.bindValue(QStringLiteral(":n"), n);
            q.bindValue(QStringLiteral(":v"), v);
            q.bindValue(QStringLiteral(":p"), p);
            ASSERT_TRUE(q.exec());
        }
    }

    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    QStringList log() const { return standin::erpdb::statementLog(db); }

    QString name;
    QSqlDatabase db;
    QTemporaryDir dir;
    kv::ScriptedDialogs dialogs;
};
