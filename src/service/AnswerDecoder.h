#pragma once

#include <optional>
#include <variant>

#include "platform/foundation/Json.h"
#include "platform/net/HttpResponse.h"
#include "service/APIError.h"

namespace quorvi {

// How every service answer is checked and decoded, apart from the client so the
// fuzzer runs exactly this on raw bytes: transport, status 200-299, a JSON
// content type, then a JSON object or list no deeper than JsonDecoder allows.
// An empty body fails too: a screen then shows its failure text, never an
// alert with no text.
class AnswerDecoder {
  public:
    static std::variant<platform::Json, APIError> answerFromResponse(const platform::HttpResponse& response);
    // The body alone, as the last step above does it.
    static std::variant<platform::Json, APIError> answerFromBody(const std::string& body, long status = 200);
};

}  // namespace quorvi
