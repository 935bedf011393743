/*
 * Carries what a just-bought order's screen opens with: order id, icon address, product id,
 * whether paid online, and the deal record.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/Route.h"

namespace quorvi {

class GroupPurchaseDetailInfo;

// An order just bought.
struct NewOnlineOrderDetailRoute {
    std::optional<std::string> iconUrl;
    std::optional<std::string> orderId;
    int productId = 0;
    bool isOnlinePay = false;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
};

}  // namespace quorvi
