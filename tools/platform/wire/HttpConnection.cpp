/*
 * Runs one HTTP connection as the library's stream; its caller repeats awaitRequest, beginRequest,
 * the library's reads and writes, then endRequest. Received bytes sit in one buffer between begin_
 * and end_. read hands out the checked head first, then the body, which is bounded by its framing,
 * by room taken in the body budget and, when chunked, by the chunk decoder. Each phase change, and
 * each stalled answer, is reported to the roster; being shed or the stop signal ends the request.
 * The first failure is kept, and from then on reads fail, writes are dropped, and endRequest sends
 * a plain-text answer that closes the connection.
 */
#include "HttpConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

namespace quorvi {

namespace {

// What one receive takes; a head may grow the buffer up to its limit and this.
constexpr size_t kReadSize = 16384;

// Reason phrases for the failure statuses endRequest answers; any other status gets the generic
// word, so the status line always has a phrase.
const char* reasonOf(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 431:
            return "Request Header Fields Too Large";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Error";
    }
}

// Rounds up, so a deadline 0.2 ms away gives a 1 ms poll rather than a 0 ms spin; a passed
// deadline gives 0.
int millisecondsUntil(HttpConnection::Clock::time_point deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - HttpConnection::Clock::now()).count();
    return static_cast<int>(std::max<long long>(left, 0));
}

// What receive gives when nothing came in time.
constexpr ssize_t kTimedOut = -2;

// kBusy answers 503 when the roster refused or shed the connection, or when the budget had no room
// in time.
constexpr const char* kBusy = "server busy, try again later";
constexpr const char* kTooSlow = "request body arrived too slowly";

}  // namespace

// Joins before reading anything; a refused connection has its 503 recorded here, so the caller
// only has to call endRequest to send it.
HttpConnection::HttpConnection(int socket, const Limits& limits, BodyBudget& budget, ConnectionRoster& roster,
                               int stopSignal)
    : socket_(socket),
      limits_(limits),
      budget_(budget),
      roster_(roster),
      stopSignal_(stopSignal),
      buffer_(kReadSize),
      head_(limits.head) {
    admitted_ = roster_.join(entry_, socket);
    if (!admitted_) fail(503, kBusy);
}

HttpConnection::~HttpConnection() {
    // The roster may shed its body until it has left.
    if (admitted_) roster_.leave(entry_);
    // endRequest clears accountOpen_, so an account is closed here only when a body was opened and
    // no endRequest followed.
    if (accountOpen_) budget_.close(account_);
}

bool HttpConnection::awaitRequest() {
    // A recorded failure or a shed entry ends the connection without waiting for another request.
    if (failure_ != 0 || entry_.shed) return false;
    if (begin_ < end_) return true;  // the next request came with the last one
    // Reported as idle only when nothing is buffered, so a request that is already pending is
    // never counted as idle.
    roster_.enter(entry_, ConnectionRoster::Phase::idle);
    begin_ = end_ = 0;
    // With the buffer empty, one grown for a large head goes back to a single read (for example,
    // from 24576 to 16384), so an idle connection holds little memory.
    if (buffer_.size() > kReadSize) {
        buffer_.resize(kReadSize);
        buffer_.shrink_to_fit();
    }
    // A client that closes also makes the socket ready; the recv in fillHead then returns 0.
    const int ready = pollSocket(static_cast<int>(limits_.idleTimeout.count()));
    // Checked again because the entry may be shed during the wait.
    return ready > 0 && !entry_.shed;
}

// Resets every per-request field, but the buffer keeps its unread bytes, so a pipelined request
// that already arrived is parsed next; the head's deadline starts now.
void HttpConnection::beginRequest() {
    head_.reset();
    headWhole_ = false;
    headLeft_ = 0;
    headDeadline_ = Clock::now() + limits_.headTimeout;
    inBody_ = false;
    framing_ = RequestHead::Framing::none;
    bodyLeft_ = 0;
    chunks_ = ChunkedFraming();
    failure_ = 0;
    roster_.enter(entry_, ConnectionRoster::Phase::head);
}

void HttpConnection::fail(int status, const char* text) {
    if (failure_ != 0) return;
    failure_ = status;
    failureText_ = text;
}

