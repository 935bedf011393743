#pragma once

#include "shell/Route.h"

namespace quorvi {

// A deal's page; `isScoreCanBuy` when it is bought with points, `isFromTravel` from the travel lists.
struct GroupPurchaseDetailRoute {
    int productId = 0;
    bool isScoreCanBuy = false;
    bool isFromTravel = false;
};

}  // namespace quorvi
