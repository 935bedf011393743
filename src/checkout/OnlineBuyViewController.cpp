/*
 * Pays an existing order in one of two arrangements chosen by payType. Points (2) hide the payment
 * choices, show the phone and restack the panels under the code panel. Balance (1) hides the code
 * panel. The money state lives in `core`, which is seeded with orderId on load; each action hands
 * the core this screen and the widgets it needs. Every payment ends in paySuccess. It is reached
 * from core callbacks or from an "order_payed" notification, and pushes the success screen.
 */
#include "checkout/OnlineBuyViewController.h"

#include "checkout/BuySuccessViewController.h"
#include "checkout/PaymentLayout.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "service/PriceFormatter.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

namespace {

// Replaces the default popup text in the points arrangement.
constexpr const char* kPointsHint = "积分支付需短信验证：请先获取验证码，填写后确认支付";
constexpr const char* kMethodHint = "请选择支付方式后确认支付";

// Moves a view so its top sits `gap` below the bottom of `above`. Its x, width and height stay as
// they are.
void placeBelow(View& view, const View& above, double gap) {
    Rect frame = view.frame();
    frame.origin.y = above.frame().maxY() + gap;
    view.setFrame(frame);
}

}  // namespace

// These outlet and action names must match the ones the layout below binds.
void OnlineBuyViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &OnlineBuyViewController::navBgView)
        .outlet("mScrollView", &OnlineBuyViewController::mScrollView)
        .outlet("getCodeBgView", &OnlineBuyViewController::getCodeBgView)
        .outlet("orderMsgBgView", &OnlineBuyViewController::orderMsgBgView)
        .outlet("countMsgBgView", &OnlineBuyViewController::countMsgBgView)
        .outlet("payBgView", &OnlineBuyViewController::payBgView)
        .outlet("orderBgImageView", &OnlineBuyViewController::orderBgImageView)
        .outlet("payInfoBgImageView", &OnlineBuyViewController::payInfoBgImageView)
        .outlet("payTypeBgImageView", &OnlineBuyViewController::payTypeBgImageView)
        .outlet("nameLabel", &OnlineBuyViewController::nameLabel)
        .outlet("priseLabel", &OnlineBuyViewController::priseLabel)
        .outlet("countLabel", &OnlineBuyViewController::countLabel)
        .outlet("wealthLeftLabel", &OnlineBuyViewController::wealthLeftLabel)
        .outlet("totalLabel", &OnlineBuyViewController::totalLabel)
        .outlet("leftLabel", &OnlineBuyViewController::leftLabel)
        .outlet("telLabel", &OnlineBuyViewController::telLabel)
        .outlet("codeTextField", &OnlineBuyViewController::codeTextField)
        .outlet("payCountTextField", &OnlineBuyViewController::payCountTextField)
        .outlet("leftPayButton", &OnlineBuyViewController::leftPayButton)
        .outlet("appPayButton", &OnlineBuyViewController::appPayButton)
        .outlet("wapPayButton", &OnlineBuyViewController::wapPayButton)
        .outlet("confirmButton", &OnlineBuyViewController::confirmButton)
        .outlet("popupView", &OnlineBuyViewController::popupView)
        .outlet("popupLabel", &OnlineBuyViewController::popupLabel)
        .action("getVerifyCode:", &OnlineBuyViewController::getVerifyCode)
        .action("leftPayAction:", &OnlineBuyViewController::leftPayAction)
        .action("paySelectAction:", &OnlineBuyViewController::paySelectAction)
        .action("editingChange:", &OnlineBuyViewController::editingChange)
        .action("payAction:", &OnlineBuyViewController::payAction)
        .action("hidePopUp:", &OnlineBuyViewController::hidePopUp);
}

