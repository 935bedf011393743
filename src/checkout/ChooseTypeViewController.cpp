/*
 * Runs the payment-method screen of one order. Most work lies in the core member and in the
 * PaymentRouteRows and FilmOrderCountdown helpers; this controller binds the layout's outlets,
 * forwards button actions and keeps the amount still owed in rest. viewDidLoad hands the order id
 * to core, seeds rest from the due amount, fills the rows, loads the coin balance and points where
 * the pay type needs them, and listens for "order_payed". Every path that completes a payment ends
 * in paySuccess, which stops the film countdown before core pushes the success screen. Alert
 * answers come back through clickedButtonAtIndex, sorted by tag.
 */
#include "checkout/ChooseTypeViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checkout/BuySuccessViewController.h"
#include "checkout/FilmOrderCountdown.h"
#include "checkout/OnlineBuyViewController.h"
#include "checkout/PaymentLayout.h"
#include "checkout/PaymentRouteRows.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/PayOrderResult.h"
#include "model/RecordReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebView.h"
#include "service/NSDateEx.h"
#include "service/PriceFormatter.h"
#include "service/WallClock.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

namespace {

// The order's lines, the blocks and the cinema lines.
void bindOrderOutlets(LayoutBindings& b) {
    using C = ChooseTypeViewController;
    b.outlet("navBgView", &C::navBgView)
        .outlet("mScrollView", &C::mScrollView)
        .outlet("scrollView", &C::scrollView)
        .outlet("popupView", &C::popupView)
        .outlet("webView", &C::webView)
        .outlet("orderMsgBgView", &C::orderMsgBgView)
        .outlet("wealthPayBgView", &C::wealthPayBgView)
        .outlet("scorePayBgView", &C::scorePayBgView)
        .outlet("payBgView", &C::payBgView)
        .outlet("orderBgImageView", &C::orderBgImageView)
        .outlet("payInfoBgImageView", &C::payInfoBgImageView)
        .outlet("payTypeBgImageView", &C::payTypeBgImageView)
        .outlet("nameLabel", &C::nameLabel)
        .outlet("totalLabel", &C::totalLabel)
        .outlet("restTotalLabel", &C::restTotalLabel)
        .outlet("redTipLabel", &C::redTipLabel)
        .outlet("telLabel", &C::telLabel)
        .outlet("film_NameLabel", &C::film_NameLabel)
        .outlet("film_TimeLabel", &C::film_TimeLabel)
        .outlet("film_HallLabel", &C::film_HallLabel)
        .outlet("film_SeatsLabel", &C::film_SeatsLabel)
        .outlet("film_TotalFeeLabel", &C::film_TotalFeeLabel)
        .outlet("film_LockTimeLabel", &C::film_LockTimeLabel);
}

// The routes' rows: coins, points, the pages, phone bill and mobile payment.
void bindRouteOutlets(LayoutBindings& b) {
    using C = ChooseTypeViewController;
    b.outlet("choseScoreBtn", &C::choseScoreBtn)
        .outlet("wealthButton", &C::wealthButton)
        .outlet("canuseWealthLabel", &C::canuseWealthLabel)
        .outlet("payWealthLabel", &C::payWealthLabel)
        .outlet("leftPayButton", &C::leftPayButton)
        .outlet("payCountTextField", &C::payCountTextField)
        .outlet("leftLabel", &C::leftLabel)
        .outlet("scoreButton", &C::scoreButton)
        .outlet("canusescoreLabel", &C::canusescoreLabel)
        .outlet("codeTextField", &C::codeTextField)
        .outlet("appPayButton", &C::appPayButton)
        .outlet("wapPayButton", &C::wapPayButton)
        .outlet("confirmPayButton", &C::confirmPayButton)
        .outlet("costPayBtn", &C::costPayBtn)
        .outlet("costPayIamge", &C::costPayIamge)
        .outlet("costPayIcon", &C::costPayIcon)
        .outlet("firstLineImage", &C::firstLineImage)
        .outlet("costHelpButton", &C::costHelpButton)
        .outlet("costLabel", &C::costLabel)
        .outlet("phonePayBtn", &C::phonePayBtn)
        .outlet("phonePayIamge", &C::phonePayIamge)
        .outlet("phonePayIcon", &C::phonePayIcon)
        .outlet("lastLineImage", &C::lastLineImage);
}

}  // namespace

