#pragma once
// Loopback fake of an outside HTTP service, scripted by a test.
//
// The server listens on 127.0.0.1 on a port the system picks, answers each
// request from the script (per method and path pattern, a queue of answers,
// then an optional standing answer) and records every request it receives.
// Unscripted requests get 404. It stops when destroyed; delayed answers wake up
// at once when it stops, so no test waits on a sleeping handler.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace standin::peers {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    Headers headers;
    int delayMs = 0;              // wait before answering (capped at 60 s)
    bool closeConnection = false; // drop the connection in the middle of the answer
    // Generated bodies, written as they are sent (the fake never holds them):
    std::size_t streamBytes = 0; // that many bytes of "x" with their Content-Length
    bool endless = false;        // a chunked body that ends only when the client leaves

    static Answer json(std::string body, int status = 200);
    static Answer text(std::string body, int status = 200, std::string contentType = "text/plain");
    static Answer xml(std::string body, int status = 200);
    static Answer redirect(std::string location, int status = 302);
    static Answer closed();
    // A body of that many bytes.
    static Answer sized(std::size_t bytes);
    // A body that never ends.
    static Answer endlessBody();
    // A small gzip body ("Content-Encoding: gzip") that inflates to that many zero bytes.
    static Answer gzipBomb(std::size_t inflatedBytes);
};

struct Request {
    std::string method;
    std::string path;   // decoded path
    std::string query;  // raw query string (after "?"), empty when none
    std::string target; // raw request target as sent
    Headers headers;
    std::string body;

    // First header of that name (case-insensitive); empty when absent.
    std::string header(const std::string &name) const;
    bool hasHeader(const std::string &name) const;
    // Decoded value of a query parameter; empty when absent.
    std::string param(const std::string &name) const;
    // Number of query parameters of that name.
    std::size_t paramCount(const std::string &name) const;
};

struct TlsFiles {
    std::string certificatePem; // path of the server certificate
    std::string keyPem;         // path of its private key
};

class FakeServer {
public:
    FakeServer();
    explicit FakeServer(const TlsFiles &tls); // HTTPS
    ~FakeServer();
    FakeServer(const FakeServer &) = delete;
    FakeServer &operator=(const FakeServer &) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" followed by path.
    std::string url(const std::string &path = {}) const;

    // Pattern: a path where "*" stands for any run of characters; method "*"
    // matches every method. Scripted answers are used once each, in order.
    void script(const std::string &method, const std::string &pathPattern, Answer answer);
    // Used whenever the queue of that method and pattern is empty.
    void always(const std::string &method, const std::string &pathPattern, Answer answer);
    // Like always(), with an answer built from each request (called on the
    // server's thread, outside the server's lock; it must not call the server).
    using Responder = std::function<Answer(const Request &)>;
    void respond(const std::string &method, const std::string &pathPattern, Responder responder);

    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    // Waits until at least n requests were received (recorded as they arrive,
    // before any delay or answer), or timeoutMs passed; true when they were.
    bool waitForRequests(std::size_t n, int timeoutMs) const;
    Request lastRequest() const; // empty Request when none
    void clearRequests();

    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// True when the path matches the pattern ("*" matches any run of characters).
bool matchPattern(const std::string &pattern, const std::string &path);

} // namespace standin::peers
