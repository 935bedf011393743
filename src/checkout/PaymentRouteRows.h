#pragma once

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class ChooseTypeViewController;

// The payment routes' rows of the payment-method screen: which routes are offered, and what the
// money and phone-bill rows say.
class PaymentRouteRows {
  public:
    // The screen's `payType`: money (wealth coins and the pages) or points.
    static constexpr int kMoneyPayType = 1;
    static constexpr int kPointsPayType = 2;

    // The total, the remainder, the wealth and points blocks of the pay type, and the order's name.
    static void showPaymentInfo(ChooseTypeViewController& screen);
    // The phone-bill row with its bill and fee, hidden when the deal (or the opener) does not allow it.
    static void showPhoneBill(ChooseTypeViewController& screen);
    // The pay-way answer: the phone-bill row hidden unless "phonefeepay", the mobile row shown
    // while `mobileKey` reads true.
    static void showPayWays(ChooseTypeViewController& screen, const platform::Json& answer,
                            const char* mobileKey);
    static void setPhoneBillRowHidden(ChooseTypeViewController& screen, bool hidden);
    static void setMobileRowHidden(ChooseTypeViewController& screen, bool hidden);
};

}  // namespace quorvi
