#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordText.h"
#include "shell/BaseViewController.h"

namespace quorvi {

class GroupPurchaseDetailInfo;

// The detail of one paid order. Stand-in: its screen replaces this body.
class NewOnlineOrderDetailViewController : public BaseViewController {
    PLATFORM_CLASS(NewOnlineOrderDetailViewController)

  public:
    std::optional<std::string> iconUrl;
    std::optional<std::string> orderId;
    int productId = 0;
    bool isOnlinePay = false;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    std::optional<Date> beginDate;
    std::optional<std::string> couponCode;
    int couponId = 0;
};

}  // namespace quorvi
