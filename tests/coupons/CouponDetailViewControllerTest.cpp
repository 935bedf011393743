/*
 * Drives the older coupon detail screen through the test server. Each test queues answers for the
 * product, review and favourite actions, pushes a CouponDetailViewController for coupon 501, and
 * waits for its review request before checking anything. The fixture's open() and download() wait
 * on request counts, so every answer must be queued before the tap or push that sends its request.
 * The layout test rebuilds the expected frames from the policy text height and fixed offsets. The
 * download tests follow the popup, the embedded MyCouponDetailViewController and the way back out
 * of it; the rest check which screen each button pushes and with which ids.
 */
#include <memory>
#include <string>
#include <vector>

#include "aroundme/PartnerMapViewController.h"
#include "coupons/CouponDetailText.h"
#include "coupons/CouponDetailViewController.h"
#include "coupons/CouponTest.h"
#include "coupons/OtherStoresViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/PartnerDetail.h"
#include "more/ShareViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewTransition.h"
#include "reviews/PreCommentViewController.h"
#include "shell/CommentView.h"
#include "wealth/MyCouponDetailViewController.h"
#include "wealth/MyCouponViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

// Helpers that open the screen and download its coupon; each returns only after its request has
// been counted and the queued answers have been delivered.
class CouponDetailViewControllerTest : public CouponTest {
  protected:
    // Queues the three load answers, then waits for one more review request than before show(), so
    // the wait needs a request sent by this screen. The defaults give coupon 501 with two reviews.
    std::shared_ptr<CouponDetailViewController> open(const Json& coupon = couponAnswer(),
                                                     const Json& reviews = reviewsAnswer(2)) {
        server.answerJson("GetProductDetail", coupon);
        server.answerJson("GetCommentList", reviews);
        server.answerJson("GetFavoriteProduct", Json{{"result", "1"}});
        auto screen = std::make_shared<CouponDetailViewController>();
        screen->couponId = 501;
        const size_t before = requestCount("GetCommentList");
        show(screen);
        EXPECT_TRUE(pumpUntil([&] { return requestCount("GetCommentList") == before + 1; }));
        // Delivers the queued answers, so the returned screen has laid out both its details and
        // its reviews.
        settleAnswers();
        return screen;
    }
    // Taps download with the given CreateOrder answer queued. ASSERT_TRUE inside a void helper
    // leaves only this helper on failure; the calling test carries on.
    void download(const std::shared_ptr<CouponDetailViewController>& screen, const Json& answer) {
        server.answerJson("CreateOrder", answer);
        const size_t before = requestCount("CreateOrder");
        driver->tap(screen->downloadbtn);
        ASSERT_TRUE(pumpUntil([&] { return requestCount("CreateOrder") == before + 1; }));
        settleAnswers();
    }
    // Collects the view's direct children that are of type V, in subview order; deeper descendants
    // are not searched.
    template <class V>
    static std::vector<std::shared_ptr<V>> subviewsOf(const View& view) {
        std::vector<std::shared_ptr<V>> found;
        for (const auto& child : view.subviews())
            if (auto v = std::dynamic_pointer_cast<V>(child)) found.push_back(v);
        return found;
    }
};

