/*
 * The booking payment screen: it lists a salon booking's services and lets the user pay with
 * wealth coins, balance, card, a web or mobile page, or the phone bill. The layout block at the
 * end builds the views, bindings wires them by name, and the payment work goes to the PaymentCore
 * member core; payment() copies orderId into core before each pay call. A booking may hold several
 * unpaid orders. setBookingOrders makes the first one current and queues the rest in
 * bookingOrders. Each paySuccess then moves to the next through payNextOfBooking, and the success
 * screen is pushed only once the queue is empty. restPrice holds what is left of the current order
 * for the remainder labels.
 */
#include "checkout/ReserveChooseTypeViewController.h"

#include <algorithm>

#include "checkout/BuySuccessViewController.h"
#include "checkout/HairProductTableViewCell.h"
#include "checkout/OnlineBuyViewController.h"
#include "checkout/PaymentLayout.h"
#include "model/OrderInfo.h"
#include "model/PayOrderResult.h"
#include "model/RecordReader.h"
#include "model/ReserveListInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebView.h"
#include "shell/AppDelegate.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

namespace {

// Height of one booked-service row, used to size productsView.
constexpr double kItemHeight = 90;

// Turns an order into the record a product row shows. A null order gives an empty record, and the
// old price is always 0.
std::shared_ptr<ReserveProductInfo> rowRecord(const std::shared_ptr<OrderInfo>& order) {
    auto record = std::make_shared<ReserveProductInfo>();
    if (!order) return record;
    record->iconURLstr = order->iconUrl;
    record->productName = order->productName;
    record->priceNow = order->sellingPrice;
    record->priceOld = 0;
    return record;
}

}  // namespace

// Forces the view to load so the outlets are bound before the caller sets products or orders,
// which dereference them.
std::shared_ptr<ReserveChooseTypeViewController> ReserveChooseTypeViewController::create() {
    auto screen = std::make_shared<ReserveChooseTypeViewController>();
    screen->view();
    return screen;
}

// The base bindings come first; every name here must match one the layout block registers.
void ReserveChooseTypeViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using R = ReserveChooseTypeViewController;
    b.outlet("navBgView", &R::navBgView)
        .outlet("mScrollView", &R::mScrollView)
        .outlet("nameLabel", &R::nameLabel)
        .outlet("timeLabel", &R::timeLabel)
        .outlet("hairdresserLabel", &R::hairdresserLabel)
        .outlet("productsView", &R::productsView)
        .outlet("payBgView", &R::payBgView)
        .outlet("choseScoreBtn", &R::choseScoreBtn)
        .outlet("choseScoreLabel", &R::choseScoreLabel)
        .outlet("remainScoreLabel", &R::remainScoreLabel)
        .outlet("redTipLabel", &R::redTipLabel)
        .outlet("costPayBtn", &R::costPayBtn)
        .outlet("costPayIamge", &R::costPayIamge)
        .outlet("costPayIcon", &R::costPayIcon)
        .outlet("firstLineImage", &R::firstLineImage)
        .outlet("costHelpButton", &R::costHelpButton)
        .outlet("phonePayBtn", &R::phonePayBtn)
        .outlet("phonePayIamge", &R::phonePayIamge)
        .outlet("phonePayIcon", &R::phonePayIcon)
        .outlet("lastLineImage", &R::lastLineImage)
        .outlet("wealthButton", &R::wealthButton)
        .outlet("leftPayButton", &R::leftPayButton)
        .outlet("appPayButton", &R::appPayButton)
        .outlet("wapPayButton", &R::wapPayButton)
        .outlet("payCountTextField", &R::payCountTextField)
        .outlet("leftLabel", &R::leftLabel)
        .outlet("codeTextField", &R::codeTextField)
        .outlet("webView", &R::webView)
        .action("choseBtnAction:", &R::choseBtnAction)
        .action("uupayAction:", &R::uupayAction)
        .action("zhifubaoWeb:", &R::zhifubaoWeb)
        .action("phonePay:", &R::phonePay)
        .action("zhifubaoApp:", &R::zhifubaoApp)
        .action("payAction:", &R::payAction)
        .action("leftPayAction:", &R::leftPayAction)
        .action("selectWealth:", &R::selectWealth)
        .action("editingChange:", &R::editingChange)
        .action("getVerifyCode:", &R::getVerifyCode)
        .action("selectScore:", &R::selectScore)
        .action("costPay:", &R::costPay)
        .action("paySelectAction:", &R::paySelectAction)
        .action("costHelp:", &R::costHelp);
}

