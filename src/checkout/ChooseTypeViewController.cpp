#include "checkout/ChooseTypeViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "account/AccountLayout.h"
#include "checkout/BuySuccessViewController.h"
#include "checkout/OnlineBuyViewController.h"
#include "checkout/PaymentLayout.h"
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

using namespace platform;

namespace quorvi {

namespace {

constexpr int kMoneyPayType = 1;
constexpr int kPointsPayType = 2;
constexpr double kWealthBlockY = 84;

std::string twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void hide(const std::shared_ptr<View>& view, bool hidden) {
    if (view) view->setHidden(hidden);
}

}  // namespace

void ChooseTypeViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &ChooseTypeViewController::navBgView)
        .outlet("mScrollView", &ChooseTypeViewController::mScrollView)
        .outlet("scrollView", &ChooseTypeViewController::scrollView)
        .outlet("popupView", &ChooseTypeViewController::popupView)
        .outlet("webView", &ChooseTypeViewController::webView)
        .outlet("orderMsgBgView", &ChooseTypeViewController::orderMsgBgView)
        .outlet("wealthPayBgView", &ChooseTypeViewController::wealthPayBgView)
        .outlet("scorePayBgView", &ChooseTypeViewController::scorePayBgView)
        .outlet("payBgView", &ChooseTypeViewController::payBgView)
        .outlet("orderBgImageView", &ChooseTypeViewController::orderBgImageView)
        .outlet("payInfoBgImageView", &ChooseTypeViewController::payInfoBgImageView)
        .outlet("payTypeBgImageView", &ChooseTypeViewController::payTypeBgImageView)
        .outlet("nameLabel", &ChooseTypeViewController::nameLabel)
        .outlet("totalLabel", &ChooseTypeViewController::totalLabel)
        .outlet("restTotalLabel", &ChooseTypeViewController::restTotalLabel)
        .outlet("redTipLabel", &ChooseTypeViewController::redTipLabel)
        .outlet("telLabel", &ChooseTypeViewController::telLabel)
        .outlet("film_NameLabel", &ChooseTypeViewController::film_NameLabel)
        .outlet("film_TimeLabel", &ChooseTypeViewController::film_TimeLabel)
        .outlet("film_HallLabel", &ChooseTypeViewController::film_HallLabel)
        .outlet("film_SeatsLabel", &ChooseTypeViewController::film_SeatsLabel)
        .outlet("film_TotalFeeLabel", &ChooseTypeViewController::film_TotalFeeLabel)
        .outlet("film_LockTimeLabel", &ChooseTypeViewController::film_LockTimeLabel)
        .outlet("choseScoreBtn", &ChooseTypeViewController::choseScoreBtn)
        .outlet("wealthButton", &ChooseTypeViewController::wealthButton)
        .outlet("canuseWealthLabel", &ChooseTypeViewController::canuseWealthLabel)
        .outlet("payWealthLabel", &ChooseTypeViewController::payWealthLabel)
        .outlet("leftPayButton", &ChooseTypeViewController::leftPayButton)
        .outlet("payCountTextField", &ChooseTypeViewController::payCountTextField)
        .outlet("leftLabel", &ChooseTypeViewController::leftLabel)
        .outlet("scoreButton", &ChooseTypeViewController::scoreButton)
        .outlet("canusescoreLabel", &ChooseTypeViewController::canusescoreLabel)
        .outlet("codeTextField", &ChooseTypeViewController::codeTextField)
        .outlet("appPayButton", &ChooseTypeViewController::appPayButton)
        .outlet("wapPayButton", &ChooseTypeViewController::wapPayButton)
        .outlet("confirmPayButton", &ChooseTypeViewController::confirmPayButton)
        .outlet("costPayBtn", &ChooseTypeViewController::costPayBtn)
        .outlet("costPayIamge", &ChooseTypeViewController::costPayIamge)
        .outlet("costPayIcon", &ChooseTypeViewController::costPayIcon)
        .outlet("firstLineImage", &ChooseTypeViewController::firstLineImage)
        .outlet("costHelpButton", &ChooseTypeViewController::costHelpButton)
        .outlet("costLabel", &ChooseTypeViewController::costLabel)
        .outlet("phonePayBtn", &ChooseTypeViewController::phonePayBtn)
        .outlet("phonePayIamge", &ChooseTypeViewController::phonePayIamge)
        .outlet("phonePayIcon", &ChooseTypeViewController::phonePayIcon)
        .outlet("lastLineImage", &ChooseTypeViewController::lastLineImage)
        .action("payAction:", &ChooseTypeViewController::payAction)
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
    fitBelowStatusBar(navBgView.get(), mScrollView.get(), true);
    BaseViewController::viewDidLoad();
    core.orderId = orderId;
    rest = core.dueFen;
    initSubviews();
    setPaymentInfo();
    if (payType == kMoneyPayType || payType == kPointsPayType) loadWealthInfo();
    if (payType == kPointsPayType) loadScore();

    std::weak_ptr<ChooseTypeViewController> weakSelf = sharedAs<ChooseTypeViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<ChooseTypeViewController>(), "order_payed",
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->paySuccess();
                                                    });
    remainTime = 0;
    setPhoneBillRowHidden(false);
    setMobileRowHidden(false);
    if (choseScoreBtn) {
        choseScoreBtn->setImage(Image::named("pay_icon_unselect"));
        choseScoreBtn->setImage(Image::named("pay_icon_selected"), ControlState::Selected);
    }
    if (webView) webView->setDelegate(sharedAs<ChooseTypeViewController>());

    sethuafeizhifu();
    getOrderDetail();
    PaymentCore::loadPayWay(*this, [weakSelf](const Json& answer) {
        auto self = weakSelf.lock();
        if (!self) return;
        if (!readBool(answer, "phonefeepay")) self->setPhoneBillRowHidden(true);
        self->setMobileRowHidden(!readBool(answer, self->mobileRowKey()));
    });
    if (isFilm() && scrollView) scrollView->setContentSize(Size{320, 700});
}

void ChooseTypeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    const bool again = appearedOnce_;
    appearedOnce_ = true;
    if (again && !core.paid() && (payType == kMoneyPayType || payType == kPointsPayType)) loadWealthInfo();
}

void ChooseTypeViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
}

void ChooseTypeViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    // Popped: the countdown has nobody to count for.
    if (!inNavigationStack()) stopCountdown();
}

void ChooseTypeViewController::initSubviews() {
    mScrollView->setContentSize(Size{0, 492});
}

void ChooseTypeViewController::setPaymentInfo() {
    totalLabel->setText(PayMoney::text(core.dueFen) + "元");
    if (payType == kMoneyPayType) {
        if (restTotalLabel) restTotalLabel->setText("剩余还需支付: " + PayMoney::twoDecimals(rest) + "元");
        scorePayBgView->setHidden(true);
        wealthPayBgView->setHidden(false);
        Rect frame = wealthPayBgView->frame();
        frame.origin.y = kWealthBlockY;
        wealthPayBgView->setFrame(frame);
    } else if (payType == kPointsPayType) {
        if (restTotalLabel) restTotalLabel->setText("剩余还需支付: " + PayMoney::twoDecimals(core.dueFen) + "元");
        scorePayBgView->setHidden(false);
        wealthPayBgView->setHidden(false);
    }
    nameLabel->setText(productName.value_or(""));
}

void ChooseTypeViewController::sethuafeizhifu() {
    Fen bill = 0;
    if (detailInfo) {
        if (!boolValue(&detailInfo->allowPhoneFeePay)) {
            setPhoneBillRowHidden(true);
            return;
        }
        bill = PayMoney::priceFen(detailInfo->costValueFen, detailInfo->costValue) * count;
    } else {
        if (isCostPay == 0) {
            setPhoneBillRowHidden(true);
            return;
        }
        bill = PayMoney::fenOf(costPayValue) * count;
    }
    costLabel->setText("(" + PayMoney::text(bill) + "元，含手续费" + PayMoney::text(bill - core.dueFen) + "元)");
}

void ChooseTypeViewController::setPhoneBillRowHidden(bool hidden) {
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{costPayBtn, costPayIamge, costPayIcon,
                                                                         firstLineImage, costHelpButton})
        hide(view, hidden);
}

