#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/foundation/Json.h"
#include "service/APIError.h"
#include "service/APIOperation.h"

namespace quorvi {

// The one client of the platform's services. An action name picks the service
// host from the action table; the parameters go out as a signed form
// (action, req, apiversion, reqhash) by POST; the answer is checked and decoded
// on a serial background queue and exactly one block runs on the main loop, in
// the order the answers complete. No retry, no cancellation.
class APIClient {
  public:
    // The answer is always there (AnswerDecoder fails an empty body); a refusal
    // by the service ("result" not true) is an ordinary success here.
    using SuccessBlock = std::function<void(const APIOperation&, const std::optional<platform::Json>&)>;
    using FailureBlock = std::function<void(const APIOperation&, const APIError&)>;

    static APIClient& sharedClient();

    // parameters: an object (null or empty for none); the caller's value is not
    // changed, and "version" always goes out as "1.0.0". Call from the main thread.
    // An action outside the table or parameters that cannot be written call
    // failure on the main loop and send nothing.
    void postAction(const std::string& action, const platform::Json& parameters, SuccessBlock success,
                    FailureBlock failure);

    // The complete POST for the action with the parameters exactly as given
    // (postAction sets "version" first, and logs the form); none when the action
    // is not in the table or the parameters cannot be written. No side effects.
    std::optional<platform::HttpRequest> requestWithAction(const std::string& action,
                                                           const platform::Json& parameters) const;

    // Action name to endpoint address; fixed once the client exists.
    const std::unordered_map<std::string, std::string>& serviceMapping() const { return serviceMapping_; }

    // AnswerDecoder's check and decoding (transport, status 200-299, a JSON
    // content type, an object or list within the nesting bound). Runs on the
    // decoding queue.
    static std::variant<std::optional<platform::Json>, APIError> answerFromResponse(
        const platform::HttpResponse& response);

    // Blocks until every answer received so far has been decoded and its block posted to the
    // main loop; for a caller that waits for the application to settle.
    static void waitUntilAnswersPosted();

    // "Accept", "Accept-Language" and "User-Agent", from the device facts.
    std::vector<std::pair<std::string, std::string>> defaultHeaders() const;

    APIClient(const APIClient&) = delete;
    APIClient& operator=(const APIClient&) = delete;

  private:
    APIClient();

    struct Built;
    Built build(const std::string& action, const platform::Json& parameters, bool setVersion) const;

    std::unordered_map<std::string, std::string> serviceMapping_;
};

}  // namespace quorvi
