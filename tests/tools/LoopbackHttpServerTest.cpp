#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ConnectionCrowd.h"
#include "Eventually.h"
#include "LoopbackHttpServer.h"
#include "RawConnection.h"

using namespace quorvi;

namespace {

using Clock = std::chrono::steady_clock;

class LoopbackHttpServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) {
            auto received = LoopbackHttpServer::readBody(request, reader);
            if (received) response.set_content(std::to_string(received->body.size()), "text/plain");
        });
    }

    static std::string post(size_t declared, const std::string& body) {
        return "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(declared) + "\r\n\r\n" + body;
    }
    static std::string get(const std::string& path) { return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }
    // Answers GET /name/NAME with NAME.
    void answerNames() {
        server.Get("/name/(.*)", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.matches[1].str(), "text/plain");
        });
    }

    LoopbackHttpServer server;
};

TEST_F(LoopbackHttpServerTest, ABodyOverTheBoundIsRefusedBeforeItIsSentAndTheConnectionCloses) {
    server.setMaxBodySize(1024);
    const int port = server.startListening();
    RawConnection connection(port);
    ASSERT_TRUE(connection.connected());
    const auto start = Clock::now();
    connection.send(post(10u << 20, ""));  // ten megabytes announced, none sent
    bool closed = false;
    const std::string answer = connection.receive(std::chrono::seconds(3), closed);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer;
    EXPECT_TRUE(closed);

    RawConnection within(port);
    within.send(post(1024, std::string(1024, 'x')));
    const std::string echoed = within.receiveAnswer(std::chrono::seconds(2), closed);
    EXPECT_TRUE(echoed.starts_with("HTTP/1.1 200")) << echoed;
    EXPECT_TRUE(echoed.ends_with("\r\n1024")) << echoed;
    EXPECT_EQ(LoopbackHttpServer::kDefaultMaxBodySize, 4u << 20);
}

TEST_F(LoopbackHttpServerTest, AnIdleConnectionClosesAfterTheIdleTimeOut) {
    server.setIdleTimeout(std::chrono::milliseconds(300));
    const int port = server.startListening();
    bool closed = false;

    RawConnection silent(port);
    ASSERT_TRUE(silent.connected());
    const auto start = Clock::now();
    EXPECT_EQ(silent.receive(std::chrono::seconds(5), closed), "");
    EXPECT_TRUE(closed);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));

    // Requests within the time-out keep the connection.
    RawConnection busy(port);
    for (int i = 0; i < 3; ++i) {
        busy.send(post(2, "ab"));
        const std::string answer = busy.receiveAnswer(std::chrono::seconds(2), closed);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << i << ": " << answer;
        EXPECT_FALSE(closed) << i;
    }
}

// Bounded waits on what the server holds, which the test cannot see on the wire.
bool heldBecomes(const LoopbackHttpServer& server, size_t bytes) {
    return eventually([&] { return server.bodyBytesHeld() == bytes; });
}
bool bodiesWaitingBecome(const LoopbackHttpServer& server, size_t count) {
    return eventually([&] { return server.bodiesWaiting() == count; });
}

// A body keeps room for the whole of it and holds the bytes that have arrived; one that has no
// room waits for it, holding nothing, and is refused when none comes in time. A form never
// waits for an upload's room.
TEST_F(LoopbackHttpServerTest, ABodyHoldsWhatHasArrivedAndWaitsForRoomForTheWholeOfIt) {
    constexpr size_t kBudget = 1u << 20;
    server.setBodyBudget(kBudget, std::chrono::milliseconds(300));
    const int port = server.startListening();
    bool closed = false;

    RawConnection holding(port);
    holding.send(post(kBudget, std::string(1000, 'x')));  // most of its body still to come
    ASSERT_TRUE(heldBecomes(server, 1000));
    RawConnection small(port);
    const auto start = Clock::now();
    small.send(post(2, "ab"));
    const std::string answered = small.receiveAnswer(std::chrono::seconds(2), closed);
    EXPECT_TRUE(answered.starts_with("HTTP/1.1 200")) << answered;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));

    // Another whole budget has no room beside the first.
    RawConnection waiting(port);
    waiting.send(post(kBudget, std::string(1000, 'y')));
    const std::string refused = waiting.receive(std::chrono::seconds(5), closed);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503")) << refused;
    EXPECT_TRUE(closed);
    EXPECT_EQ(server.bodyBytesHeld(), 1000u);

    holding.send(std::string(kBudget - 1000, 'x'));
    const std::string whole = holding.receiveAnswer(std::chrono::seconds(2), closed);
    EXPECT_TRUE(whole.ends_with("\r\n" + std::to_string(kBudget))) << whole.substr(0, 200);
    ASSERT_TRUE(heldBecomes(server, 0));
    RawConnection after(port);
    after.send(post(kBudget, std::string(kBudget, 'z')));
    const std::string next = after.receiveAnswer(std::chrono::seconds(2), closed);
    EXPECT_TRUE(next.ends_with("\r\n" + std::to_string(kBudget))) << next.substr(0, 200);
    EXPECT_EQ(server.bodyBytesPeak(), kBudget);
}

