#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The answer of the new-version check.
class VersonInfo {
  public:
    // Nothing when the answer is not an object.
    static std::shared_ptr<VersonInfo> versonInfoWithdic(const platform::Json& dic);

    int result = 0;  // int reading of "result", not its boolean reading
    std::optional<std::string> notice;
    bool enable = false;  // a newer version is available
    std::optional<std::string> updateurl;
    std::optional<std::string> updatenote;
};

}  // namespace quorvi
