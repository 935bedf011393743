/*
 * Drives order payment for the payment screens. It sends each route's order request, loads the
 * wealth-coin balance, the points and the verification code, and turns the platform's answers into
 * the amount still due, the remaining balance and the paid state. Every request goes through
 * ScreenRequest::send, whose blocks write back into the core. The private send sets inFlight_ and
 * its blocks clear it, while startCard and showCardResult bracket a card session with cardOpen_.
 * canAct gates the payment actions on those guards and on paid_, and nextOrder resets the
 * order-scoped state for a fresh order.
 */
#include "checkout/PaymentCore.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "checkout/BuySuccessViewController.h"
#include "model/FenField.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/LoginInfo.h"
#include "model/PayOrderResult.h"
#include "model/RecordReader.h"
#include "model/WealthInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/CardPayment.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "service/LoginSession.h"
#include "service/StringAdditions.h"
#include "shell/AppDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/BrowserViewController.h"
#include "shell/PointsHeldLoad.h"
#include "shell/PopupMotion.h"
#include "shell/ScreenRequest.h"
#include "shell/routes/MyWaitingVoucherRoute.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr int kPageChannel = 225;
constexpr int kCardChannel = 249;
constexpr int kPhoneBillChannel = 247;
constexpr int kMobileChannel = 245;
// The wealth-coin payment sends the device identifier cut to this length.
constexpr size_t kShortImei = 15;

// Upper-cases byte by byte through unsigned char, so bytes above 127 never reach toupper as
// negative values; it is used to compare the typed code's digest with the stored one.
std::string upperCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Points compared in hundredths, as money is.
long long hundredths(double points) {
    return PayMoney::fenOf(points);
}

}  // namespace

// Returns an empty string when there is no app delegate, no login, or no phone number on the
// login, so requests then carry an empty number.
std::string PaymentCore::phoneNumber() {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    return login ? login->phonenum.value_or("") : "";
}

// The route alone picks the channel, and the switch names every Route, so the initial value is
// only a default. Example: Route::PhoneBill gives channel 247 plus a "mobile" entry, while
// Route::WealthCoins keeps channel 225 but forces "useblance" true whatever useBalance says.
Json PaymentCore::payOrderParameters(Route route, int orderId, Fen amount, bool useBalance) {
    const std::string imei = Device::current().identifier();
    int channel = kPageChannel;
    switch (route) {
        case Route::BalanceOrPage:
        case Route::WealthCoins:
            channel = kPageChannel;
            break;
        case Route::Card:
            channel = kCardChannel;
            break;
        case Route::PhoneBill:
            channel = kPhoneBillChannel;
            break;
        case Route::MobilePage:
            channel = kMobileChannel;
            break;
    }
    Json parameters = Json::object();
    // substr keeps the whole identifier when it is shorter than kShortImei.
    parameters["imei"] = route == Route::WealthCoins ? imei.substr(0, kShortImei) : imei;
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["orderid"] = std::to_string(orderId);
    parameters["url"] = "";
    parameters["useblance"] = route == Route::WealthCoins ? true : useBalance;
    parameters["paychannelid"] = channel;
    parameters["orderprice"] = PayMoney::wireYuan(amount);
    if (route == Route::PhoneBill || route == Route::MobilePage) parameters["mobile"] = phoneNumber();
    return parameters;
}

// Only order-scoped state is reset; the loaded balance, points and code, and the inFlight_ and
// cardOpen_ guards, carry over to the next order.
void PaymentCore::nextOrder(int id, Fen due) {
    orderId = id;
    dueFen = due;
    paid_ = false;
    successShown_ = false;
    paidWithPoints_ = false;
    payResult.reset();
    payAnswer = Json();
}

// Example: 0 fen on Route::Card is refused, 0 fen on Route::WealthCoins is sent, and -1 fen is
// refused on every route.
bool PaymentCore::sendable(Route route, Fen amount) {
    if (amount < 0) return false;
    if (amount == 0) return route == Route::BalanceOrPage || route == Route::WealthCoins;
    return true;
}