void OnlineBuyViewController::viewDidLoad() {
    fitBelowStatusBar(navBgView.get(), getCodeBgView.get(), false);
    BaseViewController::viewDidLoad();
    // The core gets its order id only here, so orderId must be set before the view loads.
    core.orderId = orderId;
    initSubviews();
    setPaymentInfo();
    // With any other pay type neither load runs and neither rearrangement below happens.
    if (payType == kBalancePayType) loadWealthInfo();
    if (payType == kPointsPayType) loadScore();
    // The observer block holds only a weak pointer, so the notification cannot keep a closed
    // screen alive.
    std::weak_ptr<OnlineBuyViewController> weakSelf = sharedAs<OnlineBuyViewController>();
    NotificationCenter::defaultCenter().addObserver(sharedAs<OnlineBuyViewController>(), "order_payed",
                                                    [weakSelf](const Notification&) {
                                                        if (auto self = weakSelf.lock()) self->paySuccess();
                                                    });
    if (payType == kBalancePayType) {
        getCodeBgView->setHidden(true);
    } else if (payType == kPointsPayType) {
        // The phone shown comes from PaymentCore::phoneNumber.
        telLabel->setText("您的手机：" + PaymentCore::phoneNumber());
        popupLabel->setText(kPointsHint);
        // Traced with the layout's frames: the code panel ends at 10+80=90, so the order panel
        // goes to 100. The amounts panel goes to 100+80=180, and the confirm button to
        // 180+110+5=295 instead of 436.
        placeBelow(*orderMsgBgView, *getCodeBgView, 10);
        placeBelow(*countMsgBgView, *orderMsgBgView, 0);
        placeBelow(*confirmButton, *countMsgBgView, 5);
        // Scrolling is off in the points arrangement; the 492-high content size from initSubviews
        // serves the balance arrangement.
        mScrollView->setScrollEnabled(false);
        // Only the confirm button is left for paying; the balance and both application and web
        // choices disappear.
        for (const auto& view : std::initializer_list<std::shared_ptr<View>>{payBgView, leftPayButton, appPayButton,
                                                                             wapPayButton})
            view->setHidden(true);
    }
}

void OnlineBuyViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Runs on every appearance, so the popup comes back after returning from a pushed screen too.
    showPopUP();
}

void OnlineBuyViewController::initSubviews() {
    // All three panel backgrounds share one stretchable image, capped 20 from the left and 10 from
    // the top.
    for (const auto& picture : {orderBgImageView, payInfoBgImageView, payTypeBgImageView})
        picture->setImage(Image::named("login_inputbg_max.png")->stretchableImage(20, 10));
    // Only the height matters for vertical scrolling; the width of 0 does not.
    mScrollView->setContentSize(Size{0, 492});
}

// For a pay type other than 1 or 2, only the name and count lines are filled.
void OnlineBuyViewController::setPaymentInfo() {
    nameLabel->setText("名称：   " + productName.value_or(""));
    countLabel->setText("数量：    " + std::to_string(count));
    if (payType == kBalancePayType) {
        // The float unit price is turned into fen before being formatted like the other money
        // amounts.
        priseLabel->setText("单价：    " + PayMoney::text(PayMoney::fenOf(prise)) + "元");
        wealthLeftLabel->setText(PayMoney::text(core.balanceFen) + "元");
        totalLabel->setText(PayMoney::text(core.dueFen) + "元");
    } else if (payType == kPointsPayType) {
        priseLabel->setText("单价：    " + PriceFormatter::priceFormatter(scoreValue) + "积分");
        // The held points are cast to float only because the formatter takes one.
        wealthLeftLabel->setText(PriceFormatter::priceFormatter(static_cast<float>(core.pointsHeld())) + "积分");
        totalLabel->setText(PriceFormatter::priceFormatter(scoreSumValue) + "积分");
    }
}

void OnlineBuyViewController::loadScore() {
    auto self = sharedAs<OnlineBuyViewController>();
    core.loadScore(*this, [self] {
        // Only the held-points label is refreshed once the points arrive.
        self->wealthLeftLabel->setText(PriceFormatter::priceFormatter(static_cast<float>(self->core.pointsHeld())) +
                                       "积分");
    });
}

