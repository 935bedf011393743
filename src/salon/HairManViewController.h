#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace quorvi {

class ReserveHairManListInfo;

// One stylist's page; its screen replaces this stand-in, keeping what openers set.
class HairManViewController : public BaseViewController {
    PLATFORM_CLASS(HairManViewController)

  public:
    using BaseViewController::BaseViewController;

    std::shared_ptr<ReserveHairManListInfo> info;
    // 10: opened from the salon's merchant page.
    int fromViewController = 0;
};

}  // namespace quorvi
