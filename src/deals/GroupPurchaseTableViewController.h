#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The deal list. Stand-in: the deal list screen replaces this header with its own.
class GroupPurchaseTableViewController : public BaseViewController {
    PLATFORM_CLASS(GroupPurchaseTableViewController)

  public:
    int fromType = 0;
};

}  // namespace quorvi