void ChooseTypeViewController::setMobileRowHidden(bool hidden) {
    for (const auto& view :
         std::initializer_list<std::shared_ptr<View>>{phonePayBtn, phonePayIamge, phonePayIcon, lastLineImage})
        hide(view, hidden);
}

void ChooseTypeViewController::getOrderDetail() {
    std::weak_ptr<ChooseTypeViewController> weakSelf = sharedAs<ChooseTypeViewController>();
    PaymentCore::loadOrderDetail(*this, orderId, [weakSelf](const Json& answer) {
        auto self = weakSelf.lock();
        if (self && self->isFilm()) self->showFilmOrder(answer);
    });
}

void ChooseTypeViewController::showFilmOrder(const Json& answer) {
    const Json* infos = valueForKeyNotNull(answer, "ordermovieinfos");
    if (!infos || !infos->is_array() || infos->empty() || !(*infos)[0].is_object()) return;
    const Json& film = (*infos)[0];
    film_NameLabel->setText(readText(film, "moviename").value_or(""));
    film_SeatsLabel->setText(readText(film, "seatinfo").value_or(""));
    film_TimeLabel->setText(readText(film, "playtime").value_or(""));
    film_HallLabel->setText(readText(film, "hallname").value_or(""));
    if (scoreSumValue > 0)
        film_TotalFeeLabel->setText(PayMoney::twoDecimals(core.dueFen) + "元 或 " + twoDecimals(scoreSumValue));

    const std::optional<double> locked = NSDateEx::dateFromString(readText(film, "locktime").value_or(""));
    // A lock time that cannot be read cannot be paid against.
    remainTime = locked ? kLockWindow - std::trunc(WallClock::now() + 0.01 - *locked) : 0;
    if (remainTime <= 0) {
        showTimeoutAlert();
        return;
    }
    // The platform's window is 900 s; the lock time may run ahead of the phone's clock.
    remainTime = std::min<double>(remainTime, kPayWindow);
    showAlertWithTitle(PaymentCore::kTitle, "选座票购买后无法退换,请仔细核对购票信息");
    std::weak_ptr<ChooseTypeViewController> weakSelf = sharedAs<ChooseTypeViewController>();
    stopCountdown();
    countdown_ = Timer::scheduledTimer(1.0, true, weakSelf, [weakSelf](Timer&) {
        if (auto self = weakSelf.lock()) self->changeRemainTimePay();
    });
    changeRemainTimePay();
}

void ChooseTypeViewController::changeRemainTimePay() {
    if (!inNavigationStack() || core.paid()) {
        stopCountdown();
        return;
    }
    remainTime -= 1;
    const int left = static_cast<int>(remainTime);
    if (left <= 0) {
        stopCountdown();
        if (left == 0) showTimeoutAlert();
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "剩余支付时间 %d : %.2d", left / 60, left % 60);
    film_LockTimeLabel->setText(text);
}

void ChooseTypeViewController::stopCountdown() {
    if (countdown_) countdown_->invalidate();
    countdown_.reset();
}

void ChooseTypeViewController::showTimeoutAlert() {
    if (!inNavigationStack() || core.paid()) return;
    auto alert = std::make_shared<AlertView>(std::string(PaymentCore::kTitle), std::string(kTimeoutMessage),
                                             sharedAs<ChooseTypeViewController>(), "确定");
    alert->setTag(kTimeoutTag);
    alert->show();
}

bool ChooseTypeViewController::inNavigationStack() const {
    auto navigation = navigationController();
    if (!navigation) return false;
    const auto& stack = navigation->viewControllers();
    return std::find(stack.begin(), stack.end(), shared_from_this()) != stack.end();
}

void ChooseTypeViewController::loadWealthInfo() {
    auto self = sharedAs<ChooseTypeViewController>();
    core.loadWealth(*this, false, [self] {
        self->showBalance();
        self->setPaymentInfo();
    });
}

void ChooseTypeViewController::showBalance() {
    if (canuseWealthLabel) canuseWealthLabel->setText("可用财富币：" + PayMoney::text(core.balanceFen) + "元");
}

