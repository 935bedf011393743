#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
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
#include <stdexcept>
#include <utility>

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

// Set by the refusal of an oversized body on the connection's own thread: the
// unread body must not be parsed as the next request.
thread_local bool refusedThisRequest = false;
// The budget this connection's request holds until it is answered.
thread_local size_t admittedThisRequest = 0;

void refuse(httplib::Response& response, int status, const char* text) {
    refusedThisRequest = true;
    response.status = status;
    response.set_header("Connection", "close");
    response.set_content(text, "text/plain");
}

// A socket stream that reads through a buffer (the request parser reads byte
// by byte) and waits at most kIoTimeoutMs for each read or write.
class ConnectionStream : public httplib::Stream {
  public:
    explicit ConnectionStream(socket_t socket) : socket_(socket) {}

    bool is_readable() const override { return begin_ < end_ || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* data, size_t size) override {
        if (begin_ == end_) {
            if (!waitFor(POLLIN)) return -1;
            ssize_t received;
            do {
                received = ::recv(socket_, buffer_, sizeof buffer_, 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0) return received;
            begin_ = 0;
            end_ = static_cast<size_t>(received);
        }
        size_t count = std::min(size, end_ - begin_);
        std::memcpy(data, buffer_ + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!waitFor(POLLOUT)) return -1;
        ssize_t sent;
        do {
            sent = ::send(socket_, data, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(::getsockname, ip, port);
    }
    socket_t socket() const override { return socket_; }

  private:
    bool waitFor(short events) const {
        pollfd entry{socket_, events, 0};
        int ready;
        do {
            ready = ::poll(&entry, 1, kIoTimeoutMs);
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

    socket_t socket_;
    char buffer_[16384];
    size_t begin_ = 0;
    size_t end_ = 0;
};

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() : stopSignal_(::eventfd(0, EFD_CLOEXEC)) {
    new_task_queue = [] { return new ThreadPerConnection; };
    // Without it a reused connection waits ~40 ms per request (delayed ACK).
    set_tcp_nodelay(true);
    // Runs once the headers are in, before any of the body is read.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        size_t body = 0;
        if (request.has_header("Content-Length")) {
            const std::string length = request.get_header_value("Content-Length");
            const unsigned long long declared = std::strtoull(length.c_str(), nullptr, 10);
            if (declared > maxBodySize_) {
                refuse(response, 413, "request body too large");
                return HandlerResponse::Handled;
            }
            body = static_cast<size_t>(declared);
        } else if (request.has_header("Transfer-Encoding")) {
            body = maxBodySize_;
        }
        if (body == 0) return HandlerResponse::Unhandled;
        if (!admitBody(body)) {
            refuse(response, 503, "server busy, try again later");
            return HandlerResponse::Handled;
        }
        admittedThisRequest = body;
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
    // A body sent without a length stops at the bound too.
    set_payload_max_length(maxBodySize_);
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

LoopbackHttpServer::ReceivedBody LoopbackHttpServer::readBody(const httplib::Request& request,
                                                              const httplib::ContentReader& reader,
                                                              size_t maxBodySize) {
    // Reading the body ourselves skips the library's 8 KB cap on form bodies.
    ReceivedBody received;
    size_t total = 0;
    auto within = [&](size_t size) {
        total += size;
        return total <= maxBodySize;
    };
    if (request.is_multipart_form_data()) {
        reader(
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
        reader([&](const char* data, size_t size) {
            if (!within(size)) return false;
            received.body.append(data, size);
            return true;
        });
    }
    return received;
}

// The stock connection loop gives an idle keep-alive connection a fixed time
// before each request, the first one included, and only notices stop() after
// it: too short loses requests under load, too long makes every stop wait.
bool LoopbackHttpServer::process_and_close_socket(socket_t socket) {
    int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ConnectionStream stream(socket);
    while (waitForRequest(socket)) {
        bool closed = false;
        refusedThisRequest = false;
        const bool processed = process_request(stream, false, closed, nullptr);
        releaseBody(std::exchange(admittedThisRequest, 0));
        if (!processed || closed || refusedThisRequest) break;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return true;
}

bool LoopbackHttpServer::admitBody(size_t bytes) {
    // A body larger than the whole budget goes in alone.
    bytes = std::min(bytes, bodyBudget_);
    std::unique_lock lock(bodyMutex_);
    const std::uint64_t ticket = nextBodyTicket_++;
    bodyQueue_.push_back(ticket);
    const bool admitted = bodyRoom_.wait_for(lock, bodyWait_, [&] {
        return stopping_ || (bodyQueue_.front() == ticket && bodyBytesHeld_ + bytes <= bodyBudget_);
    }) && !stopping_;
    bodyQueue_.erase(std::find(bodyQueue_.begin(), bodyQueue_.end(), ticket));
    if (admitted) {
        bodyBytesHeld_ += bytes;
        bodyBytesPeak_ = std::max(bodyBytesPeak_, bodyBytesHeld_);
    }
    lock.unlock();
    // The next in line may fit too, or was waiting behind this one.
    bodyRoom_.notify_all();
    return admitted;
}

void LoopbackHttpServer::releaseBody(size_t bytes) {
    if (bytes == 0) return;
    {
        std::lock_guard lock(bodyMutex_);
        bodyBytesHeld_ -= std::min(bytes, bodyBudget_);
    }
    bodyRoom_.notify_all();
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
