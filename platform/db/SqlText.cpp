/*
 * Screens texts that become part of SQL statements and quotes names for them. Names and table
 * lists are matched against regular expressions built from one word pattern, while fragments are
 * scanned character by character because quoting changes what a character means. The bool tests
 * decide; the require functions call them and turn a refusal into an Error that quotes the text.
 */
#include "platform/db/SqlText.h"

#include "platform/core/Error.h"

#include <QRegularExpression>

namespace kv {

namespace {

// isPlainIdentifier spells out this same rule by hand, so a change to the accepted characters has
// to be made in both places.
constexpr QLatin1StringView kWord("[A-Za-z][A-Za-z0-9_$#]*");

// The group keeps an alternation in the pattern inside both anchors. \z is used since $ would also
// accept a trailing line break.
bool fullMatch(const QString &pattern, const QString &text)
{
    const QRegularExpression re(QStringLiteral("\\A(?:") + pattern + QStringLiteral(")\\z"));
    return re.match(text).hasMatch();
}

} // namespace

bool isPlainIdentifier(const QString &text)
{
    // kWord, read without a regular expression (the session's start asks it once).
    const auto letter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    if (text.isEmpty() || !letter(text.front()))
        return false;
    for (const QChar c : text)
        if (!letter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('_')
            && c != QLatin1Char('$') && c != QLatin1Char('#'))
            return false;
    return true;
}

bool isQualifiedName(const QString &text, int parts)
{
    // With parts = 3 the repeat becomes {0,2}, so one to three words match. Zero or less is
    // refused first, as it would give a malformed repeat count.
    return parts > 0 && fullMatch(QStringLiteral("\\s*%1(?:\\.%1){0,%2}\\s*").arg(kWord).arg(parts - 1), text);
}

bool isTableList(const QString &text)
{
    // One entry is a name of one or two words plus an optional alias: "A.B X" matches, "A.B.C"
    // does not. Each comma needs a full entry after it, so "A,,B" fails.
    const QString one = QStringLiteral("\\s*%1(?:\\.%1)?(?:\\s+%1)?\\s*").arg(kWord);
    return fullMatch(one + QStringLiteral("(?:,") + one + QStringLiteral(")*"), text);
}

bool isSqlFragment(const QString &text)
{
    // At most one flag is set at a time, so a quote of the other kind is plain text. Thus 'a;b' in
    // quotes passes and a bare a;b is refused.
    bool inText = false, inName = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar n = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (inText) {
            if (c == QLatin1Char('\''))
                inText = false; // a doubled quote reopens at once
        } else if (inName) {
            if (c == QLatin1Char('"'))
                inName = false;
        } else if (c == QLatin1Char('\'')) {
            inText = true;
        } else if (c == QLatin1Char('"')) {
            inName = true;
        } else if (c == QLatin1Char(';')) {
            return false;
        } else if ((c == QLatin1Char('-') && n == QLatin1Char('-'))
                   || (c == QLatin1Char('/') && n == QLatin1Char('*'))) {
            return false;
        }
    }
    // An unclosed quote would swallow the SQL that follows the fragment. An empty text passes.
    return !inText && !inName;
}

void requireQualifiedName(const QString &text, const char *what)
{
    if (!isQualifiedName(text))
        throw Error(QStringLiteral("Invalid %1 name: %2").arg(QLatin1String(what), text));
}

void requireTableList(const QString &text, const char *what)
{
    if (!isTableList(text))
        throw Error(QStringLiteral("Invalid %1: %2").arg(QLatin1String(what), text));
}

void requireSqlFragment(const QString &text, const char *what)
{
    if (!isSqlFragment(text))
        throw Error(QStringLiteral("Invalid %1: %2").arg(QLatin1String(what), text));
}

QString quoteName(const QString &name)
{
    QString inner = name;
    // Doubling comes before the outer quotes are added, or those would be doubled too: A"B becomes
    // "A""B".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace kv
