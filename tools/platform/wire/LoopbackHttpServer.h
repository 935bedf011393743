#pragma once

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BodyBudget.h"
#include "ConnectionRoster.h"
#include "ConnectionThreads.h"
#include "HttpConnection.h"

namespace quorvi {

// An HTTP server on 127.0.0.1 for the platform's services and their test stand-ins: the library
// parses and routes, the server takes its connections itself. One thread per connection (held
// requests and idle keep-alive connections would starve a fixed pool), at most a bounded number
// of connections, a new one let in in place of the one that serves least (or left in the backlog
// while none may be shed) before it has a thread, descriptors kept well within the process's
// limit, keep-alive until a connection has been idle for the idle time-out, requests sent
// together answered in turn, TCP_NODELAY, and a stop that ends idle connections at once. A head
// is read whole and checked before it is parsed, within a deadline, a size and a number of
// fields; a request framed in a way readers could take differently, or whose body is over the
// bound, is refused before its body is read, and its connection closed. A body has room for the
// whole of it in a budget before it is read, given in turn to those waiting, and holds the bytes
// that have arrived; a body must keep arriving at a floor rate or is refused with 408, and so is
// one with room another waits for while its pace is under the hold rate. A body cut short never
// reaches a handler, and a connection whose request was answered before its body was read is
// closed.
class LoopbackHttpServer : public httplib::Server {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;  // stops

    // Binds 127.0.0.1:port (0: a free port) and returns the port once the server accepts
    // connections; throws std::runtime_error when it cannot.
    int startListening(int port = 0);

    static constexpr std::chrono::milliseconds kDefaultIdleTimeout{30000};
    // A client sends its head at once; one still arriving after this holds a thread for nothing.
    static constexpr std::chrono::milliseconds kDefaultHeadTimeout{15000};
    // Each read of a head and each write of an answer.
    static constexpr std::chrono::milliseconds kIoTimeout{5000};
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
    // While a body has waited two seconds for room, every two seconds the slowest body with room
    // gives it up if its pace over the last ten seconds it had room is under a third of that
    // phone's: a phone's photo sent in bursts passes, a holder that sent most of its body at once
    // and then trickles does not.
    static constexpr size_t kDefaultBodyHoldRate = 32u << 10;  // bytes a second
    static constexpr std::chrono::milliseconds kDefaultBodyHoldPeriod{2000};
    static constexpr std::chrono::milliseconds kDefaultBodyHoldWindow{10000};
    // A request line and its headers: many times what any client sends.
    static constexpr size_t kMaxHeadSize = 64u << 10;
    static constexpr size_t kMaxHeadFields = 100;
    static constexpr size_t kMaxHeadLine = 8u << 10;
    // Connections at most, and at most half the descriptors the process may open.
    static constexpr size_t kDefaultMaxConnections = 512;
    // A new connection, and an idle one after each answer, is not shed before this: a customer
    // sends its next request within it.
    static constexpr std::chrono::milliseconds kDefaultShedGrace{1000};

    // Runs on each answer before it is written, in place of the library's post-routing handler,
    // which the server keeps for its own. Set before startListening.
    void setAnswerHandler(Handler handler) { answerHandler_ = std::move(handler); }
    // Set before startListening.
    void setIdleTimeout(std::chrono::milliseconds timeout) { limits_.idleTimeout = timeout; }
    void setHeadTimeout(std::chrono::milliseconds timeout) { limits_.headTimeout = timeout; }
    // Each read of a head and each write of an answer.
    void setIoTimeout(std::chrono::milliseconds timeout) { limits_.ioTimeout = timeout; }
    // At most the budget: a body over it could never be held.
    void setMaxBodySize(size_t bytes) { maxBodySize_ = bytes; }
    void setBodyBudget(size_t bytes, std::chrono::milliseconds wait = kDefaultBodyWait) {
        budget_.setBudget(bytes);
        limits_.bodyWait = wait;
    }
    void setBodyRateFloor(size_t bytesPerSecond, std::chrono::milliseconds window = kDefaultBodyRateWindow) {
        limits_.bodyRateFloor = bytesPerSecond;
        limits_.bodyRateWindow = window;
    }
    void setBodyHoldRate(size_t bytesPerSecond, std::chrono::milliseconds period = kDefaultBodyHoldPeriod,
                         std::chrono::milliseconds window = kDefaultBodyHoldWindow) {
        budget_.setHoldRate(bytesPerSecond, period, window);
    }
    void setMaxConnections(size_t connections) { maxConnections_ = connections; }
    void setShedGrace(std::chrono::milliseconds grace) { roster_.setGrace(grace); }
    // The connections held at most, as startListening settled it.
    size_t maxConnections() const { return roster_.limit(); }
    // The connections held: waiting for a request, with a head arriving, receiving a body or at
    // work on an answer.
    ConnectionRoster::Counts connections() const { return roster_.counts(); }
    // Bytes of request bodies received and not yet answered, now and at most since the server
    // was made.
    size_t bodyBytesHeld() const { return budget_.held(); }
    size_t bodyBytesPeak() const { return budget_.peak(); }
    size_t bodiesWaiting() const { return budget_.waiting(); }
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
    // The connection whose request this thread serves, for the handlers.
    static thread_local HttpConnection* currentConnection_;

    void acceptConnections();
    void serve(std::shared_ptr<HttpConnection> connection);
    size_t bodyBound() const { return std::min(maxBodySize_, budget_.budget()); }

    HttpConnection::Limits limits_{kDefaultIdleTimeout,
                                   kDefaultHeadTimeout,
                                   kIoTimeout,
                                   {kMaxHeadSize, kMaxHeadFields, kMaxHeadLine},
                                   kDefaultMaxBodySize,
                                   kDefaultBodyWait,
                                   kDefaultBodyRateFloor,
                                   kDefaultBodyRateWindow};
    Handler answerHandler_;
    size_t maxBodySize_ = kDefaultMaxBodySize;
    size_t maxConnections_ = kDefaultMaxConnections;
    BodyBudget budget_;
    ConnectionRoster roster_{budget_};
    ConnectionThreads threads_;
    int stopSignal_;
    int listenSocket_ = -1;
    std::thread listener_;
};

}  // namespace quorvi