void ReserveChooseTypeViewController::viewDidLoad() {
    // The content height of 492 stands until setProductsArray recomputes it from the row count.
    fitBelowStatusBar(navBgView.get(), mScrollView.get(), true);
    BaseViewController::viewDidLoad();
    mScrollView->setContentSize(Size{0, 492});
    auto self = sharedAs<ReserveChooseTypeViewController>();
    // The first balance load passes true; the one on reappearing passes false. The callback writes
    // the loaded balance into the coin label.
    core.loadWealth(*this, true, [self] {
        self->choseScoreLabel->setText("可用财富币：" + PayMoney::text(self->core.balanceFen) + "元");
    });
    std::weak_ptr<ReserveChooseTypeViewController> weakSelf = self;
    // While orders are still queued the notice is ignored, and paySuccess advances the booking
    // itself. The weak capture keeps the observer from holding the screen alive.
    NotificationCenter::defaultCenter().addObserver(self, "order_payed", [weakSelf](const Notification&) {
        // The notice names no order: it cannot tell which service of a booking was paid.
        auto screen = weakSelf.lock();
        if (screen && screen->bookingOrders.empty()) screen->paySuccess();
    });
    // The mobile row starts shown; the pay-way answer below may hide it.
    setGroupHidden({phonePayBtn, phonePayIamge, phonePayIcon, lastLineImage}, false);
    // No deal record and no phone-bill flag here: the phone bill is never offered.
    setGroupHidden({costPayBtn, costPayIamge, costPayIcon, firstLineImage, costHelpButton}, true);
    webView->setDelegate(self);
    PaymentCore::loadOrderDetail(*this, orderId, [](const Json&) {});
    // The answer can only hide rows, and it is dropped if the screen has gone.
    PaymentCore::loadPayWay(*this, [weakSelf](const Json& answer) {
        auto screen = weakSelf.lock();
        if (!screen) return;
        if (!readBool(answer, "phonefeepay"))
            screen->setGroupHidden({screen->costPayBtn, screen->costPayIamge, screen->costPayIcon,
                                    screen->firstLineImage, screen->costHelpButton},
                                   true);
        if (!readBool(answer, "mobilepay"))
            screen->setGroupHidden({screen->phonePayBtn, screen->phonePayIamge, screen->phonePayIcon,
                                    screen->lastLineImage},
                                   true);
    });
    // The remainder label is hidden through alpha, which choseBtnAction and payNextOfBooking
    // switch between 0 and 1.
    remainScoreLabel->setAlpha(0);
}

// The first appearance is skipped because viewDidLoad has just loaded the balance, and no reload
// happens once core reports the order paid.
void ReserveChooseTypeViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Back from another screen: the coins may have moved meanwhile.
    if (appearedOnce_ && !core.paid()) {
        auto self = sharedAs<ReserveChooseTypeViewController>();
        core.loadWealth(*this, false, [self] {
            self->choseScoreLabel->setText("可用财富币：" + PayMoney::text(self->core.balanceFen) + "元");
        });
    }
    appearedOnce_ = true;
    // This runs on every appearance, not only the first, unless the screen was opened from the
    // order list.
    if (fromWhere != kFromOrderList) showToast("预约订单提交成功");
}

