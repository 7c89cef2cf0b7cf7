// The host ERP stand-in: loads a plug-in and calls its exports in the order the
// real host uses.
#include "standin/host/Plugin.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString which = args.size() > 1 ? args.at(1) : QStringLiteral("routing");
    QTextStream out(stdout);

    standin::Plugin plugin;
    QString error;
    const bool routing = which != QLatin1String("sales");
    const QString path = standin::pluginPath(routing ? "ModRoteirizacao" : "ModParamVendas");
    if (!plugin.load(path, &error)) {
        out << "Could not load " << path << ": " << error << Qt::endl;
        return 1;
    }
    out << "Loaded " << path << Qt::endl;
    if (auto libExit = plugin.function<standin::LibExitFn>("LibExit"))
        libExit();
    plugin.unload();
    return 0;
}
