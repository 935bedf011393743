#pragma once

#include "shell/Route.h"

namespace quorvi {

// The downloaded coupons.
struct ThumbCouponRoute {};

}  // namespace quorvi
