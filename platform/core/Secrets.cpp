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

// Query parameter names that carry credentials.
bool isCredentialParam(const QString &name)
{
    const QString n = name.toLower();
    static const QStringList whole = {QStringLiteral("key"),  QStringLiteral("sig"),  QStringLiteral("pwd"),
                                      QStringLiteral("pass"), QStringLiteral("code"), QStringLiteral("auth")};
    static const QStringList parts = {QStringLiteral("token"),     QStringLiteral("senha"),
                                      QStringLiteral("password"),  QStringLiteral("secret"),
                                      QStringLiteral("apikey"),    QStringLiteral("api_key"),
                                      QStringLiteral("signature"), QStringLiteral("credential"),
                                      QStringLiteral("hash"),      QStringLiteral("authorization")};
    if (whole.contains(n))
        return true;
    return std::any_of(parts.begin(), parts.end(), [&](const QString &p) { return n.contains(p); });
}

QString maskUrl(const QString &url)
{
    QString out = url;
    // user:password@ before the host: the user ends at the first ':', the
    // password at the last '@' of the authority (a password may hold '@').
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
    }
    const qsizetype query = out.indexOf(u'?');
    if (query < 0)
        return out;
    static const QRegularExpression param(QStringLiteral("([?&;])([^=&;#]+)=([^&;#]*)"));
    QString result = out.left(query);
    qsizetype last = query;
    auto it = param.globalMatch(out, query);
    while (it.hasNext()) {
        const auto m = it.next();
        result += out.mid(last, m.capturedStart(3) - last);
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(m.captured(2).toUtf8())).trimmed();
        result += isCredentialParam(name) && !m.captured(3).isEmpty() ? kMask : m.captured(3);
        last = m.capturedEnd(3);
    }
    result += out.mid(last);
    return result;
}

} // namespace

void registerSecret(const QString &value)
{
    if (value.size() < 3)
        return;
    QMutexLocker lock(&secretMutex());
    QStringList &s = secrets();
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
    const QString k = name.toLower();
    return k.contains(QLatin1String("password")) || k.contains(QLatin1String("senha"))
           || k.contains(QLatin1String("token")) || k.contains(QLatin1String("secret"));
}

void registerSecretParams(const QStringList &nameValueLines)
{
    for (const QString &line : nameValueLines) {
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
    if (!text.contains(QLatin1String("://")))
        return text;
    QString out;
    qsizetype last = 0;
    auto it = url.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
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
