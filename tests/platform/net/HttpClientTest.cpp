/*
 * Runs HttpClient against FakeServer instances on the loopback: a test scripts the answers, sends
 * an HttpRequest, then checks both what the client returned or threw and what the server recorded.
 * An answer of whatever status comes back as a value, while a request that gets none, or is
 * refused, ends in an HttpError whose kind tells the cause. Recorded requests pile up on a server
 * until clearRequests, so loops that count per case clear them first. Redirect tests use two
 * servers, whose different ports make them different origins. The proxy test also changes the
 * process environment, and restores it after each case.
 */
#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "platform/core/Secrets.h"
#include "standin/peers/FakeServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using kv::HttpAuth;
using kv::HttpClient;
using kv::HttpError;
using kv::HttpRequest;
using standin::peers::Answer;
using standin::peers::FakeServer;

namespace {

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// Leaves the method at HttpRequest's default, which the GET scripts of the tests rely on. The
// timeout of 5 s ends a hanging request as an error instead of blocking the run.
HttpRequest getRequest(const std::string &url, int timeoutMs = 5000)
{
    HttpRequest r;
    r.url = q(url);
    r.timeoutMs = timeoutMs;
    return r;
}

} // namespace

// Answers of every status reach the caller with their body; the caller decides.
TEST(HttpClient, AnswersOfAnyStatusComeBackWithTheirBody)
{
    struct Case {
        int status;
        std::string body;
        std::string contentType;
        bool json;
    };
    // The first body puts z before a, so a parser that sorted its keys would give back a different
    // text. Whether a body parses is expected from the body itself, not from its content type.
    const Case cases[] = {
        {200, R"({"success":true,"data":"42","z":1,"a":2})", "application/json", true},
        {404, "not here", "text/plain", false},
        {500, R"({"erro":"falha interna"})", "application/json", true},
        {200, "<html>not json</html>", "text/html", false},
    };
    FakeServer server;
    HttpClient http;
    for (const Case &c : cases) {
        server.script("GET", "/api", Answer::text(c.body, c.status, c.contentType));
        const auto r = http.send(getRequest(server.url("/api")));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body.toStdString(), c.body);
        EXPECT_EQ(r.header("content-type").toStdString(), c.contentType);
        const auto parsed = kv::parseJson(r.body);
        EXPECT_EQ(parsed.has_value(), c.json) << c.body;
        if (parsed && c.status == 200) {
            // Key order survives a round trip.
            EXPECT_EQ(kv::jsonText(*parsed).toStdString(), c.body);
        }
    }
    // One request per case, so an error status such as 500 is not retried.
    EXPECT_EQ(server.requestCount(), std::size(cases));
}

TEST(HttpClient, FailuresWithoutAnAnswerThrowWithTheirKind)
{
    HttpClient http;
    {
        FakeServer server;
        Answer slow = Answer::json("{}");
        // The answer comes 10 s late against a timeout of 200 ms, so it cannot win the race.
        slow.delayMs = 10000;
        server.script("GET", "/slow", slow);
        try {
            http.send(getRequest(server.url("/slow"), 200));
            FAIL() << "no timeout";
        } catch (const HttpError &e) {
            EXPECT_EQ(e.kind(), HttpError::Kind::Timeout) << e.what();
        }
    }
    {
        FakeServer server;
        server.script("GET", "/drop", Answer::closed());
        // Only the type is checked here: a connection dropped without an answer must throw, with
        // no particular kind required.
        EXPECT_THROW(http.send(getRequest(server.url("/drop"))), HttpError);
    }
    // Declared outside the block so that the address outlives the server that listened on it.
    std::string refused;
    {
        FakeServer server;
        refused = server.url("/gone");
    } // the port is closed again
    try {
        http.send(getRequest(refused));
        FAIL() << "connected to a closed port";
    } catch (const HttpError &e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Connect) << e.what();
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    // Other schemes, a text without a scheme and an empty address are all refused as a bad
    // request, not reported as a failed connection.
    for (const char *bad : {"ftp://127.0.0.1/x", "file:///etc/passwd", "not a url", ""}) {
        try {
            http.send(getRequest(bad));
            FAIL() << bad;
        } catch (const HttpError &e) {
            EXPECT_EQ(e.kind(), HttpError::Kind::BadRequest) << bad;
        }
    }
}