// Bodies taking room as they arrive could fill the budget with parts and all wait for more: each
// has room for the whole of it, or waits holding nothing until one has ended.
TEST_F(LoopbackHttpServerTest, LargeBodiesArrivingTogetherAllComeInWithinTheBudget) {
    constexpr size_t kBody = 32u << 10;
    constexpr size_t kBudget = 3 * kBody;
    constexpr size_t kFirst = kBody * 3 / 4;
    server.setMaxBodySize(kBody);
    server.setBodyBudget(kBudget, std::chrono::seconds(10));
    const int port = server.startListening();
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int i = 0; i < 4; ++i) {
        clients.push_back(std::make_unique<RawConnection>(port));
        clients.back()->send(post(kBody, std::string(kFirst, 'x')));
        if (i == 2) {
            ASSERT_TRUE(heldBecomes(server, 3 * kFirst));
        }
    }
    ASSERT_TRUE(bodiesWaitingBecome(server, 1));
    EXPECT_EQ(server.bodyBytesHeld(), 3 * kFirst) << "the fourth holds nothing while it waits";
    for (auto& client : clients) client->send(std::string(kBody - kFirst, 'x'));
    for (auto& client : clients) {
        bool closed = false;
        const std::string answer = client->receiveAnswer(std::chrono::seconds(20), closed);
        EXPECT_TRUE(answer.ends_with("\r\n" + std::to_string(kBody))) << answer;
    }
    EXPECT_LE(server.bodyBytesPeak(), kBudget);
    EXPECT_TRUE(heldBecomes(server, 0));
}

// A body must keep arriving: one trickled, or stalled after a burst, is refused with 408 and its
// connection closed within two windows; one at a slow phone's pace comes in whole.
TEST_F(LoopbackHttpServerTest, ABodyArrivingSlowerThanTheFloorIsRefusedAndAnHonestSlowOneIsNot) {
    constexpr auto kWindow = std::chrono::seconds(1);
    server.setBodyRateFloor(LoopbackHttpServer::kDefaultBodyRateFloor, kWindow);
    const int port = server.startListening();
    struct Client {
        const char* what;
        std::string head;
        std::string burst;  // sent at once, then nothing more
        size_t paced;       // then sent at 100 KB/s, 5 KB each 50 ms
        const char* expected;
        std::string answer;
        std::chrono::milliseconds took{};
    };
    const std::string chunked =
        "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nTransfer-Encoding: "
        "chunked\r\n\r\n";
    Client clients[] = {
        {"a byte of a long body", post(1u << 20, ""), "x", 0, "HTTP/1.1 408"},
        {"a byte of a chunk", chunked, "400\r\nx", 0, "HTTP/1.1 408"},
        {"a burst, then nothing", post(1u << 20, ""), std::string(64u << 10, 'x'), 0, "HTTP/1.1 408"},
        {"a slow phone", post(150u << 10, ""), "", 150u << 10, "HTTP/1.1 200"},
    };
    std::vector<std::thread> threads;
    for (Client& client : clients)
        threads.emplace_back([&client, port] {
            RawConnection connection(port);
            const auto start = Clock::now();
            connection.send(client.head + client.burst);
            for (size_t sent = 0; sent < client.paced; sent += 5u << 10) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                connection.send(std::string(5u << 10, 'p'));
            }
            bool closed = false;
            client.answer = client.paced > 0 ? connection.receiveAnswer(std::chrono::seconds(10), closed)
                                             : connection.receive(std::chrono::seconds(10), closed);
            client.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            if (client.answer.starts_with("HTTP/1.1 408")) {
                EXPECT_TRUE(closed) << client.what;
            }
        });
    for (auto& thread : threads) thread.join();
    for (const Client& client : clients) {
        EXPECT_TRUE(client.answer.starts_with(client.expected)) << client.what << ": " << client.answer;
        if (client.paced == 0) {
            EXPECT_LT(client.took, 6 * kWindow) << client.what;
        }
    }
    EXPECT_TRUE(clients[3].answer.ends_with("\r\n" + std::to_string(150u << 10))) << clients[3].answer;
    EXPECT_TRUE(heldBecomes(server, 0));
}

