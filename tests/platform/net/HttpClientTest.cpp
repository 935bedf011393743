/*
 * Tests the platform HTTP client against the fixture's harness server. Each test sends through
 * roundTrip or send, pumps the main loop until the completions have run, and then checks two
 * things: what the client reported and what the harness recorded. The fixture's post() builds
 * form-encoded requests whose action field picks the harness's canned answer, and the shared
 * client as the fixture leaves it reaches the harness. Tests that change the idle timeout,
 * deadline or body size bound make their own HttpClient so the shared one keeps its settings. The
 * deadline test runs its own httplib server that trickles bytes.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <httplib.h>

#include <atomic>
#include <chrono>

#include <map>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/ServerTest.h"

using namespace platform;
using namespace std::string_literals;

namespace {

class HttpClientTest : public ServerTest {
  protected:
    // Builds a form-encoded POST whose body begins with action=<action>, and the harness picks its
    // answer by that field. extra is appended as it stands, so it must bring its own leading '&',
    // as "&n=1" does, which gives "action=Echo&n=1".
    HttpRequest post(std::string action, std::string extra = "") {
        HttpRequest request;
        request.url = "http://customer.service.test/services/default.aspx";
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}};
        request.body = "action=" + action + extra;
        return request;
    }

    // Sends and pumps the main loop until the completion ran; checks it ran there.
    HttpResponse roundTrip(HttpRequest request, HttpClient& client = HttpClient::shared()) {
        // Only the completion fills this. If pumpUntil gives up after 20 seconds, value_or returns
        // an empty response, so a request that never completes fails the expectations instead of
        // throwing from value().
        std::optional<HttpResponse> response;
        auto mainThread = std::this_thread::get_id();
        // The completion checks which thread it runs on, so every test that goes through roundTrip
        // also asserts delivery on the main loop.
        client.send(std::move(request), [&](const HttpResponse& received) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            response = received;
        });
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }, 20.0)) << "no completion";
        return response.value_or(HttpResponse{});
    }

    // A port nobody listens on: one the harness had and gave back.
    int closedPort() {
        // The port is read only after start() has bound one, and stop() releases it. Later
        // connections to it must then fail, which the transport-failure test counts on.
        HarnessServer gone;
        gone.start();
        int port = gone.port();
        gone.stop();
        return port;
    }
};

TEST_F(HttpClientTest, PassesStatusContentTypeHeadersAndBodyThrough) {
    struct Case {
        int status;
        std::string contentType;
        std::string body;
        std::optional<std::string> expectedType;
    };
    // The media type comes back lowercased without its parameters: "Text/HTML; charset=utf-8"
    // gives contentType "text/html", while header("content-type") keeps the raw value. An empty
    // Content-Type gives nullopt. Empty bodies, a 500 and a 204 all still count as transport
    // success.
    const std::vector<Case> cases = {
        {200, "application/json", R"({"result":true})", "application/json"},
        {201, "Text/HTML; charset=utf-8", "<p>hi</p>", "text/html"},
        {500, "text/plain", "boom", "text/plain"},
        {200, "", "no type", std::nullopt},
        {200, "application/json", "", "application/json"},
        {204, "", "", std::nullopt},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Tags every failure in the loop with the case index.
        SCOPED_TRACE(i);
        HarnessAnswer answer;
        answer.status = c.status;
        answer.contentType = c.contentType;
        answer.body = c.body;
        // A trace value unique to each case proves the headers come from this answer and not from
        // an earlier case.
        answer.headers = {{"X-Trace", "case-" + std::to_string(i)}};
        std::string action = "Case" + std::to_string(i);
        // A fresh action name for each case keeps one case's answer from replacing another's.
        server.answer(action, answer);

        HttpResponse response = roundTrip(post(action));
        EXPECT_TRUE(response.transportOk()) << response.error;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.contentType, c.expectedType);
        // An empty case value leaves no raw Content-Type to compare.
        if (!c.contentType.empty()) {
            EXPECT_EQ(response.header("content-type"), c.contentType);
        }
        // The name is asked for in different casing than it was sent, so header lookup must ignore
        // case.
        EXPECT_EQ(response.header("x-TRACE"), "case-" + std::to_string(i));
        // An absent header gives nullopt, not an empty string.
        EXPECT_EQ(response.header("X-Missing"), std::nullopt);
        EXPECT_EQ(response.body, c.body);
    }
}

TEST_F(HttpClientTest, SendsMethodPathHeadersAndBodyAsGiven) {
    server.answer("Echo", 200, "text/plain", "ok");
    HttpRequest request = post("Echo", "&n=1");
    // Replaces the fixture URL with another host and a path with a query. The harness records the
    // path as "/some/path", without the query.
    request.url = "http://partner.service.test/some/path?x=1";
    request.headers.push_back({"Accept", "application/json"});
    // An empty header value is allowed. The CR LF value must not be sent at all: neither X-Bad nor
    // a split-off Injected header may reach the server.
    request.headers.push_back({"X-Empty", ""});
    request.headers.push_back({"X-Bad", "a\r\nInjected: yes"});
    roundTrip(request);

    ASSERT_EQ(server.requestCount(), 1u);
    HarnessRequest seen = server.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/some/path");
    EXPECT_EQ(seen.body, "action=Echo&n=1");
    EXPECT_EQ(seen.action, "Echo");
    EXPECT_EQ(seen.header("Accept"), "application/json");
    EXPECT_EQ(seen.header("Injected"), std::nullopt);
    EXPECT_EQ(seen.header("X-Bad"), std::nullopt);
    // A request with a body still goes without an Expect header.
    EXPECT_EQ(seen.header("Expect"), std::nullopt);

    // The GET below carries no body and so no action field, and the default answer serves it.
    server.answerDefault(HarnessAnswer{200, "text/plain", "got it", {}, {}});
    bool done = false;
    HttpResponse got;
    // get() issues a GET. The last recorded request must show that method and an empty body.
    HttpClient::shared().get("http://base.service.test/file.txt", [&](const HttpResponse& response) {
        got = response;
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(got.body, "got it");
    EXPECT_EQ(server.requests().back().method, "GET");
    EXPECT_EQ(server.requests().back().body, "");
}

TEST_F(HttpClientTest, ConnectToRoutesEveryHostToOneAddressKeepingTheHostHeader) {
    server.answer("Ping", 200, "text/plain", "pong");
    // serviceHost records the host the request named, not the address it was routed to.
    EXPECT_EQ(roundTrip(post("Ping")).body, "pong");
    EXPECT_EQ(server.requests().back().serviceHost, "customer.service.test");

    // Without the override the environment decides, read at each send.
    HttpClient::shared().setConnectTo(std::nullopt);
    ::setenv("QUORVI_CONNECT_TO", server.connectTo().c_str(), 1);
    HttpRequest request = post("Ping");
    // Both the host and the port differ from the fixture's URL, yet the environment value still
    // routes the request to the harness. The Host header keeps "movie.service.test:8080", while
    // serviceHost is the bare host.
    request.url = "http://movie.service.test:8080/services/default.aspx";
    // roundTrip returns only after the completion ran, so the variable is set for the whole send
    // and cleared right after.
    HttpResponse response = roundTrip(request);
    ::unsetenv("QUORVI_CONNECT_TO");
    EXPECT_EQ(response.body, "pong");
    EXPECT_EQ(server.requests().back().serviceHost, "movie.service.test");
    EXPECT_EQ(server.requests().back().header("Host"), "movie.service.test:8080");
}

TEST_F(HttpClientTest, TransportFailuresEndOnTheMainLoopWithAnError) {
    int port = closedPort();
    HttpClient::shared().setConnectTo(std::nullopt);
    // Covers a refused connection, empty and malformed URLs, schemes other than http, and a path
    // with raw high bytes. Each one must end through the completion, never by throwing.
    const std::vector<std::string> urls = {
        "http://127.0.0.1:" + std::to_string(port) + "/refused",
        "",
        "not a url",
        "http://",
        "http://[::1/x",
        "ftp://127.0.0.1:" + std::to_string(port) + "/",
        "file:///etc/hostname",
        "http://127.0.0.1:" + std::to_string(port) + "/\xff\xfe",
    };
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        HttpRequest request = post("Any");
        request.url = url;
        HttpResponse response = roundTrip(request);
        EXPECT_FALSE(response.transportOk());
        // Every failure explains itself and carries no body.
        EXPECT_FALSE(response.error.empty());
        EXPECT_TRUE(response.body.empty());
    }
    // None of these requests reached the harness.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, ConnectionClosedMidBodyIsATransportError) {
    HarnessAnswer answer{200, "application/json", std::string(1000, 'x'), {}, 300};
    server.answer("Cut", answer);
    HttpResponse response = roundTrip(post("Cut"));
    // The body was cut short, so the transport fails even though the status line had arrived:
    // status stays 200 and body holds less than the 1000 bytes.
    EXPECT_FALSE(response.transportOk());
    EXPECT_EQ(response.status, 200);
    EXPECT_LT(response.body.size(), 1000u);

    // The client is still usable afterwards.
    server.answer("Ping", 200, "text/plain", "pong");
    // A new request succeeds after the broken connection, so the client was left usable.
    EXPECT_EQ(roundTrip(post("Ping")).body, "pong");
}

TEST_F(HttpClientTest, LargeAndNonUtf8BodiesArriveByteForByte) {
    std::string large(10 * 1024 * 1024, '\0');
    // Byte i is (i*7 + i/4096) & 0xff, so the pattern shifts every 4096 bytes: byte 1 is 7 and
    // byte 4096 is 1. A dropped, repeated or reordered block therefore changes the content.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 7 + i / 4096) & 0xff);
    // The s suffix builds a std::string that keeps every byte, including a zero byte, where
    // conversion from a plain char pointer would stop at it.
    const std::string binary = "\xff\xfe\x00\xc3\x28\xed\xa0\x80 end"s;

    struct Case {
        std::string name;
        std::string body;
    };
    for (const Case& c : {Case{"Large", large}, Case{"Binary", binary}}) {
        SCOPED_TRACE(c.name);
        server.answer(c.name, 200, "application/octet-stream", c.body);
        // The request body is "action=<name>&data=" plus up to 3u << 20 = 3,145,728 bytes of the
        // case body. The binary body is shorter, so it goes in whole.
        HttpRequest request = post(c.name, "&data=");
        // Up to the 3 MB a server takes (the platform refuses bodies over 4 MB).
        request.body += c.body.substr(0, 3u << 20);
        HttpResponse response = roundTrip(request);
        EXPECT_TRUE(response.transportOk()) << response.error;
        EXPECT_EQ(response.body.size(), c.body.size());
        // Comparing with == inside EXPECT_TRUE keeps a failure from printing both 10 MB bodies,
        // which EXPECT_EQ would do.
        EXPECT_TRUE(response.body == c.body);
        // The body the harness received must equal the one sent, byte for byte.
        EXPECT_TRUE(server.lastRequest(c.name)->body == request.body);
    }
}

TEST_F(HttpClientTest, ManyRequestsInFlightAllCompleteOnTheMainThread) {
    constexpr int kCount = 50;
    for (int i = 0; i < kCount; ++i) {
        server.answer("A" + std::to_string(i), 200, "text/plain", "reply " + std::to_string(i));
    }

    auto mainThread = std::this_thread::get_id();
    std::map<int, std::string> replies;
    bool offMain = false;
    for (int i = 0; i < kCount; ++i) {
        // i is captured by value, so each completion files its reply under its own index. replies
        // and offMain are shared by reference and are touched only from completions on the main
        // loop.
        HttpClient::shared().send(post("A" + std::to_string(i)), [&, i](const HttpResponse& response) {
            // |= keeps a single off-main call visible after later calls on the main thread.
            offMain |= std::this_thread::get_id() != mainThread;
            // A failed request stores its error with a prefix, so the comparison below shows why
            // it failed.
            replies[i] = response.transportOk() ? response.body : "error: " + response.error;
        });
    }
    // Nothing runs until the main loop is pumped.
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(pumpUntil([&] { return replies.size() == kCount; }, 20.0));
    EXPECT_FALSE(offMain);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(replies[i], "reply " + std::to_string(i));
}

TEST_F(HttpClientTest, CompletionsArriveInTheOrderAnswersComplete) {
    // The harness keeps Slow requests unanswered until respond() releases them by index.
    server.hold("Slow");
    std::vector<int> order;
    for (int n = 0; n < 3; ++n) {
        HttpClient::shared().send(post("Slow", "&n=" + std::to_string(n)),
                                  [&order, n](const HttpResponse&) { order.push_back(n); });
    }
    // The three requests may reach the harness in any order, so each n read from the body's n
    // field is mapped to the index the harness gave its request.
    ASSERT_TRUE(server.waitForRequests(3));
    std::map<int, size_t> indexOfN;
    for (const auto& request : server.requests()) indexOfN[std::stoi(*request.field("n"))] = request.index;

    // The answers are released in reverse, 2 then 1 then 0, and the loop pumps after each until
    // one more completion ran. The order must be {2, 1, 0}, which proves completions follow the
    // answers and not the sends.
    for (int n = 2; n >= 0; --n) {
        server.respond(indexOfN.at(n), 200, "text/plain", "late");
        size_t before = order.size();
        ASSERT_TRUE(pumpUntil([&] { return order.size() > before; }));
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
}

TEST_F(HttpClientTest, DestroyedClientNeverCallsBack) {
    server.hold("Slow");
    bool called = false;
    {
        // A client of the test's own, routed to the harness, which the closing brace destroys
        // while its request is still held.
        HttpClient client;
        client.setConnectTo(server.connectTo());
        client.send(post("Slow"), [&](const HttpResponse&) { called = true; });
        // Waits until the request is in flight at the harness before the client goes out of scope.
        ASSERT_TRUE(server.waitForRequests(1));
    }
    // Index 0 is the only request the harness has seen.
    server.respond(0, 200, "text/plain", "too late");
    pump();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ARequestThatReceivesNothingFailsAfterTheIdleTimeOut) {
    HttpClient client;
    client.setConnectTo(server.connectTo());
    // With a 1000 ms idle timeout, the held request that receives nothing must fail with "timed
    // out" after at least one second and well before five.
    client.setIdleTimeout(std::chrono::milliseconds(1000));
    server.hold("Silent");
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response = roundTrip(post("Silent"), client);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(response.transportOk());
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LT(seconds, 5.0);

    // An answer that keeps coming is no idle request.
    server.answer("Answered", 200, "text/plain", "fine");
    // The same client then completes a request that is answered, so an idle failure does not spoil
    // it.
    EXPECT_TRUE(roundTrip(post("Answered"), client).transportOk());
    EXPECT_EQ(HttpClient::kDefaultIdleTimeout, std::chrono::seconds(60));
}

TEST_F(HttpClientTest, AnAnswerOverTheSizeBoundFailsWithoutItsBody) {
    HttpClient client;
    client.setConnectTo(server.connectTo());
    // The bound is 64 * 1024 = 65,536 bytes. A body of exactly 65,536 bytes passes, while 65,537
    // and 5 << 20 = 5,242,880 fail, so the bound includes its limit.
    client.setMaxBodySize(64 * 1024);
    const std::pair<HarnessAnswer, bool> cases[] = {
        {HarnessAnswer{200, "application/json", std::string(64 * 1024, 'x'), {}, {}}, true},
        {HarnessAnswer{200, "application/json", std::string(64 * 1024 + 1, 'x'), {}, {}}, false},
        {HarnessAnswer{200, "application/json", std::string(5 << 20, 'x'), {}, {}}, false},
    };
    for (const auto& [answer, passes] : cases) {
        SCOPED_TRACE(answer.body.size());
        server.answer("Big", answer);
        HttpResponse response = roundTrip(post("Big"), client);
        EXPECT_EQ(response.transportOk(), passes) << response.error;
        if (passes) {
            EXPECT_EQ(response.body.size(), answer.body.size());
        } else {
            // An oversized answer reports "larger than" and drops the body entirely, with no
            // partial bytes.
            EXPECT_NE(response.error.find("larger than"), std::string::npos) << response.error;
            EXPECT_TRUE(response.body.empty());
        }
    }
    // The default bound is 16 << 20 = 16,777,216 bytes.
    EXPECT_EQ(HttpClient::kDefaultMaxBodySize, 16u << 20);
}

TEST_F(HttpClientTest, AnAnswerTrickledByteByByteFailsAtTheOverallDeadline) {
    // A server that keeps the transfer moving, one byte every 200 ms for 16 s: never idle.
    httplib::Server trickler;
    // Atomic because the content provider runs on the server's thread while the test thread sets
    // it.
    std::atomic<bool> stopping = false;
    trickler.Get("/trickle", [&](const httplib::Request&, httplib::Response& response) {
        // httplib calls the provider again and again with the bytes sent so far. Each call sleeps
        // 200 ms and writes one byte, and it ends at 80 bytes, 16 s in all, or as soon as stopping
        // is set.
        response.set_chunked_content_provider("text/plain", [&](size_t sent, httplib::DataSink& sink) {
            if (sent >= 80 || stopping) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return sink.write("x", 1);
        });
    });
    // bind_to_any_port picks a free loopback port. listen_after_bind blocks, so it runs on its own
    // thread.
    const int port = trickler.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { trickler.listen_after_bind(); });

    HttpClient client;
    client.setIdleTimeout(std::chrono::milliseconds(1000));
    // A byte every 200 ms keeps the 1000 ms idle timeout from firing, so only the 2000 ms overall
    // deadline can end the transfer.
    client.setDeadline(std::chrono::milliseconds(2000));
    const auto start = std::chrono::steady_clock::now();
    HttpRequest request;
    request.method = "GET";
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/trickle";
    HttpResponse response = roundTrip(request, client);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // stopping is set before stop() so the provider ends at once instead of sleeping through the
    // bytes it has left. join() then waits for the serving thread to finish.
    stopping = true;
    trickler.stop();
    serving.join();

    EXPECT_FALSE(response.transportOk());
    EXPECT_NE(response.error.find("deadline"), std::string::npos) << response.error;
    // The failure may not come before the 2 s deadline, and must come long before the 16 s the
    // trickle would take.
    EXPECT_GE(seconds, 2.0);
    EXPECT_LT(seconds, 8.0);
    EXPECT_EQ(HttpClient::kDefaultDeadline, std::chrono::seconds(90));
}

}  // namespace