// Without libcurl a request fails the way one without an answer does, naming
// the library, and nothing is sent.
TEST(HttpClient, WithoutTheHttpLibraryARequestFailsNamingIt)
{
    // This server would answer any request, so a count of 0 at the end shows that none left the
    // client.
    FakeServer server;
    server.always("*", "/*", Answer::json("{}"));
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {"libkv-no-such-curl.so.4", "libkv-no-such-curl.so.4"}, // not installed
        {"libz.so.1", "curl_global_init"},                      // not libcurl: its functions are missing
    };
    for (const Case &c : cases) {
        // The client is built on this library object; being declared first, the library is
        // destroyed after it.
        const kv::CurlLibrary library(c.file);
        const HttpClient http(library);
        for (int attempt = 0; attempt < 2; ++attempt) { // and again on the next request
            try {
                http.send(getRequest(server.url("/api")));
                ADD_FAILURE() << c.file << " answered";
            } catch (const HttpError &e) {
                EXPECT_EQ(e.kind(), HttpError::Kind::Other);
                const std::string text = e.what();
                // rfind with position 0 can match only at the start, which makes this a prefix
                // test.
                EXPECT_EQ(text.rfind("Biblioteca HTTP (" + c.file + ") indisponível: ", 0), 0u) << text;
                EXPECT_NE(text.find(c.reason), std::string::npos) << text;
            }
        }
    }
    EXPECT_EQ(server.requestCount(), 0u);
    // The system's libcurl is loaded apart and still answers.
    EXPECT_EQ(HttpClient().send(getRequest(server.url("/api"))).status, 200);
}

TEST(HttpClient, SendsBasicAndBearerCredentialsWithTheFirstRequest)
{
    FakeServer server;
    server.always("*", "/*", Answer::json("{}"));
    HttpClient http;
    struct Case {
        HttpAuth auth;
        std::string expected;
    };
    // The password has a colon and the user an accent: the expected base64 covers the UTF-8 bytes
    // of usuário:s3nha:x, where only the first colon separates the two. An empty HttpAuth must
    // yield no credentials, read here as an empty header value.
    const Case cases[] = {
        {HttpAuth::basic("usuário", "s3nha:x"), "Basic " + QByteArray("usuário:s3nha:x").toBase64().toStdString()},
        {HttpAuth::bearer("tok.en-123"), "Bearer tok.en-123"},
        {HttpAuth{}, ""},
    };
    for (const Case &c : cases) {
        server.clearRequests();
        HttpRequest r = getRequest(server.url("/secure"));
        r.auth = c.auth;
        EXPECT_EQ(http.send(r).status, 200);
        ASSERT_EQ(server.requestCount(), 1u); // preemptive: no challenge round
        EXPECT_EQ(server.lastRequest().header("Authorization"), c.expected);
    }
}

TEST(HttpClient, PostsBodyHeadersAndContentType)
{
    FakeServer server;
    server.script("POST", "/pedidos", Answer::json(R"({"success":"true"})", 201));
    HttpClient http;
    HttpRequest r;
    r.method = "POST";
    r.url = q(server.url("/pedidos"));
    r.body = kv::JsonObjectWriter().add("código", "Ação & <ok>").addNumber("peso", 1.5).bytes();
    r.contentType = "application/json";
    r.headers = {{"X-App-Trafegus", "123"}, {"encode", "true"}};
    const auto answer = http.send(r);
    EXPECT_EQ(answer.status, 201);
    const auto got = server.lastRequest();
    EXPECT_EQ(got.method, "POST");
    // Compared as exact text: keys in the order they were added, accents, & and < left unescaped,
    // and 1.5 as a bare number without quotes.
    EXPECT_EQ(got.body, R"({"código":"Ação & <ok>","peso":1.5})");
    EXPECT_EQ(got.header("Content-Type"), "application/json");
    EXPECT_EQ(got.header("X-App-Trafegus"), "123");
    EXPECT_EQ(got.header("encode"), "true");

    // PUT, PATCH and DELETE keep their method and body.
    for (const char *method : {"PUT", "PATCH", "DELETE"}) {
        server.script(method, "/r/*", Answer::json("{}"));
        // The same request is reused, so its body, content type and headers from the POST go along
        // with each method.
        r.method = method;
        r.url = q(server.url("/r/7"));
        EXPECT_EQ(http.send(r).status, 200) << method;
        EXPECT_EQ(server.lastRequest().method, method);
        EXPECT_EQ(server.lastRequest().body, r.body.toStdString());
    }
}

