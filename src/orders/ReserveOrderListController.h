#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's salon reservation orders. Stand-in: its screen replaces this body.
class ReserveOrderListController : public BaseViewController {
    PLATFORM_CLASS(ReserveOrderListController)
};

}  // namespace quorvi
