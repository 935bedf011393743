#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One row of the paid-order list.
class OrderListInfo {
  public:
    static std::shared_ptr<OrderListInfo> initWithDic(const platform::Json& dic);
    // The rows under "info"; nothing when it holds no list.
    static RecordList<OrderListInfo> orderListWithDic(const platform::Json& dic);

    std::optional<std::string> addtime;
    int intcategory = 0;
    int intcouponcount = 0;
    std::optional<std::string> iconurl;
    int intisonlinpay = 0;  // non-zero: paid online
    int orderid = 0;
    std::optional<std::string> ordertime;
    int intproductid = 0;
    std::optional<std::string> productname;
    int intproducttype = 0;  // 1 coupon, 2 deal
    int intsubcategory = 0;
    int couponcount = 0;  // the quantity shown
    int isEvaluated = 0;  // non-zero once reviewed
};

}  // namespace quorvi
