/*
 * Loads grid texts into one key-to-text table per language and looks them up by key. loadFromFile
 * fills the names and the tables in step, setLanguageIndex picks a position, and text() answers
 * from it once the localizer is active. Loading leaves the index as it was, so select the language
 * after each load.
 */
#include "routing/shell/Localizacao.h"

#include <QFile>
#include <QStringDecoder>

namespace routing {

LangDispatcher::LangDispatcher(const QString &name, const QStringList &languages, QObject *parent)
    : QObject(parent), languages_(languages)
{
    setObjectName(name);
}

GridLocalizer::GridLocalizer(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

bool GridLocalizer::loadFromFile(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray raw = f.readAll();
    QString text;
    if (raw.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(raw.mid(3));
    } else {
        // Without a byte order mark the bytes are first tried as UTF-8. A single invalid sequence
        // makes the whole file be read again as Latin-1.
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8(raw);
        if (utf8.hasError())
            text = QString::fromLatin1(raw);
    }
    file_ = file;
    languages_.clear();
    texts_.clear();
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Name and table are appended together, so one index serves both lists.
            languages_ << line.mid(1, line.size() - 2);
            texts_.append(QHash<QString, QString>());
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Only the first "=" separates, so "a=b=c" stores "b=c" under "a". Lines before the first
        // section have no table to go to and are dropped.
        if (eq > 0 && !texts_.isEmpty())
            texts_.last().insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    return true;
}

void GridLocalizer::setLanguageIndex(int index)
{
    // With three languages, 7 becomes 2 and -5 becomes 0; with none, -1 makes text() return the
    // fallback.
    if (languages_.isEmpty())
        index_ = -1;
    else
        index_ = qBound(0, index, int(languages_.size()) - 1);
}

QString GridLocalizer::text(const QString &key, const QString &fallback) const
{
    if (!active_ || index_ < 0 || index_ >= texts_.size())
        return fallback;
    return texts_.at(index_).value(key, fallback);
}

} // namespace routing
