#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's paid orders. Stand-in: its screen replaces this body.
class OrderListViewController : public BaseViewController {
    PLATFORM_CLASS(OrderListViewController)
};

}  // namespace quorvi
