#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's unpaid orders. Stand-in: its screen replaces this body.
class MyWaitingVoucherViewController : public BaseViewController {
    PLATFORM_CLASS(MyWaitingVoucherViewController)
};

}  // namespace quorvi
