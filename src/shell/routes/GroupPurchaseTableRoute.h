#pragma once

#include "shell/Route.h"

namespace quorvi {

// The list of deals.
struct GroupPurchaseTableRoute {
    int fromType = 0;
};

}  // namespace quorvi
