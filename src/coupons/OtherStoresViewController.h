#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The other stores of a merchant chain; its screen replaces this stand-in, keeping what openers set.
class OtherStoresViewController : public BaseViewController {
    PLATFORM_CLASS(OtherStoresViewController)

  public:
    int groupId = 0;
    // 1: opened from a merchant page.
    int source = 0;
};

}  // namespace quorvi