// Base bindings go first, then both outlet groups, then the action selectors that the layout's
// controls name.
void ChooseTypeViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    bindOrderOutlets(b);
    bindRouteOutlets(b);
    b.action("payAction:", &ChooseTypeViewController::payAction)
        .action("leftPayAction:", &ChooseTypeViewController::leftPayAction)
        .action("editingChange:", &ChooseTypeViewController::editingChange)
        .action("choseScoreClick:", &ChooseTypeViewController::choseScoreClick)
        .action("selectWealth:", &ChooseTypeViewController::selectWealth)
        .action("getVerifyCode:", &ChooseTypeViewController::getVerifyCode)
        .action("zhifubaoWeb:", &ChooseTypeViewController::zhifubaoWeb)
        .action("costPay:", &ChooseTypeViewController::costPay)
        .action("phonePay:", &ChooseTypeViewController::phonePay)
        .action("zhifubaoApp:", &ChooseTypeViewController::zhifubaoApp)
        .action("selectScore:", &ChooseTypeViewController::selectScore)
        .action("costHelp:", &ChooseTypeViewController::costHelp)
        .action("hidePopUp:", &ChooseTypeViewController::hidePopUp)
        .action("paySelectAction:", &ChooseTypeViewController::paySelectAction);
}

// Start-up

void ChooseTypeViewController::viewDidLoad() {
    // The bar and scroll view are fitted below the status bar before the base class loads.
    fitBelowStatusBar(navBgView.get(), mScrollView.get(), true);
    BaseViewController::viewDidLoad();
    // core needs the order id before any of the requests below. rest starts as the full amount
    // due.
    core.orderId = orderId;
    rest = core.dueFen;
    initSubviews();
    setPaymentInfo();
    // The coin balance is loaded for both the money and the points pay types, while the points
    // total is loaded only for points.
    if (payType == PaymentRouteRows::kMoneyPayType || payType == PaymentRouteRows::kPointsPayType) loadWealthInfo();
    if (payType == PaymentRouteRows::kPointsPayType) loadScore();

    // The observer block holds the screen weakly, so an "order_payed" notice after the screen has
    // gone does nothing.
    std::weak_ptr<ChooseTypeViewController> weakSelf = sharedAs<ChooseTypeViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<ChooseTypeViewController>(), "order_payed",
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->paySuccess();
                                                    });
    remainTime = 0;
    // Both optional route rows start visible here; later calls can hide them.
    setPhoneBillRowHidden(false);
    setMobileRowHidden(false);
    // Tested for null, so layouts without this button still load.
    if (choseScoreBtn) {
        choseScoreBtn->setImage(Image::named("pay_icon_unselect"));
        choseScoreBtn->setImage(Image::named("pay_icon_selected"), ControlState::Selected);
    }
    if (webView) webView->setDelegate(sharedAs<ChooseTypeViewController>());

    sethuafeizhifu();
    getOrderDetail();
    // The answer with the available payment ways is applied only while the screen still exists.
    PaymentCore::loadPayWay(*this, [weakSelf](const Json& answer) {
        if (auto self = weakSelf.lock()) PaymentRouteRows::showPayWays(*self, answer, self->mobileRowKey());
    });
    // The cinema layout gets taller scroll content, 700 points, for its extra lines.
    if (isFilm() && scrollView) scrollView->setContentSize(Size{320, 700});
}

void ChooseTypeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The first appearance is skipped because viewDidLoad has just loaded the balance. Coming back
    // later, for example from the points screen or a browser, reloads it unless the order is
    // already paid.
    const bool again = appearedOnce_;
    appearedOnce_ = true;
    if (again && !core.paid() && (payType == PaymentRouteRows::kMoneyPayType || payType == PaymentRouteRows::kPointsPayType)) loadWealthInfo();
}

void ChooseTypeViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
}

void ChooseTypeViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    // Popped: the countdown has nobody to count for.
    if (!FilmOrderCountdown::inNavigationStack(*this)) FilmOrderCountdown::stop(*this);
}

void ChooseTypeViewController::initSubviews() {
    // Only the height, 492, is set; the width is 0.
    mScrollView->setContentSize(Size{0, 492});
}

void ChooseTypeViewController::setPaymentInfo() {
    PaymentRouteRows::showPaymentInfo(*this);
}

void ChooseTypeViewController::sethuafeizhifu() {
    PaymentRouteRows::showPhoneBill(*this);
}

void ChooseTypeViewController::setPhoneBillRowHidden(bool hidden) {
    PaymentRouteRows::setPhoneBillRowHidden(*this, hidden);
}

void ChooseTypeViewController::setMobileRowHidden(bool hidden) {
    PaymentRouteRows::setMobileRowHidden(*this, hidden);
}

void ChooseTypeViewController::getOrderDetail() {
    std::weak_ptr<ChooseTypeViewController> weakSelf = sharedAs<ChooseTypeViewController>();
    // The order detail is used only for film orders, to show the film's lines and start the
    // countdown.
    PaymentCore::loadOrderDetail(*this, orderId, [weakSelf](const Json& answer) {
        auto self = weakSelf.lock();
        if (self && self->isFilm()) FilmOrderCountdown::showFilmOrder(*self, answer);
    });
}

void ChooseTypeViewController::changeRemainTimePay() {
    FilmOrderCountdown::tick(*this);
}

void ChooseTypeViewController::loadWealthInfo() {
    auto self = sharedAs<ChooseTypeViewController>();
    // The callback keeps the screen alive until the balance arrives, then refreshes the balance
    // line and the payment rows.
    core.loadWealth(*this, false, [self] {
        self->showBalance();
        self->setPaymentInfo();
    });
}

void ChooseTypeViewController::showBalance() {
    // Left untouched when the layout has no such label.
    if (canuseWealthLabel) canuseWealthLabel->setText("可用财富币：" + PayMoney::text(core.balanceFen) + "元");
}

void ChooseTypeViewController::loadScore() {
    auto self = sharedAs<ChooseTypeViewController>();
    // The same points text goes to both the label and the button title.
    core.loadScore(*this, [self] {
        const std::string text =
            "可用积分：" + PriceFormatter::priceFormatter(static_cast<float>(self->core.pointsHeld()));
        self->canusescoreLabel->setText(text);
        self->scoreButton->setTitle(text);
    });
}

// Payment actions

void ChooseTypeViewController::payAction(Button&) {
    auto self = sharedAs<ChooseTypeViewController>();
    // The points route confirms with the typed code and the points total. All other routes pass
    // which of the balance, app and page boxes are ticked, and core calls back the app, page or
    // success path.
    if (payType == PaymentRouteRows::kPointsPayType) {
        core.confirmPoints(*this, codeTextField->text(), scoreSumValue, [self] { self->paySuccess(); });
        return;
    }
    core.confirmBalanceOrPage(
        *this,
        PaymentCore::Choice{.balance = leftPayButton->isSelected(),
                            .app = appPayButton->isSelected(),
                            .page = wapPayButton->isSelected()},
        [self] { self->appPay(); }, [self] { self->wapPay(); }, [self] { self->paySuccess(); });
}

void ChooseTypeViewController::leftPayAction(Button&) {
    core.toggleBalanceBox(*this, *leftPayButton);
}

void ChooseTypeViewController::editingChange(TextField&) {
    core.balanceAmountEdited(*this, *payCountTextField, leftLabel.get());
}

