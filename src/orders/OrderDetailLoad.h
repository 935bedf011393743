#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class BaseViewController;
class GroupPurchaseDetailInfo;

// The two loads of the order details: the order of the logged-in customer and its product.
class OrderDetailLoad {
  public:
    // "GetOrderDetail" under the overlay "加载中..."; `loaded` gets an accepted answer. A refusal
    // shows the toast "获取订单详情失败", a network failure "网络不给力！".
    static void loadOrder(BaseViewController& screen, const std::optional<std::string>& orderId,
                          std::function<void(const platform::Json& answer)> loaded);
    // "GetProductDetail" near the user, without overlay; a refusal or a failure changes nothing
    // and says nothing.
    static void loadProduct(BaseViewController& screen, int productId,
                            std::function<void(std::shared_ptr<GroupPurchaseDetailInfo> product)> loaded);
};

}  // namespace quorvi