// Null views are skipped.
void ReserveChooseTypeViewController::setGroupHidden(std::initializer_list<std::shared_ptr<View>> views, bool hidden) {
    for (const auto& view : views)
        if (view) view->setHidden(hidden);
}

// Example with 2 items and productsView at y 55. The first pass makes it 210 high, puts payBgView
// at y 295 and sets the content height to 295 + 330 + 5 = 630. The second pass resets productsView
// to x 10, 300 wide and 205 high, and moves payBgView to y 265. The content size keeps the first
// pass's value.
void ReserveChooseTypeViewController::setProductsArray(std::vector<Item> items) {
    productsArray = std::move(items);
    const double count = static_cast<double>(productsArray.size());
    Rect products = productsView->frame();
    products.size.width = productsView->bounds().width();
    products.size.height = kItemHeight * count + 30;
    productsView->setFrame(products);
    Rect pay = payBgView->frame();
    pay.origin.y = products.origin.y + products.size.height + 30;
    payBgView->setFrame(pay);
    mScrollView->setContentSize(Size{0, pay.origin.y + pay.size.height + 5});
    mScrollView->setScrollEnabled(true);

    products = Rect{10, products.origin.y, 300, kItemHeight * count + 25};
    productsView->setFrame(products);
    payBgView->setFrame(Rect{10, products.origin.y + products.size.height + 5, pay.size.width, pay.size.height});

    // The subview list is copied before removing, because removal changes it. Only service rows
    // are removed, so the caption label stays.
    for (auto& subview : std::vector<std::shared_ptr<View>>(productsView->subviews()))
        if (std::dynamic_pointer_cast<HairProductTableViewCell>(subview)) subview->removeFromSuperview();
    // Rows start 30 down, below the caption, and step by kRowPitch.
    double y = 30;
    for (const Item& item : productsArray) {
        std::shared_ptr<ReserveProductInfo> record;
        if (auto product = std::get_if<std::shared_ptr<ReserveProductInfo>>(&item)) {
            record = *product;
        } else if (auto order = std::get_if<std::shared_ptr<OrderInfo>>(&item)) {
            record = rowRecord(*order);
            if (*order) setTotalFen(PayMoney::priceFen((*order)->sellingPriceFen, (*order)->sellingPrice));
        } else if (auto booking = std::get_if<std::shared_ptr<ReserveListInfo>>(&item)) {
            const auto& orders = *booking ? (*booking)->quanArray : std::vector<std::shared_ptr<OrderInfo>>{};
            record = rowRecord(orders.empty() ? nullptr : orders.back());
            if (!orders.empty() && orders.back())
                setTotalFen(PayMoney::priceFen(orders.back()->sellingPriceFen, orders.back()->sellingPrice));
        }
        auto row = LayoutResource::loadLast<HairProductTableViewCell>("HairProductTableViewCell");
        Rect frame = row->frame();
        row->setFrame(Rect{0, y, frame.size.width, frame.size.height});
        row->setBackgroundColor(Color::white());
        row->setInfo(record);
        productsView->addSubview(row);
        y += kRowPitch;
    }
}

// Skips null orders and orders whose status text is not the unpaid code; an order with no status
// counts as unpaid. Example: A unpaid at 3000 fen, B paid, and C with no status at 2000 fen queue
// A and C. A becomes current with a total of 3000 and restPrice set to the due amount, and only C
// stays queued. If nothing is unpaid, orderId and the total are left unchanged.
void ReserveChooseTypeViewController::setBookingOrders(const std::vector<std::shared_ptr<OrderInfo>>& orders) {
    bookingOrders.clear();
    for (const auto& order : orders) {
        if (!order) continue;
        if (order->status && intValueOfText(*order->status) != kUnpaidOrder) continue;
        bookingOrders.emplace_back(order->orderId, PayMoney::priceFen(order->sellingPriceFen, order->sellingPrice));
    }
    if (bookingOrders.empty()) return;
    orderId = bookingOrders.front().first;
    setTotalFen(bookingOrders.front().second);
    restPrice = core.dueFen;
    bookingOrders.erase(bookingOrders.begin());
}

