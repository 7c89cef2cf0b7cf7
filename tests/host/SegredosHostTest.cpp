// Each plug-in knows the deployment secrets from the moment it starts and the
// host's password from the moment it is handed over: a failure that carries
// them shows none.
#include "standin/erpdb/ErpDb.h"
#include "standin/host/Host.h"
#include "tests/support/ErpDbFile.h"
#include "tests/support/ModalCloser.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSettingsSecret = QStringLiteral("Ravex-Settings-42");
const QString kHandOver = QStringLiteral("Pw-HandOver-77");

class SegredosHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString settings = dir.filePath(QStringLiteral("karvo.ini"));
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[database]\nrole_password=" + standin::erpdb::rolePassword().toUtf8()
                + "\n[ravex]\npassword=" + kSettingsSecret.toUtf8() + "\n");
        f.close();
        previousSettings = qgetenv("KARVO_SETTINGS");
        qputenv("KARVO_SETTINGS", QFile::encodeName(settings));
        session.databaseFile = erpDbFile(dir.filePath(QStringLiteral("erp.db")));
        session.password = kHandOver;
        db = standin::host::openSession(QStringLiteral("SegredosHost_%1").arg(quintptr(this)), session);
    }
    void TearDown() override
    {
        if (previousSettings.isNull())
            qunsetenv("KARVO_SETTINGS");
        else
            qputenv("KARVO_SETTINGS", previousSettings);
        const QString name = db.connectionName();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    void expectNoSecret(const QStringList &seen)
    {
        for (const QString &s : seen) {
            EXPECT_FALSE(s.contains(kSettingsSecret)) << s.toStdString();
            EXPECT_FALSE(s.contains(kHandOver)) << s.toStdString();
            EXPECT_FALSE(s.contains(QStringLiteral("Tok-Url-55"))) << s.toStdString();
        }
    }

    QTemporaryDir dir;
    QByteArray previousSettings;
    standin::host::Session session;
    QSqlDatabase db;
};

} // namespace

TEST_F(SegredosHost, RoutingPluginRedactsFromStartUpAndFromTheHandOver)
{
    standin::Plugin plugin;
    QString error;
    ASSERT_TRUE(plugin.load(standin::pluginPath(QStringLiteral("ModRoteirizacao")), &error)) << error.toStdString();
    auto dbSync = plugin.function<standin::DBSyncFn>("DBSync");
    auto libExit = plugin.function<standin::LibExitFn>("LibExit");
    ASSERT_TRUE(dbSync && libExit);
    ModalCloser closer;
    // Before any hand-over: a failure naming the settings' secret and an address token.
    const QByteArray first =
        (QStringLiteral("no such connection ") + kSettingsSecret + QStringLiteral(" https://h/api?token=Tok-Url-55"))
            .toUtf8();
    dbSync(0, reinterpret_cast<std::intptr_t>(first.constData()), 0);
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_TRUE(closer.seen.at(0).contains(QStringLiteral("token=****"))) << closer.seen.at(0).toStdString();

    // The hand-over with the host's password, then a failure naming it.
    standin::host::writeHandOver(db, standin::host::handOverOf(session));
    const QByteArray name = db.connectionName().toUtf8();
    dbSync(0, reinterpret_cast<std::intptr_t>(name.constData()), 0);
    ASSERT_EQ(closer.seen.size(), 1);
    const QByteArray second = (QStringLiteral("gone ") + kHandOver).toUtf8();
    dbSync(0, reinterpret_cast<std::intptr_t>(second.constData()), 0);
    ASSERT_EQ(closer.seen.size(), 2);
    expectNoSecret(closer.seen);
    EXPECT_FALSE(standin::erpdb::statementLog(db).join(QLatin1Char('\n')).contains(kHandOver));
    libExit();
    plugin.unload();
}

TEST_F(SegredosHost, SalesPluginRedactsFromStartUpAndFromTheConnectionText)
{
    standin::Plugin plugin;
    QString error;
    ASSERT_TRUE(plugin.load(standin::pluginPath(QStringLiteral("ModParamVendas")), &error)) << error.toStdString();
    auto dbSync = plugin.function<standin::DBSyncXEFn>("DBSyncXE");
    auto libExit = plugin.function<standin::LibExitFn>("LibExit");
    ASSERT_TRUE(dbSync && libExit);
    ModalCloser closer;
    standin::host::Session wrong = session;
    wrong.databaseFile =
        dir.filePath(QStringLiteral("%1/%2/https://h/x?token=Tok-Url-55/erp.db").arg(kSettingsSecret, kHandOver));
    const QByteArray text = standin::host::salesConnectionText(wrong);
    dbSync(0, 0, text.constData());
    ASSERT_EQ(closer.seen.size(), 1);
    EXPECT_TRUE(closer.seen.at(0).contains(QStringLiteral("cannot open"))) << closer.seen.at(0).toStdString();
    expectNoSecret(closer.seen);
    libExit();
    plugin.unload();
}
