#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// A business zone inside a district of the chosen city.
class BizzoneInfo {
  public:
    static std::shared_ptr<BizzoneInfo> bizzoneInfoWithDic(const platform::Json& dic);

    double latitude = 0;
    double longitude = 0;
    int radius = 0;
    std::optional<std::string> code;
    std::optional<std::string> name;
    int orderNumber = 0;
    std::optional<std::string> parentId;
};

}  // namespace quorvi