void ChooseTypeViewController::choseScoreClick(Button&) {
    // Ignored while core is not ready to act, so the box and rest stay as they were.
    if (!core.canAct()) return;
    choseScoreBtn->setSelected(!choseScoreBtn->isSelected());
    QLOG("choseScoreBtn selected %d", choseScoreBtn->isSelected() ? 1 : 0);
    if (!choseScoreBtn->isSelected()) {
        rest = core.dueFen;
    } else {
        // Ticking subtracts the coin balance from the amount due, never going below zero. A due of
        // 5000 fen with a balance of 1200 gives 3800; a balance of 8000 gives 0.
        rest = std::max<Fen>(core.dueFen - core.balanceFen, 0);
        auto alert = std::make_shared<AlertView>(std::string(PaymentCore::kTitle),
                                                 std::string(PaymentCore::kWealthQuestion),
                                                 sharedAs<ChooseTypeViewController>(), "取消",
                                                 std::vector<std::string>{"确定"});
        // The tag routes the answer to the coin payment in clickedButtonAtIndex.
        alert->setTag(kWealthTag);
        alert->show();
    }
    // The remaining amount is shown at once, before the alert is answered.
    restTotalLabel->setText("剩余还需要支付: " + PayMoney::twoDecimals(rest) + "元");
}

void ChooseTypeViewController::selectWealth(Button&) {
    // Unticking just clears the box; only ticking asks the question.
    wealthButton->setSelected(!wealthButton->isSelected());
    if (!wealthButton->isSelected()) return;
    auto alert = std::make_shared<AlertView>(std::string(PaymentCore::kTitle), std::string(PaymentCore::kWealthQuestion),
                                             sharedAs<ChooseTypeViewController>(), "取消",
                                             std::vector<std::string>{"确定"});
    alert->show();
}

void ChooseTypeViewController::getVerifyCode(Button&) {
    core.requestVerificationCode(*this);
}

void ChooseTypeViewController::zhifubaoWeb(Button&) {
    auto self = sharedAs<ChooseTypeViewController>();
    // The card route passes whether coins are ticked too. Once core has set up the order, it
    // starts the card payment with this screen.
    core.payOrder(*this, PaymentCore::Route::Card, wealthButton->isSelected(),
                  [self] { self->core.startCard(*self, self); });
}

void ChooseTypeViewController::paymentResult(const std::string& result) {
    auto self = sharedAs<ChooseTypeViewController>();
    // core shows the result, and calls paySuccess only when it judges the order paid.
    core.showCardResult(*this, result, [self] { self->paySuccess(); });
}

void ChooseTypeViewController::costPay(Button&) {
    auto self = sharedAs<ChooseTypeViewController>();
    core.payByPhoneBill(*this, wealthButton->isSelected(), [self](const std::string& form) {
        // The form is kept, and refreshing marks that the next finished load is this form.
        self->jsString = form;
        self->refreshing = true;
        self->webView->loadHTMLString(form, "");
    });
}

void ChooseTypeViewController::webViewDidFinishLoad(WebView&) {
    // Loads not started by costPay are ignored.
    if (!refreshing) return;
    refreshing = false;
    // The carrier's form stays on this screen, where the confirmation SMS's code is typed.
    webView->setHidden(false);
    PaymentCore::openUnpaidOrders(*this);
}

void ChooseTypeViewController::didFailLoadWithError(WebView&, const WebError&) {
    // The alert shows only while the form load is pending. refreshing is not cleared here, so a
    // later successful load still runs the finish steps.
    if (refreshing) showAlertWithTitle(PaymentCore::kTitle, "提交失败！");
}

void ChooseTypeViewController::phonePay(Button&) {
    auto self = sharedAs<ChooseTypeViewController>();
    core.payOrder(*this, PaymentCore::Route::MobilePage, wealthButton->isSelected(), [self] { self->wapPay(); });
}

void ChooseTypeViewController::wapPay() {
    core.openPaymentPage(*this);
}

void ChooseTypeViewController::zhifubaoApp(Button&) {
    appPay();
}

// Both app routes end in a notice that this route is not offered.
void ChooseTypeViewController::appPay() {
    showToast(PaymentCore::kNotOffered);
}

void ChooseTypeViewController::selectScore(Button&) {
    // The points route is another payment of the same order.
    if (!core.canAct()) return;
    auto points = std::make_shared<OnlineBuyViewController>();
    points->orderId = orderId;
    points->couponId = couponId;
    points->productId = productId;
    points->count = count;
    points->productName = productName;
    points->prise = prise;
    points->detailInfo = detailInfo;
    points->phonenum = phonenum;
    points->payType = payType;
    points->setTotalFen(core.dueFen);
    points->scoreValue = scoreValue;
    points->scoreSumValue = scoreSumValue;
    if (auto navigation = navigationController()) navigation->pushViewController(points, true);
}

