/*
 * Runs the coupon page: it loads the coupon, fills and lays out the long scrolling page, then
 * loads and stacks the reviews, and handles the page's buttons. Loading starts in viewDidLoad and
 * restarts whenever a comment_sent notification arrives; each accepted load runs
 * setShareButtonState, setCouponDetail and loadCommentInfo in that order, and setCommentData then
 * places the reviews block and the merchant button from the partner view's bottom and sets the
 * scroll height. Downloading shows a popup and, after a delay, embeds the downloaded coupon's
 * screen as the second page of a paging container. Server actions go through CouponActions, pushed
 * screens through the navigation controller, and cancel slides the phone panel and its dimming
 * layer out of sight.
 */
#include "coupons/CouponDetailViewController.h"

#include <any>
#include <string>

#include "coupons/CouponDetailLoad.h"
#include "coupons/CouponDetailText.h"
#include "coupons/CouponLayout.h"
#include "coupons/CouponPopup.h"
#include "coupons/CouponReviewBlock.h"
#include "model/CommentInfo.h"
#include "model/CouponDetail.h"
#include "model/PartnerDetail.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewTransition.h"
#include "platform/ui/Window.h"
#include "service/AppContext.h"
#include "service/LoginSession.h"
#include "shell/AppDelegate.h"
#include "shell/CommentView.h"
#include "shell/CouponActions.h"
#include "shell/GeneralRatingView.h"
#include "shell/routes/CommentRoute.h"
#include "shell/routes/MyCouponDetailRoute.h"
#include "shell/routes/MyCouponRoute.h"
#include "shell/routes/OtherStoresRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/PartnerMapRoute.h"
#include "shell/routes/PreCommentRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// Each post of this name reloads the coupon through commentSent.
constexpr const char* kCommentSentNotification = "comment_sent";

// Moves a view vertically only; setHeight below changes only the height.
void moveTo(View& view, double y) {
    Rect frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

void setHeight(View& view, double height) {
    Rect frame = view.frame();
    frame.size.height = height;
    view.setFrame(frame);
}

// Only these exact model names are refused; any other model counts as able to call.
bool cannotCall(const std::string& model) {
    return model == "iPod touch" || model == "iPad" || model == "iPhone Simulator";
}

}  // namespace

void CouponDetailViewController::bindings(LayoutBindings& b) {
    // Registers the base controller's outlets and actions first; every name below must match one
    // the layout registers.
    BaseViewController::bindings(b);
    using C = CouponDetailViewController;
    b.outlet("navBgView", &C::navBgView)
        .outlet("scrollView", &C::scrollView)
        .outlet("titleLabel", &C::titleLabel)
        .outlet("couponImageView", &C::couponImageView)
        .outlet("policybriefsLabel", &C::policybriefsLabel)
        .outlet("policydetailLabel", &C::policydetailLabel)
        .outlet("dividingImgview", &C::dividingImgview)
        .outlet("roundedView", &C::roundedView)
        .outlet("partnerView", &C::partnerView)
        .outlet("partnerName", &C::partnerName)
        .outlet("partnerAddress", &C::partnerAddress)
        .outlet("partnerDistance", &C::partnerDistance)
        .outlet("commentView", &C::commentView)
        .outlet("commentLabel", &C::commentLabel)
        .outlet("commentContentView", &C::commentContentView)
        .outlet("commentBGImageView", &C::commentBGImageView)
        .outlet("enterShopbtn", &C::enterShopbtn)
        .outlet("shareButton", &C::shareButton)
        .outlet("favoritebtn", &C::favoritebtn)
        .outlet("downloadbtn", &C::downloadbtn)
        .outlet("mapButton", &C::mapButton)
        .outlet("phoneView", &C::phoneView)
        .outlet("partnerPhoneLabel", &C::partnerPhoneLabel)
        .outlet("layoverView", &C::layoverView)
        .outlet("popupView", &C::popupView)
        .outlet("validateDateLabel", &C::validateDateLabel)
        .outlet("containerView", &C::containerView)
        .action("downloadAction:", &C::downloadAction)
        .action<View>("hidePopUp:", &C::hidePopUp)
        .action("useNow:", &C::useNow)
        .action("favoriteAction:", &C::favoriteAction)
        .action("shareAction:", &C::shareAction)
        .action("browseComment:", &C::browseComment)
        .action("commentAction:", &C::commentAction)
        .action("partnerLocation:", &C::partnerLocation)
        .action("otherPartner:", &C::otherPartner)
        .action("enterShop:", &C::enterShop)
        .action("enteringShop:", &C::enteringShop)
        .action("callPartnerPhone:", &C::callPartnerPhone)
        .action("callPhone:", &C::callPhone)
        .action("cancel:", &C::cancel);
}

