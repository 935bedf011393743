#pragma once

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quorvi {

// An HTTP server on 127.0.0.1 for the platform's services and their test
// stand-ins: one thread per connection (held requests and idle keep-alive
// connections would starve a fixed pool), keep-alive until a connection has
// been idle for the idle time-out, TCP_NODELAY, and a stop that ends idle
// connections at once. A request whose body is over the bound, or framed in a
// way that would leave it uncounted, is refused before its body is read, and
// its connection closed. Bodies held at once stay within a budget, charged as
// their bytes arrive; a body must keep arriving at a floor rate or is refused
// with 408. A body cut short never reaches a handler.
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
    // A phone on a slow network sends a photo at 100 KB/s, a dozen times the floor; a client
    // trickling a byte now and then is cut off within two windows.
    static constexpr size_t kDefaultBodyRateFloor = 8u << 10;  // bytes a second
    static constexpr std::chrono::milliseconds kDefaultBodyRateWindow{5000};
    // A request line and its headers: many times what any client sends.
    static constexpr size_t kMaxHeadSize = 64u << 10;
    // Set before startListening.
    void setIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }
    // At most the budget: a body over it could never be held.
    void setMaxBodySize(size_t bytes) { maxBodySize_ = bytes; }
    void setBodyBudget(size_t bytes, std::chrono::milliseconds wait = kDefaultBodyWait) {
        bodyBudget_ = bytes;
        bodyWait_ = wait;
    }
    void setBodyRateFloor(size_t bytesPerSecond, std::chrono::milliseconds window = kDefaultBodyRateWindow) {
        bodyRateFloor_ = bytesPerSecond;
        bodyRateWindow_ = window;
    }
    // Bytes of request bodies received and not yet answered, now and at most since the server
    // was made.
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
    // Nothing when the body did not arrive whole (cut short, too slow, over maxBodySize, or no
    // room in time): the handler answers nothing and the server answers the failure.
    static std::optional<ReceivedBody> readBody(const httplib::Request& request,
                                                const httplib::ContentReader& reader,
                                                size_t maxBodySize = kDefaultMaxBodySize);

  private:
    class Connection;  // the socket stream of one connection
    // The connection whose request this thread serves, for the handlers.
    static thread_local Connection* currentConnection_;

    // The room a body being received holds, and the most it may take (its bytes on the wire).
    struct BodyAccount {
        size_t held = 0;
        size_t bound = 0;
    };

    bool process_and_close_socket(socket_t socket) override;
    bool waitForRequest(socket_t socket) const;
    size_t bodyBound() const { return std::min(maxBodySize_, bodyBudget_); }
    void openAccount(BodyAccount& account);
    void closeAccount(BodyAccount& account);
    // Takes room for more bytes of a body, waiting while taking them could leave a body being
    // received unable to complete; false when waiting used up waitLeft or the server stops.
    bool takeRoom(BodyAccount& account, size_t bytes, std::chrono::steady_clock::duration& waitLeft);
    bool roomIsSafe(const BodyAccount& taking, size_t bytes) const;

    std::chrono::milliseconds idleTimeout_ = kDefaultIdleTimeout;
    size_t maxBodySize_ = kDefaultMaxBodySize;
    size_t bodyBudget_ = kDefaultBodyBudget;
    std::chrono::milliseconds bodyWait_ = kDefaultBodyWait;
    size_t bodyRateFloor_ = kDefaultBodyRateFloor;
    std::chrono::milliseconds bodyRateWindow_ = kDefaultBodyRateWindow;
    mutable std::mutex bodyMutex_;
    std::condition_variable bodyRoom_;
    std::vector<const BodyAccount*> accounts_;  // the bodies being received or answered
    size_t bodyBytesHeld_ = 0;
    size_t bodyBytesPeak_ = 0;
    bool stopping_ = false;
    int stopSignal_;
    std::thread listener_;
};

}  // namespace quorvi
