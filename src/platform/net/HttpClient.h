#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

// HTTP over libcurl. Transfers run concurrently on one worker thread (a curl
// multi handle, so connections are reused); each completion is posted to
// RunLoop::main() and runs there, in the order the transfers end. No retry.
// A transfer fails when connecting takes 30 s, when no byte moves either way
// for the idle time-out (60 s), when it is still open at its overall deadline
// (90 s: a server trickling a byte now and then holds no screen for long), or
// when the answer grows past the size bound (16 MB), as any other transport
// failure.
//
// QUORVI_CONNECT_TO=host:port (read at every send) or setConnectTo() sends
// every request to that address while the Host header keeps the URL's host.
//
// Destroying the client aborts what is still in flight; those completions never run.
class HttpClient {
  public:
    using Completion = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Thread-safe.
    void send(HttpRequest request, Completion completion);
    void get(std::string url, Completion completion);

    // Overrides QUORVI_CONNECT_TO ("127.0.0.1:8080"); none falls back to the environment.
    void setConnectTo(std::optional<std::string> hostPort);

    static constexpr std::chrono::milliseconds kDefaultIdleTimeout{60000};
    static constexpr std::chrono::milliseconds kDefaultDeadline{90000};
    static constexpr size_t kDefaultMaxBodySize = 16u << 20;
    // For transfers sent from then on; tests shorten them.
    void setIdleTimeout(std::chrono::milliseconds timeout);
    void setDeadline(std::chrono::milliseconds deadline);
    void setMaxBodySize(size_t bytes);

    // Blocks until nothing is queued or in flight (every completion posted),
    // or the real-time timeout passes; false on time-out. Lets test teardown
    // keep late completions out of the next test.
    bool waitUntilIdle(std::chrono::milliseconds timeout);
    // Transfers queued or in flight whose completion is not posted yet. Thread-safe.
    size_t outstandingTransfers() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
