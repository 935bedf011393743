#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// A stylist row of a service detail.
class HairManListInfo {
  public:
    // An object gives a fresh record (no key is read); anything else nothing.
    static std::shared_ptr<HairManListInfo> initWithDic(const platform::Json& dic);
    static std::shared_ptr<HairManListInfo> hairManListInfoWithDic(const platform::Json& dic);

    int productId = 0;
    std::optional<std::string> hairManName;
    std::optional<std::string> positionName;
    std::optional<std::string> detail;
    std::optional<std::string> iconURLstr;
    int isFavoured = 0;
};

}  // namespace quorvi
