/*
 * Sends HTTP requests through a table of libcurl functions, one transfer per hop, following
 * redirects in its own loop. The get and post shortcuts fill an HttpRequest and hand it to send,
 * which registers the credentials, refuses malformed input before anything reaches the network,
 * and loops until it returns an answer or throws HttpError. During a transfer the two callbacks
 * collect body and headers in a Transfer that lives for that hop. What changes between hops is
 * kept in locals of send, so the client itself holds just the library pointer. The query helpers
 * stand apart: send does not call them.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Secrets.h"
#include "platform/net/CurlLibrary.h"

#include <QUrl>

#include <chrono>
#include <memory>

namespace kv {

namespace {

// CR and LF would end a header line early and NUL would cut the C string given to libcurl.
bool hasControl(const QString &s)
{
    for (QChar c : s)
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            return true;
    return false;
}

struct Origin {
    QString scheme;
    QString host;
    int port = -1;
    bool operator==(const Origin &) const = default;
};

Origin originOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return {scheme, url.host().toLower(), url.port(scheme == u"https" ? 443 : 80)};
}

// Serves both the caller's address and redirect targets; send replaces the error kind for the
// latter.
QUrl checkedUrl(const QString &text)
{
    QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        throw HttpError(HttpError::Kind::BadRequest, "Endereço inválido: " + text.toStdString());
    return url;
}

// Both callbacks receive this as their user pointer. The limit must be set before the transfer
// starts, since its default of 0 accepts an empty body only.
struct Transfer {
    QByteArray body;
    HttpHeaders headers;
    qint64 limit = 0;
    bool overLimit = false;
};

// libcurl hands over the body already decompressed: the cap holds for what
// reaches the memory, whatever the wire carried.
size_t onBody(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const qint64 n = qint64(size * count);
    // The test runs before the append, so the body never grows past the limit. With a limit of 10
    // and 8 bytes held, a block of 2 fits and a block of 3 stops the transfer.
    if (t->body.size() + n > t->limit) {
        // libcurl reports the abort as a plain write error; this flag lets send tell it apart and
        // report TooLarge.
        t->overLimit = true;
        return 0; // aborts the transfer
    }
    t->body.append(data, qsizetype(n));
    return size * count;
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 mib = 1024 * 1024;
    // Whole mebibytes are shortened: 33554432 gives "32 MiB", while 1500000 stays "1500000 bytes".
    if (bytes >= mib && bytes % mib == 0)
        return QString::number(bytes / mib) + QStringLiteral(" MiB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

// Headers that carry credentials whatever the caller says.
bool isCredentialHeader(const QString &name, const QStringList &privateHeaders)
{
    static const QStringList always = {QStringLiteral("Authorization"), QStringLiteral("Proxy-Authorization"),
                                       QStringLiteral("Cookie")};
    // send asks this twice, to register secrets and to drop headers on a foreign origin, so both
    // follow one rule.
    return always.contains(name, Qt::CaseInsensitive) || privateHeaders.contains(name, Qt::CaseInsensitive);
}

size_t onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        t->headers.clear(); // a new answer (after 100 Continue)
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        t->headers.emplace_back(QString::fromLatin1(line.left(colon).trimmed()),
                                QString::fromUtf8(line.mid(colon + 1).trimmed()));
    }
    return size * count;
}

HttpError::Kind kindOf(CURLcode code)
{
    // Groups transport failures into the kinds a caller can tell apart; a code not listed becomes
    // Other, and its text still reaches the caller through send.
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Kind::Timeout;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::Kind::Connect;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return HttpError::Kind::Tls;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpError::Kind::BadRequest;
    default: return HttpError::Kind::Other;
    }
}

// The cleanup functions are known only once the library is loaded, so the deleters carry them as
// pointers instead of calling linked symbols.
struct CurlDeleter {
    void (*cleanup)(CURL *);
    void operator()(CURL *c) const { cleanup(c); }
};
struct SlistDeleter {
    void (*freeAll)(curl_slist *);
    void operator()(curl_slist *l) const { freeAll(l); }
};

} // namespace

QByteArray HttpAuth::headerValue() const
{
    switch (scheme) {
    // User "u" and password "p" give "Basic dTpw". The pair is encoded as UTF-8 before Base64.
    case Scheme::Basic: return "Basic " + (user + u':' + password).toUtf8().toBase64();
    case Scheme::Bearer: return "Bearer " + token.toUtf8();
    case Scheme::None: break;
    }
    return {};
}

QString HttpResponse::header(const QString &name) const
{
    // The first match wins; a header that may repeat, such as Set-Cookie, has to be read from the
    // headers list.
    for (const auto &[k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

bool isValidHeaderName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // RFC 7230 token characters
    static const QString extra = QStringLiteral("!#$%&'*+-.^_`|~");
    // The ranges are written out so that letters outside ASCII are refused, as are blanks and
    // colons. send applies the same rule to the method.
    for (QChar c : name) {
        const bool ok =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || extra.contains(c);
        if (!ok)
            return false;
    }
    return true;
}

bool isValidHeaderValue(const QString &value)
{
    // An empty value is valid; send has a special form for it.
    return !hasControl(value);
}

QString percentEncode(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString buildQuery(const std::vector<std::pair<QString, QString>> &params)
{
    QString out;
    for (const auto &[k, v] : params) {
        // Every pair adds at least "=", so a non-empty result means a pair came before, even one
        // with an empty key. The pairs (a, "1 2") and (b, "") give "a=1%202&b=".
        if (!out.isEmpty())
            out += u'&';
        out += percentEncode(k) + u'=' + percentEncode(v);
    }
    return out;
}

QString appendQuery(const QString &url, const std::vector<std::pair<QString, QString>> &params)
{
    if (params.empty())
        return url;
    QString base = url;
    const qsizetype hash = base.indexOf(u'#');
    QString fragment;
    if (hash >= 0) {
        fragment = base.mid(hash);
        base.truncate(hash);
    }
    // A null separator means the address already ends in "?" or "&" and needs no other.
    const QChar sep = base.contains(u'?') ? (base.endsWith(u'?') || base.endsWith(u'&') ? QChar() : u'&') : u'?';
    if (!sep.isNull())
        base += sep;
    return base + buildQuery(params) + fragment;
}

HttpClient::HttpClient() : library_(&CurlLibrary::system()) {}

HttpClient::HttpClient(const CurlLibrary &library) : library_(&library) {}

HttpResponse HttpClient::get(const QString &url, const HttpHeaders &headers, const HttpAuth &auth, int timeoutMs) const
{
    // Fields not set here keep the HttpRequest defaults, among them the redirect and body limits.
    HttpRequest r;
    r.url = url;
    r.headers = headers;
    r.auth = auth;
    r.timeoutMs = timeoutMs;
    return send(r);
}

HttpResponse HttpClient::post(const QString &url, const QByteArray &body, const QString &contentType,
                              const HttpHeaders &headers, const HttpAuth &auth, int timeoutMs) const
{
    HttpRequest r;
    r.method = QStringLiteral("POST");
    r.url = url;
    r.body = body;
    r.contentType = contentType;
    r.headers = headers;
    r.auth = auth;
    r.timeoutMs = timeoutMs;
    return send(r);
}

HttpResponse HttpClient::send(const HttpRequest &request) const
{
    // The credentials of a call are secrets from here on: no failure text,
    // dialog or log that quotes them shows them.
    registerSecret(request.auth.password);
    registerSecret(request.auth.token);
    // Registration comes before the checks below, so the credentials are already known as secrets
    // when one of them throws.
    for (const auto &[name, value] : request.headers)
        if (isCredentialHeader(name, request.privateHeaders))
            registerSecret(value);
    // A line break in a value could add header lines of its own. The error quotes the name alone,
    // cut to 64 characters, and not the value.
    for (const auto &[name, value] : request.headers) {
        if (!isValidHeaderName(name) || !isValidHeaderValue(value))
            throw HttpError(HttpError::Kind::BadRequest, "Cabeçalho HTTP inválido: " + name.left(64).toStdString());
    }
    if (hasControl(request.contentType) || hasControl(request.method) || request.method.isEmpty()
        || !isValidHeaderName(request.method))
        throw HttpError(HttpError::Kind::BadRequest, "Requisição HTTP inválida");
    const QByteArray authValue = request.auth.headerValue();
    // Base64 text cannot hold these characters, so this check matters for bearer tokens.
    if (authValue.contains('\r') || authValue.contains('\n') || authValue.contains('\0'))
        throw HttpError(HttpError::Kind::BadRequest, "Credenciais HTTP inválidas");

    const QUrl firstUrl = checkedUrl(request.url);
    const Origin firstOrigin = originOf(firstUrl);
    // One fixed end time covers all hops: if the first takes 12000 of 30000 ms, the next gets
    // 18000. The steady clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(1, request.timeoutMs));

    // These locals are the state a redirect may rewrite; the request itself stays as the caller
    // gave it.
    QString method = request.method.toUpper();
    QByteArray body = request.body;
    QString contentType = request.contentType;
    QUrl url = firstUrl;
    QString urlText = request.url;

    // Loaded with the first request; a missing library fails the call here.
    const CurlApi &api = library_->api();
    // One handle serves all hops. The reset at the top of the loop clears its options but keeps
    // open connections for reuse.
    std::unique_ptr<CURL, CurlDeleter> curl(api.easy_init(), CurlDeleter{api.easy_cleanup});
    if (!curl)
        throw HttpError(HttpError::Kind::Other, "libcurl não iniciou");

    for (int hop = 0;; ++hop) {
        CURL *c = curl.get();
        api.easy_reset(c);
        // A fresh Transfer per hop keeps a redirect's headers and body out of the final answer and
        // out of its size count.
        Transfer transfer;
        transfer.limit = std::max<qint64>(0, request.maxBodyBytes);
        char errbuf[CURL_ERROR_SIZE] = {0};

        // Compared with the first origin, not the previous hop, because that is where the
        // credentials belong.
        const bool sameOrigin = originOf(url) == firstOrigin;
        // libcurl does not copy the header list, so it must live until easy_perform has returned.
        std::unique_ptr<curl_slist, SlistDeleter> list(nullptr, SlistDeleter{api.slist_free_all});
        auto addHeader = [&list, &api](const QByteArray &line) {
            // The append returns the list's head, usually the same pointer as before. Ownership is
            // released first, since reset would otherwise free the list just extended. On failure
            // the old list is intact and still owned.
            curl_slist *next = api.slist_append(list.get(), line.constData());
            if (!next)
                throw HttpError(HttpError::Kind::Other, "Sem memória");
            (void)list.release();
            list.reset(next);
        };
        bool hasContentType = false;
        for (const auto &[name, value] : request.headers) {
            if (!sameOrigin && isCredentialHeader(name, request.privateHeaders))
                continue;
            if (name.compare(u"Content-Type", Qt::CaseInsensitive) == 0) {
                // A GET without a body has no content to describe. This also drops the caller's
                // header after a redirect has turned a POST into a GET.
                if (body.isEmpty() && method == u"GET")
                    continue;
                hasContentType = true;
            }
            // "Name;" sends a header with an empty value in libcurl.
            addHeader(value.isEmpty() ? name.toLatin1() + ';' : name.toLatin1() + ": " + value.toUtf8());
        }
        // A Content-Type among the caller's headers takes precedence over the contentType field.
        if (!contentType.isEmpty() && !hasContentType)
            addHeader("Content-Type: " + contentType.toUtf8());
        if (!authValue.isEmpty() && sameOrigin)
            addHeader("Authorization: " + authValue);
        // A name with no value removes the header libcurl may add to larger uploads, which would
        // make it wait for a 100 Continue.
        addHeader("Expect:");

        const QByteArray urlBytes = url.toEncoded();
        api.easy_setopt(c, CURLOPT_URL, urlBytes.constData());
        api.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its timeouts, which would disturb a process with
        // several threads.
        api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        // The loop follows redirects itself, so that credentials and body are judged again for
        // each hop.
        api.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        api.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        api.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        const QByteArray caFile = request.caFile.toLocal8Bit();
        if (!caFile.isEmpty())
            api.easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
        api.easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
        api.easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
        api.easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
        api.easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
        api.easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
        api.easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
        // No proxy option: libcurl takes the site's proxy from the environment
        // (http_proxy, https_proxy, no_proxy), as its other programs do.

        const QByteArray methodBytes = method.toLatin1();
        if (method == u"GET") {
            api.easy_setopt(c, CURLOPT_HTTPGET, 1L);
            // Setting the fields switches the handle to POST, so the custom request puts GET back
            // on the request line.
            if (!body.isEmpty()) {
                api.easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
                api.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
                api.easy_setopt(c, CURLOPT_CUSTOMREQUEST, "GET");
            }
        } else if (method == u"HEAD") {
            api.easy_setopt(c, CURLOPT_NOBODY, 1L);
        } else {
            // libcurl keeps only the pointer, so body must stay unchanged until the transfer ends.
            // The size is passed because the data may contain NUL bytes.
            api.easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
            api.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
            if (method != u"POST")
                api.easy_setopt(c, CURLOPT_CUSTOMREQUEST, methodBytes.constData());
        }
        api.easy_setopt(c, CURLOPT_HTTPHEADER, list.get());

        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        // libcurl reads a timeout of 0 as no limit, so a spent budget has to fail here instead of
        // being passed on.
        if (left <= 0)
            throw HttpError(HttpError::Kind::Timeout, "Tempo esgotado aguardando resposta");
        api.easy_setopt(c, CURLOPT_TIMEOUT_MS, long(left));
        api.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(left));

        const CURLcode rc = api.easy_perform(c);
        // Tested before the result code, which would report the capped body as a general write
        // error.
        if (transfer.overLimit)
            throw HttpError(
                HttpError::Kind::TooLarge,
                ("A resposta de " + url.host() + " passa do limite de " + sizeText(transfer.limit)).toStdString());
        if (rc != CURLE_OK) {
            std::string text = api.easy_strerror(rc);
            if (errbuf[0])
                text += std::string(": ") + errbuf;
            throw HttpError(kindOf(rc), text);
        }

        long status = 0;
        api.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        // libcurl resolves a relative Location to a full address. The text belongs to the handle,
        // so it is copied into a QString before the next reset. It stays null when the answer
        // names no target.
        char *location = nullptr;
        if (redirect)
            api.easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);

        // A redirect status is returned as an ordinary answer when following is off or no target
        // was given.
        if (!redirect || !request.followRedirects || !location) {
            HttpResponse r;
            r.status = int(status);
            r.headers = std::move(transfer.headers);
            r.body = std::move(transfer.body);
            r.url = urlText;
            return r;
        }
        // With maxRedirects = 10, hops 0 to 9 may be followed, so at most 11 requests are sent;
        // with 0 the first redirect to follow fails.
        if (hop >= request.maxRedirects)
            throw HttpError(HttpError::Kind::Redirect, "Redirecionamentos em excesso");
        const QString next = QString::fromUtf8(location);
        // A bad target comes from the server, so the BadRequest of checkedUrl is changed to
        // Redirect.
        try {
            url = checkedUrl(next);
        } catch (const HttpError &) {
            throw HttpError(HttpError::Kind::Redirect, "Redirecionamento inválido");
        }
        urlText = next;
        // 303 (and 301/302 after a POST) turn the request into a bodiless GET;
        // every other redirect repeats the method and its body.
        if (status == 303 || ((status == 301 || status == 302) && method == u"POST")) {
            // HEAD stays HEAD, as a GET would fetch a body the caller did not ask for.
            if (method != u"HEAD")
                method = QStringLiteral("GET");
            body.clear();
            contentType.clear();
        }
        // Judged after the rewrite above: a POST answered with 303 may go to another host as a
        // bodiless GET, while one answered with 307 is refused. A DELETE is refused there even
        // without a body.
        if (originOf(url) != firstOrigin && (!body.isEmpty() || (method != u"GET" && method != u"HEAD")))
            throw HttpError(HttpError::Kind::Redirect,
                            "Redirecionamento para outro servidor recusado: o corpo da requisição não é "
                            "reenviado");
    }
}

} // namespace kv
