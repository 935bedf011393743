#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's coupon vouchers. Stand-in: its screen replaces this body.
class MyShopingVoucherViewController : public BaseViewController {
    PLATFORM_CLASS(MyShopingVoucherViewController)

  public:
    // 1 when opened to review what was bought.
    int fromType = 0;
};

}  // namespace quorvi