CouponDetailViewController::~CouponDetailViewController() {
    // Removes by pointer, since the observer was added as this page.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void CouponDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    std::weak_ptr<CouponDetailViewController> weak = sharedAs<CouponDetailViewController>();
    // The closure holds only a weak pointer, so the registered callback doesn't keep the page
    // alive, and a post after the page is gone is ignored.
    NotificationCenter::defaultCenter().addObserver(sharedAs<CouponDetailViewController>(), kCommentSentNotification,
                                                    [weak](const Notification&) {
                                                        if (auto self = weak.lock()) self->commentSent();
                                                    });
    scrollView->setContentSize({kPageWidth, kInitialContentHeight});
    const double panel = phoneView->frame().size.height;
    // Puts the dimming layer just above the screen: its top is the panel height minus the frame
    // height and its height the difference, so its bottom edge sits at 0.
    layoverView->setFrame({0, panel - kApplicationFrameHeight, kPageWidth, kApplicationFrameHeight - panel});
    // Hidden until setCouponDetail shows it after a coupon loads.
    scrollView->setHidden(true);
    loadDataWithCouponid(couponId);
    // The favourite state is asked for only with a login.
    if (LoginSession::loginInfo()) loadFavorateState();
}

// ---- Loading and layout ----

void CouponDetailViewController::loadDataWithCouponid(int) {
    // Uses the couponId field, not the ignored argument. Both callbacks hold the page strongly,
    // keeping it alive until the request ends.
    auto self = sharedAs<CouponDetailViewController>();
    CouponDetailLoad::loadCoupon(
        self, couponId,
        [self](const Json& answer) {
            // Replaces the previous detail first, since setShareButtonState, setCouponDetail and
            // loadCommentInfo all read it.
            self->couponDetailInfo = CouponDetail::couponDetailWithdic(answer);
            self->setShareButtonState();
            self->setCouponDetail();
            self->loadCommentInfo();
        },
        [self] {
            // disableActionButton runs last, so the share button ends disabled whatever canShare
            // said.
            self->setShareButtonState();
            self->disableActionButton();
        });
}

void CouponDetailViewController::commentSent() {
    loadDataWithCouponid(couponId);
}

void CouponDetailViewController::setShareButtonState() {
    shareButton->setEnabled(CouponActions::canShare(couponDetailInfo.get()));
}

void CouponDetailViewController::disableActionButton() {
    // Only these four are disabled; the page's other buttons stay active.
    for (const auto& button : {shareButton, favoritebtn, downloadbtn, mapButton}) button->setEnabled(false);
}

