#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Eventually.h"

namespace quorvi {

// Many hostile clients of a server on loopback, driven from one thread: each connection sends its
// opening at once and then a piece every while, reads (and drops) what comes or reads nothing,
// and is opened again as soon as the server closes it; new connections may also keep coming at a
// rate, each kept until the server closes it.
class ConnectionCrowd {
  public:
    using Clock = std::chrono::steady_clock;

    struct Behaviour {
        size_t count = 0;         // connections kept, each opened again when closed
        size_t newPerSecond = 0;  // and connections that keep coming, never opened again
        std::string opening;      // sent once connected
        std::string piece;        // then sent each `every`
        std::chrono::milliseconds every{0};
        bool reads = true;      // reads what the server sends
        int receiveBuffer = 0;  // SO_RCVBUF, 0 for the system's
    };

    ConnectionCrowd(int port, Behaviour behaviour) : port_(port), behaviour_(std::move(behaviour)) {
        thread_ = std::thread([this] { run(); });
    }
    ~ConnectionCrowd() {
        stopping_ = true;
        thread_.join();
        for (const Connection& connection : connections_) ::close(connection.fd);
    }
    ConnectionCrowd(const ConnectionCrowd&) = delete;
    ConnectionCrowd& operator=(const ConnectionCrowd&) = delete;

    // Connections opened so far, and those whose opening has been sent whole.
    size_t opened() const { return opened_; }
    size_t started() const { return started_; }
    // Waits, within a bound, until that many openings have been sent.
    bool startedAtLeast(size_t count) const {
        return eventually([&] { return started_ >= count; }, std::chrono::seconds(60));
    }

  private:
    struct Connection {
        int fd = -1;
        bool kept = true;
        bool connected = false;
        bool openingSent = false;
        std::string out;
        Clock::time_point nextPiece{};
    };

    void run() {
        for (size_t i = 0; i < behaviour_.count; ++i) open(true);
        auto nextNew = Clock::now();
        const auto newEvery = behaviour_.newPerSecond > 0
                                  ? std::chrono::microseconds(1'000'000 / behaviour_.newPerSecond)
                                  : std::chrono::microseconds::zero();
        std::vector<pollfd> polled;
        while (!stopping_) {
            auto now = Clock::now();
            while (behaviour_.newPerSecond > 0 && nextNew <= now) {
                open(false);
                nextNew += newEvery;
            }
            polled.clear();
            for (const Connection& connection : connections_) {
                short events = POLLRDHUP;
                if (!connection.connected || !connection.out.empty()) events |= POLLOUT;
                if (behaviour_.reads) events |= POLLIN;
                polled.push_back({connection.fd, events, 0});
            }
            ::poll(polled.data(), polled.size(), 20);
            now = Clock::now();
            std::vector<Connection> kept;
            size_t reopen = 0;
            for (size_t i = 0; i < connections_.size(); ++i) {
                Connection& connection = connections_[i];
                if (serve(connection, polled[i].revents, now)) {
                    kept.push_back(std::move(connection));
                    continue;
                }
                ::close(connection.fd);
                if (connection.kept) ++reopen;
            }
            connections_ = std::move(kept);
            reopen += failed_;
            failed_ = 0;
            for (size_t i = 0; i < reopen; ++i) open(true);
        }
    }

    // False once the server has closed it.
    bool serve(Connection& connection, short events, Clock::time_point now) {
        if (events & (POLLERR | POLLHUP | POLLRDHUP)) return false;
        if (!connection.connected && (events & POLLOUT)) {
            connection.connected = true;
            connection.out = behaviour_.opening;
            connection.nextPiece = now + behaviour_.every;
        }
        if (events & POLLIN) {
            char buffer[16384];
            for (;;) {
                const ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, 0);
                if (got == 0) return false;
                if (got < 0) break;
            }
        }
        if (!connection.connected) return true;
        if (behaviour_.every.count() > 0 && connection.openingSent && now >= connection.nextPiece) {
            connection.out += behaviour_.piece;
            connection.nextPiece = now + behaviour_.every;
        }
        while (!connection.out.empty()) {
            const ssize_t sent =
                ::send(connection.fd, connection.out.data(), connection.out.size(), MSG_NOSIGNAL);
            if (sent < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                return false;
            }
            connection.out.erase(0, static_cast<size_t>(sent));
        }
        if (connection.out.empty() && !connection.openingSent) {
            connection.openingSent = true;
            ++started_;
        }
        return true;
    }

    void open(bool kept) {
        Connection connection;
        connection.kept = kept;
        connection.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (behaviour_.receiveBuffer > 0)
            ::setsockopt(connection.fd, SOL_SOCKET, SO_RCVBUF, &behaviour_.receiveBuffer,
                         sizeof behaviour_.receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(connection.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
            errno != EINPROGRESS) {
            ::close(connection.fd);
            // Out of descriptors or ports for a moment: tried again at the next turn.
            if (kept) ++failed_;
            return;
        }
        ++opened_;
        connections_.push_back(std::move(connection));
    }

    int port_;
    Behaviour behaviour_;
    std::vector<Connection> connections_;
    size_t failed_ = 0;
    std::atomic<size_t> opened_ = 0;
    std::atomic<size_t> started_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace quorvi