// Every body the server reads is counted, so a request framed so that it would be read uncounted,
// to the close, or decoded into more than was sent is refused before its body is read; one with
// neither a length nor chunks has no body. A body cut short never reaches the handler.
TEST_F(LoopbackHttpServerTest, ABodyIsReadOnlyAsItIsCountedAndOnlyWholeReachesTheHandler) {
    server.setMaxBodySize(1024);
    const int port = server.startListening();
    const std::string head = "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n";
    const struct {
        const char* what;
        std::string request;
        bool endSending;
        const char* answer;
        const char* ending;  // the handler's answer, or the server's when the handler must not answer
    } cases[] = {
        {"a length and chunks",
         head + "Content-Length: 0\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", false,
         "HTTP/1.1 400", nullptr},
        {"neither a length nor chunks", head + "Connection: close\r\n\r\n", false, "HTTP/1.1 200", "\r\n0"},
        {"a transfer coding besides chunks",
         head + "Transfer-Encoding: gzip, chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", false, "HTTP/1.1 501",
         nullptr},
        {"a compressed body", head + "Content-Encoding: gzip\r\nContent-Length: 5\r\n\r\nhello", false,
         "HTTP/1.1 415", nullptr},
        {"chunks past the bound",
         head + "Transfer-Encoding: chunked\r\n\r\n800\r\n" + std::string(2048, 'x') + "\r\n0\r\n\r\n", false,
         "HTTP/1.1 413", nullptr},
        {"a body cut short", head + "Content-Length: 100\r\n\r\n" + std::string(50, 'x'), true,
         "HTTP/1.1 400", "request body cut short"},
        {"a head without end",
         head + [] {
             std::string fields;
             for (int i = 0; fields.size() <= LoopbackHttpServer::kMaxHeadSize; ++i)
                 fields += "X-Field-" + std::to_string(i) + ": " + std::string(8000, 'v') + "\r\n";
             return fields;
         }(),
         false, "HTTP/1.1 431", nullptr},
        {"chunks within the bound",
         head + "Connection: close\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n3\r\nabc\r\n0\r\n\r\n",
         false, "HTTP/1.1 200", "\r\n8"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        RawConnection connection(port);
        const auto start = Clock::now();
        connection.trySend(item.request);
        if (item.endSending) connection.endSending();
        bool closed = false;
        const std::string answer = connection.receive(std::chrono::seconds(3), closed);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
        EXPECT_TRUE(answer.starts_with(item.answer)) << answer;
        EXPECT_TRUE(closed);
        if (item.ending) {
            EXPECT_TRUE(answer.ends_with(item.ending)) << answer;
        }
    }
    EXPECT_TRUE(heldBecomes(server, 0));
}

// Requests sent together, bodies and all, are each answered in turn, at once: the bytes of the
// next request already read with the last one start it.
TEST_F(LoopbackHttpServerTest, RequestsSentTogetherAreAnsweredInTurnAtOnce) {
    answerNames();
    const int port = server.startListening();
    RawConnection connection(port);
    const auto start = Clock::now();
    connection.send(get("/name/first") + post(3, "abc") + get("/name/last"));
    bool closed = false;
    const std::string answers = connection.receiveAnswers(3, std::chrono::seconds(5), closed);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(RawConnection::wholeAnswers(answers), 3u) << answers;
    const size_t first = answers.find("\r\n\r\nfirst");
    const size_t second = answers.find("\r\n\r\n3");
    const size_t last = answers.find("\r\n\r\nlast");
    EXPECT_TRUE(first < second && second < last && last != std::string::npos) << answers;
    EXPECT_FALSE(closed);
}

// A client announcing its body waits for a 100 (Continue), sent once before the body is read; an
// HTTP/1.0 client knows no interim answer and would take one for the answer to its request.
TEST_F(LoopbackHttpServerTest, AContinueIsSentOnceAndNeverToAnHttp10Client) {
    const int port = server.startListening();
    const std::string head =
        "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    RawConnection waiting(port);
    waiting.send(head);
    bool closed = false;
    EXPECT_EQ(waiting.receiveAnswer(std::chrono::seconds(10), closed), "HTTP/1.1 100 Continue\r\n\r\n");
    waiting.send("abc");
    const std::string answer = waiting.receiveAnswer(std::chrono::seconds(10), closed);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200") && answer.ends_with("\r\n\r\n3")) << answer;

    std::string older = head;
    older.replace(older.find("HTTP/1.1"), 8, "HTTP/1.0");
    RawConnection http10(port);
    http10.send(older + "abc");
    const std::string answered = http10.receive(std::chrono::seconds(10), closed);
    EXPECT_TRUE(answered.starts_with("HTTP/1.1 200") && answered.ends_with("\r\n\r\n3")) << answered;
    EXPECT_TRUE(closed);
}

// An answer the handler gives piece by piece, sized or in chunks, goes out whole.
TEST_F(LoopbackHttpServerTest, AnAnswerGivenPieceByPieceArrivesWhole) {
    server.Get("/sized", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(6, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            sink.write(offset == 0 ? "abc" : "def", 3);
            return true;
        });
    });
    server.Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset == 0) {
                sink.write("ghi", 3);
            } else {
                sink.done();
            }
            return true;
        });
    });
    const int port = server.startListening();
    RawConnection connection(port);
    connection.send(get("/sized"));
    bool closed = false;
    const std::string sized = connection.receiveAnswer(std::chrono::seconds(3), closed);
    EXPECT_TRUE(sized.ends_with("\r\n\r\nabcdef")) << sized;
    EXPECT_FALSE(closed);
    connection.send("GET /chunked HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string chunked = connection.receive(std::chrono::seconds(3), closed);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(chunked.ends_with("\r\n\r\n3\r\nghi\r\n0\r\n\r\n")) << chunked;
}

