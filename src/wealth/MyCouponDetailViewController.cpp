/*
 * Runs the downloaded coupon's screen. It binds the outlets and actions that the layouts register
 * by name, sends the product and order requests when the view loads, and refills the page through
 * MyCouponDetailFill after each answer. Taps go to MyCouponDetailRoutes, MyCouponDetailRequests
 * and CouponActions, passing the coupon record once it has arrived and null before that. The share
 * and call choices both come back through one action-sheet delegate method and are told apart by
 * tag. productId, orderId and couponId must be set before the view loads, because viewDidLoad
 * sends them.
 */
#include "wealth/MyCouponDetailViewController.h"

#include <cstdio>
#include <string>
#include <vector>

#include "model/CouponDetail.h"
#include "model/MyPreferInfo.h"
#include "model/OrderDetailInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "shell/CouponActions.h"
#include "shell/FavouriteRequest.h"
#include "shell/ScreenLayout.h"
#include "shell/TelephoneCall.h"
#include "wealth/MyCouponDetailFill.h"
#include "wealth/MyCouponDetailLayout.h"
#include "wealth/MyCouponDetailRequests.h"
#include "wealth/MyCouponDetailRoutes.h"

using namespace platform;

namespace quorvi {

MyCouponDetailViewController::~MyCouponDetailViewController() = default;

// Base bindings first, then this screen's names. Each name must match exactly the string
// registered by MyCouponDetailLayout or by the bar layout below.
void MyCouponDetailViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    using C = MyCouponDetailViewController;
    b.outlet("backButton", &C::backButton)
        .outlet("scrollView", &C::scrollView)
        .outlet("couponNameLabel", &C::couponNameLabel)
        .outlet("policybriefsLabel", &C::policybriefsLabel)
        .outlet("orderVecImageView", &C::orderVecImageView)
        .outlet("orderNumLabel", &C::orderNumLabel)
        .outlet("praiserateLabel", &C::praiserateLabel)
        .outlet("commentCountLabel", &C::commentCountLabel)
        .outlet("commentInfoButton", &C::commentInfoButton)
        .outlet("roundBgImageView", &C::roundBgImageView)
        .outlet("partnerNameLabel", &C::partnerNameLabel)
        .outlet("distanceImgView", &C::distanceImgView)
        .outlet("distanceLabel", &C::distanceLabel)
        .outlet("addressLabel", &C::addressLabel)
        .outlet("phoneLabel", &C::phoneLabel)
        .outlet("phonebtn", &C::phonebtn)
        .outlet("infosView", &C::infosView)
        .outlet("infoBgImageView", &C::infoBgImageView)
        .outlet("conditionView", &C::conditionView)
        .outlet("conditionLabel", &C::conditionLabel)
        .outlet("conBgImageView", &C::conBgImageView)
        .outlet("roundedView", &C::roundedView)
        .outlet("enterShopbtn", &C::enterShopbtn)
        .outlet("partnerView", &C::partnerView)
        .outlet("partnerName", &C::partnerName)
        .outlet("partnerAddress", &C::partnerAddress)
        .outlet("partnerDistance", &C::partnerDistance)
        .action("partnerLocation:", &C::partnerLocation)
        .action("otherPartner:", &C::otherPartner)
        .action("callPartnerPhone:", &C::callPartnerPhone)
        .action("browseComment:", &C::browseComment)
        .action("enterShop:", &C::enterShop)
        .action("enteringShop:", &C::enteringShop)
        .action("shareAction:", &C::shareAction)
        .action("commentAction:", &C::commentAction)
        .action("downloadAction:", &C::downloadAction)
        .action("favoriteAction:", &C::favoriteAction);
}

// Lifecycle

void MyCouponDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // 687 tall against the 524-point-tall scroll view, so the page scrolls by 163 points. That
    // reaches the enter-shop button, which ends at 610.
    scrollView->setContentSize(Size{320, 687});
    commentInfoButton->setCornerRadius(4);
    commentInfoButton->setClipsToBounds(true);
    // Skipped when the picture is missing; otherwise it is stretched with caps of 50 and 7.
    if (auto picture = Image::named("login_inputbg_max.png")) roundBgImageView->setImage(picture->stretchableImage(50, 7));
    // Hidden before any record has arrived.
    scrollView->setHidden(true);
    // Both requests go out together. Their answers can come back in either order, and each one
    // calls setCouponDetail, so the fill runs once per answer with one or both records present.
    loadDataWithProductid(productId);
    loadDataWithOrderId(orderId);
}

