// The host loads each plug-in and finds exactly the exports it calls.
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"
#include "standin/host/Plugin.h"
#include "standin/host/demo/DemoServices.h"
#include "tests/support/ErpDbFile.h"

#include <QDate>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects the names a library offers to the dynamic linker, as nm lists them. If nm cannot run,
// the output is empty and so is the set, which then differs from the expected exports of each case
// below.
QSet<QString> dynamicExports(const QString &path)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), path});
    nm.waitForFinished();
    QSet<QString> names;
    const QStringList lines = QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // A defined symbol prints as address, type letter and name, so "0000000000001139 T DBSync"
        // gives three columns and the name is cols[2]. Capital letters mark global symbols: T is
        // code, W weak, D initialised data and B zeroed data.
        const QStringList cols = line.split(' ', Qt::SkipEmptyParts);
        // Symbols the linker defines in every library are not exports.
        static const QSet<QString> linker = {"_end", "_edata", "__bss_start", "_init", "_fini"};
        if (cols.size() == 3 && (cols[1] == "T" || cols[1] == "W" || cols[1] == "D" || cols[1] == "B")
            && !linker.contains(cols[2]))
            names.insert(cols[2]);
    }
    return names;
}

// A library and the whole set of names it should export. Sets compare without regard to order, and
// a surplus name fails just as a missing one does.
struct PluginCase {
    const char *library;
    QSet<QString> exports;
};

} // namespace

TEST(PluginExports, OnlyTheSpecifiedExportsAreVisible)
{
    const PluginCase cases[] = {
        {"ModRoteirizacao", {"DBSync", "Ex_F_IntegracaoPedidosRoteirizacao", "LibExit"}},
        {"ModParamVendas", {"DBSyncXE", "SetEmpresa", "Ex_F_ParametrosVenda", "LibExit"}},
        {standin::host::kDemoServicesModule, {standin::host::kMakeDemoServices}},
    };
    for (const auto &c : cases) {
        const QString path = standin::pluginPath(c.library);
        EXPECT_EQ(dynamicExports(path), c.exports) << c.library;
        standin::Plugin plugin;
        QString error;
        ASSERT_TRUE(plugin.load(path, &error)) << error.toStdString();
        // Being listed by nm is not enough: each name must also resolve through the loader the
        // host uses.
        for (const QString &name : c.exports)
            EXPECT_NE(plugin.symbol(name.toLatin1().constData()), nullptr) << name.toStdString();
    }
}

TEST(PluginExports, BothPluginsLoadTogether)
{
    standin::Plugin routing, sales;
    QString error;
    ASSERT_TRUE(routing.load(standin::pluginPath("ModRoteirizacao"), &error)) << error.toStdString();
    ASSERT_TRUE(sales.load(standin::pluginPath("ModParamVendas"), &error)) << error.toStdString();
    // Both libraries export the same name. Different addresses show that each lookup stays within
    // its own library instead of finding the one loaded first.
    EXPECT_NE(routing.symbol("LibExit"), sales.symbol("LibExit"));
    routing.function<standin::LibExitFn>("LibExit")();
    sales.function<standin::LibExitFn>("LibExit")();
}

TEST(PluginExports, DemoServicesModuleStartsTheServices)
{
    standin::Plugin module;
    QString error;
    ASSERT_TRUE(module.load(standin::pluginPath(standin::host::kDemoServicesModule), &error)) << error.toStdString();
    auto make = module.function<standin::host::MakeDemoServicesFn>(standin::host::kMakeDemoServices);
    ASSERT_NE(make, nullptr);
    const QByteArray routes = "[]";
    // The text goes over as pointer and length, 2 bytes for "[]", and routes outlives the
    // services. They are declared after the module, so an early return from a failed assertion
    // also destroys them first.
    std::unique_ptr<standin::host::DemoServices> services(make(routes.constData(), std::size_t(routes.size())));
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->edocHost(), QStringLiteral("127.0.0.1"));
    EXPECT_GT(services->edocPort(), 0);
    // The port differs from run to run, so the check stops at the colon before it.
    EXPECT_TRUE(services->visilogSettings().startsWith("[visilog]\nurl=http://127.0.0.1:"))
        << services->visilogSettings().toStdString();
    // The object came from the module, so it has to be destroyed while the module's code is still
    // loaded.
    services.reset(); // before the module goes
    module.unload();
}

// The windowed demo walks the Ravex road too: its services point the demo's
// Ravex company at their Ravex service, with the deployment's Ravex account.
TEST(PluginExports, DemoServicesPointTheRavexCompanyAtTheirService)
{
    standin::erpdb::registerDriver();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Kept outside the block because the connection is removed by name after the block ends.
    const QString conexao = QStringLiteral("demo-ravex");
    {
        // The inner block ends the life of this handle before removeDatabase runs; Qt warns that a
        // connection is still in use when a handle to it remains.
        QSqlDatabase db = standin::erpdb::open(conexao, erpDbFile(dir.filePath(QStringLiteral("erp.db"))));
        standin::erpdb::demo::build(db, QDate::currentDate(), dir.path());
        standin::Plugin module;
        QString error;
        ASSERT_TRUE(module.load(standin::pluginPath(standin::host::kDemoServicesModule), &error))
            << error.toStdString();
        auto make = module.function<standin::host::MakeDemoServicesFn>(standin::host::kMakeDemoServices);
        ASSERT_NE(make, nullptr);
        const QByteArray routes = "[]";
        std::unique_ptr<standin::host::DemoServices> services(make(routes.constData(), std::size_t(routes.size())));
        EXPECT_TRUE(services->ravexSettings().startsWith("[ravex]\nuser=")) << services->ravexSettings().toStdString();
        services->pointRavex(db);
        QSqlQuery q(db);
        // The join follows the company's ID_API_RAVEX to its API row, so a URL comes back only if
        // pointRavex left the two linked.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT P.LAYOUT_INTEGRACAO, A.URL FROM KARVO_VEN.PARAMETROS P"
                                          " JOIN KARVO_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = P.ID_API_RAVEX"
                                          " WHERE P.CODIGO_EMPRESA = %1")
                               .arg(standin::erpdb::demo::kEmpresaRavex)));
        ASSERT_TRUE(q.next());
        // "X" is also the code the sales editor stores when "Ravex 2.0" is chosen for monitoring.
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("X"));
        EXPECT_TRUE(q.value(1).toString().startsWith(QStringLiteral("http://127.0.0.1:")))
            << q.value(1).toString().toStdString();
        // Assigning an empty query releases the result and its hold on the driver before the
        // connection closes.
        q = QSqlQuery();
        services.reset(); // before the module goes
        module.unload();
        db.close();
    }
    QSqlDatabase::removeDatabase(conexao);
}
