#pragma once

#include "shell/Route.h"

namespace quorvi {

// A downloaded coupon, by order or product.
struct MyCouponDetailRoute {
    int orderId = 0;
    int productId = 0;
};

}  // namespace quorvi