// Requests

void MyCouponDetailViewController::loadDataWithProductid(int product) {
    // The captured pointer keeps the screen alive until the answer. The record is stored before
    // the refill so that the fill can see it.
    auto self = sharedAs<MyCouponDetailViewController>();
    MyCouponDetailRequests::loadProduct(*this, product, [self](std::shared_ptr<CouponDetail> detail) {
        self->couponDetailInfo = std::move(detail);
        self->setCouponDetail();
    });
}

void MyCouponDetailViewController::loadDataWithOrderId(int order) {
    auto self = sharedAs<MyCouponDetailViewController>();
    // couponId is taken from the member rather than from a parameter.
    MyCouponDetailRequests::loadOrder(*this, order, couponId, [self](std::shared_ptr<OrderDetailInfo> detail) {
        self->orderDetail = std::move(detail);
        self->setCouponDetail();
    });
}

// Filling

std::optional<std::string> MyCouponDetailViewController::distanceText(int metres) {
    // Zero or negative distances give no text; anything above 20000 gives a fixed string.
    if (metres <= 0) return std::nullopt;
    if (metres > 20000) return std::string(">20km");
    char text[32];
    // Only strictly above 1000 metres, km with one decimal: 1500 → "1.5km", 12345 → "12.3km";
    // exactly 1000 stays "1000m".
    if (metres > 1000)
        std::snprintf(text, sizeof text, "%.1fkm", static_cast<double>(static_cast<float>(metres) / 1000.0f));
    else
        std::snprintf(text, sizeof text, "%dm", metres);
    return std::string(text);
}

std::string MyCouponDetailViewController::partnerDistanceText(int metres) {
    // Below 1000, plain metres, negatives included (-5 → "-5m"). After that, whole km by integer
    // division: 1999 → "1km", 199999 → "199km".
    if (metres < 1000) return std::to_string(metres) + "m";
    if (metres < 200000) return std::to_string(metres / 1000) + "km";
    return ">20km";
}

void MyCouponDetailViewController::setCouponDetail() {
    // Both request callbacks end here, so every refill goes through this single call.
    MyCouponDetailFill::fill(*this);
}

// User actions

void MyCouponDetailViewController::partnerLocation(Button& /*sender*/) {
    QLOG("%s [L%d] 商户位置", __func__, __LINE__);
    // Null before the product record arrives, in which case the map opens with a partner that has
    // nothing copied into it.
    MyCouponDetailRoutes::openMap(*this, couponDetailInfo.get());
}

void MyCouponDetailViewController::otherPartner(Button& /*sender*/) {
    QLOG("other Partner");
    MyCouponDetailRoutes::openOtherStores(*this, couponDetailInfo.get(), productId);
}

void MyCouponDetailViewController::callPartnerPhone(Button& /*sender*/) {
    QLOG("call Partner Phone");
    // A phone that is present but empty counts as none, so offerCall gets nullopt whether the
    // number is missing or empty.
    const bool hasPhone = couponDetailInfo && couponDetailInfo->partnerPhone && !couponDetailInfo->partnerPhone->empty();
    // This screen is passed along as well; a sheet tagged kCallSheetTag is answered in
    // clickedButtonAtIndex.
    CouponActions::offerCall(hasPhone ? couponDetailInfo->partnerPhone : std::nullopt,
                             sharedAs<MyCouponDetailViewController>());
}

void MyCouponDetailViewController::browseComment(Button& /*sender*/) {
    QLOG("browse Comment");
    MyCouponDetailRoutes::openComments(*this, couponDetailInfo.get(), productId);
}

void MyCouponDetailViewController::enterShop(Button& /*sender*/) {
    MyCouponDetailRoutes::openMerchant(*this, couponDetailInfo.get());
}

void MyCouponDetailViewController::enteringShop(Button& sender) {
    QLOG("entering the Shop");
    // Both the merchant block's button and the enter-shop button lead to the same merchant page.
    enterShop(sender);
}

