// The host stand-in drives the routing plug-in through its exports.
#include "standin/erpdb/ErpDb.h"
#include "standin/host/Host.h"
#include "tests/support/ErpDbFile.h"
#include "tests/support/ModalCloser.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

int count(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace

class RoutingHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        standin::host::prepareSettings(dir.path());
        session.databaseFile = erpDbFile(dir.filePath(QStringLiteral("erp.db")));
        session.password = QStringLiteral("segredo");
        db = standin::host::openSession(QStringLiteral("HostSession_%1").arg(quintptr(this)), session);
        QString error;
        ASSERT_TRUE(plugin.load(standin::pluginPath(QStringLiteral("ModRoteirizacao")), &error)) << error.toStdString();
    }
    void TearDown() override
    {
        plugin.unload();
        const QString name = db.connectionName();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    QTemporaryDir dir;
    standin::host::Session session;
    QSqlDatabase db;
    standin::Plugin plugin;
};

TEST_F(RoutingHost, HandOverModelessFormAndShutDown)
{
    // A foreign row stays; the plug-in takes and removes only the "*BDE*" rows.
    QSqlQuery q(db);
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO KARVO.KARVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('OUTRO', 'x', 9)")));
    bool formShown = false;
    standin::host::runRouting(plugin, db, session, 0x100, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_IntegracaoPedidosRoteirizacao") && w->isVisible())
                formShown = true;
    });
    EXPECT_TRUE(formShown); // low byte 0: shown without waiting
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION WHERE NAME LIKE '*BDE*%'")), 0);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION")), 1);
    // The password handed over reached no statement log.
    EXPECT_FALSE(standin::erpdb::statementLog(db).join(QLatin1Char('\n')).contains(session.password));
    // LibExit freed the form the library still owned.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    // A second LibExit frees nothing and does not fail.
    plugin.function<standin::LibExitFn>("LibExit")();
}

TEST_F(RoutingHost, FailingDBSyncDoesNotReachTheHost)
{
    ModalCloser closer;
    const QByteArray unknown = "NoSuchConnection";
    plugin.function<standin::DBSyncFn>("DBSync")(0, reinterpret_cast<std::intptr_t>(unknown.constData()), 0);
    plugin.function<standin::DBSyncFn>("DBSync")(0, 0, 0);
    ASSERT_EQ(closer.seen.size(), 2);
    for (const QString &s : closer.seen)
        EXPECT_TRUE(s.startsWith(QStringLiteral("F_Erro|"))) << s.toStdString();
    EXPECT_TRUE(closer.seen.at(0).contains(QStringLiteral("NoSuchConnection"))) << closer.seen.at(0).toStdString();
    // The library still works afterwards.
    standin::host::runRouting(plugin, db, session, 0x100);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION")), 0);
}

TEST_F(RoutingHost, BothPluginsInOneProcess)
{
    standin::Plugin sales;
    QString error;
    ASSERT_TRUE(sales.load(standin::pluginPath(QStringLiteral("ModParamVendas")), &error)) << error.toStdString();
    ModalCloser closer;
    standin::host::runRouting(plugin, db, session, 0x100);
    standin::host::runSales(sales, session, 0x100);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION")), 0);
    EXPECT_TRUE(closer.seen.isEmpty()) << closer.seen.join(QLatin1Char('\n')).toStdString();
    sales.unload();
}

TEST_F(RoutingHost, HandOverRowsAreWrittenAllOrNone)
{
    // The third value is longer than the column holds: its insert fails, and
    // the two rows before it are not left behind.
    const standin::host::HandOver params{{QStringLiteral("SERVER NAME"), session.databaseFile},
                                         {QStringLiteral("USER NAME"), session.user},
                                         {QStringLiteral("PASSWORD"), QString(4001, QLatin1Char('x'))}};
    EXPECT_THROW(standin::host::writeHandOver(db, params), std::runtime_error);
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION")), 0);
    // The connection is usable afterwards, and a sound hand-over writes every row.
    standin::host::writeHandOver(db, standin::host::handOverOf(session));
    EXPECT_EQ(count(db, QStringLiteral("SELECT COUNT(*) FROM KARVO.KARVO_SESSION WHERE NAME LIKE '*BDE*%'")), 5);
}
