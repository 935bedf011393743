#pragma once

#include <memory>

#include "shell/Route.h"

namespace quorvi {

class GroupPurchaseDetailInfo;

// The order form of a deal bought with points.
struct ScoreSubmitOrderRoute {
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    int productId = 0;
    int payType = 0;
};

}  // namespace quorvi