// The buffer's next byte must start the next request. For example, with Content-Length 100 and
// only 60 bytes read, bodyLeft_ is 40, this returns false, and those 40 bytes are never parsed as
// a head.
bool HttpConnection::keepsAlive() const {
    if (failure_ != 0 || !headWhole_ || headLeft_ > 0) return false;
    switch (framing_) {
        case RequestHead::Framing::none:
            return true;
        case RequestHead::Framing::length:
            return bodyLeft_ == 0;
        case RequestHead::Framing::chunked:
            return chunks_.done();
    }
    return false;
}

bool HttpConnection::endRequest() {
    if (accountOpen_) {
        // Leaving the body phase first takes the account away from the roster before the budget
        // closes it.
        roster_.enter(entry_, ConnectionRoster::Phase::busy);
        budget_.close(account_);
    }
    accountOpen_ = false;
    // Without a failure the library has already written the answer.
    if (failure_ == 0) return keepsAlive();
    // fail(413, "request body too large") gives "HTTP/1.1 413 Payload Too Large" and
    // Content-Length 22; part of the request may still be unread, so the connection closes.
    const std::string answer =
        "HTTP/1.1 " + std::to_string(failure_) + " " + reasonOf(failure_) +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(failureText_.size()) +
        "\r\nConnection: close\r\n\r\n" + failureText_;
    // Stops on a stalled client or an error, since the connection closes either way.
    for (size_t sent = 0; sent < answer.size();) {
        const ssize_t wrote = send(answer.data() + sent, answer.size() - sent);
        if (wrote <= 0) break;
        sent += static_cast<size_t>(wrote);
    }
    return false;
}

bool HttpConnection::is_readable() const {
    // Buffered bytes count as readable without a poll; after a failure the library sees nothing
    // more to read.
    return failure_ == 0 && (begin_ < end_ || waitFor(POLLIN, static_cast<int>(limits_.ioTimeout.count())));
}

bool HttpConnection::is_writable() const {
    // After a failure write drops its bytes, so there is no reason to wait on the client.
    return failure_ != 0 || waitFor(POLLOUT, static_cast<int>(limits_.ioTimeout.count()));
}

// For example, a 300-byte head read in pieces of 256 gives 256 and then 44, and the body opens as
// the last head byte goes out.
ssize_t HttpConnection::read(char* data, size_t size) {
    if (failure_ != 0) return -1;
    if (!headWhole_ && !receiveHead()) return -1;
    if (headLeft_ == 0) return readBody(data, size);
    const size_t count = std::min(size, headLeft_);
    std::memcpy(data, buffer_.data() + begin_, count);
    begin_ += count;
    headLeft_ -= count;
    if (headLeft_ == 0) beginBody();
    return static_cast<ssize_t>(count);
}

// Reads until the head is whole and checked, so the library parses only a head every reader
// would read alike.
bool HttpConnection::receiveHead() {
    // Offers the whole unread buffer on each pass; fillHead appends to it until readOn reports the
    // head complete.
    while (!head_.readOn(std::string_view(buffer_.data() + begin_, end_ - begin_))) {
        const ssize_t received = fillHead();
        // A close before the head was whole records no failure, so nothing is answered.
        if (received <= 0) return false;
    }
    if (head_.status() != 0) {
        fail(head_.status(), head_.refusal());
        return false;
    }
    // The library reads the head without the fields the server ignores.
    begin_ += head_.leaveOutIgnored(buffer_.data() + begin_);
    headLeft_ = head_.size();
    framing_ = head_.framing();
    // Only a declared length is checked here; a chunked body is bounded by bodyLeft_ as it is
    // read.
    const size_t declared = framing_ == RequestHead::Framing::length ? head_.contentLength() : 0;
    if (declared > limits_.bodyBound) {
        fail(413, "request body too large");
        return false;
    }
    // Decoded, a small body could grow to many times what it was counted as.
    if (framing_ != RequestHead::Framing::none && head_.compressed()) {
        fail(415, "request body encoding not supported");
        return false;
    }
    headWhole_ = true;
    // No longer a head arriving, the kind the roster sheds first.
    roster_.enter(entry_, ConnectionRoster::Phase::busy);
    return true;
}