TEST(HttpClient, RefusesHeadersThatWouldChangeTheRequest)
{
    FakeServer server;
    server.always("*", "/*", Answer::json("{}"));
    HttpClient http;
    // A line break in a value would end the header line and start a new one, as the first case
    // tries with X-Injected. The last three have names that HTTP does not allow: one with a space,
    // one with a colon and an empty one.
    const std::pair<QString, QString> bad[] = {
        {"cnpj", "123\r\nX-Injected: 1"}, {"grupo", "a\nb"}, {"Bad Name", "x"}, {"X:Y", "x"}, {"", "x"},
    };
    for (const auto &h : bad) {
        HttpRequest r = getRequest(server.url("/x"));
        r.headers = {h};
        try {
            http.send(r);
            FAIL() << h.first.toStdString();
        } catch (const HttpError &e) {
            EXPECT_EQ(e.kind(), HttpError::Kind::BadRequest);
        }
    }
    HttpRequest r = getRequest(server.url("/x"));
    // The token ends up in a header line as well, so the ban on line breaks has to cover it.
    r.auth = HttpAuth::bearer("abc\r\nX-Injected: 1");
    EXPECT_THROW(http.send(r), HttpError);
    // Counts over all the refusals above: each one must happen before anything is sent.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST(HttpClient, EncodedValuesNeverChangeTheShapeOfTheUrl)
{
    FakeServer server;
    server.always("GET", "/ManagerAPIWeb/*", Answer::text("ok"));
    HttpClient http;
    // Each value would do damage if pasted in raw: & starts another parameter, # cuts off the rest
    // of the address, a lone % is a broken escape, and the slashes and dots look like a path. The
    // empty value must still arrive as a parameter.
    const QString values[] = {"12.345.678/0001-90", "a&UF=SP", "x=y#frag", "São Paulo ?", "100%", "../..", ""};
    for (const QString &v : values) {
        // UF follows the tested value on purpose. Unencoded, a&UF=SP would give two UF parameters
        // and x=y#frag would lose the real one; the count of exactly 1 below catches both.
        const QString url = kv::appendQuery(q(server.url("/ManagerAPIWeb/nfe/conscad")),
                                            {{"grupo", "1"}, {"CNPJConsCad", v}, {"UF", "SP"}});
        EXPECT_EQ(http.send(getRequest(url.toStdString())).status, 200) << v.toStdString();
        const auto got = server.lastRequest();
        EXPECT_EQ(got.path, "/ManagerAPIWeb/nfe/conscad");
        EXPECT_EQ(q(got.param("CNPJConsCad")), v);
        EXPECT_EQ(got.paramCount("UF"), 1u);
        EXPECT_EQ(got.param("UF"), "SP");
    }
    // A path segment keeps its slashes to itself.
    const QString seg = kv::percentEncode("12/../34 x");
    EXPECT_EQ(seg, "12%2F..%2F34%20x");
    http.send(getRequest(server.url("/ManagerAPIWeb/rota/") + seg.toStdString()));
    // The server reports the path decoded, so the slashes reappear here; the dots were not
    // resolved on the way, which would have shortened the path.
    EXPECT_EQ(server.lastRequest().path, "/ManagerAPIWeb/rota/12/../34 x");
    // The address already has a query, so the new parameter is joined with & and not with a second
    // question mark.
    EXPECT_EQ(kv::appendQuery("http://h/p?a=1", {{"b", "2"}}), "http://h/p?a=1&b=2");
}

// A redirect to another port must not take the credentials along; one on the
// same origin keeps them.
TEST(HttpClient, RedirectsKeepCredentialsOnTheirOrigin)
{
    FakeServer first;
    FakeServer second;
    HttpClient http;
    for (const auto &auth : {HttpAuth::basic("u", "p"), HttpAuth::bearer("t0k3n")}) {
        first.clearRequests();
        second.clearRequests();
        // Two hops: /start leads to /same on the same server, which leads to /other on the second
        // one. The first hop must keep the credentials and the second must drop them.
        first.script("GET", "/start", Answer::redirect(first.url("/same")));
        first.script("GET", "/same", Answer::redirect(second.url("/other?x=1"), 307));
        second.script("GET", "/other", Answer::json(R"({"ok":1})"));
        HttpRequest r = getRequest(first.url("/start"));
        r.auth = auth;
        r.headers = {{"X-App-Trafegus", "999"}, {"grupo", "7"}};
        // Written in lower case while the header is sent as X-App-Trafegus, so the match has to
        // ignore case.
        r.privateHeaders = {"x-app-trafegus"};
        const auto answer = http.send(r);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body.toStdString(), R"({"ok":1})");
        // The answer carries the address that finally answered, not the one first asked.
        EXPECT_EQ(answer.url.toStdString(), second.url("/other?x=1"));
        const auto onFirst = first.requests();
        ASSERT_EQ(onFirst.size(), 2u);
        for (const auto &req : onFirst) {
            EXPECT_EQ(req.header("Authorization"), auth.headerValue().toStdString());
            EXPECT_EQ(req.header("X-App-Trafegus"), "999");
        }
        const auto onSecond = second.requests();
        ASSERT_EQ(onSecond.size(), 1u);
        EXPECT_FALSE(onSecond[0].hasHeader("Authorization"));
        EXPECT_FALSE(onSecond[0].hasHeader("X-App-Trafegus"));
        // grupo is not listed as private, so it travels on to the other origin.
        EXPECT_EQ(onSecond[0].header("grupo"), "7");
    }
    // Not followed when asked, and a loop ends.
    first.script("GET", "/start", Answer::redirect(second.url("/other")));
    HttpRequest r = getRequest(first.url("/start"));
    // With following switched off, the redirect itself is the answer, with its status and
    // Location.
    r.followRedirects = false;
    const auto answer = http.send(r);
    EXPECT_EQ(answer.status, 302);
    EXPECT_EQ(answer.header("Location").toStdString(), second.url("/other"));
    // The address redirects to itself, so only the client's own limit can end the call.
    first.always("GET", "/loop", Answer::redirect(first.url("/loop")));
    try {
        http.send(getRequest(first.url("/loop")));
        FAIL() << "loop followed for ever";
    } catch (const HttpError &e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Redirect);
    }
}