TEST_F(CouponDetailViewControllerTest, TheLongPageLaysOutPolicyMerchantReviewsAndTheShopButton) {
    auto screen = open(couponAnswer(), reviewsAnswer(5));
    EXPECT_FALSE(screen->scrollView->isHidden());
    EXPECT_EQ(screen->titleLabel->text(), "老王火锅");
    EXPECT_EQ(screen->policybriefsLabel->text(), "满100减20");
    // The bracketed count comes from commentcount in the coupon answer (10), not from the five
    // reviews sent.
    EXPECT_EQ(screen->commentLabel->text(), "(10条)");
    EXPECT_EQ(screen->partnerDistance->text(), "800m");

    const Rect policy = screen->policydetailLabel->frame();
    EXPECT_EQ(policy.origin.x, 18);
    EXPECT_EQ(policy.origin.y, 410);
    // The height is measured on the detail text, then a blank line, then the validity line, so
    // changing that text's format changes the layout.
    EXPECT_EQ(policy.size.height,
              CouponDetailText::policyTextHeight("每桌限用一张\n\n有效期:2026年1月1日 ~ 2026年12月31日\n"));
    // Everything below the policy hangs off this divider. For example, a policy 60 high puts the
    // divider at 518, the rounded view at 538 and the partner view at 488.
    const double divider = policy.size.height + 458;
    EXPECT_EQ(screen->dividingImgview->frame().origin.y, divider);
    EXPECT_EQ(screen->roundedView->frame().origin.y, divider + 20);
    EXPECT_EQ(screen->partnerView->frame().origin.y, divider - 30);

    // Three reviews and the 40-point row; each review steps down by its own height.
    auto views = subviewsOf<CommentView>(*screen->commentContentView);
    // Five reviews were answered but there are only four views, so the page caps the list.
    // views[3] must be the row, because the tap at the end of the test relies on it.
    ASSERT_EQ(views.size(), 4u);
    const double reviews = 3 * 60 + 40;
    EXPECT_EQ(screen->commentContentView->frame().size.height, reviews);
    const double top = screen->partnerView->frame().maxY() + 15;
    EXPECT_EQ(screen->commentView->frame().origin.y, top);
    // 3 × 60 + 40 = 220, so the comment panel and its background are 40 taller: 260.
    EXPECT_EQ(screen->commentView->frame().size.height, reviews + 40);
    EXPECT_EQ(screen->commentBGImageView->frame().size.height, reviews + 40);
    // The shop button sits 15 below the comment panel (top + 260 + 15), and the scroll content
    // ends 15 below the button.
    const double button = top + reviews + 40 + 15;
    EXPECT_EQ(screen->enterShopbtn->frame().origin.y, button);
    EXPECT_EQ(screen->scrollView->contentSize().height, button + screen->enterShopbtn->frame().size.height + 15);

    // The row's more button pushes the full review list within 0.35 s.
    views[3]->moreButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    advance(0.35);
    EXPECT_EQ(driver->topScreen()->className(), "CommentViewController");
}

// With no reviews the comment panel is hidden and takes no space, so the shop button moves up to
// 15 below the partner view.
TEST_F(CouponDetailViewControllerTest, WithoutReviewsTheShopButtonSitsUnderTheMerchant) {
    auto screen = open(couponAnswer(), reviewsAnswer(0));
    EXPECT_TRUE(screen->commentView->isHidden());
    const double button = screen->partnerView->frame().maxY() + 15;
    EXPECT_EQ(screen->enterShopbtn->frame().origin.y, button);
    EXPECT_EQ(screen->scrollView->contentSize().height, button + screen->enterShopbtn->frame().size.height + 15);
}

// Only the product answer is queued, so the test waits for the progress HUD to go instead of
// waiting on a request count.
TEST_F(CouponDetailViewControllerTest, AFailedFirstLoadKeepsThePageHiddenAndTheActionsOff) {
    server.answerJson("GetProductDetail", refused("下架了"));
    auto screen = std::make_shared<CouponDetailViewController>();
    screen->couponId = 501;
    show(screen);
    ASSERT_TRUE(pumpUntil([&] { return !screen->hud(); }));
    EXPECT_TRUE(screen->scrollView->isHidden());
    // The toast is the fixed failure text; the refusal's notice is not shown.
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"加载失败"});
    // Every action that needs a loaded coupon stays disabled.
    for (const auto& button : {screen->shareButton, screen->favoritebtn, screen->downloadbtn, screen->mapButton})
        EXPECT_FALSE(button->isEnabled());
}

// The posted notification reloads both the product and the reviews. Both counts reach 2 because
// open() made the first request of each.
TEST_F(CouponDetailViewControllerTest, ASentReviewReloadsThePageWithoutGatheringStarRows) {
    auto screen = open();
    NotificationCenter::defaultCenter().postNotificationName("comment_sent");
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetCommentList") == 2; }));
    settleAnswers();
    EXPECT_EQ(requestCount("GetProductDetail"), 2u);
    // The star summary must appear exactly once after the reload; a reload that added it again
    // would leave two GeneralRatingView children.
    size_t rows = 0;
    for (const auto& child : screen->commentView->subviews())
        if (child->className() == "GeneralRatingView") ++rows;
    EXPECT_EQ(rows, 1u);
}