void OnlineBuyViewController::loadWealthInfo() {
    auto self = sharedAs<OnlineBuyViewController>();
    // The callback redoes all of setPaymentInfo, so the balance and total lines pick up what the
    // core loaded.
    core.loadWealth(*this, false, [self] { self->setPaymentInfo(); });
}

void OnlineBuyViewController::showPopUP() {
    PaymentCore::showPopup(*this, *popupView);
}

void OnlineBuyViewController::hidePopUp(Button&) {
    PaymentCore::hidePopup(*this, *popupView);
}

void OnlineBuyViewController::getVerifyCode(Button&) {
    core.requestVerificationCode(*this);
}

void OnlineBuyViewController::leftPayAction(Button& sender) {
    core.toggleBalanceBox(*this, *leftPayButton);
    // When the selected balance covers the whole due amount, the balance button itself is passed
    // as sender. That falls to the last branch of paySelectAction and clears both payment choices.
    // For example, 5000 fen held against 3000 due clears them; 2000 held leaves them as they are.
    if (leftPayButton->isSelected() && core.balanceFen >= core.dueFen) paySelectAction(sender);
}

void OnlineBuyViewController::paySelectAction(Button& sender) {
    // Selecting one choice clears the other, and deselecting leaves the other untouched, so at
    // most one of the two is ever selected.
    auto pick = [](Button& chosen, Button& other) {
        const bool select = !chosen.isSelected();
        chosen.setSelected(select);
        if (select) other.setSelected(false);
    };
    if (&sender == appPayButton.get()) {
        pick(*appPayButton, *wapPayButton);
    } else if (&sender == wapPayButton.get()) {
        pick(*wapPayButton, *appPayButton);
    } else {
        appPayButton->setSelected(false);
        wapPayButton->setSelected(false);
    }
}

void OnlineBuyViewController::editingChange(TextField&) {
    // Runs on every edit of the amount field; the core reads the field and may write to leftLabel.
    core.balanceAmountEdited(*this, *payCountTextField, leftLabel.get());
}

void OnlineBuyViewController::payAction(Button&) {
    auto self = sharedAs<OnlineBuyViewController>();
    // Points orders are confirmed with the typed code and the points sum; every other pay type
    // goes to readyToPay.
    if (payType == kPointsPayType) {
        core.confirmPoints(*this, codeTextField->text(), scoreSumValue, [self] { self->paySuccess(); });
        return;
    }
    readyToPay();
}

void OnlineBuyViewController::readyToPay() {
    auto self = sharedAs<OnlineBuyViewController>();
    // The core decides from the three selections which of the application, page or success
    // callbacks to run.
    core.confirmBalanceOrPage(
        *this,
        PaymentCore::Choice{.balance = leftPayButton->isSelected(),
                            .app = appPayButton->isSelected(),
                            .page = wapPayButton->isSelected()},
        [self] { self->appPay(); }, [self] { self->wapPay(); }, [self] { self->paySuccess(); });
}

void OnlineBuyViewController::wapPay() {
    core.openPaymentPage(*this);
}

void OnlineBuyViewController::appPay() {}

void OnlineBuyViewController::paySuccess() {
    // The product name is passed only when there is no deal detail.
    core.pushSuccess(*this, PaymentCore::Success{.orderId = orderId,
                                                 .productId = productId,
                                                 .count = count,
                                                 .film = false,
                                                 .detailInfo = detailInfo,
                                                 .productName = detailInfo ? std::nullopt : productName});
}

void OnlineBuyViewController::backAction(View&) {
    // The button overload just forwards to the plain backAction.
    backAction();
}

void OnlineBuyViewController::backAction() {
    PaymentCore::popOrDismiss(*this);
}

