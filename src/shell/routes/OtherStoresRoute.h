#pragma once

#include "shell/Route.h"

namespace quorvi {

// The other stores of a chain (by `groupId`) or the stores that sell a product (by `partnerId`, less `targetId`).
struct OtherStoresRoute {
    static constexpr int kSourceGroup = 1;
    static constexpr int kSourceProduct = 2;

    int source = 0;
    int groupId = 0;
    int partnerId = 0;
    int targetId = 0;
};

}  // namespace quorvi