// Chunks are counted as sent, their sizes included, up to the bound.
void HttpConnection::beginBody() {
    inBody_ = true;
    // A chunked body counts its raw bytes down from the whole bound; once its last chunk is in,
    // readBody gives back what was not used.
    bodyLeft_ = framing_ == RequestHead::Framing::length    ? head_.contentLength()
                : framing_ == RequestHead::Framing::chunked ? limits_.bodyBound
                                                            : 0;
    // Only a body with bytes still to come gets an account and the body phase.
    if (bodyLeft_ > 0) {
        budget_.open(account_, bodyLeft_, socket_);
        accountOpen_ = true;
        roster_.enter(entry_, ConnectionRoster::Phase::body, &account_);
    }
    // Each request gets the full bodyWait for budget room, and its first rate window starts now.
    waitLeft_ = limits_.bodyWait;
    windowBytes_ = 0;
    windowEnd_ = Clock::now() + limits_.bodyRateWindow;
}

ssize_t HttpConnection::readBody(char* data, size_t size) {
    // The account may have been cut between reads; this is answered before anything else is read.
    if (account_.cut) {
        failCut();
        return -1;
    }
    if (framing_ == RequestHead::Framing::none) return 0;
    if (framing_ == RequestHead::Framing::chunked) {
        const size_t run = chunks_.nextRun();
        if (run == 0) return 0;  // the last chunk is in
        // A chunked body that used up its bound without its last chunk is too large.
        if (bodyLeft_ == 0) {
            fail(413, "request body too large");
            return -1;
        }
        size = std::min(size, run);
    }
    if (bodyLeft_ == 0) return 0;
    size = std::min(size, bodyLeft_);
    // Receives only when nothing is buffered; bytes that came with the head are handed out first.
    if (begin_ == end_) {
        const ssize_t received = fillBody();
        if (received <= 0) return received;
    }
    const size_t count = std::min(size, end_ - begin_);
    const auto waitBefore = waitLeft_;
    // Room is taken for exactly the bytes about to be handed out; take lowers waitLeft_ by the
    // time it waited. For example, a 300 ms wait moves the window's end 300 ms later.
    const bool took = budget_.take(account_, count, waitLeft_);
    // Time spent waiting for room is the server's, not the client's.
    windowEnd_ += waitBefore - waitLeft_;
    if (!took) {
        if (account_.cut) {
            failCut();
        } else {
            fail(503, kBusy);
        }
        return -1;
    }
    // The decoder sees every raw byte before it is counted, so malformed framing stops the body.
    if (framing_ == RequestHead::Framing::chunked && !chunks_.readOn(buffer_.data() + begin_, count)) {
        fail(400, "request body chunks malformed");
        return -1;
    }
    bodyLeft_ -= count;
    windowBytes_ += count;
    // Chunks end before their bound: from here the body needs no more room.
    if (framing_ == RequestHead::Framing::chunked && chunks_.done()) budget_.finish(account_);
    // Becomes busy once nothing more is to come, before the handler runs.
    if (bodyLeft_ == 0 || (framing_ == RequestHead::Framing::chunked && chunks_.done()))
        roster_.enter(entry_, ConnectionRoster::Phase::busy);
    std::memcpy(data, buffer_.data() + begin_, count);
    begin_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t HttpConnection::write(const char* data, size_t size) {
    // After a failure the library's bytes are reported as sent and dropped.
    if (failure_ != 0) return static_cast<ssize_t>(size);
    return send(data, size);
}

// Within the head's deadline and the wait for each read; a head given up on is answered 408.
ssize_t HttpConnection::fillHead() {
    // When the buffer is full and bytes were consumed, the unread bytes move to the front;
    // otherwise the buffer doubles, up to the head limit plus one read. With an 8192-byte limit it
    // stops at 24576.
    if (end_ == buffer_.size()) {
        if (begin_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        } else {
            buffer_.resize(std::min(buffer_.size() * 2, limits_.head.size + kReadSize));
        }
    }
    const int left = millisecondsUntil(headDeadline_);
    // Each receive waits the shorter of the head's remaining time and ioTimeout; a passed deadline
    // skips the receive.
    const ssize_t received =
        left == 0 ? kTimedOut : receive(std::min(left, static_cast<int>(limits_.ioTimeout.count())));
    // Checked after every receive, whatever it returned, because a head in progress can be shed.
    if (entry_.shed) {
        fail(503, kBusy);
        return -1;
    }
    // Either wait running out, the deadline or ioTimeout, arrives here as kTimedOut.
    if (received == kTimedOut) {
        fail(408, "request head arrived too slowly");
        return -1;
    }
    // A close (0) or a stop or error (-1) reaches receiveHead with no failure set.
    return received;
}

ssize_t HttpConnection::fillBody() {
    // Called only when the buffer is empty, so receiving restarts at its front.
    begin_ = end_ = 0;
    for (;;) {
        const auto now = Clock::now();
        // Each window must bring windowQuota bytes. For example, a floor of 1000 B/s over a 5000
        // ms window needs 5000 bytes; a window that met it starts the next one from now.
        if (now >= windowEnd_) {
            if (windowBytes_ < windowQuota()) {
                fail(408, kTooSlow);
                return -1;
            }
            windowBytes_ = 0;
            windowEnd_ = now + limits_.bodyRateWindow;
        }
        // Waits no longer than the window's end, so a silent client is judged there.
        const ssize_t received = receive(millisecondsUntil(windowEnd_));
        if (account_.cut) {
            failCut();
            return -1;
        }
        // A time-out loops back to judge the window; bytes, a close or a stop return.
        if (received != kTimedOut) return received;
    }
}

ssize_t HttpConnection::receive(int timeoutMs) {
    const int ready = pollSocket(timeoutMs);
    // A poll error or the stop signal gives -1, a quiet socket gives kTimedOut, and a recv of 0
    // means the client closed.
    if (ready <= 0) return ready < 0 ? -1 : kTimedOut;
    ssize_t received;
    do {
        received = ::recv(socket_, buffer_.data() + end_, buffer_.size() - end_, 0);
    } while (received < 0 && errno == EINTR);
    if (received > 0) end_ += static_cast<size_t>(received);
    return received;
}

int HttpConnection::pollSocket(int timeoutMs) const {
    pollfd entries[2] = {{socket_, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
    int ready;
    do {
        ready = ::poll(entries, 2, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    // The stop signal wins even if the socket also has data.
    if (ready < 0 || entries[1].revents != 0) return -1;
    // Any event on the socket, including a hang-up or an error, counts as ready; the recv that
    // follows tells which.
    return ready > 0 ? 1 : 0;
}

size_t HttpConnection::windowQuota() const {
    // For example, 3 B/s over 200 ms gives 0, which is raised to 1, so a window without a single
    // byte still fails.
    const auto perWindow = limits_.bodyRateFloor * static_cast<size_t>(limits_.bodyRateWindow.count()) / 1000;
    return std::max<size_t>(perWindow, 1);
}

// A body cut for its pace is answered 408; one shed for a new connection, 503.
void HttpConnection::failCut() {
    if (entry_.shed) {
        fail(503, kBusy);
    } else {
        fail(408, kTooSlow);
    }
}

ssize_t HttpConnection::send(const char* data, size_t size) {
    // A zero-timeout poll first, so a stall is reported only when the socket really cannot take
    // more.
    if (!waitFor(POLLOUT, 0)) {
        // The client does not read its answer: the roster may give it up for a new connection.
        roster_.stall(entry_, true);
        const bool writable = waitFor(POLLOUT, static_cast<int>(limits_.ioTimeout.count()));
        roster_.stall(entry_, false);
        if (!writable) {
            ConnectionRoster::resetOnClose(socket_);
            return -1;
        }
    }
    ssize_t sent;
    do {
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; a partial write is looped over by
        // endRequest.
        sent = ::send(socket_, data, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

bool HttpConnection::waitFor(short events, int timeoutMs) const {
    // Polls the socket alone; a stop waits here for at most ioTimeout.
    pollfd entry{socket_, events, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void HttpConnection::get_remote_ip_and_port(std::string& ip, int& port) const {
    addressOf(::getpeername, ip, port);
}

void HttpConnection::get_local_ip_and_port(std::string& ip, int& port) const {
    addressOf(::getsockname, ip, port);
}

void HttpConnection::addressOf(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    // Leaves ip and port untouched when the query fails or the address is not IPv4.
    if (query(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET)
        return;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(address.sin_port);
}

}  // namespace quorvi