void ChooseTypeViewController::costHelp(Button&) {
    auto browser = std::make_shared<BrowserViewController>();
    // The help page opens in a browser pushed on the same stack.
    browser->targetUrl = std::string(kHelpPage);
    if (auto navigation = navigationController()) navigation->pushViewController(browser, true);
}

void ChooseTypeViewController::paySuccess() {
    pushSuccess(true, true);
}

void ChooseTypeViewController::pushSuccess(bool withDeal, bool withName) {
    // The countdown is stopped first, so it does not keep running once the order is paid. The
    // flags let a caller leave out the deal or the name; paySuccess passes both.
    FilmOrderCountdown::stop(*this);
    core.pushSuccess(*this, PaymentCore::Success{.orderId = orderId,
                                                 .productId = productId,
                                                 .count = count,
                                                 .film = isFilm(),
                                                 .detailInfo = withDeal ? detailInfo : nullptr,
                                                 .productName = withName ? productName : std::nullopt});
}

// Exits

void ChooseTypeViewController::backAction(View&) {
    backAction();
}

void ChooseTypeViewController::backAction() {
    PaymentCore::popOrDismiss(*this);
}

void ChooseTypeViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    if (alertView.tag() == kTimeoutTag) {
        // Only from the top: a timeout seen from under another screen must not pop that one.
        auto navigation = navigationController();
        // Compares the navigation top with this controller's own shared pointer.
        if (navigation && navigation->topViewController() == shared_from_this()) backAction();
        return;
    }
    if (alertView.tag() == kWealthTag) {
        if (buttonIndex == alertView.cancelButtonIndex()) {
            // Cancel only unticks the coin box.
            choseScoreBtn->setSelected(false);
            return;
        }
        // The no-coins message, if any, goes to the remaining-amount line.
        payWithWealth(*restTotalLabel);
        return;
    }
    wealthQuestionAnswered(buttonIndex);
}

void ChooseTypeViewController::payWithWealth(Label& noCoinsLabel) {
    auto self = sharedAs<ChooseTypeViewController>();
    const bool sent = core.payWithWealthCoins(*this, [self](bool paidInFull) {
        self->showBalance();
        // A full coin payment finishes the order. A partial one leaves rest at core's due amount
        // and shows it in red.
        if (paidInFull) {
            self->paySuccess();
            return;
        }
        self->rest = self->core.dueFen;
        self->redTipLabel->setText("剩余还需支付：" + PayMoney::twoDecimals(self->rest) + "元");
    });
    // When the request went out, or core is busy, nothing else happens. Otherwise the coin box is
    // unticked and the given label says there are no coins.
    if (sent || !core.canAct()) return;
    wealthButton->setSelected(false);
    noCoinsLabel.setText(PaymentCore::kNoWealth);
}

void ChooseTypeViewController::wealthQuestionAnswered(int) {}

// Popup

void ChooseTypeViewController::showPopUP() {
    // The popup view comes from the layout, and core shows and hides it.
    PaymentCore::showPopup(*this, *popupView);
}

void ChooseTypeViewController::hidePopUp(Button&) {
    PaymentCore::hidePopup(*this, *popupView);
}

void ChooseTypeViewController::paySelectAction(Button&) {}

// The layout of deals and other orders, and the cinema one with the film's lines.
PLATFORM_LAYOUT(ChooseTypeViewController, "ChooseTypeViewController", b) {
    // Both layouts build the same controller class; the cinema one adds the film's lines. The
    // route's layout name chooses between them.
    PaymentLayout::paymentMethodScreen(b, "选择支付方式", PaymentLayout::Options{});
}

PLATFORM_LAYOUT(ChooseTypeViewController, "FilmTypeViewController", b) {
    PaymentLayout::paymentMethodScreen(b, "选座支付", PaymentLayout::Options{.film = true});
}

}  // namespace quorvi
