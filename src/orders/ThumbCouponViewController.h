#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's group-purchase vouchers. Stand-in: its screen replaces this body.
class ThumbCouponViewController : public BaseViewController {
    PLATFORM_CLASS(ThumbCouponViewController)
};

}  // namespace quorvi
