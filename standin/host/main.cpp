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
#include <QTemporaryDir>
#include <QTextStream>

#include <exception>
#include <memory>
#include <thread>

#ifdef KV_HOST_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
#ifdef KV_HOST_FONTCONFIG
    // The font configuration (fontconfig's files, the fonts' cache) is read on a thread of its own while the
    // session opens and the plug-in loads, as the ERP has read it for its own windows before it calls a
    // plug-in; the first window with text then finds it read. Joined before the application goes.
    const std::jthread fonts([] { FcInit(); });
#endif
    kv::loadQtTranslation();
    QStringList args = app.arguments();
    args.removeFirst();
    QTextStream out(stdout);

    standin::host::Session session;
    QString which = QStringLiteral("routing");
    std::intptr_t flags = 1;
    bool edocDemo = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--database") && i + 1 < args.size())
            session.databaseFile = args.at(++i);
        else if (a == QLatin1String("--company") && i + 1 < args.size())
            session.company = args.at(++i).toDouble();
        else if (a == QLatin1String("--modeless"))
            flags = 0;
        else if (a == QLatin1String("--demo-edoc"))
            edocDemo = true;
        else if (a == QLatin1String("--until-shown"))
            standin::host::closeWhenShown(QString());
        else
            which = a;
    }
    QTemporaryDir temp;
    if (session.databaseFile.isEmpty())
        session.databaseFile = temp.filePath(QStringLiteral("erp.db"));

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
    standin::host::prepareSettings(temp.path(), demo ? demo->visilogSettings() + demo->ravexSettings() : QByteArray());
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
            QSqlDatabase db = standin::host::openSession(QStringLiteral("HostSession"), session);
            if (demo) {
                standin::erpdb::demo::parametrosNfe(db, demo->edocHost(), demo->edocPort());
                out << "Manager eDoc de demonstração em " << demo->edocHost() << ":" << demo->edocPort() << Qt::endl;
                // The Ravex company walks the same road as in the scripted demo.
                demo->pointRavex(db);
            }
            standin::host::runRouting(plugin, db, session, flags, whileShown);
        } else {
            standin::host::openSession(QStringLiteral("HostSession"), session); // sets up the database file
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