// Must run only with a non-empty queue; paySuccess checks this first. Example: next is C at 2000
// fen with D at 1500 still queued, so the tip shows 35.00 left across the booking. The coin box is
// reset for the new order.
void ReserveChooseTypeViewController::payNextOfBooking() {
    const auto [next, due] = bookingOrders.front();
    bookingOrders.erase(bookingOrders.begin());
    orderId = next;
    core.nextOrder(next, due);
    restPrice = due;
    Fen left = due;
    for (const auto& order : bookingOrders) left += order.second;
    choseScoreBtn->setSelected(false);
    remainScoreLabel->setAlpha(0);
    redTipLabel->setText("剩余还需支付：" + PayMoney::twoDecimals(left) + "元");
    choseScoreLabel->setText("可用财富币：" + PayMoney::text(core.balanceFen) + "元");
}

// The order id is copied on every call, because the opener sets it after loading and
// payNextOfBooking changes it.
PaymentCore& ReserveChooseTypeViewController::payment() {
    // The opener names the order after the view has loaded.
    core.orderId = orderId;
    return core;
}

std::string ReserveChooseTypeViewController::remainderText() const {
    return "剩余还需要支付: " + PayMoney::twoDecimals(restPrice) + "元";
}

// Three outcomes. Deselecting restores restPrice to the full due amount. Selecting with enough
// coins, for example 5000 fen against 3000 due, sets restPrice to 0, shows 20.00 of coins left and
// asks for confirmation. Selecting with too few, for example 1000 against 3000, shows a notice,
// sets restPrice to 2000 and asks nothing.
void ReserveChooseTypeViewController::choseBtnAction(Button&) {
    if (!core.canAct()) return;
    choseScoreBtn->setSelected(!choseScoreBtn->isSelected());
    if (!choseScoreBtn->isSelected()) {
        remainScoreLabel->setAlpha(0);
        choseScoreLabel->setText("可用财富币: " + PayMoney::twoDecimals(core.balanceFen) + "元");
        restPrice = core.dueFen;
        remainScoreLabel->setText(remainderText());
        return;
    }
    remainScoreLabel->setAlpha(1);
    if (core.balanceFen >= core.dueFen) {
        restPrice = 0;
        remainScoreLabel->setText(remainderText());
        choseScoreLabel->setText("可用财富币: " + PayMoney::twoDecimals(core.balanceFen - core.dueFen) + "元");
        auto alert = std::make_shared<AlertView>(std::string(PaymentCore::kTitle),
                                                 std::string(PaymentCore::kWealthQuestion),
                                                 sharedAs<ReserveChooseTypeViewController>(), "取消",
                                                 std::vector<std::string>{"确定"});
        alert->setTag(kWealthTag);
        alert->show();
        return;
    }
    showToast("您的财富币余额不足,请选择其他支付方式继续支付!");
    restPrice = core.dueFen - core.balanceFen;
    remainScoreLabel->setText(remainderText());
    choseScoreLabel->setText("可用财富币: 0元");
}

// Only the coin alert's tag is handled. Cancel runs choseBtnAction again, which deselects the box
// and restores the labels.
void ReserveChooseTypeViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    if (alertView.tag() != kWealthTag) return;
    if (buttonIndex == alertView.cancelButtonIndex()) {
        choseBtnAction(*choseScoreBtn);
        return;
    }
    // With no coins, the box is cleared and the no-coin notice shown instead of paying.
    if (core.balanceFen <= 0) {
        choseScoreBtn->setSelected(false);
        redTipLabel->setText(PaymentCore::kNoWealth);
        return;
    }
    if (!choseScoreBtn->isSelected()) {
        wealthButton->setSelected(false);
        return;
    }
    auto self = sharedAs<ReserveChooseTypeViewController>();
    // A full coin payment goes through paySuccess, which may move on to the next order of the
    // booking. A partial one leaves core's new due amount as the remainder.
    payment().payWithWealthCoins(*this, [self](bool paidInFull) {
        self->choseScoreLabel->setText("可用财富币：" + PayMoney::text(self->core.balanceFen) + "元");
        if (paidInFull) {
            self->paySuccess();
            return;
        }
        self->restPrice = self->core.dueFen;
        self->redTipLabel->setText("剩余还需支付：" + PayMoney::twoDecimals(self->restPrice) + "元");
    });
}

