#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"
#include "support/HarnessAnswer.h"
#include "support/HarnessRequest.h"

// A loopback HTTP server that plays the platform's services: it records every
// request (any method, any path) and answers it from a per-action script, or
// holds it until the test answers with respond(), so answers can come in any
// order.
//
// Scripted answers for an action are used in the order given; the last one
// keeps answering until a newer one is added. Actions with no script get the
// default answer (404 unless set).
class HarnessServer {
  public:
    HarnessServer();
    ~HarnessServer();  // stops
    HarnessServer(const HarnessServer&) = delete;
    HarnessServer& operator=(const HarnessServer&) = delete;

    // Listens on 127.0.0.1 at a free port; returns once it accepts connections.
    void start();
    // Answers every held request with 503, then closes; returns when every
    // server thread has ended.
    void stop();

    int port() const;
    std::string connectTo() const;  // "127.0.0.1:PORT"
    std::string baseUrl() const;    // "http://127.0.0.1:PORT"

    // Enables the reqhash check of every later request.
    void setSigningSalt(std::string salt);

    void answer(const std::string& action, int status, const std::string& contentType,
                const std::string& body);
    void answer(const std::string& action, HarnessAnswer answer);
    void answerJson(const std::string& action, const platform::Json& value);
    void answerDefault(HarnessAnswer answer);

    // Later requests for this action wait for respond() (or stop()).
    void hold(const std::string& action);
    void stopHolding(const std::string& action);
    // Answers the held request of that index; a test failure when it is not held.
    void respond(size_t index, int status, const std::string& contentType, const std::string& body);
    void respond(size_t index, HarnessAnswer answer);
    void respondJson(size_t index, const platform::Json& value);

    using RequestMatch = std::function<bool(const HarnessRequest&)>;

    // Thread-safe snapshots.
    std::vector<HarnessRequest> requests() const;
    std::vector<HarnessRequest> requests(const std::string& action) const;
    std::vector<HarnessRequest> requestsWhere(const RequestMatch& match) const;
    // The first request that matches, in order of arrival.
    std::optional<HarnessRequest> findRequest(const RequestMatch& match) const;
    std::optional<HarnessRequest> lastRequest(const std::string& action) const;
    // The index among all requests of the last one of that action, for respond().
    std::optional<size_t> lastIndexOf(const std::string& action) const;
    size_t requestCount() const;
    // Held requests not answered yet.
    size_t heldCount() const;

    // Main thread only: pump the main run loop (every arrival wakes it) until
    // n requests have arrived in all, n of that action, or one that matches;
    // false or none when realTimeoutSeconds pass first.
    bool waitForRequests(size_t n, double realTimeoutSeconds = 5.0);
    bool waitForRequest(const std::string& action, size_t n = 1, double realTimeoutSeconds = 5.0);
    std::optional<HarnessRequest> waitForRequest(const RequestMatch& match, double realTimeoutSeconds = 5.0);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
