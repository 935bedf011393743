#pragma once

#include <httplib.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quorvi {

// An HTTP server on 127.0.0.1 for the platform's services and their test
// stand-ins: one thread per connection (held requests and idle keep-alive
// connections would starve a fixed pool), keep-alive for as long as the client
// wants, TCP_NODELAY, and a stop that ends idle connections at once.
class LoopbackHttpServer : public httplib::Server {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;  // stops

    // Binds 127.0.0.1:port (0: a free port) and returns the port once the
    // server accepts connections; throws std::runtime_error when it cannot.
    int startListening(int port = 0);
    // Ends idle connections, stops and joins the listening thread; returns
    // when every connection thread has ended. Safe to call twice.
    void stopListening();

    // A request body read through a content reader: the raw bytes, or the
    // parts of a multipart form as (name, content).
    struct ReceivedBody {
        std::string body;
        std::vector<std::pair<std::string, std::string>> parts;
    };
    static ReceivedBody readBody(const httplib::Request& request, const httplib::ContentReader& reader);

  private:
    bool process_and_close_socket(socket_t socket) override;
    bool waitForRequest(socket_t socket) const;

    int stopSignal_;
    std::thread listener_;
};

}  // namespace quorvi