// The wealthButton state goes along as the coin flag. Once the order is set up, the card payment
// starts with this screen as its listener, and the result comes back through paymentResult.
void ReserveChooseTypeViewController::uupayAction(Button&) {
    auto self = sharedAs<ReserveChooseTypeViewController>();
    payment().payOrder(*this, PaymentCore::Route::Card, wealthButton->isSelected(),
                       [self] { self->core.startCard(*self, self); });
}

void ReserveChooseTypeViewController::paymentResult(const std::string& result) {
    auto self = sharedAs<ReserveChooseTypeViewController>();
    // paySuccess is passed to core as the continuation for the card result.
    core.showCardResult(*this, result, [self] { self->paySuccess(); });
}

// The web and mobile routes differ only in the route passed; both open the payment page
// afterwards.
void ReserveChooseTypeViewController::zhifubaoWeb(Button&) {
    auto self = sharedAs<ReserveChooseTypeViewController>();
    payment().payOrder(*this, PaymentCore::Route::BalanceOrPage, wealthButton->isSelected(),
                  [self] { self->core.openPaymentPage(*self); });
}

void ReserveChooseTypeViewController::phonePay(Button&) {
    auto self = sharedAs<ReserveChooseTypeViewController>();
    payment().payOrder(*this, PaymentCore::Route::MobilePage, wealthButton->isSelected(),
                  [self] { self->core.openPaymentPage(*self); });
}

void ReserveChooseTypeViewController::zhifubaoApp(Button&) {
    showToast(PaymentCore::kNotOffered);
}

// The three boxes' states go in as one Choice, followed by three continuations: an empty one,
// opening the payment page, and paySuccess.
void ReserveChooseTypeViewController::payAction(Button&) {
    auto self = sharedAs<ReserveChooseTypeViewController>();
    payment().confirmBalanceOrPage(
        *this,
        PaymentCore::Choice{.balance = leftPayButton->isSelected(),
                            .app = appPayButton->isSelected(),
                            .page = wapPayButton->isSelected()},
        [] {}, [self] { self->core.openPaymentPage(*self); }, [self] { self->paySuccess(); });
}

void ReserveChooseTypeViewController::leftPayAction(Button&) {
    core.toggleBalanceBox(*this, *leftPayButton);
}

// Toggles the coin flag the pay routes read, and asks for confirmation only when it is turned on.
void ReserveChooseTypeViewController::selectWealth(Button&) {
    wealthButton->setSelected(!wealthButton->isSelected());
    if (!wealthButton->isSelected()) return;
    auto alert = std::make_shared<AlertView>(std::string(PaymentCore::kTitle), std::string(PaymentCore::kWealthQuestion),
                                             sharedAs<ReserveChooseTypeViewController>(), "取消",
                                             std::vector<std::string>{"确定"});
    alert->show();
}

// Runs on every edit of the amount field; core recomputes and writes leftLabel.
void ReserveChooseTypeViewController::editingChange(TextField&) {
    core.balanceAmountEdited(*this, *payCountTextField, leftLabel.get());
}

void ReserveChooseTypeViewController::getVerifyCode(Button&) {
    core.requestVerificationCode(*this);
}

