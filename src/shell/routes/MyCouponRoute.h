#pragma once

#include "shell/Route.h"

namespace quorvi {

// The downloaded coupons' tabs.
struct MyCouponRoute {};

}  // namespace quorvi
