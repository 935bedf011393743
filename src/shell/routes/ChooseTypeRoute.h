#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/PayMoney.h"
#include "shell/Route.h"

namespace quorvi {

class GroupPurchaseDetailInfo;

// The payment methods of an order; `layout` names another look of the screen (the seat orders').
struct ChooseTypeRoute {
    std::string layout;
    int orderId = 0;
    int productId = 0;
    int couponId = 0;
    int count = 0;
    float prise = 0;
    std::optional<std::string> phonenum;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    std::optional<std::string> productName;
    int isCostPay = 0;
    float costPayValue = 0;
    int payType = 0;
    float scoreValue = 0;
    float scoreSumValue = 0;
    std::optional<std::string> flag;
    Fen totalFen = 0;
    // The `flag` of a film order.
    static constexpr const char* kFilm = "film";
};

}  // namespace quorvi
