#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's unpaid orders. Stand-in: its screen replaces this body.
class MyWaitingVoucherViewController : public BaseViewController {
    PLATFORM_CLASS(MyWaitingVoucherViewController)

  public:
    // 1 when a payment screen's phone-bill form has gone out.
    int fromType = 0;
};

}  // namespace quorvi
