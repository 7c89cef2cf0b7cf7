#include "platform/core/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kv {

bool loadQtTranslation()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Seen by every copy of this code in the process.
    static const char *const kLoaded = "kvQtTranslation";
    if (app->property(kLoaded).toBool())
        return true;
    // Owned by the application (its code is Qt's), so it outlives an unloaded plug-in.
    auto *translator = new QTranslator(app);
    if (!translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app->installTranslator(translator);
    app->setProperty(kLoaded, true);
    return true;
}

} // namespace kv