// Always sends dueFen rather than an amount from the caller, so after a partial wealth-coin
// payment has lowered dueFen, the next route asks only for the rest.
void PaymentCore::payOrder(BaseViewController& screen, Route route, bool useBalance, std::function<void()> accepted) {
    if (!canAct()) return;
    if (!sendable(route, dueFen)) {
        QLOG("PayOrder not sent: %lld fen due", dueFen);
        return;
    }
    send(screen, "PayOrder", payOrderParameters(route, orderId, dueFen, useBalance), std::move(accepted));
}

// No amount goes out here, only the customer, order and phone number; the points checks belong to
// the caller, as confirmPoints runs pointsRefusal first.
void PaymentCore::payByIntegral(BaseViewController& screen, std::function<void()> accepted) {
    if (!canAct()) return;
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["ordereid"] = std::to_string(orderId);
    parameters["msisdn"] = phoneNumber();
    send(screen, "PayOrderByIntegral", parameters, std::move(accepted));
}

void PaymentCore::send(BaseViewController& screen, const std::string& action, const Json& parameters,
                       std::function<void()> accepted) {
    // Set before the request so that canAct refuses a second payment; the success, refusal and
    // failure blocks below each clear it, including the success path that builds no record.
    inFlight_ = true;
    auto self = screen.sharedAs<BaseViewController>();
    PaymentCore* core = this;  // a member of the screen the blocks hold
    ScreenRequest::Style style;
    style.overlayText = std::string(kSubmitting);
    ScreenRequest::send(
        screen, action, parameters, style,
        [core, action, accepted = std::move(accepted)](const Json& body) {
            core->inFlight_ = false;
            QLOG("%s json = %s", action.c_str(), body.dump().c_str());
            auto result = PayOrderResult::initWithDic(body);
            // An answer from which no record can be built leaves payResult and payAnswer as they
            // were and runs nothing, though the guard is already cleared.
            if (!result) return;
            // payResult is stored before accepted runs, so accepted blocks such as the phone-bill
            // one can read it.
            core->payResult = result;
            core->payAnswer = body;
            accepted();
        },
        [self, core](const Json& body) {
            core->inFlight_ = false;
            self->showAlertWithTitle(kTitle, readText(body, "notice").value_or(""));
        },
        [core] { core->inFlight_ = false; });
}

// The points arrive either as a number or as text; anything else, including the value of a core
// that never loaded them, counts as 0.
double PaymentCore::pointsHeld() const {
    if (totalScoreValue.is_number()) return totalScoreValue.get<double>();
    if (totalScoreValue.is_string()) return doubleValueOfText(totalScoreValue.get<std::string>());
    return 0;
}

// The checks run in order and the first failure wins: an empty digest of the typed code, then a
// digest that differs from the one stored by requestVerificationCode (or none stored yet), then
// too few points.
std::optional<std::string> PaymentCore::pointsRefusal(const std::string& typedCode, double pointsNeeded) const {
    const std::optional<std::string> digest = MD5String(typedCode);
    if (!digest || digest->empty()) return std::string("请填写验证码！");
    if (!verificationCode || upperCased(*digest) != *verificationCode) return std::string("验证码错误！");
    if (hundredths(pointsHeld()) < hundredths(pointsNeeded)) return std::string("您的积分不足！");
    return std::nullopt;
}

// This request is not gated by canAct and does not set inFlight_, so a code can be requested while
// a payment is under way; a failure shows a toast instead of an alert.
void PaymentCore::requestVerificationCode(BaseViewController& screen) {
    Json parameters = Json::object();
    parameters["imei"] = Device::current().identifier();
    parameters["msisdn"] = phoneNumber();
    parameters["checktype"] = "1";
    auto self = screen.sharedAs<BaseViewController>();
    PaymentCore* core = this;
    ScreenRequest::Style style;
    style.overlayText = std::string(kSubmitting);
    style.failure = ScreenRequest::FailureNotice::Toast;
    style.failureText = "网络不给力！";
    ScreenRequest::send(
        screen, "GetVerificationCode", parameters, style,
        [self, core](const Json& body) {
            // readText's result replaces any earlier stored code, so only the latest code sent can
            // pass pointsRefusal.
            core->verificationCode = readText(body, "code");
            self->showAlertWithTitle(kTitle, "操作成功！");
        },
        [self](const Json& body) { self->showAlertWithTitle(kTitle, readText(body, "notice").value_or("")); });
}

