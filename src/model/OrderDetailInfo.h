#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class PartnerInfo;
class SimpleCouponInfo;

// One order in detail, with its vouchers and merchants; built from the whole answer.
class OrderDetailInfo {
  public:
    // Nothing when the answer is not an object.
    static std::shared_ptr<OrderDetailInfo> orderDetailWithdic(const platform::Json& dic);
    // Details of every object under "info"; nothing when the answer is a list.
    static RecordList<OrderDetailInfo> orderDetailArrayWithDic(const platform::Json& dic);

    int partnerId = 0;
    std::optional<std::string> partnerName;
    int category = 0;
    int subCategory = 0;
    int productType = 0;  // 1 coupon, 2 deal
    int productId = 0;
    std::optional<std::string> productName;
    std::optional<std::string> detail;
    bool isRefund = false;
    bool isExpiredRefund = false;
    int orderState = 0;  // 0, 1, 8, 64, 256, 1024, 2048 or 4096
    std::optional<std::string> beginDate;
    std::optional<std::string> endDate;
    std::optional<std::string> payType;
    std::optional<std::string> addTime;
    std::optional<std::string> payTime;
    int maxUseCount = 0;
    std::optional<std::string> image;  // "imageurl"
    // Nothing when the answer holds no list under the key.
    std::optional<std::vector<std::shared_ptr<SimpleCouponInfo>>> couponArray;  // "coupon"
    std::optional<std::vector<std::shared_ptr<PartnerInfo>>> partnerArray;      // "partners"
    platform::Json ordermovieinfos;  // cinema orders: the objects as sent
};

}  // namespace quorvi
