/*
 * Replaces sensitive values in a text by a fixed mask, in two passes. The first replaces the
 * values held in one list shared by the process's callers of this code and guarded by a mutex; the
 * second finds addresses and masks credentials by their place or parameter name, so it also covers
 * values that were not registered. A value must be registered before the text that holds it is
 * redacted, as the list is read at that moment.
 */
#include "platform/core/Secrets.h"

#include "platform/core/Guard.h"

#include <QMutex>
#include <QRegularExpression>

#include <algorithm>

namespace kv {

namespace {

const QString kMask = QStringLiteral("****");

QMutex &secretMutex()
{
    static QMutex m;
    return m;
}

QStringList &secrets()
{
    static QStringList s;
    return s;
}

// Parameter names that carry credentials ("-", "_" and "." ignored, any case).
bool isCredentialParam(const QString &name)
{
    QString n = name.toLower();
    n.remove(u'-').remove(u'_').remove(u'.');
    // Short words count only as the whole name, since as fragments they would catch harmless ones:
    // "postcode" holds "code". The longer words below count anywhere, so "X-Access-Token", reduced
    // to "xaccesstoken", matches "token".
    static const QStringList whole = {QStringLiteral("key"),  QStringLiteral("sig"),    QStringLiteral("pwd"),
                                      QStringLiteral("pass"), QStringLiteral("code"),   QStringLiteral("auth"),
                                      QStringLiteral("sid"),  QStringLiteral("session")};
    static const QStringList parts = {QStringLiteral("token"),         QStringLiteral("senha"),
                                      QStringLiteral("password"),      QStringLiteral("secret"),
                                      QStringLiteral("apikey"),        QStringLiteral("signature"),
                                      QStringLiteral("credential"),    QStringLiteral("hash"),
                                      QStringLiteral("authorization"), QStringLiteral("sessionid")};
    if (whole.contains(n))
        return true;
    return std::any_of(parts.begin(), parts.end(), [&](const QString &p) { return n.contains(p); });
}

// The "name=value" pieces of a part of an address (split at any of the
// separators) with the values of credentials masked.
QString maskParams(QStringView part, QStringView separators)
{
    QString out;
    out.reserve(part.size());
    qsizetype start = 0;
    for (;;) {
        // Separators are copied back as found, so the rest of the text is unchanged:
        // "?user=ana&token=abc" split at "?&;" gives "?user=ana&token=****".
        qsizetype end = start;
        while (end < part.size() && !separators.contains(part.at(end)))
            ++end;
        const QStringView piece = part.mid(start, end - start);
        const qsizetype eq = piece.indexOf(u'=');
        // The name is percent-decoded for the test alone, so "%74oken" is recognised as "token"
        // while the output keeps its spelling.
        const QString name =
            eq > 0 ? QString::fromUtf8(QByteArray::fromPercentEncoding(piece.left(eq).toUtf8())).trimmed() : QString();
        // An empty value stays as it is. The first "=" ends the name, so in "token=a=b" the whole
        // "a=b" is masked.
        if (eq > 0 && eq + 1 < piece.size() && isCredentialParam(name)) {
            out += piece.left(eq + 1);
            out += kMask;
        } else {
            out += piece;
        }
        if (end >= part.size())
            return out;
        out += part.at(end);
        start = end + 1;
    }
}

QString maskUrl(const QString &url)
{
    QString out = url;
    // The user information before the host: the password of "user:password@"
    // (the user ends at the first ':', the password at the last '@' of the
    // authority, since a password may hold '@'); without a password the user
    // name is the credential (a token given as user).
    const qsizetype authority = out.indexOf(QLatin1String("://")) + 3;
    qsizetype authorityEnd = authority;
    while (authorityEnd < out.size() && out.at(authorityEnd) != u'/' && out.at(authorityEnd) != u'?'
           && out.at(authorityEnd) != u'#')
        ++authorityEnd;
    const qsizetype at = out.lastIndexOf(u'@', authorityEnd - 1);
    if (at >= authority) {
        const qsizetype colon = out.indexOf(u':', authority);
        if (colon >= 0 && colon < at - 1)
            out.replace(colon + 1, at - colon - 1, kMask);
        else if (const qsizetype userEnd = colon >= 0 && colon < at ? colon : at; userEnd > authority)
            out.replace(authority, userEnd - authority, kMask);
    }
    // Parameters of the path (";jsessionid="), of the query and of the fragment
    // ("#access_token=").
    authorityEnd = authority;
    // Searched again because the mask may have changed the length of the text before this point.
    while (authorityEnd < out.size() && out.at(authorityEnd) != u'/' && out.at(authorityEnd) != u'?'
           && out.at(authorityEnd) != u'#')
        ++authorityEnd;
    const qsizetype fragment = out.indexOf(u'#', authorityEnd);
    const qsizetype pathEnd = fragment < 0 ? out.size() : fragment;
    qsizetype query = out.indexOf(u'?', authorityEnd);
    // A "?" after the "#" is part of the fragment, not the start of a query.
    if (query > pathEnd)
        query = -1;
    // The view points into out, so out must not change from here on. Path, query and fragment
    // start with their own mark and are split at their own separators: "/app;jsessionid=9F"
    // becomes "/app;jsessionid=****".
    const QStringView all(out);
    QString result = out.left(authorityEnd);
    result += maskParams(all.mid(authorityEnd, (query < 0 ? pathEnd : query) - authorityEnd), u";/");
    if (query >= 0)
        result += maskParams(all.mid(query, pathEnd - query), u"?&;");
    if (fragment >= 0)
        result += maskParams(all.mid(fragment), u"#&;");
    return result;
}

} // namespace

void registerSecret(const QString &value)
{
    if (value.size() < 3)
        return;
    QMutexLocker lock(&secretMutex());
    QStringList &s = secrets();
    // If "abc" were replaced before "abcdef", the longer secret would leave "****def" in the text.
    if (!s.contains(value)) {
        s.append(value);
        // Longest first, so a secret that holds another is replaced whole.
        std::sort(s.begin(), s.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }
}

void forgetSecrets()
{
    QMutexLocker lock(&secretMutex());
    secrets().clear();
}

bool isSecretName(const QString &name)
{
    // A narrower test than isCredentialParam: punctuation is kept and words such as "key" do not
    // count.
    const QString k = name.toLower();
    return k.contains(QLatin1String("password")) || k.contains(QLatin1String("senha"))
           || k.contains(QLatin1String("token")) || k.contains(QLatin1String("secret"));
}

void registerSecretParams(const QStringList &nameValueLines)
{
    for (const QString &line : nameValueLines) {
        // The first "=" splits the line, so a value may hold more of them. It is registered
        // untrimmed, and redaction looks for exactly that text.
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && isSecretName(line.left(eq)))
            registerSecret(line.mid(eq + 1));
    }
}

QString maskUrlCredentials(const QString &text)
{
    // An address ends at a blank, a quote, a bracket or trailing punctuation.
    static const QRegularExpression url(
        QStringLiteral("\\b[A-Za-z][A-Za-z0-9+.-]*://[^\\s\"'<>()\\[\\]{}]*[^\\s\"'<>()\\[\\]{}.,;:!?]"));
    // A cheap test that spares ordinary texts the regular expression.
    if (!text.contains(QLatin1String("://")))
        return text;
    QString out;
    qsizetype last = 0;
    auto it = url.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // The stretch between two addresses is copied untouched; the one after the last is added
        // below the loop.
        out += text.mid(last, m.capturedStart() - last);
        out += maskUrl(m.captured());
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

QString redactSecrets(const QString &text)
{
    QString out = text;
    {
        // The lock covers the list alone; masking addresses reads no shared list.
        QMutexLocker lock(&secretMutex());
        for (const QString &s : secrets())
            out.replace(s, kMask);
    }
    return maskUrlCredentials(out);
}

QString redactedText(const std::exception &e)
{
    return redactSecrets(exceptionText(e));
}

} // namespace kv
