#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/LoginInfo.h"

namespace quorvi {

// The logged-in customer with the account's counters and saved money.
class ConsumerInfo : public LoginInfo {
  public:
    // Nothing when `dic` is no object.
    static std::shared_ptr<ConsumerInfo> initWithDic(const platform::Json& dic);

    int exposeNum = 0;
    int unPayOrderNum = 0;
    int commentNum = 0;
    int couponNum = 0;
    int groupPurchaseNum = 0;
    float couponSaveMoney = 0;
    float groupPurchaseSaveMoney = 0;
    std::optional<std::string> iconUrl;
    std::optional<std::string> defaultIconUrl;
    int groupExpiringNum = 0;
    int couponExpiringNum = 0;
    int unComemntNum = 0;
};

}  // namespace quorvi
