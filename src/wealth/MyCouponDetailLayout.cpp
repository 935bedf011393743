/*
 * Builds the coupon page's scrolling content in code, one private method per block. Each view is
 * registered with the layout builder under the outlet name that the screen's bindings look up, and
 * each button under the action name they map to a method. scrollArea is the only entry point: it
 * makes the scroll view and calls the block builders from top to bottom. The blocks start at fixed
 * frames. The facts view starts 0 points tall at y 341, where the terms also start, and the
 * merchant block's 416 is 341 plus the terms' 60 plus a 15-point gap.
 */
#include "wealth/MyCouponDetailLayout.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"

using namespace platform;

namespace quorvi {

namespace {

// Text colours shared by the labels: dark for main text, grey for secondary text.
const Color kCouponDark = Color::rgb255(66, 66, 66);
const Color kCouponGrey = Color::rgb255(128, 128, 128);

}  // namespace

std::shared_ptr<ScrollView> MyCouponDetailLayout::scrollArea() {
    // Starts at y 44, just under the 44-point bar that the screen's layout adds. It is 320 wide,
    // which fits the 300-wide blocks with 10-point margins on each side.
    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    b_.outlet("scrollView", scroll);
    // Blocks are added in this order, so a later block draws over an earlier one where frames
    // overlap, as the action row does over the top part's background.
    topPart(*scroll);
    actionRow(*scroll);
    factsAndTerms(*scroll);
    merchantBlock(*scroll);
    return scroll;
}

// Every label goes through here: system font of `size` points, added to `parent`, and registered
// under `outlet` only when one is given. With a null outlet, the label is reachable only through
// the returned pointer.
std::shared_ptr<Label> MyCouponDetailLayout::label(View& parent, Rect frame, double size, const Color& color,
                                                   const char* outlet) {
    auto view = std::make_shared<Label>(frame);
    view->setFont(Font::systemFont(size));
    view->setTextColor(color);
    parent.addSubview(view);
    if (outlet) b_.outlet(outlet, view);
    return view;
}

// Every button gets the same orange title colour. The action and the outlet are each registered
// only when non-null, so a button without an action is bound to no method here.
std::shared_ptr<Button> MyCouponDetailLayout::button(View& parent, Rect frame, const char* title,
                                                     const char* action, const char* outlet) {
    auto view = std::make_shared<Button>(frame);
    view->setTitle(std::string(title));
    view->setTitleColor(Color::rgb255(253, 98, 42));
    parent.addSubview(view);
    if (action) b_.action(view, action);
    if (outlet) b_.outlet(outlet, view);
    return view;
}

void MyCouponDetailLayout::topPart(ScrollView& scroll) {
    // Background of the whole top part: 300 by 321 from y 10, so it ends at 331, 10 points above
    // the facts at 341. viewDidLoad gives it its stretched image.
    auto round = std::make_shared<ImageView>(Rect{10, 10, 300, 321});
    scroll.addSubview(round);
    b_.outlet("roundBgImageView", round);
    label(scroll, Rect{20, 18, 280, 22}, 17, Color::black(), "couponNameLabel");
    label(scroll, Rect{20, 42, 280, 18}, 13, kCouponGrey, "policybriefsLabel");
    // Centred across the 320-point width: 100 + 120 + 100 = 320.
    auto qr = std::make_shared<ImageView>(Rect{100, 64, 120, 120});
    scroll.addSubview(qr);
    b_.outlet("orderVecImageView", qr);
    label(scroll, Rect{20, 188, 280, 20}, 16, kCouponDark, "orderNumLabel")
        ->setTextAlignment(TextAlignment::Center);
    label(scroll, Rect{20, 212, 60, 18}, 13, Color::rgb255(253, 98, 42), "praiserateLabel");
    label(scroll, Rect{80, 212, 80, 18}, 13, kCouponGrey, "commentCountLabel");
    button(scroll, Rect{200, 208, 90, 26}, "查看点评", "browseComment:", "commentInfoButton");
    label(scroll, Rect{20, 236, 200, 20}, 15, kCouponDark, "partnerNameLabel");
    auto pin = std::make_shared<ImageView>(Rect{220, 238, 14, 16});
    pin->setImage(Image::named("icon_distance.png"));
    scroll.addSubview(pin);
    b_.outlet("distanceImgView", pin);
    label(scroll, Rect{236, 236, 70, 20}, 12, kCouponGrey, "distanceLabel");
    label(scroll, Rect{20, 256, 200, 18}, 12, kCouponGrey, "addressLabel");
    label(scroll, Rect{20, 276, 180, 18}, 12, kCouponGrey, "phoneLabel");
    button(scroll, Rect{200, 270, 90, 26}, "拨打电话", "callPartnerPhone:", "phonebtn");
}

// The merchant on the map, other stores, the review writer, download again, like.
void MyCouponDetailLayout::actionRow(ScrollView& scroll) {
    // Sits inside the top part's background, from y 300 to 330. The five 60-point buttons fill its
    // 300 width exactly and are bound to actions only, with no outlets.
    auto actions = std::make_shared<View>(Rect{10, 300, 300, 30});
    button(*actions, Rect{0, 0, 60, 30}, "地图", "partnerLocation:", nullptr);
    button(*actions, Rect{60, 0, 60, 30}, "分店", "otherPartner:", nullptr);
    button(*actions, Rect{120, 0, 60, 30}, "点评", "commentAction:", nullptr);
    button(*actions, Rect{180, 0, 60, 30}, "再次下载", "downloadAction:", nullptr);
    button(*actions, Rect{240, 0, 60, 30}, "喜欢", "favoriteAction:", nullptr);
    scroll.addSubview(actions);
}

// The rows of facts (built when the order arrives) and the terms.
void MyCouponDetailLayout::factsAndTerms(ScrollView& scroll) {
    // Zero height here, background included, so it shows nothing until something gives it a
    // height.
    auto infos = std::make_shared<View>(Rect{10, 341, 300, 0});
    auto infoBg = std::make_shared<ImageView>(Rect{0, 0, 300, 0});
    infoBg->setBackgroundColor(Color::white());
    infos->addSubview(infoBg);
    scroll.addSubview(infos);
    b_.outlet("infosView", infos);
    b_.outlet("infoBgImageView", infoBg);
    // Same y as the facts view. It is 60 tall, and its white background matches that size.
    auto condition = std::make_shared<View>(Rect{10, 341, 300, 60});
    auto conditionBg = std::make_shared<ImageView>(Rect{0, 0, 300, 60});
    conditionBg->setBackgroundColor(Color::white());
    condition->addSubview(conditionBg);
    label(*condition, Rect{20, 10, 260, 40}, 13, kCouponDark, "conditionLabel")->setNumberOfLines(0);
    scroll.addSubview(condition);
    b_.outlet("conditionView", condition);
    b_.outlet("conBgImageView", conditionBg);
}

// The merchant on its rounded box, and the enter-shop button.
void MyCouponDetailLayout::merchantBlock(ScrollView& scroll) {
    // y 416 = 341 + 60 (terms) + 15 (the screen's kBlockGap). This box is white with rounded
    // corners and holds no content itself.
    auto box = std::make_shared<View>(Rect{10, 416, 300, 80});
    box->setBackgroundColor(Color::white());
    box->setCornerRadius(6);
    scroll.addSubview(box);
    b_.outlet("roundedView", box);

    // Same frame as the box and added after it, so its labels and button sit over the rounded
    // white background; it has no background of its own.
    auto partner = std::make_shared<View>(Rect{10, 416, 300, 80});
    label(*partner, Rect{10, 8, 200, 20}, 15, kCouponDark, "partnerName");
    label(*partner, Rect{10, 32, 200, 36}, 12, kCouponGrey, "partnerAddress")->setNumberOfLines(2);
    label(*partner, Rect{220, 8, 70, 20}, 12, kCouponGrey, "partnerDistance");
    button(*partner, Rect{220, 40, 70, 30}, "商户详情", "enteringShop:", nullptr);
    scroll.addSubview(partner);
    b_.outlet("partnerView", partner);
    // Added straight to the scroll view at y 570, outside the merchant block. It ends at 610,
    // within the 687-point content height set in viewDidLoad.
    button(scroll, Rect{10, 570, 300, 40}, "进入商户", "enterShop:", "enterShopbtn");
}

}  // namespace quorvi
