#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class OrderInfo;

// One salon booking with its orders; the orders' `status` is the booking's state.
class ReserveListInfo {
  public:
    static std::shared_ptr<ReserveListInfo> initWithDic(const platform::Json& dic);
    static std::shared_ptr<ReserveListInfo> reserveListInfoWithDic(const platform::Json& dic);
    // The bookings under "info"; an empty list when it holds none.
    static std::vector<std::shared_ptr<ReserveListInfo>> reserveListArray(const platform::Json& dic);

    std::optional<std::string> iconURLstr;
    int productId = 0;
    std::optional<std::string> orderTime;    // "contracttime"
    std::optional<std::string> hairManName;  // "partnercustomername"
    std::optional<std::string> totalPrice;
    std::optional<std::string> ordergroupid;
    std::optional<std::string> orderid;
    std::optional<std::string> partnerName;
    std::vector<std::shared_ptr<OrderInfo>> quanArray;  // "orderlist"
};

}  // namespace quorvi
