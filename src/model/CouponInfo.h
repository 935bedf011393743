#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// One row of the older coupon list.
class CouponInfo {
  public:
    // Nothing for a non-object or an item without "productname".
    static std::shared_ptr<CouponInfo> initWithDic(const platform::Json& dic);
    // Items without a name are left out; the others keep their order.
    static RecordList<CouponInfo> couponListWithdic(const platform::Json& answer);

    int couponId = 0;
    std::optional<std::string> couponName;  // offer part of the name
    int partnerId = 0;
    std::optional<std::string> partnerName;  // merchant part of the name, or the whole name
    std::optional<std::string> partnerAddress;
    int distance = 0;
    int downloadCount = 0;
    int pagetotal = 0;
    float longitude = 0;
    float latitude = 0;
    std::optional<std::string> imageurl;
    std::optional<std::string> iconurl;
    int productType = 0;
};

}  // namespace quorvi
