#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace quorvi {

class GroupPurchaseDetailInfo;

// The order form of a money deal; its screen replaces this stand-in, keeping what openers set.
class SubmitOrderViewController : public BaseViewController {
    PLATFORM_CLASS(SubmitOrderViewController)

  public:
    using BaseViewController::BaseViewController;

    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    int productId = 0;
    int payType = 0;
    // The deal cannot be paid at the shop.
    bool isOnline = false;
};

}  // namespace quorvi