void CouponDetailViewController::setCouponDetail() {
    scrollView->setHidden(false);
    // The page shows even when the answer parsed to no detail; the return below then leaves every
    // field as it was.
    hideLoadingView();
    if (!couponDetailInfo) return;
    const CouponDetail& coupon = *couponDetailInfo;
    titleLabel->setText(CouponDetailText::titleText(coupon.couponName));
    // When AppContext says not to display images, the image view is emptied and collapsed to a
    // zero frame.
    if (AppContext::sharedContext()->isDisplayImage()) {
        // The current image stays in place until the web image arrives.
        WebImageLoader::shared().setImageWithURL(couponImageView, coupon.imageurl.value_or(""),
                                                 couponImageView->image(), kWebImageKeepCurrentImage);
    } else {
        couponImageView->setImage(nullptr);
        couponImageView->setFrame({});
    }
    policybriefsLabel->setText(coupon.policybriefs.value_or(""));

    const std::string policy = CouponDetailText::policyText(coupon);
    policydetailLabel->setText(policy);
    policydetailLabel->setNumberOfLines(0);
    const double h = CouponDetailText::policyTextHeight(policy);
    // The width matches kPolicyWidth, the box the height was measured in.
    policydetailLabel->setFrame({18, kPolicyTop, 290, h});
    // Worked case: a measured height of 100 puts the divider at 558, the rounded view at 578 and
    // the partner view at 528.
    moveTo(*dividingImgview, h + 458);
    moveTo(*roundedView, dividingImgview->frame().origin.y + 20);
    // This placement of the merchant button is replaced five lines below, from the partner view,
    // and again by setCommentData.
    moveTo(*enterShopbtn, roundedView->frame().maxY() + 20);
    moveTo(*partnerView, dividingImgview->frame().origin.y - 30);
    partnerName->setText(coupon.partnerName.value_or(""));
    partnerAddress->setText(coupon.partnerAddress.value_or(""));
    partnerDistance->setText(CouponDetailText::distanceText(coupon.distance));
    // With the partner view at 528 and 90 high, the merchant button goes to 633.
    moveTo(*enterShopbtn, partnerView->frame().maxY() + 15);
    commentLabel->setText("(" + std::to_string(coupon.commentCount) + "条)");
    // The previous row goes in and the returned one is kept for the next reload.
    ratingRow_ = CouponReviewBlock::addRatingRow(
        *commentView, ratingRow_, CouponDetailText::goodCommentRating(coupon.commentCount, coupon.goodcommentCount),
        true);
}

void CouponDetailViewController::loadCommentInfo() {
    auto self = sharedAs<CouponDetailViewController>();
    // The page is held strongly until the reviews answer.
    CouponDetailLoad::loadComments(self, couponId, [self](std::vector<std::shared_ptr<CommentInfo>> list) {
        self->commentList = std::move(list);
        self->setCommentData();
    });
}

void CouponDetailViewController::setCommentData() {
    // Starts right below the partner view, the place setCouponDetail gave the merchant button.
    double y = partnerView->frame().maxY() + 15;
    if (commentList.empty()) {
        // No reviews: the stack is emptied, the block hidden, and the merchant button stays right
        // under the partner view.
        CouponReviewBlock::stackReviews(*commentContentView, {}, {});
        commentView->setHidden(true);
    } else {
        std::weak_ptr<CouponDetailViewController> weak = sharedAs<CouponDetailViewController>();
        CouponReviewBlock::Options options{
            .moreRow = true,
            .advanceByOwnHeight = true,
            .decorate =
                [weak](CommentView& view, bool) {
                    if (!view.moreButton) return;
                    view.moreButton->addTarget(
                        weak,
                        [weak](Control& sender) {
                            if (auto self = weak.lock()) self->browseComment(static_cast<Button&>(sender));
                        },
                        ControlEvents::TouchUpInside);
                },
        };
        const double reviews = CouponReviewBlock::stackReviews(*commentContentView, commentList, options);
        Rect block = commentView->frame();
        // Worked case: a partner bottom of 618 and 200 of reviews put the block at 633, 240 high,
        // the merchant button at 888 and the content height at 943.
        commentView->setFrame({block.origin.x, y, block.size.width, reviews + 40});
        setHeight(*commentBGImageView, reviews + 40);
        setHeight(*commentContentView, reviews);
        y += reviews + 40 + 15;
        commentView->setHidden(false);
    }
    moveTo(*enterShopbtn, y);
    // The width is kept; only the height follows the last button plus a 15-point margin.
    scrollView->setContentSize({scrollView->contentSize().width, y + enterShopbtn->frame().size.height + 15});
}

