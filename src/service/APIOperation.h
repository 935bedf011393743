#pragma once

#include <optional>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace quorvi {

// One posted action as its blocks see it: what was sent and what came back.
class APIOperation {
  public:
    APIOperation(std::string action, std::optional<platform::HttpRequest> request)
        : action_(std::move(action)), request_(std::move(request)) {}

    const std::string& action() const { return action_; }
    // None when nothing was sent (an unknown action or unwritable parameters).
    const std::optional<platform::HttpRequest>& request() const { return request_; }
    // Status 0 and no headers until an answer came.
    const platform::HttpResponse& response() const { return response_; }
    long statusCode() const { return response_.status; }
    // The answer's body as received; callers use it only in log lines.
    const std::string& responseString() const { return response_.body; }

    void setResponse(platform::HttpResponse response) { response_ = std::move(response); }

  private:
    std::string action_;
    std::optional<platform::HttpRequest> request_;
    platform::HttpResponse response_;
};

}  // namespace quorvi
