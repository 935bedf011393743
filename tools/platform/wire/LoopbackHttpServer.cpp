#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace quorvi {

thread_local HttpConnection* LoopbackHttpServer::currentConnection_ = nullptr;

LoopbackHttpServer::LoopbackHttpServer() : stopSignal_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    budget_.setBudget(kDefaultBodyBudget);
    budget_.setHoldRate(kDefaultBodyHoldRate, kDefaultBodyHoldPeriod, kDefaultBodyHoldWindow);
    roster_.setGrace(kDefaultShedGrace);
    // Runs before any answer is written: one given before its request was read to the end closes
    // the connection, so what is left of the request is never read as the next one.
    set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (answerHandler_) answerHandler_(request, response);
        // Every answer is whole: a Range never reaches the library (RequestHead), whatever it
        // says of a HEAD.
        response.headers.erase("Accept-Ranges");
        response.set_header("Accept-Ranges", "none");
        HttpConnection* connection = currentConnection_;
        if (connection == nullptr || connection->keepsAlive()) return;
        response.headers.erase("Keep-Alive");
        response.set_header("Connection", "close");
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopListening();
    ::close(stopSignal_);
}

int LoopbackHttpServer::startListening(int port) {
    if (listener_.joinable()) throw std::logic_error("server started twice");
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listening < 0 || ::setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening, SOMAXCONN) != 0 ||
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listening >= 0) ::close(listening);
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    listenSocket_ = listening;
    // The library writes an answer given piece by piece only while it takes its socket to be
    // listening; without it such an answer goes out with its head alone.
    svr_sock_ = listening;
    limits_.bodyBound = bodyBound();
    set_payload_max_length(bodyBound());
    // Each connection holds a descriptor; the rest are for the data file, pictures and logs.
    rlimit files{};
    const size_t descriptors = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                                   ? static_cast<size_t>(files.rlim_cur)
                                   : 2 * kDefaultMaxConnections;
    roster_.setLimit(std::max<size_t>(1, std::min(maxConnections_, descriptors / 2)));
    uint64_t signalled = 0;
    [[maybe_unused]] const ssize_t cleared = ::read(stopSignal_, &signalled, sizeof signalled);
    budget_.restart();
    roster_.restart();
    listener_ = std::thread([this] { acceptConnections(); });
    return ntohs(address.sin_port);
}

void LoopbackHttpServer::stopListening() {
    if (!listener_.joinable()) return;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(stopSignal_, &one, sizeof one);
    svr_sock_ = INVALID_SOCKET;
    budget_.stop();
    roster_.stop();
    listener_.join();
    threads_.joinAll();
    ::close(listenSocket_);
    listenSocket_ = -1;
}

// Each connection is let in, in place of one that serves less, before it has a thread; while
// none may be shed yet, and while those shed still hold their descriptors, new ones wait in the
// backlog, so the process never runs out of descriptors its data file and pictures need.
void LoopbackHttpServer::acceptConnections() {
    const size_t held = roster_.limit() + roster_.limit() / 2;
    while (roster_.awaitRoom(held)) {
        pollfd entries[2] = {{listenSocket_, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
        const int ready = ::poll(entries, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || entries[1].revents != 0 || !roster_.awaitAdmission()) return;
        const int socket = ::accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of descriptors or memory for a moment: the connection waits in the backlog.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                ::poll(&entries[1], 1, 10);
            continue;
        }
        int on = 1;
        // Without it a reused connection waits ~40 ms per request (delayed ACK).
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto connection = std::make_shared<HttpConnection>(socket, limits_, budget_, roster_, stopSignal_);
        if (!connection->admitted()) {
            connection->endRequest();
            connection.reset();
            ::close(socket);
            continue;
        }
        threads_.start([this, connection = std::move(connection)]() mutable { serve(std::move(connection)); });
    }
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
    if (HttpConnection* connection = currentConnection_)
        connection->fail(over ? 413 : 400, over ? "request body too large" : "request body cut short");
    return std::nullopt;
}

// The library's own loop would give an idle keep-alive connection a fixed time before each
// request and notice a stop only after it; this one waits for the idle time-out or the stop.
void LoopbackHttpServer::serve(std::shared_ptr<HttpConnection> connection) {
    currentConnection_ = connection.get();
    while (connection->awaitRequest()) {
        bool closed = false;
        connection->beginRequest();
        const bool processed = process_request(*connection, false, closed, nullptr);
        const bool keep = connection->endRequest();
        if (!processed || closed || !keep) break;
    }
    currentConnection_ = nullptr;
    const int socket = connection->socket();
    // It leaves the roster before its descriptor can be another's.
    connection.reset();
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

}  // namespace quorvi
