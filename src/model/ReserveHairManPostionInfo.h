#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

// One stylist position of the self-service booking filter.
class ReserveHairManPostionInfo {
  public:
    static std::shared_ptr<ReserveHairManPostionInfo> initWithDic(const platform::Json& dic);
    // The options under "info"; an empty list when it holds none.
    static std::vector<std::shared_ptr<ReserveHairManPostionInfo>> reserveHairManPostionInfoWith(
        const platform::Json& dic);

    std::optional<std::string> postionid;  // decimal text of "positionid"
    std::optional<std::string> postionName;
};

}  // namespace quorvi
