#pragma once
// Blocking HTTP client on libcurl, which is loaded with the first request
// (platform/net/CurlLibrary.h): when it cannot be, that request throws HttpError.
//
// One call sends one request and waits for its answer or its timeout. Any
// status is an answer (the caller decides what 4xx or 5xx mean); a failure
// without an answer (refused connection, timeout, TLS, a bad redirect) throws
// HttpError with the transport's text. Redirects are followed by hand so that
// no credential (Authorization, Proxy-Authorization, Cookie, the caller's
// private headers) reaches another scheme, host or port, and a request body is
// never sent again to another origin. The body of an answer is capped after
// decompression, so neither a huge nor an endless answer fills the memory.
// Requests go through the proxy the environment names (http_proxy,
// https_proxy, all_proxy), except to the hosts no_proxy lists.

#include "platform/net/HttpError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kv {

class CurlLibrary;

using HttpHeaders = std::vector<std::pair<QString, QString>>;

struct HttpAuth {
    enum class Scheme { None, Basic, Bearer };
    Scheme scheme = Scheme::None;
    QString user;     // Basic
    QString password; // Basic
    QString token;    // Bearer

    static HttpAuth basic(const QString &user, const QString &password) { return {Scheme::Basic, user, password, {}}; }
    static HttpAuth bearer(const QString &token) { return {Scheme::Bearer, {}, {}, token}; }
    // The value of the Authorization header; empty for None.
    QByteArray headerValue() const;
};

struct HttpRequest {
    QString method = QStringLiteral("GET");
    QString url;
    HttpHeaders headers; // names and values; CR, LF and NUL are refused
    QByteArray body;
    QString contentType;   // sent as Content-Type when not empty
    HttpAuth auth;         // sent with the first request (preemptive)
    int timeoutMs = 30000; // whole call, redirects included
    bool followRedirects = true;
    int maxRedirects = 10;
    QString caFile; // trusted certificates (PEM) in place of the system's store; empty: the system's
    // Headers (besides Authorization, Proxy-Authorization and Cookie) that carry
    // credentials: like those they are dropped when a redirect leads to another
    // scheme, host or port.
    QStringList privateHeaders;
    // Largest answer body accepted, counted after decompression; a longer one
    // fails the call (HttpError TooLarge).
    qint64 maxBodyBytes = kDefaultMaxBodyBytes;

    static constexpr qint64 kDefaultMaxBodyBytes = qint64(32) * 1024 * 1024;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers; // of the final answer, in the order received
    QByteArray body;
    QString url; // the address that gave this answer (after redirects)

    // First header of that name (case-insensitive); empty when absent.
    QString header(const QString &name) const;
    // The body decoded as UTF-8.
    QString text() const { return QString::fromUtf8(body); }
    bool isSuccess() const { return status >= 200 && status < 300; }
};

class HttpClient {
public:
    // Sends through the system's libcurl.
    HttpClient();
    // Sends through that library, which must outlive the client.
    explicit HttpClient(const CurlLibrary &library);
    // Sends the request and waits. Throws HttpError when no answer came. The
    // request's credentials (authentication, credential and private headers)
    // are registered as secrets for redaction.
    HttpResponse send(const HttpRequest &request) const;

    HttpResponse get(const QString &url, const HttpHeaders &headers = {}, const HttpAuth &auth = {},
                     int timeoutMs = 30000) const;
    HttpResponse post(const QString &url, const QByteArray &body, const QString &contentType,
                      const HttpHeaders &headers = {}, const HttpAuth &auth = {}, int timeoutMs = 30000) const;

private:
    const CurlLibrary *library_;
};

// Percent-encodes a value for a URL path segment or a query value: every byte
// of its UTF-8 form other than A-Z a-z 0-9 - . _ ~ is written as %XX, so the
// value can never add a separator, a parameter or a fragment.
QString percentEncode(const QString &value);

// "k1=v1&k2=v2" with keys and values percent-encoded, in the given order.
QString buildQuery(const std::vector<std::pair<QString, QString>> &params);

// The URL with the query appended ("?" or "&" as needed).
QString appendQuery(const QString &url, const std::vector<std::pair<QString, QString>> &params);

// True when the value can be sent as a header name / value.
bool isValidHeaderName(const QString &name);
bool isValidHeaderValue(const QString &value);

} // namespace kv