// Opens the points payment screen for the current order and its due amount, provided core allows
// action and a navigation controller exists.
void ReserveChooseTypeViewController::selectScore(Button&) {
    if (!core.canAct()) return;
    auto points = std::make_shared<OnlineBuyViewController>();
    points->orderId = orderId;
    points->productName = productName;
    points->setTotalFen(core.dueFen);
    if (auto navigation = navigationController()) navigation->pushViewController(points, true);
}

void ReserveChooseTypeViewController::costPay(Button&) {
    auto self = sharedAs<ReserveChooseTypeViewController>();
    // The returned form is loaded into the hidden web view. refreshing marks the next finished
    // load as this form's.
    payment().payByPhoneBill(*this, wealthButton->isSelected(), [self](const std::string& form) {
        self->refreshing = true;
        self->webView->loadHTMLString(form, "");
    });
}

void ReserveChooseTypeViewController::webViewDidFinishLoad(WebView&) {
    // Other loads are ignored. The flag is cleared so later loads inside the form do not show the
    // view or open unpaid orders again.
    if (!refreshing) return;
    refreshing = false;
    // The carrier's form stays on this screen, where the confirmation SMS's code is typed.
    webView->setHidden(false);
    PaymentCore::openUnpaidOrders(*this);
}

void ReserveChooseTypeViewController::didFailLoadWithError(WebView&, const WebError&) {
    // A failure is reported only while the form is loading.
    if (refreshing) showAlertWithTitle(PaymentCore::kTitle, "提交失败！");
}

void ReserveChooseTypeViewController::paySelectAction(Button&) {}

void ReserveChooseTypeViewController::costHelp(Button&) {}

void ReserveChooseTypeViewController::paySuccess() {
    // One service of a booking paid: the booking is paid only with its last order.
    if (!bookingOrders.empty()) {
        payNextOfBooking();
        return;
    }
    // Only the order id and product name are passed; the other success fields are empty.
    core.pushSuccess(*this, PaymentCore::Success{.orderId = orderId,
                                                 .productId = 0,
                                                 .count = 0,
                                                 .film = false,
                                                 .detailInfo = nullptr,
                                                 .productName = productName});
}

void ReserveChooseTypeViewController::backAction(View&) {
    backAction();
}

void ReserveChooseTypeViewController::backAction() {
    // From the order list, back pops one screen. Otherwise it pops the app's outer navigation to
    // its root, and does nothing if there is no app delegate.
    if (fromWhere == kFromOrderList) {
        if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
        return;
    }
    if (auto outer = AppDelegate::shared() ? AppDelegate::shared()->navigationController() : nullptr)
        outer->popToRootViewControllerAnimated(true);
}

