/*
 * Builds the payment-method screen's view tree in code and registers each view under an outlet
 * name, and each control under an action selector, with the LayoutBuilder, so the owning screen's
 * bindings can find them by name. Each helper creates one view, adds it to the given parent and
 * registers it; a null outlet or action name skips that registration. paymentMethodScreen stacks
 * the order, wealth-coin, points and payment blocks down a scroll page and derives each block's y
 * from the block above it. It then adds the confirm button, a hidden popup and a hidden web view
 * over the page. Options switch on the cinema labels, the remainder label with the coin box, and
 * the first payment row's title.
 */
#include "checkout/PaymentLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebView.h"
#include "shell/ScreenLayout.h"

using namespace platform;

namespace quorvi {

namespace {

// Height of one payment-way row. The payment block's height, the rows' y offsets and the confirm
// button's y are all multiples of it.
constexpr double kRowHeight = 32;

// Makes a 300-wide block at x 10 and the given y, with a stretched background picture filling it.
// The block is always registered; the picture is registered only when `background` is non-null,
// and the score block passes null. Returns the container so callers add their own views into it.
std::shared_ptr<View> block(View& parent, LayoutBuilder& b, const char* outlet, const char* background, double y,
                            double height) {
    auto view = std::make_shared<View>(Rect{10, y, 300, height});
    auto picture = std::make_shared<ImageView>(Rect{0, 0, 300, height});
    picture->setImage(Image::named("login_inputbg_max.png")->stretchableImage(20, 10));
    view->addSubview(picture);
    parent.addSubview(view);
    b.outlet(outlet, view);
    if (background) b.outlet(background, picture);
    return view;
}

// An image view at `frame` showing the named image; the outlet is optional, so decorative pictures
// can go unregistered.
std::shared_ptr<ImageView> picture(View& parent, LayoutBuilder& b, const char* outlet, Rect frame, const char* name) {
    auto view = std::make_shared<ImageView>(frame);
    view->setImage(Image::named(name));
    parent.addSubview(view);
    if (outlet) b.outlet(outlet, view);
    return view;
}

// A text field with a placeholder. Unlike the other helpers, it always registers its outlet.
std::shared_ptr<TextField> field(View& parent, LayoutBuilder& b, const char* outlet, Rect frame,
                                 const std::string& placeholder) {
    auto view = std::make_shared<TextField>(frame);
    view->setPlaceholder(placeholder);
    parent.addSubview(view);
    b.outlet(outlet, view);
    return view;
}

}  // namespace

// Every label is 18 high with the 14-point system font. The text defaults to empty so the owner
// can fill it later, and the outlet is optional so static captions need no name.
std::shared_ptr<Label> PaymentLayout::label(View& parent, LayoutBuilder& b, const char* outlet, double x, double y,
                                            double width, const std::string& text) {
    auto view = std::make_shared<Label>(Rect{x, y, width, 18});
    view->setFont(Font::systemFont(14));
    view->setText(text);
    parent.addSubview(view);
    if (outlet) b.outlet(outlet, view);
    return view;
}

// Every button is 28 high. The outlet and the action are each optional and registered
// independently, so a button can be wired only for taps, only for lookup, or for both.
std::shared_ptr<Button> PaymentLayout::button(View& parent, LayoutBuilder& b, const char* outlet, const char* action,
                                              double x, double y, double width, const std::string& title) {
    auto view = std::make_shared<Button>(Rect{x, y, width, 28});
    view->setTitle(title);
    parent.addSubview(view);
    if (outlet) b.outlet(outlet, view);
    if (action) b.action(view, action);
    return view;
}

// A 40-high button that always sends "payAction:", whatever outlet is given. Its tag is 0, and it
// takes the pink background with a white title.
std::shared_ptr<Button> PaymentLayout::confirmButton(View& parent, LayoutBuilder& b, const char* outlet, double x,
                                                     double y, double width) {
    auto confirm = std::make_shared<Button>(Rect{x, y, width, 40});
    confirm->setBackgroundImage(Image::named("btn_pink.png")->stretchableImage(25, 12));
    confirm->setTag(0);
    confirm->setTitle("确认支付");
    confirm->setTitleColor(Color::white());
    parent.addSubview(confirm);
    if (outlet) b.outlet(outlet, confirm);
    b.action(confirm, "payAction:");
    return confirm;
}

// An 80-high panel across the full 320 width at y 200, hidden until its owner shows it. It is
// added to the root rather than the scroll page, so it does not scroll. An untitled button covers
// the whole panel, so a tap anywhere on it sends "hidePopUp:".
void PaymentLayout::popup(View& root, LayoutBuilder& b) {
    auto panel = std::make_shared<View>(Rect{0, 200, 320, 80});
    panel->setHidden(true);
    root.addSubview(panel);
    b.outlet("popupView", panel);
    button(*panel, b, nullptr, "hidePopUp:", 0, 0, 320, "");
}

// Worked layout without film: the order block is 75 high, wealth starts at y 95, points at 185 and
// the payment block at 265. The payment block is 138 high and the confirm button sits at 413. With
// film these become 130, 150, 240 and 320, with the confirm button at 468.
void PaymentLayout::paymentMethodScreen(LayoutBuilder& b, const std::string& title, Options options) {
    auto root = ScreenLayout::withBar(b, title, "backAction:");
    // The page sits under the 64-point bar and fills the rest of a 568-point screen.
    auto page = std::make_shared<ScrollView>(Rect{0, 64, 320, 504});
    root->addSubview(page);
    b.outlet("mScrollView", page);
    // With film, the same scroll view is registered under a second outlet name as well.
    if (options.film) b.outlet("scrollView", page);

    // The order.
    const double orderHeight = options.film ? 130 : 75;
    auto order = block(*page, b, "orderMsgBgView", "orderBgImageView", 10, orderHeight);
    label(*order, b, "nameLabel", 10, 4, 150);
    label(*order, b, "telLabel", 160, 4, 130);
    label(*order, b, "totalLabel", 10, 22, 280);
    // The remainder label exists only with remainderLine. The red tip label below it is always
    // made and coloured red.
    if (options.remainderLine) label(*order, b, "restTotalLabel", 10, 40, 280);
    label(*order, b, "redTipLabel", 10, 56, 280)->setTextColor(Color::rgb255(230, 0, 18));
    if (options.film) {
        label(*order, b, "film_NameLabel", 10, 74, 280);
        label(*order, b, "film_HallLabel", 10, 92, 140);
        label(*order, b, "film_SeatsLabel", 150, 92, 140);
        label(*order, b, "film_TimeLabel", 10, 110, 140);
        label(*order, b, "film_TotalFeeLabel", 150, 110, 140);
        label(*order, b, "film_LockTimeLabel", 150, 4, 140);
    }

    // Wealth coins and the balance.
    const double wealthY = 20 + orderHeight;
    auto wealth = block(*page, b, "wealthPayBgView", "payInfoBgImageView", wealthY, 80);
    if (options.remainderLine) {
        // The wealth-coin check box exists only with remainderLine. It shows the unselected icon,
        // with an accessibility label in place of a title.
        auto box = button(*wealth, b, "choseScoreBtn", "choseScoreClick:", 10, 5, 30, "");
        box->setImage(Image::named("pay_icon_unselect"));
        box->setAccessibilityLabel("使用财富币");
    }
    label(*wealth, b, "canuseWealthLabel", 45, 8, 170, "可用财富币：0元");
    label(*wealth, b, "payWealthLabel", 45, 26, 170);
    button(*wealth, b, "wealthButton", "selectWealth:", 220, 5, 70, "使用余额");
    button(*wealth, b, "leftPayButton", "leftPayAction:", 10, 46, 100, "账户余额");
    auto amount = field(*wealth, b, "payCountTextField", Rect{120, 46, 80, 28}, "金额");
    // The amount field reports on every change of its text, not only when editing ends.
    b.action(amount, "editingChange:", ControlEvents::EditingChanged);
    label(*wealth, b, "leftLabel", 210, 50, 80);

    // Points with the SMS code.
    const double scoreY = wealthY + 90;
    // The points block is registered without a background outlet.
    auto score = block(*page, b, "scorePayBgView", nullptr, scoreY, 70);
    button(*score, b, "scoreButton", "selectScore:", 10, 4, 180, "可用积分：0");
    label(*score, b, "canusescoreLabel", 200, 8, 90);
    field(*score, b, "codeTextField", Rect{10, 36, 150, 28}, "请输入验证码");
    // The verification-code button has no outlet; it is reached only through its action.
    button(*score, b, nullptr, "getVerifyCode:", 170, 36, 120, "获取验证码");

    // The ways to pay, one row each.
    const double payY = scoreY + 80;
    // Four rows of kRowHeight, plus 10 of padding.
    auto pay = block(*page, b, "payBgView", "payTypeBgImageView", payY, 4 * kRowHeight + 10);
    // y walks the four rows: 5, 37, 69 and 101.
    double y = 5;
    // The first row always sends "zhifubaoWeb:"; only its title depends on cardRow.
    button(*pay, b, nullptr, "zhifubaoWeb:", 40, y, 200, options.cardRow ? "银联卡支付" : "网页支付");
    y += kRowHeight;
    button(*pay, b, "appPayButton", "zhifubaoApp:", 40, y, 120, "支付宝客户端");
    button(*pay, b, "wapPayButton", "paySelectAction:", 170, y, 120, "支付宝网页");
    y += kRowHeight;
    // Each separator is drawn 2 above its row, at 67 and 99. The cost row's and the phone row's
    // pictures carry the outlet names that route-row code hides and shows as groups.
    picture(*pay, b, "firstLineImage", Rect{0, y - 2, 300, 1}, "line.png");
    picture(*pay, b, "costPayIcon", Rect{10, y + 5, 20, 20}, "pay_icon_cost.png");
    picture(*pay, b, "costPayIamge", Rect{270, y + 8, 12, 14}, "arrow_right.png");
    button(*pay, b, "costPayBtn", "costPay:", 40, y, 110, "话费支付");
    label(*pay, b, "costLabel", 150, y + 5, 110);
    button(*pay, b, "costHelpButton", "costHelp:", 260, y, 30, "?");
    y += kRowHeight;
    picture(*pay, b, "lastLineImage", Rect{0, y - 2, 300, 1}, "line.png");
    picture(*pay, b, "phonePayIcon", Rect{10, y + 5, 20, 20}, "pay_icon_phone.png");
    picture(*pay, b, "phonePayIamge", Rect{270, y + 8, 12, 14}, "arrow_right.png");
    button(*pay, b, "phonePayBtn", "phonePay:", 40, y, 200, "手机支付");

    // The button is placed at payY plus four rows plus 20, which is 10 below the payment block's
    // end, because the block is 138 high.
    confirmButton(*page, b, "confirmPayButton", 20, payY + 4 * kRowHeight + 20, 280);
    // The popup goes on the root, over the scroll page.
    popup(*root, b);

    // The phone-bill form loads here, shown over the page once it has loaded.
    auto web = std::make_shared<WebView>(Rect{0, 64, 320, 504});
    web->setHidden(true);
    root->addSubview(web);
    b.outlet("webView", web);
}

}  // namespace quorvi