TEST(HttpClient, SeeOtherTurnsAPostIntoAGetAndTemporaryRedirectKeepsIt)
{
    FakeServer server;
    HttpClient http;
    struct Case {
        int status;
        std::string method;
        std::string body;
    };
    // After 303 the second request is a GET without a body; 307 and 308 repeat the POST with its
    // body. Both paths are on one server, so the origin stays the same and resending the body is
    // allowed.
    for (const Case &c :
         {Case{303, "GET", ""}, Case{307, "POST", "{\"a\":\"1\"}"}, Case{308, "POST", "{\"a\":\"1\"}"}}) {
        server.clearRequests();
        server.script("POST", "/in", Answer::redirect(server.url("/out"), c.status));
        server.script(c.method, "/out", Answer::json("{}"));
        HttpRequest r;
        r.method = "POST";
        r.url = q(server.url("/in"));
        r.body = "{\"a\":\"1\"}";
        r.contentType = "application/json";
        EXPECT_EQ(http.send(r).status, 200) << c.status;
        ASSERT_EQ(server.requestCount(), 2u);
        EXPECT_EQ(server.lastRequest().method, c.method);
        EXPECT_EQ(server.lastRequest().body, c.body);
    }
}

// The server certificate is checked: a certificate nobody vouches for is
// refused; the same server is reached once its certificate is trusted.
TEST(HttpClient, ChecksTheServerCertificate)
{
    const QString openssl = QStandardPaths::findExecutable("openssl");
    // Without the tool no certificate can be made, so the test is skipped rather than failed.
    if (openssl.isEmpty())
        GTEST_SKIP() << "openssl tool not installed";
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
    QProcess p;
    p.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
                      "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    FakeServer server(standin::peers::TlsFiles{cert.toStdString(), key.toStdString()});
    server.always("GET", "/*", Answer::json(R"({"ok":true})"));
    // Makes sure the server really speaks TLS; over plain http the checks below would prove
    // nothing.
    ASSERT_EQ(server.url().rfind("https://", 0), 0u);
    HttpClient http;
    try {
        http.send(getRequest(server.url("/conscad")));
        FAIL() << "self-signed certificate accepted";
    } catch (const HttpError &e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Tls) << e.what();
    }
    HttpRequest trusted = getRequest(server.url("/conscad"));
    // Being self-signed, the certificate serves as its own CA. It is set on this request alone,
    // and the same client has just refused the server without it.
    trusted.caFile = cert;
    EXPECT_EQ(http.send(trusted).status, 200);
}

