#pragma once
// Small stand-ins for the language dispatcher and the grid localizer of the
// data module. The library's forms carry no translations, so the dispatcher
// only keeps the active language; the localizer keeps the texts of one
// language of the grid translation file.
#include <QHash>
#include <QObject>
#include <QStringList>

namespace routing {

class LangDispatcher : public QObject {
public:
    LangDispatcher(const QString &name, const QStringList &languages, QObject *parent = nullptr);

    const QStringList &languages() const { return languages_; }
    // 1-based; values outside the list are kept as given.
    int activeLanguage() const { return active_; }
    void setActiveLanguage(int language) { active_ = language; }

private:
    QStringList languages_;
    int active_ = 1;
};

// Grid texts from an INI file: one section per language, "key=text" lines.
class GridLocalizer : public QObject {
public:
    explicit GridLocalizer(const QString &name, QObject *parent = nullptr);

    // Reads the file. False when it cannot be read.
    bool loadFromFile(const QString &file);
    QStringList languages() const { return languages_; }
    // 0-based; past the end selects the last language.
    void setLanguageIndex(int index);
    int languageIndex() const { return index_; }
    void setActive(bool active) { active_ = active; }
    bool active() const { return active_; }
    QString fileName() const { return file_; }
    // The text for the key in the selected language, or the fallback.
    QString text(const QString &key, const QString &fallback = {}) const;

private:
    QString file_;
    QStringList languages_;
    QList<QHash<QString, QString>> texts_;
    int index_ = -1;
    bool active_ = false;
};

} // namespace routing