void PaymentCore::loadWealth(BaseViewController& screen, bool overlay, std::function<void()> loaded) {
    if (overlay) screen.showLoadingView();
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    auto self = screen.sharedAs<BaseViewController>();
    PaymentCore* core = this;
    // Only the overlay this load showed is hidden: a payment under way keeps its own.
    auto hideOwnOverlay = [self, core, overlay] {
        if (overlay && !core->inFlight_) self->hideLoadingView();
    };
    ScreenRequest::Style style;
    style.overlayText = std::nullopt;
    ScreenRequest::send(
        screen, "GetCustomerWealth", parameters, style,
        [core, hideOwnOverlay, loaded = std::move(loaded)](const Json& body) {
            hideOwnOverlay();
            // When no WealthInfo can be built from the answer, the balance falls back to 0, so
            // toggleBalanceBox and payWithWealthCoins then treat the customer as holding nothing.
            core->wealthInfo = WealthInfo::initWithDic(body);
            core->balanceFen = core->wealthInfo ? PayMoney::wealthFen(*core->wealthInfo) : 0;
            loaded();
        },
        [self, hideOwnOverlay](const Json&) {
            hideOwnOverlay();
            self->showToast(kWealthLoadFailed);
        },
        hideOwnOverlay);
}

// There is no overlay here; only a delivered answer updates totalScoreValue and runs loaded.
void PaymentCore::loadScore(BaseViewController& screen, std::function<void()> loaded) {
    PaymentCore* core = this;
    // The core is the screen's own: the block holds the screen.
    PointsHeldLoad::load(AppDelegate::currentLogin(),
                         [self = screen.sharedAs<BaseViewController>(), core, loaded](const Json& body) {
                             core->totalScoreValue = readPlain(body, "integralvalue");
                             loaded();
                         });
}

// Example: a balance of 0 with 500 due gives kNoBalance, 300 with 500 due gives kBalanceShort, and
// 500 with 500 due gives none. An app or page choice is never refused.
std::optional<std::string> PaymentCore::confirmRefusal(bool balanceChosen, bool pageChosen) const {
    if (pageChosen) return std::nullopt;
    // Nothing chosen pays nothing: the order is not reported paid without a payment.
    if (!balanceChosen) return std::string(kChooseMethod);
    if (balanceFen < dueFen) return std::string(balanceFen == 0 ? kNoBalance : kBalanceShort);
    return std::nullopt;
}

// Example: 5000 fen due, with "tradeno" present and "totalfee" 3000, gives 3000; a "totalfee" of
// 8000 is capped at 5000; no "tradeno" gives 0, meaning the order is paid in full.
Fen PaymentCore::remainingOf(const Json& answer, Fen due) {
    if (readText(answer, "tradeno").value_or("").empty()) return 0;
    // An opened trade without its amount: nothing is known to be paid.
    const std::optional<long long> rest = readFen(answer, "totalfee");
    if (!rest || *rest <= 0) return due;
    return std::min<Fen>(*rest, due);
}

// Example: a balance of 4000, 5000 due, and an answer with "totalfee" 3000 means 2000 was taken,
// so the balance becomes 2000 and the amount due 3000, returning false. Without "tradeno", the
// whole 5000 counts as taken and the balance floors at 0 instead of going negative.
bool PaymentCore::takeWealthPayment() {
    const Fen rest = remainingOf(payAnswer, dueFen);
    balanceFen = std::max<Fen>(balanceFen - (dueFen - rest), 0);
    dueFen = rest;
    return dueFen == 0;
}

