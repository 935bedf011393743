#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// The answer of a payment request; the screens load `formInfo`.
class PayOrderResult {
  public:
    static std::shared_ptr<PayOrderResult> initWithDic(const platform::Json& dic);

    std::optional<std::string> formInfo;  // payment form page (markup)
    std::optional<std::string> tradeNo;
    float totalFee = 0;
    std::optional<std::string> service;
    std::optional<std::string> sign;
    std::optional<std::string> signType;
    std::optional<std::string> notifyUrl;
    std::optional<std::string> returnUrl;
    std::optional<std::string> sellerMail;
    std::optional<std::string> subject;
    std::optional<std::string> partner;
};

}  // namespace quorvi
