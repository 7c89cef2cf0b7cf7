/*
 * Runs an HTTP server inside the test process and calls it with the project's own client, checking
 * both what the client receives and what the server recorded. Answers are set up first, by method
 * and path pattern, and requests then use them up; the request list is read afterwards in order of
 * arrival. The last case works across two threads, so it waits for the request to be recorded
 * before it stops the server.
 */
#include "platform/net/HttpClient.h"
#include "standin/peers/FakeServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using standin::peers::Answer;
using standin::peers::FakeServer;

TEST(FakeServer, PatternsMatchWholePaths)
{
    struct Case {
        const char *pattern;
        const char *path;
        bool match;
    };
    const Case cases[] = {
        {"/api/rota", "/api/rota", true},
        {"/api/rota", "/api/rota/1", false},
        {"/api/*", "/api/rota/1", true},
        {"/api/*/itens", "/api/7/itens", true},
        {"/api/*/itens", "/api/7/itens/x", false},
        {"*", "/", true},
        {"/a*b*c", "/axxbyyc", true},
        {"/a*b*c", "/axxbyy", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(standin::peers::matchPattern(c.pattern, c.path), c.match) << c.pattern << " " << c.path;
}

// Scripted answers are used once each in order, then the standing answer; what
// nothing answers gets 404. Every request is recorded.
TEST(FakeServer, AnswersFromItsScriptAndRecordsEveryRequest)
{
    FakeServer server;
    server.script("GET", "/token", Answer::json(R"({"token":"a"})"));
    server.script("GET", "/token", Answer::json(R"({"token":"b"})", 201));
    server.always("GET", "/token", Answer::text("standing", 200));
    server.script("*", "/any", Answer::text("any method"));
    kv::HttpClient http;
    auto get = [&](const std::string &path) { return http.get(QString::fromStdString(server.url(path))); };

    const std::pair<int, std::string> expected[] = {
        {200, R"({"token":"a"})"}, {201, R"({"token":"b"})"}, {200, "standing"}, {200, "standing"}};
    for (const auto &[status, body] : expected) {
        // The query string plays no part in choosing the answer: the scripts name only "/token".
        const auto r = get("/token?x=%C3%A9");
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.body.toStdString(), body);
    }
    EXPECT_EQ(get("/unscripted").status, 404);
    EXPECT_EQ(http.post(QString::fromStdString(server.url("/any")), "corpo", "text/plain").body, "any method");
    EXPECT_EQ(get("/any").status, 404); // used up

    const auto requests = server.requests();
    // Four calls to /token, one to /unscripted and two to /any make seven; the 404s count too, and
    // index 5 is the POST.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_EQ(requests[0].path, "/token");
    EXPECT_EQ(requests[0].query, "x=%C3%A9");
    // The recorded query stays percent-encoded, while param() decodes it.
    EXPECT_EQ(requests[0].param("x"), "é");
    EXPECT_EQ(requests[5].method, "POST");
    EXPECT_EQ(requests[5].body, "corpo");
    EXPECT_EQ(requests[5].header("content-type"), "text/plain");
    EXPECT_EQ(server.lastRequest().path, "/any");
    server.clearRequests();
    EXPECT_EQ(server.requestCount(), 0u);
}

// Stopping the server wakes a delayed answer instead of waiting it out.
TEST(FakeServer, StopsWhileAnAnswerIsDelayed)
{
    FakeServer server;
    Answer slow = Answer::json("{}");
    slow.delayMs = 60000;
    server.script("GET", "/slow", slow);
    std::atomic<int> status{0};
    std::thread client([&] {
        kv::HttpClient http;
        try {
            // The client's own timeout is twice the delay, so it cannot give up first and hide
            // whether stop() ended the wait.
            status = http.get(QString::fromStdString(server.url("/slow")), {}, {}, 120000).status;
        } catch (const kv::HttpError &) {
            status = -1;
        }
    });
    // The request is in the handler's hands (recorded) before the server stops.
    EXPECT_TRUE(server.waitForRequests(1, 60000));
    server.stop(); // returns although the handler still had most of its minute to wait
    client.join();
    // Either an error status or a dropped connection is acceptable; 200 would mean that the
    // delayed answer was sent after all.
    EXPECT_NE(status.load(), 200);
    EXPECT_EQ(server.requestCount(), 1u);
}