// ---- Download, popup and the embedded coupon ----

void CouponDetailViewController::downloadAction(Button&) {
    QLOG("download");
    auto self = sharedAs<CouponDetailViewController>();
    // The order id is stored after the popup shows, but the coupon screen is embedded only after
    // kEmbedDelay, by which time it reads the new id.
    CouponActions::download(self, couponId, [self](int order) {
        self->showPopUP();
        self->orderId = order;
    });
}

void CouponDetailViewController::showPopUP() {
    auto self = sharedAs<CouponDetailViewController>();
    CouponPopup::showOnPage(self);
    std::weak_ptr<CouponDetailViewController> weak = self;
    // The weak pointer lets the page go before the delay ends, in which case nothing is embedded.
    RunLoop::main().performAfterDelay(self, kEmbedDelay, [weak] {
        if (auto page = weak.lock()) page->initDetailController();
    });
}

void CouponDetailViewController::hidePopUp(View&) {
    // The handler for a view target forwards to the plain hide.
    hidePopUp();
}

void CouponDetailViewController::hidePopUp() {
    // The pending hide and a pending embedding alike.
    CouponPopup::hideOnPage(*this);
}

void CouponDetailViewController::useNow(Button&) {
    // Hides the popup first, then opens the coupon screen with the stored order and this coupon.
    hidePopUp();
    pushOnOwnContainer(Route<MyCouponDetailRoute>::make({.orderId = orderId, .productId = couponId}));
}

void CouponDetailViewController::initDetailController() {
    // Takes out the view of an earlier embedded screen, so repeated downloads never stack two.
    if (detailController) detailController->view()->removeFromSuperview();
    std::weak_ptr<CouponDetailViewController> weak = sharedAs<CouponDetailViewController>();
    detailController =
        Route<MyCouponDetailRoute>::make({.orderId = orderId, .productId = couponId, .backTapped = [weak] {
                                              if (auto self = weak.lock()) self->goBack();
                                          }});
    // If the route builds no screen, nothing is embedded and the container's size is left as it
    // was.
    if (!detailController) return;
    const Size page = view()->bounds().size;
    // An x equal to the page width puts the screen on the container's second page.
    detailController->view()->setFrame({page.width, 0, kPageWidth, page.height});
    containerView->addSubview(detailController->view());
    // Two pages wide and 0 high, so the paging container scrolls only sideways.
    containerView->setContentSize({2 * kPageWidth, 0});
}

void CouponDetailViewController::goBack() {
    auto navigation = navigationController();
    if (!navigation) return;
    // This reveal transition stands for the push animation, which is turned off below.
    navigation->addTransition(ViewTransition{.type = ViewTransition::Type::Reveal,
                                             .direction = ViewTransition::Direction::FromLeft,
                                             .duration = 0.2,
                                             .timing = ViewTransition::Timing::EaseInEaseOut});
    navigation->pushViewController(Route<MyCouponRoute>::make({}), false);
}

// ---- Favourite and share ----

void CouponDetailViewController::loadFavorateState() {
    CouponActions::loadFavoriteState(sharedAs<CouponDetailViewController>(), couponId, favoritebtn);
}

void CouponDetailViewController::favoriteAction(Button&) {
    QLOG("favorite");
    CouponActions::addFavorite(sharedAs<CouponDetailViewController>(), couponId, favoritebtn);
}

