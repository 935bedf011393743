#pragma once

#include <memory>

#include "account/AddressListViewDelegate.h"
#include "shell/BaseViewController.h"

namespace quorvi {

class AddressInfo;
class GroupPurchaseDetailInfo;

// The points-deal order form; its screen replaces this stand-in.
class ScoreSubmitOrderViewController : public BaseViewController, public AddressListViewDelegate {
    PLATFORM_CLASS(ScoreSubmitOrderViewController)

  public:
    void setAddressInfo(std::shared_ptr<AddressInfo> info) { addressInfo = std::move(info); }
    void addressListViewDidSelectRowAtIndexPath() override {}

    std::shared_ptr<AddressInfo> addressInfo;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    int productId = 0;
    int payType = 0;
};

}  // namespace quorvi
