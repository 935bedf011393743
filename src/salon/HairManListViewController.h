#pragma once

#include <memory>
#include <vector>

#include "shell/BaseViewController.h"

namespace quorvi {

class ReserveHairManListInfo;

// All stylists of a salon; its screen replaces this stand-in, keeping what openers set.
class HairManListViewController : public BaseViewController {
    PLATFORM_CLASS(HairManListViewController)

  public:
    std::vector<std::shared_ptr<ReserveHairManListInfo>> hairManArray;
};

}  // namespace quorvi