// Salon, time and stylist; the booked services; the wealth coins and the ways to pay below them.
PLATFORM_LAYOUT(ReserveChooseTypeViewController, "ReserveChooseTypeViewController", b) {
    auto root = ScreenLayout::withBar(b, "预约支付", "backAction:");
    auto page = std::make_shared<ScrollView>(Rect{0, 64, 320, 504});
    root->addSubview(page);
    b.outlet("mScrollView", page);
    PaymentLayout::label(*page, b, "nameLabel", 10, 5, 300);
    PaymentLayout::label(*page, b, "timeLabel", 10, 28, 150);
    PaymentLayout::label(*page, b, "hairdresserLabel", 170, 28, 140);
    // Starts 25 high, holding only the caption; setProductsArray grows it for the rows.
    auto products = std::make_shared<View>(Rect{10, 55, 300, 25});
    page->addSubview(products);
    b.outlet("productsView", products);
    PaymentLayout::label(*products, b, nullptr, 10, 5, 280, "预约项目");

    auto pay = std::make_shared<View>(Rect{10, 85, 300, 330});
    page->addSubview(pay);
    b.outlet("payBgView", pay);
    auto box = PaymentLayout::button(*pay, b, "choseScoreBtn", "choseBtnAction:", 10, 5, 30, "");
    box->setImage(Image::named("pay_icon_unselect"));
    // The selected image lets the box's icon follow the selected state that choseBtnAction
    // toggles.
    box->setImage(Image::named("pay_icon_selected"), ControlState::Selected);
    box->setAccessibilityLabel("使用财富币");
    PaymentLayout::label(*pay, b, "choseScoreLabel", 45, 10, 245, "可用财富币：0元");
    PaymentLayout::label(*pay, b, "remainScoreLabel", 45, 32, 245);
    PaymentLayout::label(*pay, b, "redTipLabel", 10, 54, 280)->setTextColor(Color::rgb255(230, 0, 18));
    PaymentLayout::button(*pay, b, "wealthButton", "selectWealth:", 10, 78, 90, "使用余额");
    PaymentLayout::button(*pay, b, "leftPayButton", "leftPayAction:", 105, 78, 90, "账户余额");
    auto amount = std::make_shared<TextField>(Rect{200, 78, 90, 30});
    amount->setPlaceholder("金额");
    pay->addSubview(amount);
    b.outlet("payCountTextField", amount);
    b.action(amount, "editingChange:", ControlEvents::EditingChanged);
    PaymentLayout::label(*pay, b, "leftLabel", 200, 110, 90);
    // Zero-sized and hidden, so the outlet is bound though no code entry shows on this screen.
    auto code = std::make_shared<TextField>(Rect{0, 0, 0, 0});
    code->setHidden(true);
    pay->addSubview(code);
    b.outlet("codeTextField", code);
    PaymentLayout::button(*pay, b, nullptr, "uupayAction:", 10, 135, 280, "银联卡支付");
    PaymentLayout::button(*pay, b, nullptr, "zhifubaoWeb:", 10, 170, 280, "网页支付");
    PaymentLayout::button(*pay, b, "appPayButton", "zhifubaoApp:", 10, 205, 135, "支付宝客户端");
    PaymentLayout::button(*pay, b, "wapPayButton", "paySelectAction:", 155, 205, 135, "支付宝网页");
    // Unlike the shared helper, this local one always registers its outlet.
    auto picture = [&](const char* outlet, Rect frame, const char* name) {
        auto view = std::make_shared<ImageView>(frame);
        view->setImage(Image::named(name));
        pay->addSubview(view);
        b.outlet(outlet, view);
    };
    // The cost row starts at y 240 under a separator at 238, and the phone row at 275 under one at
    // 273. Their outlets are the groups viewDidLoad hides and shows.
    picture("firstLineImage", Rect{0, 238, 300, 1}, "line.png");
    picture("costPayIcon", Rect{10, 245, 20, 20}, "pay_icon_cost.png");
    picture("costPayIamge", Rect{270, 248, 12, 14}, "arrow_right.png");
    PaymentLayout::button(*pay, b, "costPayBtn", "costPay:", 40, 240, 150, "话费支付");
    PaymentLayout::button(*pay, b, "costHelpButton", "costHelp:", 240, 240, 30, "?");
    picture("lastLineImage", Rect{0, 273, 300, 1}, "line.png");
    picture("phonePayIcon", Rect{10, 280, 20, 20}, "pay_icon_phone.png");
    picture("phonePayIamge", Rect{270, 283, 12, 14}, "arrow_right.png");
    PaymentLayout::button(*pay, b, "phonePayBtn", "phonePay:", 40, 275, 200, "手机支付");
    // Sits inside the 330-high pay block at y 290, with no outlet, and sends "payAction:".
    PaymentLayout::confirmButton(*pay, b, nullptr, 20, 290, 260);

    // The phone-bill form loads here, shown over the page once it has loaded.
    auto web = std::make_shared<WebView>(Rect{0, 64, 320, 504});
    // Added to the root after the page, at the same frame, so it covers the page once unhidden.
    web->setHidden(true);
    root->addSubview(web);
    b.outlet("webView", web);
}

}  // namespace quorvi
