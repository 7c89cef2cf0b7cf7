// The host ERP stand-in: opens its session on the ERP database stand-in,
// loads a plug-in and calls its exports in the order the real host uses.
//   erp_host [routing|sales] [--database FILE] [--company N] [--modeless] [--demo-edoc] [--until-shown]
// --demo-edoc starts the demo's document manager (SEFAZ registration query)
// and points the companies' NF-e parameters at it, starts the demo's Visilog
// routes service with the deployment settings that name it, and the demo's
// Ravex service with the Ravex company pointed at it (all from the module
// libErpHostDemo.so, loaded only then).
// --until-shown closes the plug-in's form once it is shown, writing
// "Shown: <form>" (start-up measures).
#include "platform/core/QtTranslation.h"
#include "standin/erpdb/demo/DemoData.h"
#include "standin/host/Host.h"
#include "standin/host/demo/DemoServices.h"

#include <QFile>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QTextStream>

#include <exception>
#include <future>
#include <memory>
#include <thread>

#ifdef KV_HOST_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

struct Options {
    standin::host::Session session;
    QString which = QStringLiteral("routing");
    std::intptr_t flags = 1;
    bool edocDemo = false;
    bool untilShown = false;
};

Options parseOptions(const QStringList &args)
{
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--database") && i + 1 < args.size())
            o.session.databaseFile = args.at(++i);
        else if (a == QLatin1String("--company") && i + 1 < args.size())
            o.session.company = args.at(++i).toDouble();
        else if (a == QLatin1String("--modeless"))
            o.flags = 0;
        else if (a == QLatin1String("--demo-edoc"))
            o.edocDemo = true;
        else if (a == QLatin1String("--until-shown"))
            o.untilShown = true;
        else
            o.which = a;
    }
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    // The thread running main is the window system's; named so before the
    // session's thread makes any object.
    QThread *const windowThread = QThread::currentThread();
    // The session opens while the application starts: what it needs is on the
    // command line, which Qt's own options share no name with. The demo's
    // settings name its services, so with them it waits for them.
    QStringList commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine << QString::fromLocal8Bit(argv[i]);
    const Options early = parseOptions(commandLine);
    standin::host::Session session = early.session;
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/erp_host-XXXXXX"));
    if (session.databaseFile.isEmpty())
        session.databaseFile = temp.filePath(QStringLiteral("erp.db"));
    const QString sessionName = QStringLiteral("HostSession");
    std::future<QSqlDatabase> sessionDb;
    if (!early.edocDemo) {
        standin::host::prepareSettings(temp.path());
        sessionDb = standin::host::openSessionInBackground(sessionName, session, windowThread);
    }

    QApplication app(argc, argv);
#ifdef KV_HOST_FONTCONFIG
    // The font configuration (fontconfig's files, the fonts' cache) is read on a thread of its own while the
    // session opens and the plug-in loads, as the ERP has read it for its own windows before it calls a
    // plug-in; the first window with text then finds it read. Joined before the application goes.
    const std::jthread fonts([] { FcInit(); });
#endif
    kv::loadQtTranslation();
    const Options options = parseOptions(app.arguments().mid(1));
    if (options.untilShown)
        standin::host::closeWhenShown(QString());
    const QString &which = options.which;
    const std::intptr_t flags = options.flags;
    const bool edocDemo = options.edocDemo;
    QTextStream out(stdout);

    QString error;
    // The demo's services; deleted before their module is unloaded.
    standin::Plugin demoModule;
    std::unique_ptr<standin::host::DemoServices> demo;
    if (edocDemo) {
        const QString path = standin::pluginPath(QString::fromLatin1(standin::host::kDemoServicesModule));
        auto make = demoModule.load(path, &error)
                        ? demoModule.function<standin::host::MakeDemoServicesFn>(standin::host::kMakeDemoServices)
                        : nullptr;
        if (!make) {
            out << "Could not load " << path << ": "
                << (error.isEmpty() ? QStringLiteral("no %1 export").arg(standin::host::kMakeDemoServices) : error)
                << Qt::endl;
            return 1;
        }
        QFile rotas(QStringLiteral(KV_DEMO_DIR "/ROTAS_VISILOG.txt"));
        const QByteArray routes = rotas.open(QIODevice::ReadOnly) ? rotas.readAll() : QByteArray("[]");
        try {
            demo.reset(make(routes.constData(), std::size_t(routes.size())));
        } catch (const std::exception &e) {
            out << "Could not start the demo services: " << e.what() << Qt::endl;
            return 1;
        }
    }
    if (!sessionDb.valid()) {
        standin::host::prepareSettings(temp.path(),
                                       demo ? demo->visilogSettings() + demo->ravexSettings() : QByteArray());
        sessionDb = standin::host::openSessionInBackground(sessionName, session, windowThread);
    }
    const bool routing = which != QLatin1String("sales");
    standin::Plugin plugin;
    const QString path = standin::pluginPath(routing ? "ModRoteirizacao" : "ModParamVendas");
    if (!plugin.load(path, &error)) {
        out << "Could not load " << path << ": " << error << Qt::endl;
        return 1;
    }
    out << "Loaded " << path << Qt::endl;
    try {
        // A modeless form lives until the host's window loop ends.
        const auto whileShown = [&app, flags] {
            if (flags == 0)
                app.exec();
        };
        if (routing) {
            QSqlDatabase db = sessionDb.get();
            if (demo) {
                standin::erpdb::demo::parametrosNfe(db, demo->edocHost(), demo->edocPort());
                out << "Manager eDoc de demonstração em " << demo->edocHost() << ":" << demo->edocPort() << Qt::endl;
                // The Ravex company walks the same road as in the scripted demo.
                demo->pointRavex(db);
            }
            standin::host::runRouting(plugin, db, session, flags, whileShown);
        } else {
            sessionDb.get(); // the database file set up
            standin::host::runSales(plugin, session, flags, whileShown);
        }
    } catch (const std::exception &e) {
        out << "Host failure: " << e.what() << Qt::endl;
        plugin.unload();
        return 1;
    }
    plugin.unload();
    return 0;
}