void ChooseTypeViewController::loadScore() {
    auto self = sharedAs<ChooseTypeViewController>();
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
    if (payType == kPointsPayType) {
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
    if (!core.canAct()) return;
    choseScoreBtn->setSelected(!choseScoreBtn->isSelected());
    QLOG("choseScoreBtn selected %d", choseScoreBtn->isSelected() ? 1 : 0);
    if (!choseScoreBtn->isSelected()) {
        rest = core.dueFen;
    } else {
        rest = std::max<Fen>(core.dueFen - core.balanceFen, 0);
        auto alert = std::make_shared<AlertView>(std::string(PaymentCore::kTitle),
                                                 std::string(PaymentCore::kWealthQuestion),
                                                 sharedAs<ChooseTypeViewController>(), "取消",
                                                 std::vector<std::string>{"确定"});
        alert->setTag(kWealthTag);
        alert->show();
    }
    restTotalLabel->setText("剩余还需要支付: " + PayMoney::twoDecimals(rest) + "元");
}

void ChooseTypeViewController::selectWealth(Button&) {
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
    core.payOrder(*this, PaymentCore::Route::Card, wealthButton->isSelected(),
                  [self] { self->core.startCard(*self, self); });
}

void ChooseTypeViewController::paymentResult(const std::string& result) {
    auto self = sharedAs<ChooseTypeViewController>();
    core.showCardResult(*this, result, [self] { self->paySuccess(); });
}

void ChooseTypeViewController::costPay(Button&) {
    auto self = sharedAs<ChooseTypeViewController>();
    core.payByPhoneBill(*this, wealthButton->isSelected(), [self](const std::string& form) {
        self->jsString = form;
        self->refreshing = true;
        self->webView->loadHTMLString(form, "");
    });
}

void ChooseTypeViewController::webViewDidFinishLoad(WebView&) {
    if (!refreshing) return;
    refreshing = false;
    // The carrier's form stays on this screen, where the confirmation SMS's code is typed.
    webView->setHidden(false);
    PaymentCore::openUnpaidOrders(*this);
}

void ChooseTypeViewController::didFailLoadWithError(WebView&, const WebError&) {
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
    browser->targetUrl = std::string(kHelpPage);
    if (auto navigation = navigationController()) navigation->pushViewController(browser, true);
}

void ChooseTypeViewController::paySuccess() {
    pushSuccess(true, true);
}

void ChooseTypeViewController::pushSuccess(bool withDeal, bool withName) {
    stopCountdown();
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
        if (navigation && navigation->topViewController() == shared_from_this()) backAction();
        return;
    }
    if (alertView.tag() == kWealthTag) {
        if (buttonIndex == alertView.cancelButtonIndex()) {
            choseScoreBtn->setSelected(false);
            return;
        }
        payWithWealth(*restTotalLabel);
        return;
    }
    wealthQuestionAnswered(buttonIndex);
}

void ChooseTypeViewController::payWithWealth(Label& noCoinsLabel) {
    auto self = sharedAs<ChooseTypeViewController>();
    const bool sent = core.payWithWealthCoins(*this, [self](bool paidInFull) {
        self->showBalance();
        if (paidInFull) {
            self->paySuccess();
            return;
        }
        self->rest = self->core.dueFen;
        self->redTipLabel->setText("剩余还需支付：" + PayMoney::twoDecimals(self->rest) + "元");
    });
    if (sent || !core.canAct()) return;
    wealthButton->setSelected(false);
    noCoinsLabel.setText(PaymentCore::kNoWealth);
}

void ChooseTypeViewController::wealthQuestionAnswered(int) {}

// Popup

void ChooseTypeViewController::showPopUP() {
    PaymentCore::showPopup(*this, *popupView);
}

void ChooseTypeViewController::hidePopUp(Button&) {
    PaymentCore::hidePopup(*this, *popupView);
}

void ChooseTypeViewController::paySelectAction(Button&) {}

// The layout of deals and other orders, and the cinema one with the film's lines.
PLATFORM_LAYOUT(ChooseTypeViewController, "ChooseTypeViewController", b) {
    PaymentLayout::paymentMethodScreen(b, "选择支付方式", PaymentLayout::Options{});
}

PLATFORM_LAYOUT(ChooseTypeViewController, "FilmTypeViewController", b) {
    PaymentLayout::paymentMethodScreen(b, "选座支付", PaymentLayout::Options{.film = true});
}

}  // namespace quorvi
