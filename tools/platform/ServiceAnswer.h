#pragma once

#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The two kinds of answer. "result" is always the text "1" or "0": the client's
// category and district managers accept nothing else as success.
class ServiceAnswer {
  public:
    // "result" "1" and "notice", then the given members in their order.
    static platform::Json accepted(const platform::Json& members = platform::Json::object(),
                                   const std::string& notice = "");
    // "result" "0" and the notice the user is shown.
    static platform::Json refused(const std::string& notice);
    // Whether an answer is an acceptance.
    static bool isAccepted(const platform::Json& answer);
};

}  // namespace quorvi