// The code panel, the order, the amounts with the balance and the payment choices, stacked.
PLATFORM_LAYOUT(OnlineBuyViewController, "OnlineBuyViewController", b) {
    // The bar titled "积分支付" sends backAction: to this screen.
    auto root = ScreenLayout::withBar(b, "积分支付", "backAction:");
    // The scroll area starts under the 64-high bar and reaches 64+504=568.
    auto page = std::make_shared<ScrollView>(Rect{0, 64, 320, 504});
    root->addSubview(page);
    b.outlet("mScrollView", page);
    // Each panel is a 300-wide view at x 10. A background image of the same size is added only
    // when a background outlet is named, so the code panel has none.
    auto panel = [&](const char* outlet, const char* background, double y, double height) {
        auto view = std::make_shared<View>(Rect{10, y, 300, height});
        page->addSubview(view);
        b.outlet(outlet, view);
        if (background) {
            auto picture = std::make_shared<ImageView>(Rect{0, 0, 300, height});
            view->addSubview(picture);
            b.outlet(background, picture);
        }
        return view;
    };
    auto code = panel("getCodeBgView", nullptr, 10, 80);
    PaymentLayout::label(*code, b, "telLabel", 10, 8, 280);
    auto field = std::make_shared<TextField>(Rect{10, 40, 150, 30});
    field->setPlaceholder("请输入验证码");
    code->addSubview(field);
    b.outlet("codeTextField", field);
    // This button gets no outlet; it is reached only through its getVerifyCode: action.
    PaymentLayout::button(*code, b, nullptr, "getVerifyCode:", 170, 40, 120, "获取验证码");

    auto order = panel("orderMsgBgView", "orderBgImageView", 100, 80);
    PaymentLayout::label(*order, b, "nameLabel", 10, 5, 280);
    PaymentLayout::label(*order, b, "priseLabel", 10, 30, 280);
    PaymentLayout::label(*order, b, "countLabel", 10, 55, 280);

    auto amounts = panel("countMsgBgView", "payInfoBgImageView", 180, 110);
    PaymentLayout::label(*amounts, b, "wealthLeftLabel", 10, 5, 280);
    PaymentLayout::label(*amounts, b, "totalLabel", 10, 30, 280);
    PaymentLayout::button(*amounts, b, "leftPayButton", "leftPayAction:", 10, 60, 90, "账户余额");
    auto amount = std::make_shared<TextField>(Rect{110, 60, 80, 30});
    amount->setPlaceholder("金额");
    amounts->addSubview(amount);
    b.outlet("payCountTextField", amount);
    // Sends editingChange: on each change of the text, not only when editing ends.
    b.action(amount, "editingChange:", ControlEvents::EditingChanged);
    PaymentLayout::label(*amounts, b, "leftLabel", 200, 65, 90);

    auto choices = panel("payBgView", "payTypeBgImageView", 300, 50);
    PaymentLayout::button(*choices, b, "appPayButton", "paySelectAction:", 10, 10, 130, "支付宝客户端");
    PaymentLayout::button(*choices, b, "wapPayButton", "paySelectAction:", 150, 10, 130, "支付宝网页");

    // This is the balance arrangement's position; the points arrangement moves the button up to
    // 295.
    PaymentLayout::confirmButton(*page, b, "confirmButton", 20, 436, 270);

    // The arrival popup rests below the panels, clear of everything either arrangement shows.
    auto popup = std::make_shared<View>(Rect{0, 417, 320, 80});
    popup->setBackgroundColor(Color::white());
    popup->setHidden(true);
    root->addSubview(popup);
    b.outlet("popupView", popup);
    auto hint = std::make_shared<Label>(Rect{10, 8, 300, 36});
    hint->setTextAlignment(TextAlignment::Center);
    hint->setNumberOfLines(2);
    // Default text for the balance arrangement; viewDidLoad swaps it for the points hint when
    // payType is 2.
    hint->setText(kMethodHint);
    popup->addSubview(hint);
    b.outlet("popupLabel", hint);
    PaymentLayout::button(*popup, b, nullptr, "hidePopUp:", 110, 46, 100, "知道了");
}

}  // namespace quorvi