TEST_F(CouponDetailViewControllerTest, ADownloadEmbedsTheDownloadedCouponOnePageToTheRight) {
    logIn();
    auto screen = open();
    download(screen, Json{{"result", "1"}, {"orderid", 123}});
    // The order id from the answer is kept, and the popup is already at y 0 once the answer has
    // been handled.
    EXPECT_EQ(screen->orderId, 123);
    EXPECT_EQ(screen->popupView->frame().origin.y, 0);
    EXPECT_EQ(screen->validateDateLabel->text(), "有效期：2026年12月31日");
    // Embedding waits 0.1 s after the answer, so no detail controller exists yet.
    EXPECT_FALSE(screen->detailController);
    advance(0.1);
    auto first = std::dynamic_pointer_cast<MyCouponDetailViewController>(screen->detailController);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->orderId, 123);
    EXPECT_EQ(first->productId, 501);
    EXPECT_EQ(first->view()->superview(), screen->containerView);
    // The embedded page sits one screen width to the right, at full height. The container's
    // content is therefore 640 wide (two 320-point pages side by side) and 0 high.
    EXPECT_EQ(first->view()->frame(), (Rect{screen->view()->bounds().size.width, 0, 320,
                                             screen->view()->bounds().size.height}));
    EXPECT_EQ(screen->containerView->contentSize(), (Size{640, 0}));

    // Four seconds take the first popup past its 3 s hide before the second download starts.
    advance(4);
    download(screen, Json{{"result", "1"}, {"orderid", 124}});
    advance(0.1);
    // A second download replaces the embedded controller and removes the first one's view from the
    // container.
    ASSERT_NE(screen->detailController, first);
    EXPECT_FALSE(first->view()->superview()) << "the first embedded coupon was taken away";
    auto second = std::dynamic_pointer_cast<MyCouponDetailViewController>(screen->detailController);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->orderId, 124);

    // The user swipes over to the downloaded coupon and taps its back button.
    screen->containerView->setContentOffset({320, 0}, false);
    // Back from the embedded coupon lands on MyCouponViewController with a 0.2 s reveal from the
    // left.
    driver->tap(second->backButton);
    pump();
    EXPECT_TRUE(std::dynamic_pointer_cast<MyCouponViewController>(navigation->topViewController()));
    ASSERT_TRUE(navigation->lastTransition());
    EXPECT_EQ(*navigation->lastTransition(), (ViewTransition{.type = ViewTransition::Type::Reveal,
                                                             .direction = ViewTransition::Direction::FromLeft,
                                                             .duration = 0.2,
                                                             .timing = ViewTransition::Timing::EaseInEaseOut}));
}

// Tapping the close button right after the download, inside the 0.1 s embedding delay, slides the
// popup out and cancels the pending embedding; five seconds later there is still no detail
// controller.
TEST_F(CouponDetailViewControllerTest, HidingWithinATenthOfASecondCancelsTheEmbeddingAndTheHide) {
    logIn();
    auto screen = open();
    download(screen, Json{{"result", "1"}, {"orderid", 77}});
    driver->tap(By::text("知道了"));
    // 0.4 s covers the 0.25 s slide out.
    advance(0.4);
    EXPECT_EQ(screen->popupView->frame().origin.y, -220) << "out above the page once the swing has ended";
    advance(5);
    EXPECT_FALSE(screen->detailController) << "the embedding was cancelled with the hide";
}

// One second after the download the popup is still showing. Its use-now button pushes the
// downloaded coupon's own page, keyed by order id and product id.
TEST_F(CouponDetailViewControllerTest, UseNowOpensTheCouponTheScreenShows) {
    logIn();
    auto screen = open();
    download(screen, Json{{"result", "1"}, {"orderid", 88}});
    advance(1);
    driver->tap(By::text("立即使用"));
    advance(0.35);
    auto mine = driver->topScreen<MyCouponDetailViewController>();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->orderId, 88);
    EXPECT_EQ(mine->productId, 501);
}

// While logged out, writing a review presents the login modally. After dismissing it and logging
// in, the same tap pushes the writer for the merchant in recentpartner (id 31), not for the
// coupon.
TEST_F(CouponDetailViewControllerTest, AReviewWrittenHereIsAboutTheCouponsMerchant) {
    auto screen = open();
    driver->tap(By::text("写点评"));
    advance(0.35);
    ASSERT_TRUE(navigation->presentedViewController()) << "the login first";
    navigation->dismissViewControllerAnimated(false);
    pump();

    logIn();
    driver->tap(By::text("写点评"));
    advance(0.35);
    auto writer = driver->topScreen<PreCommentViewController>();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->partnerId, 31);
    EXPECT_EQ(writer->partnerName, "老王火锅(花园路店)");
}