// An answer body is capped after decompression: a huge, an inflating and an
// endless body all end in a clear transport error well before the timeout.
TEST(HttpClient, CapsTheAnswerBodyAfterDecompression)
{
    constexpr std::size_t MiB = 1024 * 1024;
    struct Case {
        const char *name;
        Answer answer;
        qint64 cap;          // 0: the default
        qint64 expectedSize; // -1: refused
    };
    // The cap is inclusive: 1000 bytes pass a cap of 1000 and 1001 do not. For gzip the inflated
    // size counts: 5000 bytes fit under 8000, while 9000 are refused however few bytes crossed the
    // wire.
    const Case cases[] = {
        {"100 MB", Answer::sized(100 * MiB), 0, -1},
        {"gzip bomb", Answer::gzipBomb(200 * MiB), 0, -1},
        {"endless", Answer::endlessBody(), 0, -1},
        {"at the cap", Answer::sized(1000), 1000, 1000},
        {"one past the cap", Answer::sized(1001), 1000, -1},
        {"small gzip within the cap", Answer::gzipBomb(5000), 8000, 5000},
        {"gzip inflating past a small cap", Answer::gzipBomb(9000), 8000, -1},
    };
    FakeServer server;
    HttpClient http;
    for (const Case &c : cases) {
        server.script("GET", "/big", c.answer);
        HttpRequest r = getRequest(server.url("/big"), 60000);
        // A cap of 0 leaves maxBodyBytes alone, so those cases test the default.
        if (c.cap)
            r.maxBodyBytes = c.cap;
        // A refusal for its size, never the request's 60 s timeout: the client
        // stopped reading at the cap (an endless body ends no other way).
        try {
            const auto answer = http.send(r);
            // No body has size -1, so an answer to a case that should be refused fails here.
            EXPECT_EQ(answer.body.size(), c.expectedSize) << c.name;
        } catch (const HttpError &e) {
            EXPECT_EQ(c.expectedSize, -1) << c.name << ": " << e.what();
            EXPECT_EQ(e.kind(), HttpError::Kind::TooLarge) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("passa do limite de"), std::string::npos) << e.what();
            // Only the cases under the default cap can be expected to name 32 MiB in the message.
            if (!c.cap) {
                EXPECT_NE(std::string(e.what()).find("32 MiB"), std::string::npos) << e.what();
            }
        }
    }
    // Pins the default itself: 32 * 1048576 = 33554432 bytes.
    EXPECT_EQ(HttpRequest{}.maxBodyBytes, 32 * qint64(MiB));
}