void CouponDetailViewController::shareAction(Button&) {
    QLOG("share");
    // The share sheet opens only for a logged-in user; its taps come back to clickedButtonAtIndex
    // under kShareSheetTag.
    if (!CouponActions::ensureLogin()) return;
    auto sheet = std::make_shared<ActionSheet>(std::string("分享到"), sharedAs<CouponDetailViewController>(),
                                               std::string("取消"), std::nullopt,
                                               std::vector<std::string>{"新浪微博", "腾讯微博", "微信好友", "微信朋友圈"});
    sheet->setActionSheetStyle(ActionSheet::Style::BlackTranslucent);
    sheet->setTag(kShareSheetTag);
    if (auto window = Application::sharedApplication().keyWindow()) sheet->showInView(window);
}

void CouponDetailViewController::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    // The cancel button is checked first, so neither sheet acts on it.
    if (buttonIndex == actionSheet.cancelButtonIndex()) return;
    // The button index goes to share unchanged; shareScreen gives no screen outside 0..3.
    if (actionSheet.tag() == kShareSheetTag) share(buttonIndex);
    // The call sheet dials the coupon's own phone field, not the label's text.
    if (actionSheet.tag() == CouponActions::kCallSheetTag)
        CouponActions::dial(couponDetailInfo ? couponDetailInfo->partnerPhone : std::nullopt);
}

void CouponDetailViewController::share(int index) {
    auto screen = CouponActions::shareScreen(index, couponDetailInfo.get(),
                                             couponDetailInfo ? couponDetailInfo->couponName : std::nullopt);
    // An index without a screen pushes nothing.
    if (screen) pushOnOwnContainer(screen);
}

// ---- Reviews, map, stores, merchant ----

void CouponDetailViewController::browseComment(Button&) {
    QLOG("browse Comment");
    // Without a loaded coupon, couponId is sent as the product id.
    pushOnOwnContainer(Route<CommentRoute>::make(
        {.productId = couponDetailInfo ? couponDetailInfo->productId : couponId, .notAddComment = true}));
}

void CouponDetailViewController::commentAction(Button&) {
    QLOG("comment");
    if (!CouponActions::ensureLogin()) return;
    // The review is about the coupon's merchant.
    PreCommentRoute writer;
    // Without a loaded coupon the writer keeps its default merchant fields.
    if (couponDetailInfo) {
        writer.partnerId = couponDetailInfo->partnerId;
        writer.partnerName = couponDetailInfo->partnerName.value_or("");
    }
    pushOnOwnContainer(Route<PreCommentRoute>::make(writer));
}

void CouponDetailViewController::partnerLocation(Button&) {
    auto partner = std::make_shared<PartnerDetail>();
    if (couponDetailInfo) {
        const CouponDetail& c = *couponDetailInfo;
        // The merchant id becomes a string in PartnerDetail.
        partner->partnerId = std::to_string(c.partnerId);
        partner->partnerName = c.partnerName;
        partner->iconUrl = c.imageurl;
        partner->address = c.partnerAddress;
        partner->phoneNumber = c.partnerPhone;
        partner->couponTitle = c.couponName;
        partner->groupId = c.groupId;
        partner->longitude = c.longitude;
        partner->latitude = c.latitude;
    }
    // Set even without a loaded coupon.
    partner->couponId = couponId;
    // A single merchant, wrapped in std::any, with list mode and more pages off.
    pushOnOwnContainer(
        Route<PartnerMapRoute>::make({.listMode = false, .partners = {std::any(partner)}, .hasMore = false}));
}

void CouponDetailViewController::otherPartner(Button&) {
    QLOG("other Partner");
    // The route's partnerId gets the product id and targetId the merchant id; without a coupon,
    // couponId and 0.
    pushOnOwnContainer(
        Route<OtherStoresRoute>::make({.source = OtherStoresRoute::kSourceProduct,
                                       .partnerId = couponDetailInfo ? couponDetailInfo->productId : couponId,
                                       .targetId = couponDetailInfo ? couponDetailInfo->partnerId : 0}));
}

