#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's coupons; its screen replaces this stand-in.
class MyCouponViewController : public BaseViewController {
    PLATFORM_CLASS(MyCouponViewController)
};

}  // namespace quorvi