// The map shows a single pin built from the coupon's merchant. The partner id arrives as the
// number 31 and is kept as the text "31", and couponTitle holds only the bracketed merchant part
// of productname.
TEST_F(CouponDetailViewControllerTest, MapStoresAndShopOpenWithTheCouponsMerchant) {
    auto screen = open();
    driver->tap(screen->mapButton);
    advance(0.35);
    auto map = driver->topScreen<PartnerMapViewController>();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->listMode);
    EXPECT_FALSE(map->hasMore);
    ASSERT_EQ(map->partners.size(), 1u);
    auto partner = std::any_cast<std::shared_ptr<PartnerDetail>>(map->partners[0]);
    EXPECT_EQ(partner->partnerId, std::optional<std::string>("31"));
    EXPECT_EQ(partner->couponId, 501);
    EXPECT_EQ(partner->couponTitle, std::optional<std::string>("【老王火锅】"));
    EXPECT_EQ(partner->phoneNumber, std::optional<std::string>("0371-6666 8888"));
    navigation->popViewControllerAnimated(false);
    pump();

    // The other-stores list takes the product id in partnerId, the shown store in targetId (so
    // that store is left out), and source 2.
    driver->tap(By::text("其他分店"));
    advance(0.35);
    auto stores = driver->topScreen<OtherStoresViewController>();
    ASSERT_TRUE(stores);
    EXPECT_EQ(stores->partnerId, 501) << "the product whose stores are listed";
    EXPECT_EQ(stores->targetId, 31) << "the store shown here is left out";
    EXPECT_EQ(stores->source, 2);
    navigation->popViewControllerAnimated(false);
    pump();

    // The page is scrolled so the shop button lies 300 points below the top of the visible area
    // before it is tapped.
    screen->scrollView->setContentOffset({0, screen->enterShopbtn->frame().origin.y - 300}, false);
    driver->tap(screen->enterShopbtn);
    advance(0.35);
    auto shop = driver->topScreen<PartnerDetailsViewController>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->partnerId(), 31);
}

// The share sheet is a black translucent action sheet. Picking the option tapped below pushes
// ShareViewController with share type 3, the bracketed merchant name and the coupon's image
// address, and moves the delegate's scene from 0 to 1.
TEST_F(CouponDetailViewControllerTest, TheShareSheetOpensTheShareScreenWithTheCouponName) {
    logIn();
    auto screen = open();
    delegate->setScene(0);
    driver->tap(screen->shareButton);
    auto sheet = shownSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), std::optional<std::string>("分享到"));
    EXPECT_EQ(sheet->actionSheetStyle(), ActionSheet::Style::BlackTranslucent);
    sheet->tapButtonTitled("微信朋友圈");
    advance(0.35);
    auto share = driver->topScreen<ShareViewController>();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->shareType, 3);
    EXPECT_EQ(share->shareName, "【老王火锅】");
    EXPECT_EQ(share->imageUrl, "http://pictures.example/coupon-501.jpg");
    EXPECT_EQ(delegate->scene(), 1);
    navigation->popViewControllerAnimated(false);
    pump();

    // Cancelling the sheet pushes nothing, so the detail page stays on top.
    driver->tap(screen->shareButton);
    shownSheet()->tapButtonTitled("取消");
    advance(0.35);
    EXPECT_EQ(driver->topScreen(), screen) << "cancelled: nothing pushed";
}

// The phone row fills the panel's number label and shows an action sheet. After cancelling, the
// test calls callPhone directly, with the download button as the sender.
TEST_F(CouponDetailViewControllerTest, ThePhonePanelDialsTheShownNumberUnlessTheDeviceCannotCall) {
    auto screen = open();
    screen->scrollView->setContentOffset({0, screen->partnerView->frame().origin.y - 100}, false);
    driver->tap(By::text("电话"));
    EXPECT_EQ(screen->partnerPhoneLabel->text(), "0371-6666 8888");
    ASSERT_TRUE(shownSheet());
    shownSheet()->tapButtonTitled("取消");
    advance(0.3);

    const size_t before = Application::sharedApplication().openedURLs().size();
    // On a device model that cannot call, callPhone shows a toast instead, slides the panel down
    // to the application frame height and opens no URL.
    Device::current().setModel("iPod touch");
    screen->callPhone(*screen->downloadbtn);
    advance(0.2);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"您的设备不能打电话"});
    EXPECT_EQ(screen->phoneView->frame().origin.y, CouponDetailViewController::kApplicationFrameHeight);
    EXPECT_EQ(Application::sharedApplication().openedURLs().size(), before);

    Device::current().setModel("iPhone");
    // On a phone it opens exactly one tel URL, with the space in the number percent-encoded.
    screen->callPhone(*screen->downloadbtn);
    ASSERT_EQ(Application::sharedApplication().openedURLs().size(), before + 1);
    EXPECT_EQ(Application::sharedApplication().openedURLs().back(), "tel://0371-6666%208888");
}

}  // namespace
