#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One order of the order and voucher lists, or one order inside a salon booking.
class OrderInfo {
  public:
    static std::shared_ptr<OrderInfo> initWithDic(const platform::Json& dic);
    // The orders under "info"; nothing when it holds no list.
    static RecordList<OrderInfo> orderArrayWithDic(const platform::Json& dic);

    std::optional<std::string> iconUrl;  // "imageurl"
    int productId = 0;
    std::optional<std::string> hairManName;  // set by the screens
    std::optional<std::string> productName;
    std::optional<std::string> orderTime;
    std::optional<std::string> couponCode;
    std::optional<std::string> parnterName;
    std::optional<std::string> enddate;
    std::optional<std::string> productDetail;  // set by the screens
    std::optional<std::string> status;         // as the answer gives it; a booking's state
    int productType = 0;                       // 1 coupon, 2 deal
    int count = 0;
    int orderId = 0;
    int couponType = 0;
    bool isOnlinePay = false;
    float couponValue = 0;
    float sellingPrice = 0;
    std::optional<long long> sellingPriceFen;  // the same in fen, exact
    float scoreValue = 0;  // "point"
    bool isPointBuy = false;
    bool isPhonefeepay = false;
    float phonefee = 0;
    int seatselect = 0;  // non-zero for a cinema seat-selection order
};

}  // namespace quorvi