void PaymentCore::confirmBalanceOrPage(BaseViewController& screen, Choice choice, std::function<void()> app,
                                       std::function<void()> page, std::function<void()> paid) {
    if (!canAct()) return;
    // The app and page choices both count as a page choice, which confirmRefusal never refuses.
    if (auto refusal = confirmRefusal(choice.balance, choice.app || choice.page)) {
        screen.showAlertWithTitle(kTitle, *refusal);
        return;
    }
    auto self = screen.sharedAs<BaseViewController>();
    PaymentCore* core = this;
    // choice.balance becomes useBalance, so even with the app or page chosen, the request says
    // whether the balance is used.
    payOrder(screen, Route::BalanceOrPage, choice.balance,
             [self, core, choice, app = std::move(app), page = std::move(page), paid = std::move(paid)] {
                 if (choice.app) {
                     app();
                 } else if (choice.page) {
                     page();
                 } else if (core->takeWealthPayment()) {
                     self->showToast(kPaid);
                     paid();
                 } else {
                     self->showAlertWithTitle(kTitle, kBalanceShort);
                 }
             });
}

void PaymentCore::confirmPoints(BaseViewController& screen, const std::string& typedCode, double pointsNeeded,
                                std::function<void()> paid) {
    if (!canAct()) return;
    if (auto refusal = pointsRefusal(typedCode, pointsNeeded)) {
        screen.showAlertWithTitle(kTitle, *refusal);
        return;
    }
    auto self = screen.sharedAs<BaseViewController>();
    PaymentCore* core = this;
    payByIntegral(screen, [self, core, paid = std::move(paid)] {
        // Set before paid runs, so a pushSuccess reached afterwards reports the points pay type.
        core->paidWithPoints_ = true;
        self->showToast(kPaid);
        paid();
    });
}

bool PaymentCore::payWithWealthCoins(BaseViewController& screen, std::function<void(bool paidInFull)> done) {
    // Only the loaded balance is checked; with a balance of 0 (not loaded yet, or none held) no
    // request goes out and the caller gets false.
    if (balanceFen <= 0) return false;
    auto self = screen.sharedAs<BaseViewController>();
    PaymentCore* core = this;
    payOrder(screen, Route::WealthCoins, true, [self, core, done = std::move(done)] {
        // done runs before the toast, and gets true only when the answer leaves nothing of the
        // order to pay.
        const bool full = core->takeWealthPayment();
        done(full);
        self->showToast(kPaid);
    });
    return true;
}

void PaymentCore::toggleBalanceBox(BaseViewController& screen, Button& box) {
    // A zero balance always forces the box off, even if it was selected.
    if (balanceFen == 0) {
        box.setSelected(false);
        screen.showAlertWithTitle(kTitle, kNoBalance);
        return;
    }
    box.setSelected(!box.isSelected());
    // The selection is read after the toggle, so the shortfall alert shows only when the box has
    // just been turned on.
    if (box.isSelected() && balanceFen < dueFen) screen.showAlertWithTitle(kTitle, kBalanceShort);
}

void PaymentCore::balanceAmountEdited(BaseViewController& screen, TextField& field, Label* restLabel) {
    // The typed text is parsed as a float and converted to fen before it is compared with the
    // balance.
    const Fen typed = PayMoney::fenOf(floatValueOfText(field.text()));
    if (typed > balanceFen) {
        screen.showAlertWithTitle(kTitle, kAmountAboveBalance);
        field.setText(PayMoney::text(balanceFen));
        return;
    }
    // The rest is dueFen minus the typed amount, both in fen, and it is shown only when the screen
    // passes a label.
    if (restLabel) restLabel->setText(PayMoney::text(dueFen - typed));
}

void PaymentCore::payByPhoneBill(BaseViewController& screen, bool useBalance,
                                 std::function<void(const std::string&)> form) {
    if (!canAct()) return;
    // The limit is inclusive: exactly 20000 fen due is refused as well.
    if (dueFen >= kPhoneBillLimitFen) {
        screen.showToast(kPhoneBillLimit);
        return;
    }
    PaymentCore* core = this;
    payOrder(screen, Route::PhoneBill, useBalance, [core, form = std::move(form)] {
        // payResult is set whenever this block runs, because send runs accepted only after storing
        // it; only a missing form text skips the form block.
        if (core->payResult->formInfo) form(*core->payResult->formInfo);
    });
}

void PaymentCore::openUnpaidOrders(BaseViewController& screen) {
    auto list = quorvi::Route<MyWaitingVoucherRoute>::make({.fromType = 1});
    if (auto navigation = screen.navigationController()) navigation->pushViewController(list, true);
}