// A request asking for parts of an answer, many overlapping ones, a part past its end or one
// the library could not read, gets the answer whole, once, and the next request sent with it is
// answered in turn: no small request has an answer built of many copies of a large one.
TEST_F(LoopbackHttpServerTest, AnAnswerIsGivenWholeWhateverPartsOfItARequestAsksFor) {
    const std::string large(64u << 10, 'p');
    server.Get("/large", [&large](const httplib::Request&, httplib::Response& response) {
        response.set_content(large, "text/plain");
    });
    answerNames();
    const int port = server.startListening();
    std::string many = "bytes=0-";
    while (many.size() < 8000) many += ",0-";
    const struct {
        const char* what;
        std::string ranges;
    } cases[] = {
        {"one part", "Range: bytes=0-99\r\n"},
        {"many overlapping parts", "Range: " + many + "\r\n"},
        {"many parts over two fields", "Range: bytes=0-,0-\r\nX-Between: 1\r\nrange: " + many + "\r\n"},
        {"a part past the end", "Range: bytes=100000-\r\n"},
        {"a part the library cannot read", "Range: bytes=z\r\n"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        RawConnection connection(port);
        connection.send("GET /large HTTP/1.1\r\nHost: 127.0.0.1\r\n" + item.ranges + "\r\n" + get("/name/next"));
        bool closed = false;
        const std::string answers = connection.receiveAnswers(2, std::chrono::seconds(10), closed);
        EXPECT_TRUE(answers.starts_with("HTTP/1.1 200")) << answers.substr(0, 300);
        EXPECT_NE(answers.find("Accept-Ranges: none\r\n"), std::string::npos) << answers.substr(0, 300);
        const size_t body = answers.find("\r\n\r\n") + 4;
        EXPECT_EQ(answers.find("\r\n\r\n" + large + "HTTP/1.1 200"), body - 4) << answers.substr(0, 300);
        EXPECT_TRUE(answers.ends_with("\r\n\r\nnext")) << answers.substr(0, 300);
        EXPECT_FALSE(closed);
    }
    // A HEAD says as much.
    RawConnection connection(port);
    connection.send("HEAD /large HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    bool closed = false;
    const std::string head = connection.receive(std::chrono::seconds(3), closed);
    EXPECT_NE(head.find("Accept-Ranges: none\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("Accept-Ranges: bytes"), std::string::npos) << head;
}

// Whatever a client sent as a body, or as part of a request the server refused or answered early,
// is never read as a request of its own: a proxy in front reading the framing otherwise would
// have it smuggle one. Each request below carries one to GET /smuggled where its body is.
TEST_F(LoopbackHttpServerTest, BytesSentAsABodyAreNeverReadAsARequest) {
    std::atomic<int> smuggled = 0;
    server.Get("/smuggled", [&smuggled](const httplib::Request&, httplib::Response& response) {
        ++smuggled;
        response.set_content("smuggled", "text/plain");
    });
    server.Get("/plain", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("plain", "text/plain");
    });
    // Answers before reading the body it was sent.
    server.Post("/early", [](const httplib::Request&, httplib::Response& response, const httplib::ContentReader&) {
        response.set_content("early", "text/plain");
    });
    const int port = server.startListening();
    const std::string inner = get("/smuggled");
    const std::string length = std::to_string(inner.size());
    std::ostringstream hex;
    hex << std::hex << inner.size();
    const std::string chunk = hex.str() + "\r\n" + inner + "\r\n0\r\n\r\n";
    const std::string host = "Host: 127.0.0.1\r\n";
    const struct {
        const char* what;
        std::string request;
        const char* answer;
    } cases[] = {
        {"a GET with a length", "GET /plain HTTP/1.1\r\n" + host + "Content-Length: " + length + "\r\n\r\n" + inner,
         "HTTP/1.1 400"},
        {"a GET with chunks", "GET /plain HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n" + chunk,
         "HTTP/1.1 400"},
        {"two lengths that differ",
         "POST /echo HTTP/1.1\r\n" + host + "Content-Length: 0\r\nContent-Length: " + length + "\r\n\r\n" + inner,
         "HTTP/1.1 400"},
        {"a length with a sign", "POST /echo HTTP/1.1\r\n" + host + "Content-Length: +" + length + "\r\n\r\n" + inner,
         "HTTP/1.1 400"},
        {"a space before the colon",
         "POST /echo HTTP/1.1\r\n" + host + "Content-Length : " + length + "\r\n\r\n" + inner, "HTTP/1.1 400"},
        {"a field ended by a line feed alone",
         "POST /echo HTTP/1.1\r\n" + host + "Content-Length: " + length + "\n\r\n" + inner, "HTTP/1.1 400"},
        {"a folded field",
         "POST /echo HTTP/1.1\r\n" + host + "X-Note: a\r\n Content-Length: " + length + "\r\n\r\n" + inner,
         "HTTP/1.1 400"},
        {"chunk data not followed by CRLF",
         "POST /echo HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc" + inner, "HTTP/1.1 400"},
        {"a chunk size with a prefix",
         "POST /echo HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n0x" + chunk, "HTTP/1.1 400"},
        {"fields after the last chunk",
         "POST /echo HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n" + inner,
         "HTTP/1.1 400"},
        {"a target too long",
         "POST /" + std::string(9000, 'a') + " HTTP/1.1\r\n" + host + "Content-Length: " + length + "\r\n\r\n" + inner,
         "HTTP/1.1 414"},
        {"a field too long",
         "POST /echo HTTP/1.1\r\n" + host + "Content-Length: " + length + "\r\nX-Long: " + std::string(9000, 'x') +
             "\r\n\r\n" + inner,
         "HTTP/1.1 431"},
        {"a method the library refuses",
         "PUTS /echo HTTP/1.1\r\n" + host + "Content-Length: " + length + "\r\n\r\n" + inner, "HTTP/1.1 400"},
        {"an answer before the body", "POST /early HTTP/1.1\r\n" + host + "Content-Length: " + length + "\r\n\r\n" + inner,
         "HTTP/1.1 200"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        RawConnection connection(port);
        connection.trySend(item.request);
        bool closed = false;
        const std::string answer = connection.receive(std::chrono::seconds(3), closed);
        EXPECT_TRUE(answer.starts_with(item.answer)) << answer.substr(0, 300);
        EXPECT_TRUE(closed);
        EXPECT_NE(answer.find("Connection: close\r\n"), std::string::npos) << answer.substr(0, 300);
        EXPECT_EQ(answer.find("smuggled"), std::string::npos) << answer.substr(0, 300);
    }
    EXPECT_EQ(smuggled, 0);
    // The same request after a whole one is read and answered.
    RawConnection connection(port);
    connection.send(post(2, "ab") + inner);
    bool closed = false;
    const std::string answers = connection.receiveAnswers(2, std::chrono::seconds(3), closed);
    EXPECT_TRUE(answers.ends_with("\r\n\r\nsmuggled")) << answers;
    EXPECT_EQ(smuggled, 1);
}

// A head that keeps coming a byte at a time, each within the wait for a read, is refused once
// its deadline from the first byte passes, however little it has sent.
TEST_F(LoopbackHttpServerTest, AHeadStillArrivingAtItsDeadlineIsRefused) {
    server.setHeadTimeout(std::chrono::milliseconds(600));
    answerNames();
    const int port = server.startListening();
    RawConnection slow(port);
    const auto start = Clock::now();
    slow.send("GET /name/slow HTTP/1.1\r\n");
    bool closed = false;
    std::string answer;
    while (!closed && Clock::now() - start < std::chrono::seconds(8)) {
        slow.trySend("X");
        answer += slow.receive(std::chrono::milliseconds(100), closed);
    }
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 408")) << answer;
    EXPECT_TRUE(closed);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(550));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));

    // A head sent at once is far within it, and so is the next on the same connection.
    RawConnection prompt(port);
    for (const char* name : {"one", "two"}) {
        prompt.send(get(std::string("/name/") + name));
        const std::string named = prompt.receiveAnswer(std::chrono::seconds(2), closed);
        EXPECT_TRUE(named.ends_with(std::string("\r\n\r\n") + name)) << named;
    }
}

// A head costs at most its limits: its size, its number of fields and the length of a line.
TEST_F(LoopbackHttpServerTest, AHeadHasAtMostItsNumberOfFields) {
    answerNames();
    const int port = server.startListening();
    const auto headWith = [](size_t fields) {
        std::string head = "GET /name/fields HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (size_t i = 1; i < fields; ++i) head += "a:b\r\n";
        return head + "\r\n";
    };
    bool closed = false;
    RawConnection within(port);
    within.send(headWith(LoopbackHttpServer::kMaxHeadFields));
    const std::string answered = within.receiveAnswer(std::chrono::seconds(5), closed);
    EXPECT_TRUE(answered.ends_with("\r\n\r\nfields")) << answered;

    RawConnection over(port);
    over.trySend(headWith(LoopbackHttpServer::kMaxHeadFields + 1));
    const std::string refused = over.receive(std::chrono::seconds(5), closed);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 431")) << refused;
    EXPECT_TRUE(closed);
}

// Waits, within a bound, for the server to hold so many connections idle, with a head arriving,
// receiving a body and at work on an answer.
bool connectionsBecome(const LoopbackHttpServer& server, ConnectionRoster::Counts counts) {
    return eventually([&] { return server.connections() == counts; });
}

// Opens a connection that asks for /name/NAME and closes once answered; what it received.
std::string askAsNewcomer(int port, const std::string& name) {
    RawConnection connection(port);
    connection.send("GET /name/" + name + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    bool closed = false;
    return connection.receive(std::chrono::seconds(20), closed);
}

// At its limit, a new connection takes the place of a body waiting for room, the last in line,
// which is answered 503; the rest go on.
TEST_F(LoopbackHttpServerTest, ANewConnectionAtTheLimitShedsTheBodyLastInLineForRoom) {
    constexpr size_t kBody = 1u << 20;
    server.setMaxConnections(3);
    server.setShedGrace(std::chrono::milliseconds(0));
    // Room for the holder's whole body only: the others wait for it.
    server.setBodyBudget(kBody, std::chrono::seconds(60));
    answerNames();
    const int port = server.startListening();
    bool closed = false;
    RawConnection holding(port);
    holding.send(post(kBody, std::string(kBody / 2, 'h')));
    ASSERT_TRUE(heldBecomes(server, kBody / 2));
    RawConnection firstInLine(port);
    firstInLine.send(post(kBody, std::string(1000, 'f')));
    ASSERT_TRUE(bodiesWaitingBecome(server, 1));
    RawConnection lastInLine(port);
    lastInLine.send(post(kBody, std::string(2000, 'l')));
    ASSERT_TRUE(bodiesWaitingBecome(server, 2));

    EXPECT_TRUE(askAsNewcomer(port, "newcomer").ends_with("\r\n\r\nnewcomer"));
    EXPECT_TRUE(lastInLine.receive(std::chrono::seconds(5), closed).starts_with("HTTP/1.1 503"));
    EXPECT_TRUE(closed);
    ASSERT_TRUE(connectionsBecome(server, {.body = 2}));
    EXPECT_EQ(server.bodyBytesHeld(), kBody / 2);

    // The holder ends, and the waiting body takes the room it leaves.
    holding.send(std::string(kBody / 2, 'h'));
    EXPECT_TRUE(
        holding.receiveAnswer(std::chrono::seconds(5), closed).ends_with("\r\n\r\n" + std::to_string(kBody)));
    firstInLine.send(std::string(kBody - 1000, 'f'));
    EXPECT_TRUE(firstInLine.receiveAnswer(std::chrono::seconds(5), closed)
                    .ends_with("\r\n\r\n" + std::to_string(kBody)));
    EXPECT_TRUE(heldBecomes(server, 0));
}

// With no body waiting, a new connection takes the place of the body that brought least, which
// gives its room back.
TEST_F(LoopbackHttpServerTest, ANewConnectionAtTheLimitShedsTheBodyThatBroughtLeast) {
    constexpr size_t kBody = 1u << 20;
    server.setMaxConnections(3);
    server.setShedGrace(std::chrono::milliseconds(0));
    answerNames();
    const int port = server.startListening();
    std::vector<std::unique_ptr<RawConnection>> bodies;
    size_t brought = 0;
    for (size_t size : {3000, 1000, 2000}) {
        bodies.push_back(std::make_unique<RawConnection>(port));
        bodies.back()->send(post(kBody, std::string(size, 'b')));
        ASSERT_TRUE(heldBecomes(server, brought += size));
    }
    EXPECT_TRUE(askAsNewcomer(port, "newcomer").ends_with("\r\n\r\nnewcomer"));
    bool closed = false;
    EXPECT_TRUE(bodies[1]->receive(std::chrono::seconds(5), closed).starts_with("HTTP/1.1 503"));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(heldBecomes(server, 5000));
    for (size_t i : {0, 2}) {
        bodies[i]->send(std::string(kBody - (i == 0 ? 3000 : 2000), 'b'));
        EXPECT_TRUE(bodies[i]
                        ->receiveAnswer(std::chrono::seconds(5), closed)
                        .ends_with("\r\n\r\n" + std::to_string(kBody)));
    }
}

// A new connection, and an idle one after its answer, has a moment before it can be shed:
// meanwhile a newcomer waits in the backlog, and comes in once a place is free.
TEST_F(LoopbackHttpServerTest, ANewcomerWaitsWhileEveryConnectionHasItsMoment) {
    server.setMaxConnections(2);
    server.setShedGrace(std::chrono::seconds(120));
    answerNames();
    const int port = server.startListening();
    bool closed = false;
    RawConnection customer(port);
    customer.send(get("/name/first"));
    EXPECT_TRUE(customer.receiveAnswer(std::chrono::seconds(5), closed).ends_with("\r\n\r\nfirst"));
    auto leaving = std::make_unique<RawConnection>(port);
    ASSERT_TRUE(connectionsBecome(server, {.idle = 2}));
    RawConnection newcomer(port);
    newcomer.send(get("/name/newcomer"));
    EXPECT_EQ(newcomer.receive(std::chrono::milliseconds(300), closed), "");
    EXPECT_FALSE(closed);
    leaving.reset();
    EXPECT_TRUE(newcomer.receiveAnswer(std::chrono::seconds(5), closed).ends_with("\r\n\r\nnewcomer"));
    customer.send(get("/name/again"));
    EXPECT_TRUE(customer.receiveAnswer(std::chrono::seconds(5), closed).ends_with("\r\n\r\nagain"));
}

// 70 clients asking for a large answer and reading none of it, each asking again as soon as its
// connection is closed, at a limit of 64 connections: a newcomer takes the place of the answer
// waiting longest for its client, each time.
TEST_F(LoopbackHttpServerTest, AnswersNeverReadDoNotLockANewcomerOut) {
    server.setMaxConnections(64);
    // Longer than the newcomers wait: none of those answers ends on its own.
    server.setIoTimeout(std::chrono::seconds(60));
    server.Get("/large", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(64u << 20, "application/octet-stream",
                                      [](size_t, size_t length, httplib::DataSink& sink) {
                                          static const std::string piece(64u << 10, 'x');
                                          return sink.write(piece.data(), std::min(length, piece.size()));
                                      });
    });
    answerNames();
    const int port = server.startListening();
    ConnectionCrowd crowd(port, {.count = 70,
                                 .opening = "GET /large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                                 .reads = false,
                                 .receiveBuffer = 4096});
    ASSERT_TRUE(crowd.startedAtLeast(70));
    ASSERT_TRUE(connectionsBecome(server, {.busy = 64}));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        RawConnection newcomer(port);
        newcomer.send("GET /name/newcomer HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        bool closed = false;
        const std::string answer = newcomer.receive(std::chrono::seconds(20), closed);
        EXPECT_TRUE(answer.ends_with("\r\n\r\nnewcomer")) << answer;
    }
    EXPECT_GT(crowd.opened(), 70u) << "answers given up for the newcomers";
}

// While bodies wait for room, holders that sent most of a body at once and then trickle it above
// the floor are cut, one a period, and ask again at once; uploads at a phone's pace beside them
// come in whole, one of them sent in bursts with silences between: its pace is over its window,
// not its last moment.
TEST_F(LoopbackHttpServerTest, HoldersAreCutAndUploadsSentInBurstsAreNot) {
    constexpr size_t kBody = 256u << 10;
    constexpr size_t kBurst = 192u << 10;
    server.setMaxBodySize(kBody);
    // The two uploads and two holders have room; the other holders wait.
    server.setBodyBudget(4 * kBody, std::chrono::seconds(30));
    server.setBodyRateFloor(2u << 10, std::chrono::milliseconds(2000));
    server.setBodyHoldRate(32u << 10, std::chrono::milliseconds(500), std::chrono::milliseconds(2500));
    const int port = server.startListening();
    std::atomic<int> uploadsLeft = 2;
    std::atomic<int> cut = 0;
    std::vector<std::thread> threads;
    // 100 KB/s; in bursts, 0.7 s of it and then 0.7 s of silence.
    std::string answers[2];
    std::vector<std::unique_ptr<RawConnection>> uploads;
    for (int i = 0; i < 2; ++i) {
        uploads.push_back(std::make_unique<RawConnection>(port));
        uploads.back()->send(post(kBody, std::string(1024, 'u')));
        ASSERT_TRUE(heldBecomes(server, 1024 * (i + 1)));
    }
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] {
            RawConnection& connection = *uploads[static_cast<size_t>(i)];
            for (size_t sent = 1024, tick = 0; sent < kBody; ++tick) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (i == 1 && tick % 14 >= 7) continue;
                const size_t piece = std::min<size_t>(10240, kBody - sent);
                connection.trySend(std::string(piece, 'u'));
                sent += piece;
            }
            bool closed = false;
            answers[i] = connection.receiveAnswer(std::chrono::seconds(30), closed);
            --uploadsLeft;
        });
    }
    for (int i = 0; i < 6; ++i) {
        threads.emplace_back([&] {
            while (uploadsLeft > 0) {
                RawConnection connection(port);
                connection.send(post(kBody, std::string(kBurst, 'h')));
                // 6 KB/s: above the floor, under the hold rate.
                bool closed = false;
                std::string answer;
                for (size_t sent = kBurst; sent < kBody && !closed && uploadsLeft > 0; sent += 600) {
                    connection.trySend(std::string(600, 'h'));
                    answer += connection.receive(std::chrono::milliseconds(100), closed);
                }
                if (answer.starts_with("HTTP/1.1 408")) ++cut;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(answers[0].ends_with("\r\n\r\n" + std::to_string(kBody))) << "steady: " << answers[0];
    EXPECT_TRUE(answers[1].ends_with("\r\n\r\n" + std::to_string(kBody))) << "in bursts: " << answers[1];
    EXPECT_GE(cut, 1);
    EXPECT_TRUE(heldBecomes(server, 0));
}

}  // namespace
