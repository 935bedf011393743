#pragma once

#include "shell/Route.h"

namespace quorvi {

// A coupon's page.
struct NewCouponDetailRoute {
    int couponId = 0;
};

}  // namespace quorvi
