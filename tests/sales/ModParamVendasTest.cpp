// The sales plug-in loaded as the host loads it: its own connection from the
// connection text, the session's company, and a failing connect that leaves
// the process and the library alive.
#include "standin/erpdb/ErpDb.h"
#include "standin/host/Plugin.h"
#include "tests/support/ErpDbFile.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cfenv>
#include <dlfcn.h>

namespace {

// Closes every modal window the plug-in opens, keeping the text of message boxes.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    texts << box->text();
                    titles << box->windowTitle();
                } else {
                    texts << w->objectName();
                }
                w->close();
            }
        });
        timer_.start();
    }
    QStringList texts;
    QStringList titles; // of the message boxes
private:
    QTimer timer_;
};

class SalesPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        standin::erpdb::registerDriver();
        file = erpDbFile(dir.filePath(QStringLiteral("erp.db")));
        adminName = QStringLiteral("SalesPluginAdmin_%1").arg(quintptr(this));
        admin = standin::erpdb::open(adminName, file);

        // The deployment settings the plug-in reads: the role password.
        const QString settings = dir.filePath(QStringLiteral("karvo.ini"));
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[database]\nrole_password=" + standin::erpdb::rolePassword().toUtf8() + "\n");
        f.close();
        previousSettings = qgetenv("KARVO_SETTINGS");
        qputenv("KARVO_SETTINGS", QFile::encodeName(settings));

        QString error;
        ASSERT_TRUE(plugin.load(standin::pluginPath(QStringLiteral("ModParamVendas")), &error)) << error.toStdString();
        dbSync = plugin.function<standin::DBSyncXEFn>("DBSyncXE");
        setEmpresa = plugin.function<standin::SetEmpresaFn>("SetEmpresa");
        libExit = plugin.function<standin::LibExitFn>("LibExit");
        ASSERT_TRUE(dbSync && setEmpresa && libExit);
    }

    void TearDown() override
    {
        if (libExit)
            libExit();
        plugin.unload();
        if (previousSettings.isNull())
            qunsetenv("KARVO_SETTINGS");
        else
            qputenv("KARVO_SETTINGS", previousSettings);
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(adminName);
    }

    QByteArray connectionText(const QString &server) const
    {
        return (QStringLiteral("DRIVER NAME=KVERPDB\r\nSERVER NAME=") + server
                + QStringLiteral("\r\nUSER NAME=KARVO\r\nPASSWORD=segredo\r\nDEFAULT COMPANY=12"))
            .toLocal8Bit();
    }

    // The plug-in's own open connection (it names its connections after DBXConnection).
    QSqlDatabase pluginConnection() const
    {
        for (const QString &name : QSqlDatabase::connectionNames()) {
            if (!name.contains(QLatin1String("DBXConnection")))
                continue;
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isOpen())
                return db;
        }
        return {};
    }

    QTemporaryDir dir;
    QString file;
    QString adminName;
    QSqlDatabase admin;
    QByteArray previousSettings;
    standin::Plugin plugin;
    standin::DBSyncXEFn dbSync = nullptr;
    standin::SetEmpresaFn setEmpresa = nullptr;
    standin::LibExitFn libExit = nullptr;
};

} // namespace

// Loading runs nothing: the first call of the host masks the floating-point
// traps of the calling thread and starts the library.
TEST(SalesPluginLoad, MasksFloatingPointTrapsAndStartsAtTheFirstCall)
{
    const QString path = standin::pluginPath(QStringLiteral("ModParamVendas"));
    if (dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD) != nullptr)
        GTEST_SKIP() << "the library is loaded already: its start-up has run";
    const int traps = fegetexcept();
    feenableexcept(FE_DIVBYZERO);
    ASSERT_NE(fegetexcept() & FE_DIVBYZERO, 0);
    const qsizetype windows = QApplication::topLevelWidgets().size();

    standin::Plugin plugin;
    QString error;
    ASSERT_TRUE(plugin.load(path, &error)) << error.toStdString();
    EXPECT_NE(fegetexcept() & FE_DIVBYZERO, 0);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);

    ModalCloser closer;
    plugin.function<standin::SetEmpresaFn>("SetEmpresa")(1);
    EXPECT_EQ(fegetexcept() & FE_DIVBYZERO, 0);
    // The first call starts the library: with no connection yet it says so, in a
    // box carrying the library's title; no form is made before it is used.
    EXPECT_EQ(closer.texts, QStringList{QStringLiteral("O módulo não está conectado ao banco de dados.")});
    EXPECT_EQ(closer.titles, QStringList{QStringLiteral("Parâmetros Módulo de Vendas")});
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    plugin.function<standin::LibExitFn>("LibExit")();
    plugin.unload();
    fedisableexcept(FE_ALL_EXCEPT);
    feenableexcept(traps);
}

TEST_F(SalesPlugin, DBSyncXEOpensItsOwnSessionAndSetEmpresaSwitchesTheCompany)
{
    ModalCloser closer;
    const QByteArray text = connectionText(file);
    dbSync(0, 0, text.constData());
    ASSERT_TRUE(closer.texts.isEmpty()) << closer.texts.join(QLatin1Char('|')).toStdString();

    QSqlDatabase db = pluginConnection();
    ASSERT_TRUE(db.isValid() && db.isOpen());
    EXPECT_EQ(standin::erpdb::currentCompany(db).toInt(), 12);
    EXPECT_NE(admin.connectionName(), db.connectionName());

    standin::erpdb::clearStatementLog(db);
    setEmpresa(7);
    EXPECT_EQ(standin::erpdb::currentCompany(db).toInt(), 7);
    const QStringList log = standin::erpdb::statementLog(db);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QLatin1String("SET_EMPRESA"), Qt::CaseInsensitive))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(closer.texts.isEmpty());
}

TEST_F(SalesPlugin, WrongServerIsReportedAndTheLibraryStaysUsable)
{
    ModalCloser closer;
    const QByteArray wrong = connectionText(dir.filePath(QStringLiteral("no/such/folder/erp.db")));
    dbSync(0, 0, wrong.constData());
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_FALSE(closer.texts[0].isEmpty());
    EXPECT_FALSE(closer.texts[0].contains(QLatin1String("segredo"))) << "the password is never shown";
    EXPECT_FALSE(pluginConnection().isValid()) << "the connection stays closed";

    // The library is still loaded and connects with the right server.
    const QByteArray right = connectionText(file);
    dbSync(0, 0, right.constData());
    EXPECT_EQ(closer.texts.size(), 1);
    QSqlDatabase db = pluginConnection();
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(standin::erpdb::currentCompany(db).toInt(), 12);
}