// Leaving the origin drops every credential-bearing header, and a request body
// is never sent again to another origin: the call fails instead.
TEST(HttpClient, RedirectToAnotherOriginDropsCredentialsAndNeverReplaysABody)
{
    FakeServer first;
    FakeServer second;
    HttpClient http;
    // Authorization is given here as a plain header, not through auth, and must be dropped all the
    // same. X-Token counts as a credential only because privateHeaders names it below; Accept is
    // the control that must get through.
    const kv::HttpHeaders sent = {{"Cookie", "JSESSIONID=s3cr3t"},
                                  {"Proxy-Authorization", "Basic cHJveHk6cHc="},
                                  {"Authorization", "Bearer in-header"},
                                  {"X-Token", "private"},
                                  {"Accept", "application/json"}};
    for (int status : {301, 302, 303, 307, 308}) {
        first.clearRequests();
        second.clearRequests();
        first.script("GET", "/start", Answer::redirect(second.url("/other"), status));
        second.script("GET", "/other", Answer::json("{}"));
        HttpRequest r = getRequest(first.url("/start"));
        r.headers = sent;
        r.privateHeaders = {"x-token"};
        EXPECT_EQ(http.send(r).status, 200) << status;
        ASSERT_EQ(first.requestCount(), 1u);
        // The first origin must receive every header, which shows that the loss further on comes
        // from the redirect.
        for (const auto &[name, value] : sent)
            EXPECT_EQ(first.lastRequest().header(name.toStdString()), value.toStdString()) << status;
        ASSERT_EQ(second.requestCount(), 1u) << status;
        const auto onSecond = second.lastRequest();
        for (const char *name : {"Cookie", "Proxy-Authorization", "Authorization", "X-Token"})
            EXPECT_FALSE(onSecond.hasHeader(name)) << status << " " << name;
        EXPECT_EQ(onSecond.header("Accept"), "application/json");
    }

    struct Case {
        std::string method;
        int status;
        std::string body;
        bool followed;
    };
    // To another origin, the redirect is followed only where the request turns into a GET without
    // a body: POST under 302 or 303 and PUT under 303. The rest would have to repeat their method
    // or body there. An empty body does not help a POST under 307 or a DELETE under 301, and a GET
    // that carries a body is refused too.
    for (const Case &c :
         {Case{"POST", 307, "{\"senha\":\"x\"}", false}, Case{"PUT", 308, "{\"a\":1}", false},
          Case{"POST", 307, "", false}, Case{"POST", 303, "{\"a\":1}", true}, Case{"POST", 302, "{\"a\":1}", true},
          Case{"PUT", 301, "{\"a\":1}", false}, Case{"PUT", 302, "{\"a\":1}", false},
          Case{"PATCH", 301, "{\"a\":1}", false}, Case{"DELETE", 302, "{\"a\":1}", false},
          Case{"DELETE", 301, "", false}, Case{"GET", 302, "{}", false}, Case{"PUT", 303, "{\"a\":1}", true}}) {
        first.clearRequests();
        second.clearRequests();
        first.script(c.method, "/in", Answer::redirect(second.url("/out"), c.status));
        // Answers any method, so a request wrongly repeated here would be recorded and show up in
        // the count.
        second.always("*", "/out", Answer::json("{}"));
        HttpRequest r;
        r.method = q(c.method);
        r.url = q(first.url("/in"));
        r.body = QByteArray::fromStdString(c.body);
        r.contentType = "application/json";
        r.headers = {{"Cookie", "k=v"}};
        r.timeoutMs = 5000;
        try {
            http.send(r);
            // Reached only when send returned; a case that should have been refused fails here.
            EXPECT_TRUE(c.followed) << c.method << " " << c.status;
            ASSERT_EQ(second.requestCount(), 1u);
            EXPECT_EQ(second.lastRequest().method, "GET");
            EXPECT_EQ(second.lastRequest().body, "");
            EXPECT_FALSE(second.lastRequest().hasHeader("Cookie"));
        } catch (const HttpError &e) {
            EXPECT_FALSE(c.followed) << c.method << " " << c.status << ": " << e.what();
            EXPECT_EQ(e.kind(), HttpError::Kind::Redirect);
            EXPECT_EQ(second.requestCount(), 0u) << c.method << " " << c.status;
        }
        // Holds for both outcomes: the first server is asked once and a refused redirect is not
        // tried again.
        EXPECT_EQ(first.requestCount(), 1u);
    }

    // On its own origin a moved address gets the request again, body and all.
    for (int status : {301, 302}) {
        first.clearRequests();
        // The same PUT under 301 or 302 is refused above when it leads to another origin; here
        // both paths are on one server, so it is repeated unchanged.
        first.script("PUT", "/velho", Answer::redirect(first.url("/novo"), status));
        first.script("PUT", "/novo", Answer::json("{}"));
        HttpRequest r;
        r.method = "PUT";
        r.url = q(first.url("/velho"));
        r.body = "{\"a\":1}";
        r.contentType = "application/json";
        r.timeoutMs = 5000;
        EXPECT_EQ(http.send(r).status, 200) << status;
        ASSERT_EQ(first.requestCount(), 2u) << status;
        EXPECT_EQ(first.lastRequest().method, "PUT");
        EXPECT_EQ(first.lastRequest().body, "{\"a\":1}");
    }
}

