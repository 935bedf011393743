#pragma once

#include "shell/Route.h"

namespace quorvi {

// The bought vouchers; `fromType` 1 lists the used ones waiting for a review.
struct MyShopingVoucherRoute {
    int fromType = 0;
};

}  // namespace quorvi
