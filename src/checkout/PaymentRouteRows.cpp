/*
 * Static helpers that update the payment-route rows of a ChooseTypeViewController through its
 * public outlets and fields. showPaymentInfo writes the total and the remainder, and picks which
 * of the wealth and points blocks show from payType. showPhoneBill works out the phone-bill amount
 * and its fee, or hides the row. showPayWays applies the server's pay-way answer. The two row
 * setters hide or show each row's button, icons and separator as one group.
 */
#include "checkout/PaymentRouteRows.h"

#include <initializer_list>
#include <memory>

#include "checkout/ChooseTypeViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

namespace {

// The y the wealth block moves to when the money pay type hides the points block.
constexpr double kWealthBlockY = 84;

// Null views are skipped, so a screen without one of the outlets still works.
void hideAll(std::initializer_list<std::shared_ptr<View>> views, bool hidden) {
    for (const auto& view : views)
        if (view) view->setHidden(hidden);
}

}  // namespace

void PaymentRouteRows::showPaymentInfo(ChooseTypeViewController& screen) {
    screen.totalLabel->setText(PayMoney::text(screen.core.dueFen) + "元");
    // For any other payType, neither block nor the remainder changes; the total and the name are
    // still written.
    if (screen.payType == kMoneyPayType) {
        // The remainder label may not exist, so it is checked first. For money the remainder is
        // `rest`; for points it is the whole due amount.
        if (screen.restTotalLabel)
            screen.restTotalLabel->setText("剩余还需支付: " + PayMoney::twoDecimals(screen.rest) + "元");
        screen.scorePayBgView->setHidden(true);
        screen.wealthPayBgView->setHidden(false);
        Rect frame = screen.wealthPayBgView->frame();
        frame.origin.y = kWealthBlockY;
        screen.wealthPayBgView->setFrame(frame);
    } else if (screen.payType == kPointsPayType) {
        if (screen.restTotalLabel)
            screen.restTotalLabel->setText("剩余还需支付: " + PayMoney::twoDecimals(screen.core.dueFen) +
                                           "元");
        screen.scorePayBgView->setHidden(false);
        screen.wealthPayBgView->setHidden(false);
    }
    // An absent product name shows as an empty label.
    screen.nameLabel->setText(screen.productName.value_or(""));
}

void PaymentRouteRows::showPhoneBill(ChooseTypeViewController& screen) {
    Fen bill = 0;
    // When a deal record exists, its allowPhoneFeePay flag decides. Otherwise the opener's
    // isCostPay flag and costPayValue decide.
    if (const auto& deal = screen.detailInfo) {
        if (!boolValue(&deal->allowPhoneFeePay)) {
            setPhoneBillRowHidden(screen, true);
            return;
        }
        // Example: a cost price of 1050 fen for a count of 2 gives a bill of 2100 fen; with 2000
        // fen due, the fee shown is 100 fen.
        bill = PayMoney::priceFen(deal->costValueFen, deal->costValue) * screen.count;
    } else {
        if (screen.isCostPay == 0) {
            setPhoneBillRowHidden(screen, true);
            return;
        }
        bill = PayMoney::fenOf(screen.costPayValue) * screen.count;
    }
    // The fee is the bill minus the due amount. This only sets the text and never unhides the row.
    screen.costLabel->setText("(" + PayMoney::text(bill) + "元，含手续费" +
                              PayMoney::text(bill - screen.core.dueFen) + "元)");
}

void PaymentRouteRows::showPayWays(ChooseTypeViewController& screen, const Json& answer,
                                   const char* mobileKey) {
    // The phone-bill row is only ever hidden here, never shown, so a row hidden by showPhoneBill
    // stays hidden. The mobile row is set both ways.
    if (!readBool(answer, "phonefeepay")) setPhoneBillRowHidden(screen, true);
    setMobileRowHidden(screen, !readBool(answer, mobileKey));
}

void PaymentRouteRows::setPhoneBillRowHidden(ChooseTypeViewController& screen, bool hidden) {
    hideAll({screen.costPayBtn, screen.costPayIamge, screen.costPayIcon, screen.firstLineImage,
             screen.costHelpButton},
            hidden);
}

void PaymentRouteRows::setMobileRowHidden(ChooseTypeViewController& screen, bool hidden) {
    hideAll({screen.phonePayBtn, screen.phonePayIamge, screen.phonePayIcon, screen.lastLineImage}, hidden);
}

}  // namespace quorvi