// The credentials a call sends are secrets from then on.
TEST(HttpClient, CredentialsSentAreRedactedFromThenOn)
{
    FakeServer server;
    server.always("GET", "/*", Answer::json("{}"));
    HttpClient http;
    HttpRequest r = getRequest(server.url("/a"));
    // Each credential has its own recognisable value, so the redacted text shows which of them
    // were masked.
    r.auth = HttpAuth::basic("usuario", "Basic-Pw-81");
    r.headers = {{"X-App-Trafegus", "App-Code-82"}, {"Cookie", "sessao=Cookie-83"}, {"grupo", "Grupo-84"}};
    // Only X-App-Trafegus is listed. Cookie must be masked without being named here, and grupo,
    // which is neither, must stay readable.
    r.privateHeaders = {"X-App-Trafegus"};
    http.send(r);
    // The cookie is masked as a whole value, name and all: sessao=Cookie-83 becomes a single ****.
    // redactSecrets is given neither client nor request, so what was sent is remembered outside
    // both.
    EXPECT_EQ(kv::redactSecrets("Basic-Pw-81 App-Code-82 sessao=Cookie-83 Grupo-84"), "**** **** **** Grupo-84");
    r.auth = HttpAuth::bearer("Bearer-Tok-85");
    http.send(r);
    EXPECT_EQ(kv::redactSecrets("Bearer-Tok-85"), "****");
}

namespace {

// Environment variables set for a scope; the earlier values come back after it.
class ScopedEnvironment {
public:
    // An empty value removes the variable instead of setting it to an empty text. Each old state
    // is saved before the change.
    explicit ScopedEnvironment(const std::vector<std::pair<const char *, std::string>> &values)
    {
        for (const auto &[name, value] : values) {
            saved_.emplace_back(name, qEnvironmentVariableIsSet(name), qgetenv(name));
            if (value.empty())
                qunsetenv(name);
            else
                qputenv(name, QByteArray::fromStdString(value));
        }
    }
    // Restores in the order of saving, so a name may appear only once per scope: given twice, its
    // second entry would hold the first new value and bring that back last.
    ~ScopedEnvironment()
    {
        for (const auto &[name, set, value] : saved_) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

private:
    // The flag tells a variable that was unset from one set to an empty text. Names are kept as
    // bare pointers, so they must outlive the scope; the tests pass literals.
    std::vector<std::tuple<const char *, bool, QByteArray>> saved_;
};

} // namespace

// The proxy the environment names carries the requests, but to the hosts
// no_proxy lists; the tests' own environment keeps the loopback direct.
TEST(HttpClient, RequestsGoThroughTheProxyTheEnvironmentNames)
{
    FakeServer proxy;
    proxy.always("*", "*", Answer::text("via proxy"));
    FakeServer service;
    service.always("GET", "/x", Answer::text("direct"));
    const std::string target = service.url("/x?cnpj=1");
    // One client, built before any of the environments is set, serves all cases, so the proxy
    // settings have to be read when a request is sent.
    HttpClient http;
    // The first two cases clear the other spelling of no_proxy, so that a value from outside
    // cannot decide the result. A proxy for https does not apply to the http target. The last case
    // sets only http_proxy and relies on the environment of the run to exempt the loopback.
    const struct {
        const char *name;
        std::vector<std::pair<const char *, std::string>> environment;
        bool viaProxy;
    } cases[] = {
        {"http_proxy", {{"http_proxy", proxy.url()}, {"no_proxy", "example.invalid"}, {"NO_PROXY", ""}}, true},
        {"upper-case no_proxy of another host",
         {{"http_proxy", proxy.url()}, {"no_proxy", ""}, {"NO_PROXY", "example.invalid"}},
         true},
        {"no_proxy naming the host", {{"http_proxy", proxy.url()}, {"no_proxy", "127.0.0.1"}}, false},
        {"only a proxy for https", {{"http_proxy", ""}, {"https_proxy", proxy.url()}, {"no_proxy", ""}}, false},
        {"the tests' own environment", {{"http_proxy", proxy.url()}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so each case starts from the original environment.
        const ScopedEnvironment environment(c.environment);
        proxy.clearRequests();
        service.clearRequests();
        const auto r = http.send(getRequest(target));
        EXPECT_EQ(r.body.toStdString(), c.viaProxy ? "via proxy" : "direct");
        EXPECT_EQ(proxy.requestCount(), c.viaProxy ? 1u : 0u);
        EXPECT_EQ(service.requestCount(), c.viaProxy ? 0u : 1u);
        // The checks above do not stop the test, so the count is tested again before the last
        // request is read.
        if (c.viaProxy && proxy.requestCount() == 1) {
            // The proxy is asked for the whole address.
            EXPECT_EQ(proxy.lastRequest().target, target);
            EXPECT_EQ(proxy.lastRequest().header("Host"), target.substr(7, target.find("/x") - 7));
        }
    }
}
