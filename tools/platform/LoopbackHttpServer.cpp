#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorvi {

namespace {

class ThreadPerConnection : public httplib::TaskQueue {
  public:
    void enqueue(std::function<void()> task) override {
        std::lock_guard lock(mutex_);
        reapFinished();
        auto done = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({std::thread([task = std::move(task), done] {
                                task();
                                done->store(true);
                            }),
                            done});
    }

    void shutdown() override {
        std::list<Worker> all;
        {
            std::lock_guard lock(mutex_);
            all.swap(threads_);
        }
        for (auto& worker : all) worker.thread.join();
    }

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void reapFinished() {
        for (auto it = threads_.begin(); it != threads_.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = threads_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::list<Worker> threads_;
};

constexpr int kIoTimeoutMs = 5000;

using Clock = std::chrono::steady_clock;

const char* reasonOf(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 415:
            return "Unsupported Media Type";
        case 431:
            return "Request Header Fields Too Large";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        default:
            return "Error";
    }
}

}  // namespace

// A socket stream that reads through a buffer (the request parser reads byte
// by byte) and waits at most kIoTimeoutMs for each read of a request's head or
// write of an answer. Once the head is in, it is told how the body is framed:
// each body byte handed to the library takes room in the budget first, and the
// body must bring the floor's worth of bytes (or its end) in every window.
// After a failure it swallows what the library writes and answers the failure
// itself.
class LoopbackHttpServer::Connection : public httplib::Stream {
  public:
    Connection(LoopbackHttpServer& server, socket_t socket) : server_(server), socket_(socket) {}

    void beginRequest() {
        headBytes_ = 0;
        inBody_ = false;
        failure_ = 0;
    }

    // A body of at most bound bytes as sent (none: the request has no body).
    void beginBody(size_t bound, bool none) {
        inBody_ = true;
        noBody_ = none;
        bodyLeft_ = none ? 0 : bound;
        account_ = {0, bodyLeft_};
        if (bodyLeft_ > 0) server_.openAccount(account_);
        waitLeft_ = server_.bodyWait_;
        windowBytes_ = 0;
        windowEnd_ = Clock::now() + server_.bodyRateWindow_;
    }

    // The first failure of a request is the one answered.
    void fail(int status, const char* text) {
        if (failure_ != 0) return;
        failure_ = status;
        failureText_ = text;
    }

