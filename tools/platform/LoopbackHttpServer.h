#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quorvi {

// An HTTP server on 127.0.0.1 for the platform's services and their test
// stand-ins: one thread per connection (held requests and idle keep-alive
// connections would starve a fixed pool), keep-alive until a connection has
// been idle for the idle time-out, TCP_NODELAY, and a stop that ends idle
// connections at once. A request whose body is over the bound is refused with
// 413 before its body is read, and its connection closed. Bodies held at once
// stay within a budget: a request waits for room before its body is read, and
// one that waits too long is refused with 503.
class LoopbackHttpServer : public httplib::Server {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;  // stops

    // Binds 127.0.0.1:port (0: a free port) and returns the port once the
    // server accepts connections; throws std::runtime_error when it cannot.
    int startListening(int port = 0);

    static constexpr std::chrono::milliseconds kDefaultIdleTimeout{30000};
    // Four review photos of a few hundred KB pass; a body of megabytes of nonsense does not.
    static constexpr size_t kDefaultMaxBodySize = 4u << 20;
    // Four bodies of the largest size: uploads decode two at a time, so more held at once only wait in memory.
    static constexpr size_t kDefaultBodyBudget = 4 * kDefaultMaxBodySize;
    // Longer than a queue of uploads takes to go through; shorter than a client waits on a silent
    // server (a minute).
    static constexpr std::chrono::milliseconds kDefaultBodyWait{45000};
    // Set before startListening.
    void setIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }
    void setMaxBodySize(size_t bytes) { maxBodySize_ = bytes; }
    void setBodyBudget(size_t bytes, std::chrono::milliseconds wait = kDefaultBodyWait) {
        bodyBudget_ = bytes;
        bodyWait_ = wait;
    }
    // Bytes of request bodies let in and not yet answered (a body sent without a length counts
    // as the largest), now and at most since the server was made.
    size_t bodyBytesHeld() const;
    size_t bodyBytesPeak() const;
    // Ends idle connections, stops and joins the listening thread; returns
    // when every connection thread has ended. Safe to call twice.
    void stopListening();

    // A request body read through a content reader: the raw bytes, or the
    // parts of a multipart form as (name, content).
    struct ReceivedBody {
        std::string body;
        std::vector<std::pair<std::string, std::string>> parts;
    };
    // A body that grows past maxBodySize (sent without a length) stops being read.
    static ReceivedBody readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                                 size_t maxBodySize = kDefaultMaxBodySize);

  private:
    bool process_and_close_socket(socket_t socket) override;
    bool waitForRequest(socket_t socket) const;
    // Waits in turn until the body fits the budget; false when the wait ran out or the server stops.
    bool admitBody(size_t bytes);
    void releaseBody(size_t bytes);

    std::chrono::milliseconds idleTimeout_ = kDefaultIdleTimeout;
    size_t maxBodySize_ = kDefaultMaxBodySize;
    size_t bodyBudget_ = kDefaultBodyBudget;
    std::chrono::milliseconds bodyWait_ = kDefaultBodyWait;
    mutable std::mutex bodyMutex_;
    std::condition_variable bodyRoom_;
    std::deque<std::uint64_t> bodyQueue_;  // tickets of the requests waiting, first come first
    std::uint64_t nextBodyTicket_ = 0;
    size_t bodyBytesHeld_ = 0;
    size_t bodyBytesPeak_ = 0;
    bool stopping_ = false;
    int stopSignal_;
    std::thread listener_;
};

}  // namespace quorvi
