#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "LoopbackHttpServer.h"

using namespace quorvi;

namespace {

using Clock = std::chrono::steady_clock;

// A raw connection, so a test can send headers without a body, or nothing at all.
class RawConnection {
  public:
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(fd_); }

    bool connected() const { return connected_; }
    void send(const std::string& text) {
        EXPECT_EQ(::send(fd_, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
    }

    // What arrives until the server closes or `limit` passes; closed tells which.
    std::string receive(std::chrono::milliseconds limit, bool& closed) {
        std::string text;
        closed = false;
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline) {
            pollfd entry{fd_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (::poll(&entry, 1, static_cast<int>(left.count()) + 1) <= 0) break;
            char buffer[4096];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                closed = true;
                break;
            }
            text.append(buffer, static_cast<size_t>(got));
        }
        return text;
    }

  private:
    int fd_;
    bool connected_ = false;
};

class LoopbackHttpServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) {
            auto received = LoopbackHttpServer::readBody(request, reader);
            response.set_content(std::to_string(received.body.size()), "text/plain");
        });
    }

    static std::string post(size_t declared, const std::string& body) {
        return "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(declared) + "\r\n\r\n" + body;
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
    const std::string echoed = within.receive(std::chrono::milliseconds(500), closed);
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
        const std::string answer = busy.receive(std::chrono::milliseconds(150), closed);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << i << ": " << answer;
        EXPECT_FALSE(closed) << i;
    }
}

// Bounded waits on what the server holds, which the test cannot see on the wire.
bool heldBecomes(const LoopbackHttpServer& server, size_t bytes) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (server.bodyBytesHeld() != bytes)
        if (Clock::now() > deadline) return false;
        else std::this_thread::yield();
    return true;
}

TEST_F(LoopbackHttpServerTest, ABodyWaitsForRoomInTheBudgetAndIsRefusedWhenNoneComesInTime) {
    constexpr size_t kBudget = 1u << 20;
    server.setBodyBudget(kBudget, std::chrono::milliseconds(300));
    const int port = server.startListening();
    bool closed = false;

    RawConnection holding(port);
    holding.send(post(kBudget, std::string(1000, 'x')));  // most of its body still to come
    ASSERT_TRUE(heldBecomes(server, kBudget));
    RawConnection waiting(port);
    waiting.send(post(2, "ab"));
    const std::string refused = waiting.receive(std::chrono::seconds(5), closed);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503")) << refused;
    EXPECT_TRUE(closed);

    holding.send(std::string(kBudget - 1000, 'x'));
    const std::string whole = holding.receive(std::chrono::seconds(2), closed);
    EXPECT_TRUE(whole.ends_with("\r\n" + std::to_string(kBudget))) << whole.substr(0, 200);
    ASSERT_TRUE(heldBecomes(server, 0));
    RawConnection after(port);
    after.send(post(2, "ab"));
    const std::string answered = after.receive(std::chrono::seconds(2), closed);
    EXPECT_TRUE(answered.starts_with("HTTP/1.1 200")) << answered;
    EXPECT_EQ(server.bodyBytesPeak(), kBudget);
}

}  // namespace