void CouponDetailViewController::enterShop(Button&) {
    // 0 without a loaded coupon.
    pushOnOwnContainer(
        Route<PartnerDetailsRoute>::make({.partnerId = couponDetailInfo ? couponDetailInfo->partnerId : 0}));
}

void CouponDetailViewController::enteringShop(Button& sender) {
    QLOG("entering the Shop");
    // Both enter buttons lead to the same merchant screen.
    enterShop(sender);
}

// ---- Calls ----

void CouponDetailViewController::callPartnerPhone(Button&) {
    QLOG("call Partner Phone");
    const std::optional<std::string> phone = couponDetailInfo ? couponDetailInfo->partnerPhone : std::nullopt;
    // The label keeps the number because callPhone later dials the label's text.
    partnerPhoneLabel->setText(phone.value_or(""));
    // The page is the sheet's delegate, so the sheet's dial button arrives at
    // clickedButtonAtIndex.
    CouponActions::offerCall(phone, sharedAs<CouponDetailViewController>());
}

void CouponDetailViewController::callPhone(Button& sender) {
    QLOG("call phone");
    // The panel closes before the device check, so it goes away even when no call follows.
    cancel(sender);
    if (cannotCall(Device::current().model())) {
        showToast("您的设备不能打电话");
        return;
    }
    // Dials what callPartnerPhone put in the label; an empty or digit-free text opens nothing.
    CouponActions::dial(partnerPhoneLabel->text());
}

void CouponDetailViewController::cancel(Button&) {
    QLOG("cancel");
    std::weak_ptr<CouponDetailViewController> weak = sharedAs<CouponDetailViewController>();
    View::animate(kPhonePanelDuration, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Moves the panel down to the application frame's height, below sight, and the dimming
        // layer up until its bottom edge meets the top.
        self->phoneView->setFrame(
            {0, kApplicationFrameHeight, kPageWidth, self->phoneView->frame().size.height});
        const double layover = self->layoverView->frame().size.height;
        self->layoverView->setFrame({0, -layover, kPageWidth, layover});
    });
}

void CouponDetailViewController::pushOnOwnContainer(const std::shared_ptr<ViewController>& screen, bool animated) {
    // Without a navigation controller the screen isn't shown.
    if (auto navigation = navigationController()) navigation->pushViewController(screen, animated);
}

