/*
 * Adapts the shared payment-method screen to a deal order that can be paid in money or points.
 * setPaymentInfo shows the due amount next to the points sum and reveals both the points box and
 * the wealth-coin box. Both payment buttons go through the core's balance-or-page payment and pass
 * on whether the wealth button is selected. The web button continues into wapPay and the
 * application button into appPay. Answering the wealth question with any index other than 0 pays
 * with the coins.
 */
#include "checkout/MallChooseTypeViewController.h"

#include "checkout/PaymentLayout.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "service/PriceFormatter.h"
#include "shell/BrowserViewController.h"

using namespace platform;

namespace quorvi {

void MallChooseTypeViewController::bindings(LayoutBindings& b) {
    ChooseTypeViewController::bindings(b);
}

void MallChooseTypeViewController::setPaymentInfo() {
    // The money part is formatted from the core's due amount in fen, and the points part from the
    // float points sum.
    totalLabel->setText(PayMoney::text(core.dueFen) + "元或" + PriceFormatter::priceFormatter(scoreSumValue) + "积分");
    scorePayBgView->setHidden(false);
    wealthPayBgView->setHidden(false);
    nameLabel->setText(productName.value_or(""));
}

void MallChooseTypeViewController::paySuccess() {
    // The two flags are always opposite: an order with a deal detail passes (true, false), and one
    // without passes (false, true).
    pushSuccess(detailInfo != nullptr, detailInfo == nullptr);
}

void MallChooseTypeViewController::appPay() {}

void MallChooseTypeViewController::zhifubaoWeb(Button&) {
    // The callback holds a shared pointer, so the screen stays alive until payOrder runs it.
    auto self = sharedAs<MallChooseTypeViewController>();
    core.payOrder(*this, PaymentCore::Route::BalanceOrPage, wealthButton->isSelected(), [self] { self->wapPay(); });
}

void MallChooseTypeViewController::zhifubaoApp(Button&) {
    auto self = sharedAs<MallChooseTypeViewController>();
    core.payOrder(*this, PaymentCore::Route::BalanceOrPage, wealthButton->isSelected(), [self] { self->appPay(); });
}

void MallChooseTypeViewController::costHelp(Button&) {
    auto browser = std::make_shared<BrowserViewController>();
    browser->targetUrl = std::string(kSitePage);
    // The browser opens only when this screen sits in a navigation controller; otherwise nothing
    // happens.
    if (auto navigation = navigationController()) navigation->pushViewController(browser, true);
}

void MallChooseTypeViewController::wealthQuestionAnswered(int buttonIndex) {
    // "取消" keeps the choice; "确定" pays with the coins.
    if (buttonIndex == 0) return;
    payWithWealth(*redTipLabel);
}

// The payment-method screen without the remainder line, the wealth-coin box and the card row.
PLATFORM_LAYOUT(MallChooseTypeViewController, "MallChooseTypeViewController", b) {
    // Same screen as the base one, but with the remainder line and the card row turned off.
    PaymentLayout::paymentMethodScreen(b, "选择支付方式",
                                       PaymentLayout::Options{.remainderLine = false, .cardRow = false});
}

}  // namespace quorvi
