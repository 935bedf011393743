#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The state of one service answer: did the server accept the request, and the
// text for the user (mostly a refusal reason).
class ResponseState {
  public:
    // Always gives a record; a missing or malformed answer reads as a refusal.
    static std::shared_ptr<ResponseState> responseStateWithDic(const platform::Json& dic);

    bool success() const { return responseCode == 1; }

    int responseCode = 0;                        // 1 when "result" reads true, else 0
    std::optional<std::string> responseMessage;  // "notice"
};

}  // namespace quorvi