// The bar (back, title, share, like) above a container two pages wide: the long coupon page on
// the first, the downloaded coupon on the second. The phone panel, its dimming layer and the
// download popup wait out of sight.
PLATFORM_LAYOUT(CouponDetailViewController, "CouponDetailViewController", b) {
    // Root 568 high; the paging container starts under the 44-high bar and fills the remaining
    // 524.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgb255(240, 240, 240));
    auto container = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    container->setPagingEnabled(true);
    auto page = std::make_shared<ScrollView>(Rect{0, 0, 320, 524});
    auto picture = std::make_shared<ImageView>(Rect{0, 0, 320, 200});
    auto brief = std::make_shared<Label>(Rect{15, 210, 200, 40});
    brief->setFont(Font::boldSystemFont(18));
    brief->setTextColor(Color::rgb255(253, 98, 42));
    auto download = std::make_shared<Button>(Rect{220, 212, 88, 36});
    download->setTitle(std::string("免费下载"));
    auto map = std::make_shared<Button>(Rect{15, 260, 90, 30});
    map->setTitle(std::string("地图"));
    auto others = std::make_shared<Button>(Rect{115, 260, 90, 30});
    others->setTitle(std::string("其他分店"));
    auto write = std::make_shared<Button>(Rect{215, 260, 90, 30});
    write->setTitle(std::string("写点评"));
    auto policy = std::make_shared<Label>(Rect{18, 410, 290, 40});
    policy->setFont(Font::systemFont(15));
    auto divider = std::make_shared<ImageView>(Rect{10, 498, 300, 1});
    divider->setImage(Image::named("group_detail_line.png"));
    auto rounded = std::make_shared<View>(Rect{10, 518, 300, 10});
    auto partner = std::make_shared<View>(Rect{10, 468, 300, 90});
    auto name = std::make_shared<Label>(Rect{10, 8, 210, 20});
    auto distance = std::make_shared<Label>(Rect{225, 8, 65, 20});
    auto address = std::make_shared<Label>(Rect{10, 32, 220, 20});
    auto call = std::make_shared<Button>(Rect{235, 50, 55, 30});
    call->setTitle(std::string("电话"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{name, distance, address, call})
        partner->addSubview(view);
    auto comments = std::make_shared<View>(Rect{10, 580, 300, 120});
    auto commentBackground = std::make_shared<ImageView>(Rect{0, 0, 300, 120});
    auto count = std::make_shared<Label>(Rect{200, 6, 90, 20});
    auto reviews = std::make_shared<View>(Rect{0, 30, 300, 60});
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{commentBackground, count, reviews})
        comments->addSubview(view);
    auto enter = std::make_shared<Button>(Rect{10, 720, 300, 40});
    enter->setTitle(std::string("进入商户"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{
             picture, brief, download, map, others, write, policy, divider, rounded, partner, comments, enter})
        page->addSubview(view);
    container->addSubview(page);

    // The phone panel starts at y 568, the root's bottom, and the dimming layer at -428, so its
    // bottom edge meets the top.
    auto phone = std::make_shared<View>(Rect{0, 568, 320, 120});
    phone->setBackgroundColor(Color::rgba(1, 1, 1));
    auto number = std::make_shared<Label>(Rect{20, 10, 280, 30});
    auto dial = std::make_shared<Button>(Rect{20, 45, 130, 40});
    dial->setTitle(std::string("呼叫"));
    auto hang = std::make_shared<Button>(Rect{170, 45, 130, 40});
    hang->setTitle(std::string("取消"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{number, dial, hang}) phone->addSubview(view);
    auto layover = std::make_shared<View>(Rect{0, -428, 320, 428});
    layover->setBackgroundColor(Color::rgba(0, 0, 0, 0.5));

    // The add order sets the stacking: the bar covers the container, the layer and panel go above
    // both, and the popup is added last so it lies on top.
    root->addSubview(container);
    root->addSubview(CouponLayout::navigationBar(b));
    root->addSubview(layover);
    root->addSubview(phone);
    root->addSubview(CouponLayout::popup(b));

    // These names must match bindings; the inner page scroll view is bound as scrollView, while
    // the outer paging view is containerView.
    b.outlet("scrollView", page);
    b.outlet("couponImageView", picture);
    b.outlet("policybriefsLabel", brief);
    b.outlet("policydetailLabel", policy);
    b.outlet("dividingImgview", divider);
    b.outlet("roundedView", rounded);
    b.outlet("partnerView", partner);
    b.outlet("partnerName", name);
    b.outlet("partnerAddress", address);
    b.outlet("partnerDistance", distance);
    b.outlet("commentView", comments);
    b.outlet("commentLabel", count);
    b.outlet("commentContentView", reviews);
    b.outlet("commentBGImageView", commentBackground);
    b.outlet("enterShopbtn", enter);
    b.outlet("downloadbtn", download);
    b.outlet("mapButton", map);
    b.outlet("phoneView", phone);
    b.outlet("partnerPhoneLabel", number);
    b.outlet("layoverView", layover);
    b.outlet("containerView", container);
    b.action(download, "downloadAction:");
    b.action(map, "partnerLocation:");
    b.action(others, "otherPartner:");
    b.action(write, "commentAction:");
    b.action(call, "callPartnerPhone:");
    b.action(enter, "enteringShop:");
    b.action(dial, "callPhone:");
    b.action(hang, "cancel:");
}

}  // namespace quorvi
