#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/RecordReader.h"
#include "model/RecordText.h"
#include "platform/foundation/Json.h"

namespace quorvi {

class CommentCategory;

// One coupon or voucher that belongs to the user.
class MyPreferInfo {
  public:
    static std::shared_ptr<MyPreferInfo> initWithDic(const platform::Json& dic);
    // The records under "info"; nothing when it holds no list.
    static RecordList<MyPreferInfo> preferListWithDic(const platform::Json& dic);

    int productId = 0;
    std::optional<std::string> productName;  // 【merchant】description
    std::optional<std::string> summary;      // "allowdes"
    int productType = 0;                     // 1 coupon, 2 deal
    int couponType = 0;
    float couponValue = 0;
    int couponStatus = 0;  // voucher state, as for SimpleCouponInfo
    std::optional<std::string> couponCode;
    int couponId = 0;
    std::optional<Date> beginDate;
    std::optional<Date> endDate;
    std::optional<Date> usedDate;  // "latestusetime"
    int usedCount = 0;
    int couponBalance = 0;  // whole yuan
    std::optional<std::string> latestPartnerName;
    int latestPartnerId = 0;
    int category = 0;
    int subCategory = 0;
    int commented = 0;  // "commentstatus": above 0 once reviewed
    int orderId = 0;
    bool isOnlinePay = false;
    std::optional<std::string> iconUrl;
    std::optional<std::vector<std::shared_ptr<CommentCategory>>> commentTypeList;  // "score_name"
    int transId = 0;
    std::optional<std::string> latestUseDate;  // "latestusetime" as sent
    float payPrice = 0;
    float couponSaveMoney = 0;
};

}  // namespace quorvi
