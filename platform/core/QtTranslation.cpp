#include "platform/core/QtTranslation.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kv {

namespace {

// Names Qt's Portuguese catalogue of this version lacks: the kinds of entry
// of the file dialog's list. Asked after Qt's own catalogue, it answers only these.
class NomesQueFaltam : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 && qstrcmp(context, "QFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> nomes{
            {"Folder", QStringLiteral("Pasta")},       {"Drive", QStringLiteral("Unidade")},
            {"File", QStringLiteral("Arquivo")},       {"%1 File", QStringLiteral("Arquivo %1")},
            {"Shortcut", QStringLiteral("Atalho")},    {"Unknown", QStringLiteral("Desconhecido")},
            {"Computer", QStringLiteral("Computador")}};
        return nomes.value(QByteArray(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

QLocale ptBR()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

bool loadQtTranslation()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // It answers only what Qt's catalogue lacks. Its code is this copy's: each
    // copy puts its own, which leaves the application when the copy is unloaded.
    static NomesQueFaltam nomes;
    static const bool nomesPostos = app->installTranslator(&nomes);
    Q_UNUSED(nomesPostos);
    // Seen by every copy of this code in the process.
    static const char *const kLoaded = "kvQtTranslation";
    if (app->property(kLoaded).toBool())
        return true;
    // Dates, numbers and names that Qt formats by itself follow the users' locale.
    QLocale::setDefault(ptBR());
    // Owned by the application (its code is Qt's), so it outlives an unloaded plug-in.
    auto *translator = new QTranslator(app);
    if (!translator->load(ptBR(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app->installTranslator(translator);
    app->setProperty(kLoaded, true);
    return true;
}

} // namespace kv
