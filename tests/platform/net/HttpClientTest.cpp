#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "standin/peers/FakeServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kv::HttpAuth;
using kv::HttpClient;
using kv::HttpError;
using kv::HttpRequest;
using standin::peers::Answer;
using standin::peers::FakeServer;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

HttpRequest getRequest(const std::string& url, int timeoutMs = 5000) {
    HttpRequest r;
    r.url = q(url);
    r.timeoutMs = timeoutMs;
    return r;
}

}  // namespace

// Answers of every status reach the caller with their body; the caller decides.
TEST(HttpClient, AnswersOfAnyStatusComeBackWithTheirBody) {
    struct Case {
        int status;
        std::string body;
        std::string contentType;
        bool json;
    };
    const Case cases[] = {
        {200, R"({"success":true,"data":"42","z":1,"a":2})", "application/json", true},
        {404, "not here", "text/plain", false},
        {500, R"({"erro":"falha interna"})", "application/json", true},
        {200, "<html>not json</html>", "text/html", false},
    };
    FakeServer server;
    HttpClient http;
    for (const Case& c : cases) {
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
    EXPECT_EQ(server.requestCount(), std::size(cases));
}

TEST(HttpClient, FailuresWithoutAnAnswerThrowWithTheirKind) {
    HttpClient http;
    {
        FakeServer server;
        Answer slow = Answer::json("{}");
        slow.delayMs = 10000;
        server.script("GET", "/slow", slow);
        try {
            http.send(getRequest(server.url("/slow"), 200));
            FAIL() << "no timeout";
        } catch (const HttpError& e) {
            EXPECT_EQ(e.kind(), HttpError::Kind::Timeout) << e.what();
        }
    }
    {
        FakeServer server;
        server.script("GET", "/drop", Answer::closed());
        EXPECT_THROW(http.send(getRequest(server.url("/drop"))), HttpError);
    }
    std::string refused;
    {
        FakeServer server;
        refused = server.url("/gone");
    }  // the port is closed again
    try {
        http.send(getRequest(refused));
        FAIL() << "connected to a closed port";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Connect) << e.what();
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    for (const char* bad : {"ftp://127.0.0.1/x", "file:///etc/passwd", "not a url", ""}) {
        try {
            http.send(getRequest(bad));
            FAIL() << bad;
        } catch (const HttpError& e) {
            EXPECT_EQ(e.kind(), HttpError::Kind::BadRequest) << bad;
        }
    }
}

TEST(HttpClient, SendsBasicAndBearerCredentialsWithTheFirstRequest) {
    FakeServer server;
    server.always("*", "/*", Answer::json("{}"));
    HttpClient http;
    struct Case {
        HttpAuth auth;
        std::string expected;
    };
    const Case cases[] = {
        {HttpAuth::basic("usuário", "s3nha:x"), "Basic " + QByteArray("usuário:s3nha:x").toBase64().toStdString()},
        {HttpAuth::bearer("tok.en-123"), "Bearer tok.en-123"},
        {HttpAuth{}, ""},
    };
    for (const Case& c : cases) {
        server.clearRequests();
        HttpRequest r = getRequest(server.url("/secure"));
        r.auth = c.auth;
        EXPECT_EQ(http.send(r).status, 200);
        ASSERT_EQ(server.requestCount(), 1u);  // preemptive: no challenge round
        EXPECT_EQ(server.lastRequest().header("Authorization"), c.expected);
    }
}

TEST(HttpClient, PostsBodyHeadersAndContentType) {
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
    EXPECT_EQ(got.body, R"({"código":"Ação & <ok>","peso":1.5})");
    EXPECT_EQ(got.header("Content-Type"), "application/json");
    EXPECT_EQ(got.header("X-App-Trafegus"), "123");
    EXPECT_EQ(got.header("encode"), "true");

    // PUT, PATCH and DELETE keep their method and body.
    for (const char* method : {"PUT", "PATCH", "DELETE"}) {
        server.script(method, "/r/*", Answer::json("{}"));
        r.method = method;
        r.url = q(server.url("/r/7"));
        EXPECT_EQ(http.send(r).status, 200) << method;
        EXPECT_EQ(server.lastRequest().method, method);
        EXPECT_EQ(server.lastRequest().body, r.body.toStdString());
    }
}

TEST(HttpClient, RefusesHeadersThatWouldChangeTheRequest) {
    FakeServer server;
    server.always("*", "/*", Answer::json("{}"));
    HttpClient http;
    const std::pair<QString, QString> bad[] = {
        {"cnpj", "123\r\nX-Injected: 1"},
        {"grupo", "a\nb"},
        {"Bad Name", "x"},
        {"X:Y", "x"},
        {"", "x"},
    };
    for (const auto& h : bad) {
        HttpRequest r = getRequest(server.url("/x"));
        r.headers = {h};
        try {
            http.send(r);
            FAIL() << h.first.toStdString();
        } catch (const HttpError& e) {
            EXPECT_EQ(e.kind(), HttpError::Kind::BadRequest);
        }
    }
    HttpRequest r = getRequest(server.url("/x"));
    r.auth = HttpAuth::bearer("abc\r\nX-Injected: 1");
    EXPECT_THROW(http.send(r), HttpError);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST(HttpClient, EncodedValuesNeverChangeTheShapeOfTheUrl) {
    FakeServer server;
    server.always("GET", "/ManagerAPIWeb/*", Answer::text("ok"));
    HttpClient http;
    const QString values[] = {"12.345.678/0001-90", "a&UF=SP", "x=y#frag", "São Paulo ?", "100%", "../..", ""};
    for (const QString& v : values) {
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
    EXPECT_EQ(server.lastRequest().path, "/ManagerAPIWeb/rota/12/../34 x");
    EXPECT_EQ(kv::appendQuery("http://h/p?a=1", {{"b", "2"}}), "http://h/p?a=1&b=2");
}

// A redirect to another port must not take the credentials along; one on the
// same origin keeps them.
TEST(HttpClient, RedirectsKeepCredentialsOnTheirOrigin) {
    FakeServer first;
    FakeServer second;
    HttpClient http;
    for (const auto& auth : {HttpAuth::basic("u", "p"), HttpAuth::bearer("t0k3n")}) {
        first.clearRequests();
        second.clearRequests();
        first.script("GET", "/start", Answer::redirect(first.url("/same")));
        first.script("GET", "/same", Answer::redirect(second.url("/other?x=1"), 307));
        second.script("GET", "/other", Answer::json(R"({"ok":1})"));
        HttpRequest r = getRequest(first.url("/start"));
        r.auth = auth;
        r.headers = {{"X-App-Trafegus", "999"}, {"grupo", "7"}};
        r.privateHeaders = {"x-app-trafegus"};
        const auto answer = http.send(r);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body.toStdString(), R"({"ok":1})");
        EXPECT_EQ(answer.url.toStdString(), second.url("/other?x=1"));
        const auto onFirst = first.requests();
        ASSERT_EQ(onFirst.size(), 2u);
        for (const auto& req : onFirst) {
            EXPECT_EQ(req.header("Authorization"), auth.headerValue().toStdString());
            EXPECT_EQ(req.header("X-App-Trafegus"), "999");
        }
        const auto onSecond = second.requests();
        ASSERT_EQ(onSecond.size(), 1u);
        EXPECT_FALSE(onSecond[0].hasHeader("Authorization"));
        EXPECT_FALSE(onSecond[0].hasHeader("X-App-Trafegus"));
        EXPECT_EQ(onSecond[0].header("grupo"), "7");
    }
    // Not followed when asked, and a loop ends.
    first.script("GET", "/start", Answer::redirect(second.url("/other")));
    HttpRequest r = getRequest(first.url("/start"));
    r.followRedirects = false;
    const auto answer = http.send(r);
    EXPECT_EQ(answer.status, 302);
    EXPECT_EQ(answer.header("Location").toStdString(), second.url("/other"));
    first.always("GET", "/loop", Answer::redirect(first.url("/loop")));
    try {
        http.send(getRequest(first.url("/loop")));
        FAIL() << "loop followed for ever";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Redirect);
    }
}

TEST(HttpClient, SeeOtherTurnsAPostIntoAGetAndTemporaryRedirectKeepsIt) {
    FakeServer server;
    HttpClient http;
    struct Case {
        int status;
        std::string method;
        std::string body;
    };
    for (const Case& c : {Case{303, "GET", ""}, Case{307, "POST", "{\"a\":\"1\"}"}, Case{308, "POST", "{\"a\":\"1\"}"}}) {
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
TEST(HttpClient, ChecksTheServerCertificate) {
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty()) GTEST_SKIP() << "openssl tool not installed";
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
    QProcess p;
    p.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
                      "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    FakeServer server(standin::peers::TlsFiles{cert.toStdString(), key.toStdString()});
    server.always("GET", "/*", Answer::json(R"({"ok":true})"));
    ASSERT_EQ(server.url().rfind("https://", 0), 0u);
    HttpClient http;
    try {
        http.send(getRequest(server.url("/conscad")));
        FAIL() << "self-signed certificate accepted";
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Tls) << e.what();
    }
    HttpRequest trusted = getRequest(server.url("/conscad"));
    trusted.caFile = cert;
    EXPECT_EQ(http.send(trusted).status, 200);
}
