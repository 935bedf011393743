#pragma once

#include <httplib.h>

#include <chrono>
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
// 413 before its body is read, and its connection closed.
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
    // Set before startListening.
    void setIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }
    void setMaxBodySize(size_t bytes) { maxBodySize_ = bytes; }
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

    std::chrono::milliseconds idleTimeout_ = kDefaultIdleTimeout;
    size_t maxBodySize_ = kDefaultMaxBodySize;
    int stopSignal_;
    std::thread listener_;
};

}  // namespace quorvi
