#pragma once

#include <memory>

#include "platform/foundation/Json.h"

namespace quorvi {

// The user's wealth coins: gold 1 yuan, silver 0.1 yuan, copper 0.01 yuan each.
class WealthInfo {
  public:
    // Built from the whole answer; nothing when it is not an object.
    static std::shared_ptr<WealthInfo> initWithDic(const platform::Json& dic);

    int goldCount = 0;
    int silverCount = 0;
    int copperCount = 0;
};

}  // namespace quorvi
