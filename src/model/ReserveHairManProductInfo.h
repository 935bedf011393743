#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

// One service category of the self-service booking filter.
class ReserveHairManProductInfo {
  public:
    static std::shared_ptr<ReserveHairManProductInfo> initWithDic(const platform::Json& dic);
    // The options under "info"; an empty list when it holds none.
    static std::vector<std::shared_ptr<ReserveHairManProductInfo>> reserveHairManProductInfoWith(
        const platform::Json& dic);

    std::optional<std::string> productid;    // "zzmfcategoryid"
    std::optional<std::string> productName;  // "zzmfcategoryname"
};

}  // namespace quorvi