void PaymentCore::openPaymentPage(BaseViewController& screen) {
    auto browser = std::make_shared<BrowserViewController>();
    browser->jsString = payResult ? payResult->formInfo : std::nullopt;
    if (auto navigation = screen.navigationController()) navigation->pushViewController(browser, true);
}

void PaymentCore::loadPayWay(BaseViewController& screen, std::function<void(const Json&)> accepted) {
    Json parameters = Json::object();
    // Uses customerId, where the other requests send customerIdText.
    parameters["customerid"] = LoginSession::customerId();
    parameters["msisdn"] = phoneNumber();
    parameters["imei"] = Device::current().identifier();
    ScreenRequest::Style style;
    // "result" read as an integer: the text "true" is not 1.
    style.rule = AnswerRule::ResultIsOne;
    style.failure = ScreenRequest::FailureNotice::None;
    ScreenRequest::send(screen, "GetPayWay", parameters, style,
                        [accepted = std::move(accepted)](const Json& body) {
                            QLOG("GET_PAY_WAY_ACTION json = %s", body.dump().c_str());
                            accepted(body);
                        });
}

void PaymentCore::loadOrderDetail(BaseViewController& screen, int orderId,
                                  std::function<void(const Json&)> answered) {
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["orderid"] = std::to_string(orderId);
    auto shown = [answered = std::move(answered)](const Json& body) {
        QLOG("getOrderDetail json = %s", body.dump().c_str());
        answered(body);
    };
    ScreenRequest::Style style;
    // The block reads what it needs from any answer.
    style.rule = AnswerRule::AnyAnswer;
    style.failure = ScreenRequest::FailureNotice::None;
    ScreenRequest::send(screen, "GetOrderDetail", parameters, style, shown);
}

void PaymentCore::pushSuccess(BaseViewController& screen, Success facts) {
    // The order is marked paid before the once-only check, so every report stops further payment
    // actions even when no screen is pushed.
    markPaid();
    if (successShown_) return;
    // Only nextOrder clears this flag, so a second call for the same order returns above.
    successShown_ = true;
    auto navigation = screen.navigationController();
    // Another screen of the same order (the points screen over the payment screen) showed it.
    if (navigation)
        for (const auto& shown : navigation->viewControllers())
            if (auto earlier = std::dynamic_pointer_cast<BuySuccessViewController>(shown))
                if (earlier->orderNumber == std::to_string(facts.orderId)) return;
    auto success = std::make_shared<BuySuccessViewController>();
    success->orderNumber = std::to_string(facts.orderId);
    success->isOnline = true;
    success->productId = facts.productId;
    success->count = facts.count;
    // Uses kPointsPayType only when confirmPoints' payment was accepted for this order; every
    // other route reports pay type 1.
    success->payType = paidWithPoints_ ? BuySuccessViewController::kPointsPayType : 1;
    if (facts.film) success->flag = std::string("film");
    success->detailInfo = std::move(facts.detailInfo);
    success->productName = std::move(facts.productName);
    // Without a navigation controller nothing is pushed, but the once-only flag is already set, so
    // later calls for this order push nothing either.
    if (navigation) navigation->pushViewController(success, true);
}

bool PaymentCore::onScreen(const BaseViewController& screen) {
    auto navigation = screen.navigationController();
    // Compares pointers: the screen counts as on screen only when it is the exact top controller
    // of its own navigation controller.
    return navigation && navigation->topViewController() == screen.shared_from_this();
}

void PaymentCore::startCard(BaseViewController& screen, std::weak_ptr<CardPaymentDelegate> receiver) {
    // Left before the answer came: no plug-in over another screen; the order stays unpaid.
    if (!onScreen(screen)) {
        QLOG("card trade not started: the payment screen was left");
        return;
    }
    // With no result or no trade number, the plug-in gets an empty trade number.
    const std::string tradeNo = payResult ? payResult->tradeNo.value_or("") : "";
    QLOG("tradeno = %s", tradeNo.c_str());
    // Set before the plug-in starts, so canAct blocks every other route until showCardResult
    // clears it.
    cardOpen_ = true;
    CardPayment::shared().startPay(tradeNo, "00", screen.sharedAs<BaseViewController>(), std::move(receiver));
}

