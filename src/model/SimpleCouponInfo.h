#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// One voucher of an order detail.
class SimpleCouponInfo {
  public:
    static std::shared_ptr<SimpleCouponInfo> initWithDic(const platform::Json& dic);

    // The text of a voucher state; nothing for a code the client does not know.
    static std::optional<std::string> couponStatusText(int couponStatus);

    int couponId = 0;
    std::optional<std::string> couponCode;
    int couponType = 0;
    int couponStatus = 0;
    float couponBalance = 0;
    int latestPartnerId = 0;
    std::optional<std::string> latestPartnerName;
    int commentStatus = 0;
    int usedCount = 0;
    std::optional<std::string> latestUseDate;  // day part of "lastusetime"
    std::optional<std::string> validateDate;   // day part of "validendtime"
    int surpulsNum = 0;
    float surpluPrice = 0;
    std::optional<std::string> couponStatusStr;
    int channelid = 0;  // 3000/3001 outside group-buying site, 3004 cinema ticket
};

}  // namespace quorvi