    // Gives the body's room back and answers a failure; false when the connection must close.
    bool endRequest() {
        if (account_.bound > 0) server_.closeAccount(account_);
        account_ = {};
        inBody_ = false;
        if (failure_ == 0) return true;
        const std::string answer =
            "HTTP/1.1 " + std::to_string(failure_) + " " + reasonOf(failure_) +
            "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(failureText_.size()) +
            "\r\nConnection: close\r\n\r\n" + failureText_;
        for (size_t sent = 0; sent < answer.size();) {
            const ssize_t wrote = send(answer.data() + sent, answer.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<size_t>(wrote);
        }
        return false;
    }

    bool is_readable() const override {
        return failure_ == 0 && (begin_ < end_ || waitFor(POLLIN, kIoTimeoutMs));
    }
    bool is_writable() const override { return failure_ != 0 || waitFor(POLLOUT, kIoTimeoutMs); }

    ssize_t read(char* data, size_t size) override {
        if (failure_ != 0) return -1;
        if (inBody_) {
            if (bodyLeft_ == 0) {
                // A request without a length has no body: it ends here, not at the close.
                if (noBody_) return 0;
                fail(413, "request body too large");
                return -1;
            }
            size = std::min(size, bodyLeft_);
        }
        if (begin_ == end_) {
            const ssize_t received = fill();
            if (received <= 0) return received;
        }
        const size_t count = std::min(size, end_ - begin_);
        if (inBody_) {
            const auto waitBefore = waitLeft_;
            const bool took = server_.takeRoom(account_, count, waitLeft_);
            // Time spent waiting for room is the server's, not the client's.
            windowEnd_ += waitBefore - waitLeft_;
            if (!took) {
                fail(503, "server busy, try again later");
                return -1;
            }
            bodyLeft_ -= count;
            windowBytes_ += count;
        } else if ((headBytes_ += count) > kMaxHeadSize) {
            fail(431, "request header too large");
            return -1;
        }
        std::memcpy(data, buffer_ + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        if (failure_ != 0) return static_cast<ssize_t>(size);
        return send(data, size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(::getsockname, ip, port);
    }
    socket_t socket() const override { return socket_; }

  private:
    // Receives into the empty buffer: what recv gives, or -1.
    ssize_t fill() {
        for (;;) {
            int timeout = kIoTimeoutMs;
            if (inBody_) {
                const auto now = Clock::now();
                if (now >= windowEnd_) {
                    if (windowBytes_ < windowQuota()) {
                        fail(408, "request body arrived too slowly");
                        return -1;
                    }
                    windowBytes_ = 0;
                    windowEnd_ = now + server_.bodyRateWindow_;
                }
                timeout =
                    static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(windowEnd_ - now).count());
            }
            pollfd entries[2] = {{socket_, POLLIN, 0}, {server_.stopSignal_, POLLIN, 0}};
            const int ready = ::poll(entries, 2, timeout);
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0 || entries[1].revents != 0) return -1;
            if (ready == 0) {
                if (inBody_) continue;  // the window decides
                return -1;
            }
            ssize_t received;
            do {
                received = ::recv(socket_, buffer_, sizeof buffer_, 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0) return received;
            begin_ = 0;
            end_ = static_cast<size_t>(received);
            return received;
        }
    }

    size_t windowQuota() const {
        const auto perWindow =
            server_.bodyRateFloor_ * static_cast<size_t>(server_.bodyRateWindow_.count()) / 1000;
        return std::max<size_t>(perWindow, 1);
    }

    ssize_t send(const char* data, size_t size) {
        if (!waitFor(POLLOUT, kIoTimeoutMs)) return -1;
        ssize_t sent;
        do {
            sent = ::send(socket_, data, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    bool waitFor(short events, int timeoutMs) const {
        pollfd entry{socket_, events, 0};
        int ready;
        do {
            ready = ::poll(&entry, 1, timeoutMs);
        } while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    void addressOf(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (query(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET) {
            return;
        }
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(address.sin_port);
    }

    LoopbackHttpServer& server_;
    socket_t socket_;
    char buffer_[16384];
    size_t begin_ = 0;
    size_t end_ = 0;
    size_t headBytes_ = 0;
    bool inBody_ = false;
    bool noBody_ = false;
    size_t bodyLeft_ = 0;
    BodyAccount account_;
    Clock::duration waitLeft_{};
    Clock::time_point windowEnd_;
    size_t windowBytes_ = 0;
    int failure_ = 0;
    std::string failureText_;
};

thread_local LoopbackHttpServer::Connection* LoopbackHttpServer::currentConnection_ = nullptr;

namespace {

bool sameText(const std::string& text, const char* expected) {
    return ::strcasecmp(text.c_str(), expected) == 0;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : stopSignal_(::eventfd(0, EFD_CLOEXEC)) {
    new_task_queue = [] { return new ThreadPerConnection; };
    // Without it a reused connection waits ~40 ms per request (delayed ACK).
    set_tcp_nodelay(true);
    // Runs once the head is in, before any of the body is read: tells the connection how the
    // body is framed, or refuses a framing the budget could not count.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        Connection* connection = currentConnection_;
        if (connection == nullptr) return HandlerResponse::Unhandled;
        auto refuse = [connection](int status, const char* text) {
            connection->fail(status, text);
            return HandlerResponse::Handled;
        };
        const bool hasLength = request.has_header("Content-Length");
        const bool chunked = request.has_header("Transfer-Encoding");
        // A length would be ignored for the chunks; whoever trusts it reads another body.
        if (hasLength && chunked) return refuse(400, "request has both a length and a transfer coding");
        // The library would read any other coding to the close.
        if (chunked && !sameText(request.get_header_value("Transfer-Encoding"), "chunked"))
            return refuse(501, "transfer coding not supported");
        const unsigned long long declared =
            hasLength ? std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10) : 0;
        if (declared > bodyBound()) return refuse(413, "request body too large");
        // Decoded, a small body could grow to many times what it was counted as.
        const std::string encoding = request.get_header_value("Content-Encoding");
        if ((chunked || declared > 0) && !encoding.empty() && !sameText(encoding, "identity"))
            return refuse(415, "request body encoding not supported");
        // Chunks are counted as sent, their sizes included; a request with neither a length nor
        // chunks has no body.
        connection->beginBody(chunked ? bodyBound() : static_cast<size_t>(declared), !chunked && !hasLength);
        return HandlerResponse::Unhandled;
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopListening();
    ::close(stopSignal_);
}

int LoopbackHttpServer::startListening(int port) {
    if (listener_.joinable()) throw std::logic_error("server started twice");
    int bound = port == 0 ? bind_to_any_port("127.0.0.1") : (bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    ::listen(svr_sock_, SOMAXCONN);
    // A body sent in chunks stops at the bound too.
    set_payload_max_length(bodyBound());
    {
        std::lock_guard lock(bodyMutex_);
        stopping_ = false;
    }
    listener_ = std::thread([this] { listen_after_bind(); });
    // The library signals nothing when it is ready; a stop before this would be lost.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!is_running()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("server did not start");
        std::this_thread::yield();
    }
    return bound;
}

void LoopbackHttpServer::stopListening() {
    if (!listener_.joinable()) return;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(stopSignal_, &one, sizeof one);
    {
        std::lock_guard lock(bodyMutex_);
        stopping_ = true;
    }
    bodyRoom_.notify_all();
    stop();
    listener_.join();
}

std::optional<LoopbackHttpServer::ReceivedBody> LoopbackHttpServer::readBody(
    const httplib::Request& request, const httplib::ContentReader& reader, size_t maxBodySize) {
    // Reading the body ourselves skips the library's 8 KB cap on form bodies.
    ReceivedBody received;
    size_t total = 0;
    bool over = false;
    auto within = [&](size_t size) {
        total += size;
        over = total > maxBodySize;
        return !over;
    };
    bool whole;
    if (request.is_multipart_form_data()) {
        whole = reader(
            [&](const httplib::MultipartFormData& part) {
                received.parts.emplace_back(part.name, "");
                return true;
            },
            [&](const char* data, size_t size) {
                if (!within(size)) return false;
                if (!received.parts.empty()) received.parts.back().second.append(data, size);
                return true;
            });
    } else {
        // Grown to its length at once rather than copied again at each doubling.
        const unsigned long long declared =
            std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10);
        received.body.reserve(static_cast<size_t>(std::min<unsigned long long>(declared, maxBodySize)));
        whole = reader([&](const char* data, size_t size) {
            if (!within(size)) return false;
            received.body.append(data, size);
            return true;
        });
    }
    if (whole) return received;
    // The connection answers, unless it failed the body itself (too slow, no room).
    if (Connection* connection = currentConnection_)
        connection->fail(over ? 413 : 400, over ? "request body too large" : "request body cut short");
    return std::nullopt;
}

// The stock connection loop gives an idle keep-alive connection a fixed time
// before each request, the first one included, and only notices stop() after
// it: too short loses requests under load, too long makes every stop wait.
bool LoopbackHttpServer::process_and_close_socket(socket_t socket) {
    int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Connection connection(*this, socket);
    currentConnection_ = &connection;
    while (waitForRequest(socket)) {
        bool closed = false;
        connection.beginRequest();
        const bool processed = process_request(connection, false, closed, nullptr);
        const bool keep = connection.endRequest();
        if (!processed || closed || !keep) break;
    }
    currentConnection_ = nullptr;
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return true;
}

void LoopbackHttpServer::openAccount(BodyAccount& account) {
    std::lock_guard lock(bodyMutex_);
    accounts_.push_back(&account);
}

void LoopbackHttpServer::closeAccount(BodyAccount& account) {
    {
        std::lock_guard lock(bodyMutex_);
        accounts_.erase(std::find(accounts_.begin(), accounts_.end(), &account));
        bodyBytesHeld_ -= account.held;
    }
    bodyRoom_.notify_all();
}

bool LoopbackHttpServer::takeRoom(BodyAccount& account, size_t bytes,
                                  std::chrono::steady_clock::duration& waitLeft) {
    std::unique_lock lock(bodyMutex_);
    const auto start = Clock::now();
    const bool took = bodyRoom_.wait_for(lock, waitLeft, [&] {
        return stopping_ || roomIsSafe(account, bytes);
    }) && !stopping_;
    waitLeft -= std::min(waitLeft, Clock::now() - start);
    if (!took) return false;
    account.held += bytes;
    bodyBytesHeld_ += bytes;
    bodyBytesPeak_ = std::max(bodyBytesPeak_, bodyBytesHeld_);
    return true;
}

// Safe when the bodies being received could all still complete one after another, each taking
// the rest of its bound and giving back all it holds once answered: those with least to come
// first. Then the body with least to come can always go on, and uploads at once never wait on
// each other for ever, while bytes a client has not sent hold no room.
bool LoopbackHttpServer::roomIsSafe(const BodyAccount& taking, size_t bytes) const {
    if (bodyBytesHeld_ + bytes > bodyBudget_) return false;
    size_t room = bodyBudget_ - bodyBytesHeld_ - bytes;
    std::vector<std::pair<size_t, size_t>> toCome;  // (at most still to come, held)
    toCome.reserve(accounts_.size());
    for (const BodyAccount* account : accounts_) {
        const size_t held = account->held + (account == &taking ? bytes : 0);
        toCome.emplace_back(account->bound - held, held);
    }
    std::sort(toCome.begin(), toCome.end());
    for (const auto& [rest, held] : toCome) {
        if (rest > room) return false;
        room += held;
    }
    return true;
}

size_t LoopbackHttpServer::bodyBytesHeld() const {
    std::lock_guard lock(bodyMutex_);
    return bodyBytesHeld_;
}

size_t LoopbackHttpServer::bodyBytesPeak() const {
    std::lock_guard lock(bodyMutex_);
    return bodyBytesPeak_;
}

// True when the client sent something (or closed); false once stopping or
// after the idle time-out.
bool LoopbackHttpServer::waitForRequest(socket_t socket) const {
    pollfd entries[2] = {{socket, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
    int ready;
    do {
        ready = ::poll(entries, 2, static_cast<int>(idleTimeout_.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && entries[1].revents == 0;
}

}  // namespace quorvi