void MyCouponDetailViewController::shareAction(Button& /*sender*/) {
    QLOG("share");
    // Without a login, no sheet is shown.
    if (!CouponActions::ensureLogin()) return;
    // This screen is the delegate; the sheet has a cancel button and three targets, with no
    // destructive button.
    auto sheet = std::make_shared<ActionSheet>(std::string("分享到"), sharedAs<MyCouponDetailViewController>(),
                                               std::string("取消"), std::nullopt,
                                               std::vector<std::string>{"新浪微博", "腾讯微博", "微信好友"});
    sheet->setActionSheetStyle(ActionSheet::Style::BlackTranslucent);
    // Lets clickedButtonAtIndex tell this sheet apart from the call sheet.
    sheet->setTag(kShareSheetTag);
    // With no key window, the sheet is never shown.
    if (auto window = Application::sharedApplication().keyWindow()) sheet->showInView(window);
}

void MyCouponDetailViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    // Cancel is checked first, for either sheet.
    if (buttonIndex == actionSheet.cancelButtonIndex()) return;
    // Share is tested before call, so the call branch is reached only when kCallSheetTag differs
    // from kShareSheetTag (2).
    if (actionSheet.tag() == kShareSheetTag) {
        MyCouponDetailRoutes::share(*this, couponDetailInfo.get(), buttonIndex);
        return;
    }
    // Any other tag, or a tap before the record has arrived, does nothing.
    if (actionSheet.tag() != CouponActions::kCallSheetTag || !couponDetailInfo) return;
    if (!TelephoneCall::deviceCanCall()) {
        showToast("您的设备不能打电话");
        return;
    }
    // A missing phone dials an empty string.
    TelephoneCall::dial(couponDetailInfo->partnerPhone.value_or(""));
}

void MyCouponDetailViewController::commentAction(Button& /*sender*/) {
    QLOG("comment");
    // The review writer opens only for a logged-in user.
    if (!CouponActions::ensureLogin()) return;
    MyCouponDetailRoutes::writeReview(*this, couponDetailInfo.get());
}

void MyCouponDetailViewController::downloadAction(Button& /*sender*/) {
    QLOG("download");
    if (!CouponActions::ensureLogin()) return;
    auto self = sharedAs<MyCouponDetailViewController>();
    // The new order id replaces orderId. Nothing is requested again here, so the page keeps
    // showing the order record it already holds.
    MyCouponDetailRequests::downloadAgain(*this, productId, [self](int order) { self->orderId = order; });
}

void MyCouponDetailViewController::favoriteAction(Button& /*sender*/) {
    QLOG("favorite");
    if (!CouponActions::ensureLogin()) return;
    auto self = sharedAs<MyCouponDetailViewController>();
    // The product id as text, or "0" when the record hasn't arrived. The toast shows only through
    // the success callback.
    FavouriteRequest::add(*this, std::to_string(couponDetailInfo ? couponDetailInfo->productId : 0),
                          FavouriteRequest::kProductType, [self] { self->showToast("你已喜欢该优惠券"); });
}

// The bar (back at the very corner, title, share) over the scrolling page.
PLATFORM_LAYOUT(MyCouponDetailViewController, "MyCouponDetailViewController", b) {
    auto root = b.top(ScreenLayout::screenView());
    std::shared_ptr<Button> back;
    // Returns the bar and fills `back` with its back button, which is re-framed and bound below.
    auto bar = ScreenLayout::navigationBar("优惠券详情", &back);
    // Narrow, at the very corner: a page that shows this screen inside its own keeps its popup
    // beside it.
    back->setFrame(Rect{0, 0, 44, 44});
    back->setAccessibilityLabel("返回");
    b.outlet("backButton", back);
    b.action(back, "backAction:");
    // 260 + 60 = 320, so the button is flush with the right end of the bar.
    auto share = std::make_shared<Button>(Rect{260, 0, 60, 44});
    share->setTitle(std::string("分享"));
    bar->addSubview(share);
    b.action(share, "shareAction:");

    // The scroll area goes in first, so the bar added after it sits on top.
    root->addSubview(MyCouponDetailLayout(b).scrollArea());
    root->addSubview(bar);
}

}  // namespace quorvi
