#pragma once

#include <functional>

#include "shell/Route.h"

namespace quorvi {

// A downloaded coupon, by order or product.
struct MyCouponDetailRoute {
    int orderId = 0;
    int productId = 0;
    // Also called by the screen's back button, for a page that shows the screen inside its own.
    std::function<void()> backTapped;
};

}  // namespace quorvi