void PaymentCore::popOrDismiss(BaseViewController& screen) {
    auto navigation = screen.navigationController();
    // More than one controller means there is a screen to pop back to; a lone screen is dismissed
    // through the app delegate's navigation controller instead.
    if (navigation && navigation->viewControllers().size() > 1) {
        navigation->popViewControllerAnimated(true);
        return;
    }
    auto delegate = AppDelegate::shared();
    if (auto outer = delegate ? delegate->navigationController() : nullptr) outer->dismissViewControllerAnimated(true);
}

void PaymentCore::showPopup(BaseViewController& screen, View& popup) {
    // The popup keeps its unturned y and slides from one screen width beyond the left edge to x 0.
    const double y = PopupMotion::unturnedFrame(popup).origin.y;
    PopupMotion::slideIn(popup, {-screen.view()->bounds().size.width, y}, {0, y});
    auto self = screen.sharedAs<BaseViewController>();
    std::weak_ptr<View> shown = popup.shared_from_this();
    // The delayed hide targets the screen, so hidePopup's cancel stops it; the weak pointer skips
    // a popup released in the meantime.
    RunLoop::main().performAfterDelay(self, 2.0, [self, shown] {
        if (auto view = shown.lock()) hidePopup(*self, *view);
    });
}

void PaymentCore::hidePopup(BaseViewController& screen, View& popup) {
    // Cancels the pending automatic hide, so a popup hidden by hand is not slid out a second time.
    RunLoop::main().cancelPreviousPerformRequests(&screen);
    // Wholly off the screen and then hidden: left partly in view, it lay over the page and took
    // the taps meant for what it hid.
    const double y = PopupMotion::unturnedFrame(popup).origin.y;
    PopupMotion::slideOut(popup, {screen.view()->bounds().size.width, y}, [](View& gone) {
        // Shown again while it slid out, it stays. Measured unturned: a swing may still be going.
        auto page = gone.superview();
        if (!page || !page->bounds().intersects(PopupMotion::unturnedFrame(gone))) gone.setHidden(true);
    });
}

PaymentCore::CardResult PaymentCore::readCardResult(const std::string& text) {
    // The order of the checks matters: text holding both "cancel" and "success" reads as
    // cancelled, and text holding none of the three words also counts as cancelled, never as
    // success.
    if (text.find("cancel") != std::string::npos) return CardResult::Cancelled;
    if (text.find("success") != std::string::npos) return CardResult::Success;
    if (text.find("fail") != std::string::npos) return CardResult::Failure;
    return CardResult::Cancelled;
}

void PaymentCore::showCardResult(BaseViewController& screen, const std::string& result, std::function<void()> success) {
    const std::string text = "支付结果：" + result;
    QLOG("%s", text.c_str());
    // The card session ends on every result, so canAct allows payments again unless the order is
    // paid.
    cardOpen_ = false;
    // Only one result alert is held; an earlier one is dismissed without animation before the new
    // result is shown.
    if (cardAlert_) {
        cardAlert_->dismissWithClickedButtonIndex(0, false);
        cardAlert_.reset();
    }
    switch (readCardResult(text)) {
        case CardResult::Success: {
            // A repeated success report for an order already paid shows nothing and runs no
            // success block.
            if (paid_) return;
            markPaid();
            screen.showToast("支付成功", 1.0f);
            auto self = screen.sharedAs<BaseViewController>();
            // success runs 0.9 s later, targeted at the screen, while the one-second toast is
            // still showing.
            RunLoop::main().performAfterDelay(self, 0.9, std::move(success));
            return;
        }
        case CardResult::Failure:
            cardAlert_ = std::make_shared<AlertView>(std::string(kTitle), std::string("支付失败"),
                                                     std::weak_ptr<AlertViewDelegate>(), "确定");
            break;
        case CardResult::Cancelled:
            cardAlert_ = std::make_shared<AlertView>(std::string(kTitle), std::string("支付取消"),
                                                     std::weak_ptr<AlertViewDelegate>(), "确定");
            break;
    }
    cardAlert_->show();
}

}  // namespace quorvi
