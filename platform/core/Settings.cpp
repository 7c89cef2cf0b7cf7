/*
 * Reads an INI file into a table of lower-case "section/name" keys and a list of folder mappings,
 * and answers lookups from them. Entries pass through set(), which also registers secret values
 * for redaction and keeps the mappings sorted for mapPath(). One instance, created and loaded
 * under a mutex on first use, serves the process's callers of this code.
 */
#include "platform/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace kv {

namespace {
// "C:\Rotas\" becomes "C:/Rotas"; a lone "/" is kept, as it is the root.
QString normalizeFolder(QString p)
{
    p.replace(u'\\', u'/');
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p;
}

QMutex &instanceMutex()
{
    static QMutex m;
    return m;
}
Settings *&instancePointer()
{
    static Settings *s = nullptr;
    return s;
}
} // namespace

Settings &Settings::instance()
{
    // Held while the file loads, so a second thread waits for filled settings instead of seeing an
    // empty object.
    QMutexLocker lock(&instanceMutex());
    Settings *&s = instancePointer();
    if (!s) {
        s = new Settings;
        s->load(defaultFile());
    }
    return *s;
}

// References from earlier instance() calls dangle after this, so their users must be finished.
void Settings::freeInstance()
{
    QMutexLocker lock(&instanceMutex());
    delete std::exchange(instancePointer(), nullptr);
}

QString Settings::defaultFile()
{
    const QString env = qEnvironmentVariable("KARVO_SETTINGS");
    if (!env.isEmpty())
        return env;
    // applicationDirPath needs an application object; without one the current folder is used.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("karvo.ini"));
}

bool Settings::load(const QString &file)
{
    // Done before the file is tried, so a failed load leaves the settings empty. Secrets already
    // registered stay registered.
    clear();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // A plain reader: QSettings would read "\" as an escape in Windows folders.
    QString section;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // Quotes keep blanks at the ends of a value, which trimming would remove. The size test
        // stops a single quote from counting as both.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        set(section.isEmpty() ? name : section + u'/' + name, value);
    }
    return true;
}

void Settings::set(const QString &key, const QString &value)
{
    const QString k = key.toLower();
    values_.insert(k, value);
    if (isSecretKey(k))
        registerSecret(value);
    const QString prefix = QString::fromLatin1(setting::PathsSection) + u'/';
    if (k.startsWith(prefix)) {
        // Taken from key, not k, so the folder keeps its letter case. An earlier mapping of the
        // same folder is replaced.
        const QString from = normalizeFolder(key.mid(prefix.size()));
        paths_.removeIf(
            [&](const QPair<QString, QString> &p) { return p.first.compare(from, Qt::CaseInsensitive) == 0; });
        paths_.append({from, normalizeFolder(value)});
        // Longest first, so mapPath can stop at its first match: "C:/Rotas/Sul" is tried before
        // "C:/Rotas".
        std::sort(paths_.begin(), paths_.end(),
                  [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    }
}

void Settings::clear()
{
    values_.clear();
    paths_.clear();
}

bool Settings::contains(const QString &key) const
{
    return values_.contains(key.toLower());
}

QString Settings::value(const QString &key, const QString &fallback) const
{
    return values_.value(key.toLower(), fallback);
}

QString Settings::secret(const QString &key) const
{
    const QString v = value(key);
    // Covers a key whose name does not mark it as secret, which set() would not register.
    registerSecret(v);
    return v;
}

QString Settings::mapPath(const QString &windowsPath) const
{
    const QString p = QString(windowsPath).replace(u'\\', u'/');
    // With C:\Rotas mapped to /srv/rotas, "c:\rotas\Sul\a.txt" gives "/srv/rotas/Sul/a.txt".
    // "C:\Rotas2\a.txt" is not matched, because the prefix must end at a "/" or at the end of the
    // path.
    for (const auto &[from, to] : paths_) {
        if (p.size() >= from.size() && p.left(from.size()).compare(from, Qt::CaseInsensitive) == 0
            && (p.size() == from.size() || p.at(from.size()) == u'/')) {
            return to + p.mid(from.size());
        }
    }
    return p;
}

void registerDeploymentSecrets()
{
    (void)Settings::instance();
}

} // namespace kv
