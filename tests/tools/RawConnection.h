#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvi {

// A raw connection to a server on loopback, so a test can send a head without its body, part of
// a body, a framing no client library sends, or nothing at all.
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
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    void send(const std::string& text) { EXPECT_TRUE(trySend(text)); }
    // False when the server stopped taking it (it may close on a request it refuses).
    bool trySend(const std::string& text) {
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // Ends what this side sends; the answer can still come.
    void endSending() { ::shutdown(fd_, SHUT_WR); }

    // What arrives until the server closes or `limit` passes; closed tells which.
    std::string receive(std::chrono::milliseconds limit, bool& closed) { return receiveUntil(limit, closed); }
    // The same, ending as soon as one whole answer has come, or that many.
    std::string receiveAnswer(std::chrono::milliseconds limit, bool& closed) {
        return receiveUntil(limit, closed, 1);
    }
    std::string receiveAnswers(size_t count, std::chrono::milliseconds limit, bool& closed) {
        return receiveUntil(limit, closed, count);
    }

    // One whole answer's head, its body's bytes only counted: for answers too large to keep, or
    // read many times over. Empty when none came whole within `limit`.
    std::string receiveHead(std::chrono::milliseconds limit, size_t& bodyBytes, bool& closed) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + limit;
        std::string head = std::move(pending_);
        pending_.clear();
        bodyBytes = 0;
        closed = false;
        size_t headEnd = head.find("\r\n\r\n");
        size_t length = 0;
        std::vector<char> buffer(1u << 16);
        for (;;) {
            if (headEnd != std::string::npos) {
                const size_t field = head.find("Content-Length: ");
                length = field < headEnd ? std::stoul(head.substr(field + 16)) : 0;
                bodyBytes = std::min(length, head.size() - headEnd - 4);
                // What came after this answer is the next one's.
                pending_ = head.substr(headEnd + 4 + bodyBytes);
                head.resize(headEnd + 4);
                break;
            }
            if (!waitReadable(deadline)) return "";
            const ssize_t got = ::recv(fd_, buffer.data(), buffer.size(), 0);
            if (got <= 0) {
                closed = true;
                return "";
            }
            head.append(buffer.data(), static_cast<size_t>(got));
            headEnd = head.find("\r\n\r\n");
        }
        while (bodyBytes < length) {
            if (!waitReadable(deadline)) return "";
            const ssize_t got = ::recv(fd_, buffer.data(), std::min(buffer.size(), length - bodyBytes), 0);
            if (got <= 0) {
                closed = true;
                return "";
            }
            bodyBytes += static_cast<size_t>(got);
        }
        return head;
    }

    // The whole answers in text: each a head and as much body as its Content-Length says.
    static size_t wholeAnswers(const std::string& text) {
        size_t count = 0;
        for (size_t at = 0;; ++count) {
            const size_t headEnd = text.find("\r\n\r\n", at);
            if (headEnd == std::string::npos) return count;
            const size_t length = text.find("Content-Length: ", at);
            at = headEnd + 4;
            if (length != std::string::npos && length < headEnd) at += std::stoul(text.substr(length + 16));
            if (at > text.size()) return count;
        }
    }

  private:
    bool waitReadable(std::chrono::steady_clock::time_point deadline) const {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd entry{fd_, POLLIN, 0};
        return left.count() > 0 && ::poll(&entry, 1, static_cast<int>(left.count()) + 1) > 0;
    }

    std::string receiveUntil(std::chrono::milliseconds limit, bool& closed, size_t answers = 0) {
        using Clock = std::chrono::steady_clock;
        std::string text;
        closed = false;
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline && !(answers > 0 && wholeAnswers(text) >= answers)) {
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

    int fd_;
    bool connected_ = false;
    std::string pending_;  // bytes read past the last answer receiveHead gave
};

}  // namespace quorvi
