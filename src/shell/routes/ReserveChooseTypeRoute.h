#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/PayMoney.h"
#include "shell/Route.h"

namespace quorvi {

class OrderInfo;
class ReserveListInfo;
class ReserveProductInfo;

// The payment of a salon booking: the salon, time and stylist shown, the booked services, the amount.
struct ReserveChooseTypeRoute {
    using Item = std::variant<std::shared_ptr<ReserveProductInfo>, std::shared_ptr<OrderInfo>,
                              std::shared_ptr<ReserveListInfo>>;

    bool fromOrderList = false;
    std::string name;
    std::string time;
    std::string hairdresser;
    int orderId = 0;
    std::vector<Item> items;
    std::vector<std::shared_ptr<OrderInfo>> bookingOrders;
    std::optional<std::string> productName;
    std::optional<Fen> totalFen;
};

}  // namespace quorvi
