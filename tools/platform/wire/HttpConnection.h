#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "BodyBudget.h"
#include "ChunkedFraming.h"
#include "ConnectionRoster.h"
#include "RequestHead.h"

namespace quorvi {

// One connection's socket as the HTTP library's stream. Each request's head is read whole and
// checked (RequestHead) before the library sees a byte of it, within a deadline from its first
// byte; then the library is handed the head and exactly the body its framing gives, the body
// having room in the budget first, and the body must bring the floor's worth of bytes (or its
// end) in every window. Bytes past the request stay for the next one, so requests sent together
// are answered in turn. After a failure it swallows what the library writes and answers the
// failure itself.
class HttpConnection : public httplib::Stream {
  public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::chrono::milliseconds idleTimeout;
        std::chrono::milliseconds headTimeout;  // from a head's first byte
        std::chrono::milliseconds ioTimeout;    // each read of a head, each write of an answer
        RequestHead::Limits head;
        size_t bodyBound;
        std::chrono::milliseconds bodyWait;
        size_t bodyRateFloor;  // bytes a second
        std::chrono::milliseconds bodyRateWindow;
    };

    // Joins the roster (admitted() tells whether it made room) and leaves it when destroyed;
    // the socket is the caller's to close after that.
    HttpConnection(int socket, const Limits& limits, BodyBudget& budget, ConnectionRoster& roster,
                   int stopSignal);
    ~HttpConnection() override;
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    bool admitted() const { return admitted_; }
    // Waits for the next request: true once a byte of it is in (or the client closed); false
    // once stopping, shed for a newer connection, or after the idle time-out.
    bool awaitRequest();
    void beginRequest();
    // The first failure of a request is the one answered.
    void fail(int status, const char* text);
    // Whether the connection can carry another request once this one is answered: no failure,
    // and the request was read to its end.
    bool keepsAlive() const;
    // Gives the body's room back and answers a failure; false when the connection must close.
    bool endRequest();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

  private:
    bool receiveHead();
    void beginBody();
    ssize_t readBody(char* data, size_t size);
    void failCut();
    // Receives more bytes into the buffer: what recv gives, -1 when stopping, or a time-out.
    ssize_t receive(int timeoutMs);
    ssize_t fillHead();
    ssize_t fillBody();
    size_t windowQuota() const;
    ssize_t send(const char* data, size_t size);
    bool waitFor(short events, int timeoutMs) const;
    // A poll of the socket and the stop signal: 1 readable, 0 timed out, -1 stopping.
    int pollSocket(int timeoutMs) const;
    void addressOf(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const;

    int socket_;
    const Limits& limits_;
    BodyBudget& budget_;
    ConnectionRoster& roster_;
    int stopSignal_;
    ConnectionRoster::Entry entry_;
    bool admitted_ = false;

    std::vector<char> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;

    RequestHead head_;
    bool headWhole_ = false;
    size_t headLeft_ = 0;  // head bytes not yet handed on
    Clock::time_point headDeadline_;

    bool inBody_ = false;
    RequestHead::Framing framing_ = RequestHead::Framing::none;
    size_t bodyLeft_ = 0;  // bytes of the body, or at most of its chunks, still to come
    ChunkedFraming chunks_;
    BodyBudget::Account account_;
    bool accountOpen_ = false;
    Clock::duration waitLeft_{};
    Clock::time_point windowEnd_;
    size_t windowBytes_ = 0;

    int failure_ = 0;
    std::string failureText_;
};

}  // namespace quorvi
