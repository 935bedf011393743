#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

// One price band of the self-service booking filter.
class ReserveHairManPriceInfo {
  public:
    static std::shared_ptr<ReserveHairManPriceInfo> initWithDic(const platform::Json& dic);
    // The options under "info"; an empty list when it holds none.
    static std::vector<std::shared_ptr<ReserveHairManPriceInfo>> reserveHairManPriceInfoWith(
        const platform::Json& dic);

    // Decimal texts of the numbers the services send.
    std::optional<std::string> positionid;
    std::optional<std::string> priceid;
    std::optional<std::string> startPrice;
    std::optional<std::string> endPrice;
};

}  // namespace quorvi
