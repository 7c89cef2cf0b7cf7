/*
 * Runs an HTTP or HTTPS server on a loopback port that records requests and answers them from
 * scripted routes. The public methods edit or read the routes and the record while the library's
 * threads run Impl::handle, so one mutex guards both. A request is recorded, matched to a route,
 * answered by a stored answer or a responder, delayed if asked, and then written out in one of
 * several body forms. Stopping sets a flag that delays and endless bodies watch, so that shutdown
 * does not wait for them to run out.
 */
#include "standin/peers/FakeServer.h"

#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace standin::peers {

namespace {

// Once this many are held, further requests get 503 and go unrecorded until clearRequests().
constexpr std::size_t kMaxRecorded = 10000;
// Longer delays are cut to this: a delayMs of 90000 waits 60000.
constexpr int kMaxDelayMs = 60000;

bool equalsNoCase(const std::string &a, const std::string &b)
{
    // Sizes are compared first so std::equal cannot run past the end of b. The casts are needed
    // because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Answers for one method and pattern. The queue is used up first, then the standing answer holds,
// and the responder runs only when neither is there.
struct Route {
    std::string method;
    std::string pattern;
    std::deque<Answer> queue;
    bool hasStanding = false;
    Answer standing;
    FakeServer::Responder responder;
};

} // namespace

bool matchPattern(const std::string &pattern, const std::string &path)
{
    // Iterative glob with one backtracking point.
    std::size_t p = 0, s = 0, star = std::string::npos, mark = 0;
    while (s < path.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && pattern[p] == path[s]) {
            ++p;
            ++s;
        } else if (star != std::string::npos) {
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    // The path is used up, so what remains of the pattern may only be stars: "/a*" matches "/a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

Answer Answer::json(std::string body, int status)
{
    Answer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

Answer Answer::text(std::string body, int status, std::string contentType)
{
    Answer a;
    a.status = status;
    a.body = std::move(body);
    a.contentType = std::move(contentType);
    return a;
}

Answer Answer::xml(std::string body, int status)
{
    return text(std::move(body), status, "text/xml; charset=utf-8");
}

Answer Answer::redirect(std::string location, int status)
{
    Answer a;
    a.status = status;
    a.contentType = "text/plain";
    a.headers.emplace_back("Location", std::move(location));
    return a;
}

Answer Answer::closed()
{
    Answer a;
    a.closeConnection = true;
    return a;
}

Answer Answer::sized(std::size_t bytes)
{
    Answer a;
    a.contentType = "application/octet-stream";
    a.streamBytes = bytes;
    return a;
}

Answer Answer::endlessBody()
{
    Answer a;
    a.contentType = "application/octet-stream";
    a.endless = true;
    return a;
}

// Compresses zeros piece by piece, so only the small compressed result is held in memory, not
// inflatedBytes.
Answer Answer::gzipBomb(std::size_t inflatedBytes)
{
    z_stream z{};
    // windowBits 15 + 16: a gzip wrapper around the deflate stream.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("fake server: zlib did not start");
    static const std::string zeros(1 << 16, '\0');
    std::string out;
    char buffer[1 << 14];
    std::size_t left = inflatedBytes;
    int flush = Z_NO_FLUSH;
    do {
        // For 150000 bytes the rounds take 65536, 65536 and 18928, and the last one carries
        // Z_FINISH. Zero bytes still make one finishing round, which yields a valid empty gzip
        // stream.
        const std::size_t n = std::min(left, zeros.size());
        left -= n;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // Set anew each round, since deflate advances next_in through the shared block. The cast
        // is only for zlib's non-const field; the block is not written.
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.data()));
        z.avail_in = static_cast<uInt>(n);
        // A completely filled buffer may mean more output is pending, so deflate is called again
        // until it leaves room.
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    Answer a;
    a.contentType = "application/octet-stream"; // not one the server would compress again
    a.body = std::move(out);
    a.headers.emplace_back("Content-Encoding", "gzip");
    return a;
}

// The first header of that name wins. An absent header and an empty one look the same here;
// hasHeader() tells them apart.
std::string Request::header(const std::string &name) const
{
    for (const auto &[k, v] : headers)
        if (equalsNoCase(k, name))
            return v;
    return {};
}

bool Request::hasHeader(const std::string &name) const
{
    return std::any_of(headers.begin(), headers.end(), [&](const auto &h) { return equalsNoCase(h.first, name); });
}

namespace {
// Splits before decoding, so escaped separators stay inside their value: "a=1&b&c=x%3Dy" gives (a,
// 1), (b, empty) and (c, x=y). A trailing '&' adds a pair with empty name and value.
std::vector<std::pair<std::string, std::string>> splitQuery(const std::string &query)
{
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t start = 0;
    // The second test keeps an empty query from producing one empty pair.
    while (start <= query.size() && !query.empty()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string part = query.substr(start, end - start);
        const std::size_t eq = part.find('=');
        const std::string k = part.substr(0, eq);
        const std::string v = eq == std::string::npos ? std::string() : part.substr(eq + 1);
        out.emplace_back(httplib::detail::decode_url(k, true), httplib::detail::decode_url(v, true));
        start = end + 1;
    }
    return out;
}
} // namespace

std::string Request::param(const std::string &name) const
{
    for (const auto &[k, v] : splitQuery(query))
        if (k == name)
            return v;
    return {};
}

// Shows what param() hides: 0 for an absent name, 1 for a name given without a value, more for
// repeats.
std::size_t Request::paramCount(const std::string &name) const
{
    std::size_t n = 0;
    for (const auto &[k, v] : splitQuery(query))
        if (k == name)
            ++n;
    return n;
}

// The mutex guards stopping, routes and recorded, and both condition variables wait on it. The
// port is set before the accept thread starts and does not change afterwards, so it is read
// without the lock.
struct FakeServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool tls = false;

    mutable std::mutex mutex;
    std::condition_variable stopped;
    mutable std::condition_variable received;
    bool stopping = false;
    std::vector<Route> routes;
    std::vector<Request> recorded;

    void handle(const httplib::Request &req, httplib::Response &res)
    {
        Request r;
        r.method = req.method;
        r.path = req.path;
        r.target = req.target;
        // Cut from the raw target and kept encoded; splitQuery() does the decoding, once.
        if (const auto q = req.target.find('?'); q != std::string::npos)
            r.query = req.target.substr(q + 1);
        for (const auto &[k, v] : req.headers)
            r.headers.emplace_back(k, v);
        r.body = req.body;

        Answer answer;
        bool found = false;
        FakeServer::Responder responder;
        {
            std::lock_guard lock(mutex);
            // Recorded as received, even when the server is stopping and answers 503.
            const bool full = recorded.size() >= kMaxRecorded;
            if (!full) {
                recorded.push_back(r);
                received.notify_all();
            }
            if (stopping || full) {
                res.status = 503;
                return;
            }
            // The first route in creation order that has something to give wins. An exhausted
            // queue without standing answer or responder lets the search go on.
            for (auto &route : routes) {
                if (route.method != "*" && route.method != req.method)
                    continue;
                if (!matchPattern(route.pattern, req.path))
                    continue;
                if (!route.queue.empty()) {
                    // Moved out because it serves one request; the standing answer below is copied
                    // so it can serve again.
                    answer = std::move(route.queue.front());
                    route.queue.pop_front();
                    found = true;
                    break;
                }
                if (route.hasStanding) {
                    answer = route.standing;
                    found = true;
                    break;
                }
                if (route.responder) {
                    responder = route.responder;
                    found = true;
                    break;
                }
            }
        }
        // Runs with the lock released, so a responder may take its own mutex or call back into
        // this server without deadlock, and a slow one does not hold up other requests.
        if (responder)
            answer = responder(r);
        if (!found) {
            res.status = 404;
            res.set_content("no scripted answer", "text/plain");
            return;
        }
        if (answer.delayMs > 0) {
            std::unique_lock lock(mutex);
            // Waiting on the condition instead of sleeping lets stop() cut the delay short; the
            // request then ends with 503.
            stopped.wait_for(lock, std::chrono::milliseconds(std::min(answer.delayMs, kMaxDelayMs)),
                             [this] { return stopping; });
            if (stopping) {
                res.status = 503;
                return;
            }
        }
        res.status = answer.status;
        for (const auto &[k, v] : answer.headers)
            res.set_header(k, v);
        // The special body forms are tested in this order and the first one set wins; answer.body
        // is sent only when none is.
        if (answer.closeConnection) {
            // Headers go out, then the body is abandoned and the connection dropped.
            res.set_chunked_content_provider(answer.contentType, [](size_t, httplib::DataSink &) { return false; });
            return;
        }
        if (answer.streamBytes > 0) {
            // The size is announced up front and the library asks again until it is all sent. For
            // 100000 bytes the callback writes 65536 and then 34464.
            res.set_content_provider(answer.streamBytes, answer.contentType,
                                     [](size_t offset, size_t length, httplib::DataSink &sink) {
                                         static const std::string block(1 << 16, 'x');
                                         (void)offset;
                                         return sink.write(block.data(), std::min(length, block.size()));
                                     });
            return;
        }
        if (answer.endless) {
            // Ends when a write fails or the server stops. The flag is checked before each block,
            // and the lock is let go before writing so a slow reader does not block other
            // requests.
            res.set_chunked_content_provider(answer.contentType, [this](size_t, httplib::DataSink &sink) {
                static const std::string block(1 << 16, 'x');
                {
                    std::lock_guard lock(mutex);
                    if (stopping)
                        return false;
                }
                return sink.write(block.data(), block.size());
            });
            return;
        }
        res.set_content(answer.body, answer.contentType);
    }

    void start()
    {
        auto handler = [this](const httplib::Request &req, httplib::Response &res) { handle(req, res); };
        server->Get(".*", handler);
        server->Post(".*", handler);
        server->Put(".*", handler);
        server->Patch(".*", handler);
        server->Delete(".*", handler);
        server->Options(".*", handler);
        server->set_read_timeout(5, 0);
        server->set_write_timeout(5, 0);
        // Binding here, before the thread starts, means the port is known as soon as the
        // constructor returns.
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0)
            throw std::runtime_error("fake server: no loopback port");
        thread = std::thread([this] { server->listen_after_bind(); });
        // Wait (bounded) until the accept loop runs.
        for (int i = 0; i < 2000 && !server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

FakeServer::FakeServer() : d(std::make_unique<Impl>())
{
    d->server = std::make_unique<httplib::Server>();
    d->start();
}

FakeServer::FakeServer(const TlsFiles &tls) : d(std::make_unique<Impl>())
{
    auto server = std::make_unique<httplib::SSLServer>(tls.certificatePem.c_str(), tls.keyPem.c_str());
    if (!server->is_valid())
        throw std::runtime_error("fake server: bad certificate or key");
    // SSLServer derives from Server, so start() and handle() serve both kinds unchanged.
    d->server = std::move(server);
    d->tls = true;
    d->start();
}

FakeServer::~FakeServer()
{
    stop();
}

// The flag is set and the waiters woken before the join, so handlers in a delay can finish. The
// lock must be free by then because those handlers need it. A second call is harmless, as the
// destructor makes one after an explicit stop(); recorded requests stay readable.
void FakeServer::stop()
{
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
    }
    d->stopped.notify_all();
    if (d->server)
        d->server->stop();
    if (d->thread.joinable())
        d->thread.join();
}

int FakeServer::port() const
{
    return d->port;
}

std::string FakeServer::url(const std::string &path) const
{
    return std::string(d->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(d->port) + path;
}

// Queues an answer for one use, after those already queued for the same method and pattern. These
// are compared as text, and a new pair goes to the end: a "*" route created earlier hides a later
// "/x" for as long as it has an answer.
void FakeServer::script(const std::string &method, const std::string &pathPattern, Answer answer)
{
    std::lock_guard lock(d->mutex);
    for (auto &r : d->routes) {
        if (r.method == method && r.pattern == pathPattern) {
            r.queue.push_back(std::move(answer));
            return;
        }
    }
    Route r;
    r.method = method;
    r.pattern = pathPattern;
    r.queue.push_back(std::move(answer));
    d->routes.push_back(std::move(r));
}

void FakeServer::always(const std::string &method, const std::string &pathPattern, Answer answer)
{
    std::lock_guard lock(d->mutex);
    for (auto &r : d->routes) {
        if (r.method == method && r.pattern == pathPattern) {
            // Replaces an earlier standing answer but leaves the queue alone, so queued answers
            // are still served first.
            r.hasStanding = true;
            r.standing = std::move(answer);
            return;
        }
    }
    Route r;
    r.method = method;
    r.pattern = pathPattern;
    r.hasStanding = true;
    r.standing = std::move(answer);
    d->routes.push_back(std::move(r));
}

void FakeServer::respond(const std::string &method, const std::string &pathPattern, Responder responder)
{
    std::lock_guard lock(d->mutex);
    for (auto &r : d->routes) {
        if (r.method == method && r.pattern == pathPattern) {
            // Takes effect only while the route has no queued and no standing answer.
            r.responder = std::move(responder);
            return;
        }
    }
    Route r;
    r.method = method;
    r.pattern = pathPattern;
    r.responder = std::move(responder);
    d->routes.push_back(std::move(r));
}

std::vector<Request> FakeServer::requests() const
{
    std::lock_guard lock(d->mutex);
    // Returns a copy, so the caller can go through it while new requests arrive.
    return d->recorded;
}

std::size_t FakeServer::requestCount() const
{
    std::lock_guard lock(d->mutex);
    return d->recorded.size();
}

// n is the total on record, not the number of new arrivals: with 3 recorded, pass 4 to wait for
// one more. Returns at once if there are already enough, and false if the time runs out first.
bool FakeServer::waitForRequests(std::size_t n, int timeoutMs) const
{
    std::unique_lock lock(d->mutex);
    return d->received.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [this, n] { return d->recorded.size() >= n; });
}

Request FakeServer::lastRequest() const
{
    std::lock_guard lock(d->mutex);
    // With nothing recorded this is a default Request, so check requestCount() where the
    // difference matters.
    return d->recorded.empty() ? Request{} : d->recorded.back();
}

void FakeServer::clearRequests()
{
    std::lock_guard lock(d->mutex);
    // Leaves the routes and their queues as they are.
    d->recorded.clear();
}

} // namespace standin::peers
