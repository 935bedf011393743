/*
 * Tests NewCouponDetailViewController against a fake server, a simulated clock and a driver that
 * taps views and reads the screens it pushes. The fixture's open helper queues answers for the
 * coupon, its reviews and the favourite check. It then shows the page and waits for the reviews
 * request, which only follows a loaded coupon. Each test then checks the request parameters sent,
 * the table's sections and row heights, and the toasts, alerts, sheets and screens that follow
 * downloads, favourites, shares, calls and row taps. Looping tests pop or dismiss what each case
 * opened so the next case starts from the same top screen.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "account/LoginViewController.h"
#include "coupons/CouponPopup.h"
#include "coupons/CouponTest.h"
#include "coupons/GouponCommentContentCell.h"
#include "coupons/GouponDetailContentHeader.h"
#include "coupons/GouponPartnerDetailCell.h"
#include "coupons/NewCouponDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "more/ShareViewController.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "reviews/CommentViewController.h"
#include "shell/AWActionSheet.h"
#include "shell/AWActionSheetCell.h"
#include "shell/PartnerDetailCell.h"
#include "wealth/MyCouponDetailViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

// Fixture helpers that open a page, find its buy button, fetch typed cells and row heights, and
// run a download.
class NewCouponDetailViewControllerTest : public CouponTest {
  protected:
    // Opens coupon 501 with the answers given and waits until both have reached the page.
    std::shared_ptr<NewCouponDetailViewController> open(const Json& coupon = couponAnswer(),
                                                        const Json& reviews = reviewsAnswer(2)) {
        server.answerJson("GetProductDetail", coupon);
        server.answerJson("GetCommentList", reviews);
        // A null "info" leaves the favourite button at its not-liked title; a later test shows
        // that any non-null "info" marks the coupon as liked.
        server.answerJson("GetFavoriteProduct", Json{{"result", "1"}, {"info", nullptr}});
        auto screen = std::make_shared<NewCouponDetailViewController>();
        screen->setCouponId(501);
        // The count is taken before showing, so the wait below matches only this page's reviews
        // request, even when earlier pages in a loop already sent one.
        const size_t before = requestCount("GetCommentList");
        show(screen);
        EXPECT_TRUE(pumpUntil([&] { return requestCount("GetCommentList") == before + 1; }));
        settleAnswers();
        return screen;
    }
    std::shared_ptr<Button> buyButton(const std::shared_ptr<NewCouponDetailViewController>& screen) {
        // The buy button sits in the header of section 1; this returns null when that header is
        // absent or of another type.
        auto header = std::dynamic_pointer_cast<GouponDetailContentHeader>(screen->cTable->headerViewForSection(1));
        return header ? header->buyButton : nullptr;
    }
    template <class Cell>
    std::shared_ptr<Cell> row(const std::shared_ptr<NewCouponDetailViewController>& screen, IndexPath ip) {
        // Scrolls first so the cell exists to be fetched; the cast yields null if the row holds a
        // different cell class.
        screen->cTable->scrollToRowAtIndexPath(ip, TableViewScrollPosition::Top, false);
        return std::dynamic_pointer_cast<Cell>(screen->cTable->cellForRowAtIndexPath(ip));
    }
    double height(const std::shared_ptr<NewCouponDetailViewController>& screen, IndexPath ip) {
        // Reads the height from the row's rect, so zero-height rows can be checked without needing
        // a cell.
        return screen->cTable->rectForRowAtIndexPath(ip).size.height;
    }
    // Downloads with the answer given and lets it arrive.
    void download(const std::shared_ptr<NewCouponDetailViewController>& screen, const Json& answer) {
        server.answerJson("CreateOrder", answer);
        // Counting before the tap makes the wait finish on this download's request, even after
        // earlier downloads on the same page.
        const size_t before = requestCount("CreateOrder");
        driver->tap(buyButton(screen));
        ASSERT_TRUE(pumpUntil([&] { return requestCount("CreateOrder") == before + 1; }));
        settleAnswers();
    }
};

TEST_F(NewCouponDetailViewControllerTest, ThePageShowsTheCouponItsMerchantReviewsAndOtherCoupons) {
    // Four reviews match the page size sent in the reviews request, which makes the page offer a
    // row for more reviews.
    auto screen = open(couponAnswer(), reviewsAnswer(4));

    const Json coupon = lastParameters("GetProductDetail");
    // The coupon load sends its id as a number, while the reviews request and the order send ids
    // as text.
    EXPECT_TRUE(coupon["productid"].is_number()) << "the coupon id goes as a number";
    EXPECT_EQ(coupon["productid"], 501);
    EXPECT_EQ(lastParameters("GetCommentList"), (Json{{"productid", "501"},
                                                      {"partnerid", "0"},
                                                      {"commenttype", "3"},
                                                      {"pagesize", "4"},
                                                      {"pageindex", "1"}}));
    // The favourite check is only sent for a logged-in customer, and no one has logged in yet.
    EXPECT_EQ(requestCount("GetFavoriteProduct"), 0u) << "nobody is logged in";
    EXPECT_EQ(screen->titleLabel->text(), "老王火锅") << "the bracketed merchant part without brackets";
    EXPECT_FALSE(screen->hud()) << "the overlay went with the reviews";

    auto table = screen->cTable;
    // Sections are the picture row (200 high), the coupon with its 54-point header holding price
    // and buy button, the reviews, and the other coupons.
    EXPECT_EQ(table->numberOfSections(), 4);
    EXPECT_EQ(height(screen, {0, 0}), 200);
    EXPECT_EQ(height(screen, {1, 1}), 125);
    EXPECT_EQ(table->rectForHeaderInSection(1).size.height, 54);
    EXPECT_EQ(table->rectForHeaderInSection(2).size.height, 0);
    auto header = std::dynamic_pointer_cast<GouponDetailContentHeader>(table->headerViewForSection(1));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->salePriceLabel->text(), "满100减20");

    auto merchant = row<GouponPartnerDetailCell>(screen, {1, 1});
    ASSERT_TRUE(merchant);
    EXPECT_EQ(merchant->partnerName->text(), "老王火锅(花园路店)");
    EXPECT_EQ(merchant->partnerDistance->text(), "800m");

    // Four reviews fill the page: three shown, a 44-point row leads to the rest.
    EXPECT_EQ(height(screen, {2, 0}), 3 * 67 + 40) << "three reviews without text, with stars";
    EXPECT_EQ(height(screen, {2, 1}), 44);
    auto more = row<PartnerDetailCell>(screen, {2, 1});
    ASSERT_TRUE(more);
    EXPECT_EQ(more->showLabel->text(), "查看更多评论");

    // One title row followed by two other coupons; the title hides its arrow and only the last
    // item hides its separator.
    ASSERT_EQ(table->numberOfRowsInSection(3), 3);
    auto title = row<PartnerDetailCell>(screen, {3, 0});
    EXPECT_EQ(title->showLabel->text(), "其他优惠");
    EXPECT_TRUE(title->arrowImgView->isHidden());
    auto last = row<PartnerDetailCell>(screen, {3, 2});
    EXPECT_EQ(last->showLabel->text(), "啤酒买一送一");
    EXPECT_TRUE(last->separateImgView->isHidden()) << "the last item has no separator";
    EXPECT_FALSE(row<PartnerDetailCell>(screen, {3, 1})->separateImgView->isHidden());
}

TEST_F(NewCouponDetailViewControllerTest, FewerThanAPageOfReviewsHidesTheMoreRowAndNoneHidesTheBlock) {
    // Each case gives a review count and the expected heights of the review block and the
    // more-reviews row.
    struct Case {
        int reviews;
        double block;
        double moreRow;
    };
    // 0 reviews hides both rows; 1 gives 67 + 40 = 107; 3 gives 241 with no more row, since three
    // is below the page size of four.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {1, 67 + 40, 0}, {3, 3 * 67 + 40, 0}}) {
        SCOPED_TRACE(c.reviews);
        auto screen = open(couponAnswer(), reviewsAnswer(c.reviews));
        EXPECT_EQ(height(screen, {2, 0}), c.block);
        EXPECT_EQ(height(screen, {2, 1}), c.moreRow);
        // Popping without animation leaves the next case's page as the only one above the root.
        navigation->popViewControllerAnimated(false);
        pump();
    }
}

TEST_F(NewCouponDetailViewControllerTest, OtherCouponsMissingNullOrEmptyLeaveTheirSectionWithoutRows) {
    // An absent key, a null value and an empty array for the other coupons must all leave section
    // 3 with no rows.
    for (const std::string variant : {"missing", "null", "empty"}) {
        SCOPED_TRACE(variant);
        Json coupon = couponAnswer();
        if (variant == "missing") coupon.erase("otherproductlist");
        if (variant == "null") coupon["otherproductlist"] = nullptr;
        if (variant == "empty") coupon["otherproductlist"] = Json::array();
        auto screen = open(coupon);
        EXPECT_EQ(screen->cTable->numberOfRowsInSection(3), 0) << "not even the title row";
        navigation->popViewControllerAnimated(false);
        pump();
    }
}

TEST_F(NewCouponDetailViewControllerTest, AFailedLoadSaysSoAndDisablesShareAndFavourite) {
    struct Case {
        std::string name;
        HarnessAnswer answer;
        std::string toast;
    };
    // A refused answer and a network failure each show their own toast; both leave share and
    // favourite disabled.
    for (const Case& c : std::vector<Case>{{"refused", HarnessAnswer::json(refused("下架了")), "加载失败"},
                                           {"network", networkFailure(), "网络不给力！"}}) {
        SCOPED_TRACE(c.name);
        server.answer("GetProductDetail", c.answer);
        auto screen = std::make_shared<NewCouponDetailViewController>();
        screen->setCouponId(501);
        show(screen);
        // With no reviews request to wait on, the removal of the loading overlay marks the end of
        // the failed load.
        ASSERT_TRUE(pumpUntil([&] { return !screen->hud(); }));
        EXPECT_EQ(toastTexts(), std::vector<std::string>{c.toast});
        EXPECT_FALSE(screen->shareButton->isEnabled());
        EXPECT_FALSE(screen->favoritebtn->isEnabled());
        // A failed coupon load must not go on to request reviews.
        EXPECT_EQ(requestCount("GetCommentList"), 0u);
        advance(3);
        navigation->popViewControllerAnimated(false);
        pump();
    }
}

TEST_F(NewCouponDetailViewControllerTest, ShareNeedsPictureNameLinkAndAddress) {
    // A complete coupon enables sharing; blanking the picture URL, the product text or the first
    // recent partner's address then disables it.
    EXPECT_TRUE(open()->shareButton->isEnabled());
    for (const std::string key : {"imageurl", "productshow"}) {
        SCOPED_TRACE(key);
        Json coupon = couponAnswer();
        coupon[key] = "";
        EXPECT_FALSE(open(coupon)->shareButton->isEnabled());
    }
    Json coupon = couponAnswer();
    coupon["recentpartner"][0]["address"] = "";
    EXPECT_FALSE(open(coupon)->shareButton->isEnabled());
}

TEST_F(NewCouponDetailViewControllerTest, AnAcceptedDownloadSlidesThePopupUpSwingsItAndHidesItAfterThreeSeconds) {
    logIn();
    auto screen = open();
    // The order id comes back as a number here and as text in the next test; both must end up in
    // orderId.
    download(screen, Json{{"result", "1"}, {"orderid", 9001}});

    // The customer id "7" comes from logIn; every order field is sent as text and the count is
    // always one.
    EXPECT_EQ(lastParameters("CreateOrder"),
              (Json{{"customerid", "7"}, {"isonline", "true"}, {"productid", "501"}, {"count", "1"}}));
    EXPECT_EQ(screen->orderId, 9001);
    auto popup = screen->popupView;
    EXPECT_FALSE(popup->isHidden());
    // The popup must be the last subview so that it shows above the table.
    EXPECT_EQ(screen->view()->subviews().back(), popup) << "brought to the front";
    EXPECT_EQ(screen->validateDateLabel->text(), "有效期：2026年12月31日");
    // The anchor point is the pivot for the swing checked below.
    EXPECT_EQ(popup->anchorPoint(), (Point{0.5, 0.45}));
    // The model frame already sits at 0 while the presentation frame starts at the page's height,
    // so the move to 0 is an animated slide.
    EXPECT_EQ(popup->frame().origin.y, 0) << "it slides up over the page";
    EXPECT_EQ(popup->presentationFrame().origin.y, screen->view()->frame().size.height)
        << "seen just below the page at first";

    // The swing runs to +π/20 by 0.25 s, to -π/20 by 0.30 s, and back to zero by 0.35 s.
    advance(0.25);
    EXPECT_NEAR(popup->transform().rotation, M_PI / 20, 1e-9);
    advance(0.05);
    EXPECT_NEAR(popup->transform().rotation, -M_PI / 20, 1e-9);
    advance(0.05);
    EXPECT_EQ(popup->transform().rotation, 0);
    EXPECT_EQ(popup->frame().origin.y, 0);

    // 0.35 + 2.64 = 2.99 s after the download the popup is still in place; at 3.01 s it has moved
    // to y = -220, exactly its own height above the page.
    advance(2.64);
    EXPECT_EQ(popup->frame().origin.y, 0) << "still shown just before three seconds";
    advance(0.02);
    EXPECT_EQ(popup->frame(), (Rect{30, -220, 260, 220})) << "it slid out above the page";
    EXPECT_FALSE(popup->isHidden()) << "it waits there for the next download";
}

TEST_F(NewCouponDetailViewControllerTest, UseNowOpensTheDownloadedCouponAndTheScheduledHideNoLongerRuns) {
    logIn();
    auto screen = open();
    download(screen, Json{{"result", "1"}, {"orderid", "9002"}});
    // After one second, use-now is tapped and 0.35 s allows the push to finish; the text order id
    // "9002" must reach the next screen as a number.
    advance(1);
    driver->tap(By::text("立即使用"));
    advance(0.35);
    auto mine = driver->topScreen<MyCouponDetailViewController>();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->orderId, 9002);
    EXPECT_EQ(mine->productId, 501);
    // Tapping use-now also moves the popup out to -220 at once.
    EXPECT_EQ(screen->popupView->frame().origin.y, -220);
    // Put the popup back to see whether anything still moves it.
    screen->popupView->setOrigin({30, 0});
    advance(3);
    EXPECT_EQ(screen->popupView->frame().origin.y, 0) << "the 3 s hide was cancelled";
}

TEST_F(NewCouponDetailViewControllerTest, APageWhoseCouponFailedStillDownloadsAndUsesItsCouponId) {
    logIn();
    // The coupon load is refused, yet the id set before showing still drives the order and the
    // opened coupon.
    server.answerJson("GetProductDetail", refused("没有了"));
    auto screen = std::make_shared<NewCouponDetailViewController>();
    screen->setCouponId(501);
    show(screen);
    ASSERT_TRUE(pumpUntil([&] { return !screen->hud(); }));
    settleAnswers();
    download(screen, Json{{"result", "1"}, {"orderid", 9003}});
    EXPECT_EQ(lastParameters("CreateOrder")["productid"], "501");
    // With no coupon record, the validity label shows only its prefix.
    EXPECT_EQ(screen->validateDateLabel->text(), "有效期：") << "no end date known";
    advance(1);
    driver->tap(By::text("立即使用"));
    advance(0.35);
    auto mine = driver->topScreen<MyCouponDetailViewController>();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->productId, 501);
}

TEST_F(NewCouponDetailViewControllerTest, ARefusedOrFailedDownloadShowsNoPopupAndKeepsTheOrder) {
    logIn();
    auto screen = open();
    download(screen, Json{{"result", "1"}, {"orderid", 11}});
    // Four seconds let the first popup slide out before the refused download is checked.
    advance(4);
    download(screen, refused("每人限领一张"));
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("每人限领一张"));
    // A refused order shows the server's message in an alert, raises no popup and keeps the
    // previous order id.
    EXPECT_EQ(screen->popupView->frame().origin.y, -220) << "no popup";
    EXPECT_EQ(screen->orderId, 11);
    shownAlert()->tapButtonAtIndex(0);
    advance(0.3);

    // A network failure shows a toast instead; the wait also checks that the overlay has gone,
    // because the toast follows it.
    server.answer("CreateOrder", networkFailure());
    const size_t before = requestCount("CreateOrder");
    driver->tap(buyButton(screen));
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CreateOrder") == before + 1 && !screen->hud(); }));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"网络不给力！"});
    EXPECT_EQ(screen->orderId, 11);
}

TEST_F(NewCouponDetailViewControllerTest, ASecondTapWhileADownloadRunsFallsOnTheOverlay) {
    logIn();
    auto screen = open();
    // Holding the order request keeps its loading overlay on screen for the second tap.
    server.hold("CreateOrder");
    auto button = buyButton(screen);
    driver->tap(button);
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CreateOrder") == 1; }));
    ASSERT_TRUE(screen->hud());
    // This is a point inside the button, converted to window coordinates, so the tap hits whatever
    // lies on top there.
    const Point middle = button->convertPointTo({button->bounds().size.width / 2, 10}, nullptr);
    window->tap(middle);
    // Answers the held request by its index, ending the first download.
    server.respondJson(lastIndexOf("CreateOrder"), Json{{"result", "1"}, {"orderid", 1}});
    ASSERT_TRUE(pumpUntil([&] { return screen->orderId == 1; }));
    settleAnswers();
    EXPECT_EQ(requestCount("CreateOrder"), 1u) << "the second tap sent nothing";

    // Four seconds let the popup go; after stopHolding, the helper's answer is delivered straight
    // away.
    advance(4);
    server.stopHolding("CreateOrder");
    download(screen, Json{{"result", "1"}, {"orderid", 2}});
    EXPECT_EQ(screen->orderId, 2) << "a download after the first has ended is allowed";
}

TEST_F(NewCouponDetailViewControllerTest, WithNobodyLoggedInDownloadFavouriteAndShareOpenTheLogin) {
    auto screen = open();
    // Logged out, each of the three actions presents a navigation controller with the login screen
    // on top, dismissed before the next case.
    for (const std::string action : {"download", "favorite", "share"}) {
        SCOPED_TRACE(action);
        if (action == "download") driver->tap(buyButton(screen));
        if (action == "favorite") driver->tap(screen->favoritebtn);
        if (action == "share") driver->tap(screen->shareButton);
        advance(0.35);
        auto presented = std::dynamic_pointer_cast<NavigationController>(navigation->presentedViewController());
        ASSERT_TRUE(presented);
        EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(presented->topViewController()));
        navigation->dismissViewControllerAnimated(false);
        pump();
    }
    // None of the three actions may send an order or a favourite change.
    EXPECT_EQ(requestCount("CreateOrder") + requestCount("ManageFavorites"), 0u);
}

TEST_F(NewCouponDetailViewControllerTest, ACouponThatCannotBeDownloadedIgnoresTheButtonAndTheShopButton) {
    logIn();
    Json coupon = couponAnswer();
    // This order type marks the coupon as not downloadable: the button stops taking touches and
    // shows its disabled image.
    coupon["allowordertype"] = 8;
    auto screen = open(coupon);
    auto button = buyButton(screen);
    EXPECT_FALSE(button->isUserInteractionEnabled());
    ASSERT_TRUE(button->imageForState(ControlState::Normal));
    EXPECT_EQ(button->imageForState(ControlState::Normal)->name(), "btn_buy_disable.png");
    auto merchant = row<GouponPartnerDetailCell>(screen, {1, 1});
    // Sending the action directly, without hit-testing, shows that the merchant button's action
    // itself does nothing for such a coupon.
    merchant->partnerEnterBtn->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    advance(0.35);
    EXPECT_EQ(driver->topScreen(), screen);
}

TEST_F(NewCouponDetailViewControllerTest, TheFavouriteNamesTheOpenedCouponBeforeAndAfterItsRecord) {
    logIn();
    // The coupon load is held, so only the favourite check can answer; with no "info" the button
    // becomes enabled as not liked.
    server.hold("GetProductDetail");
    server.answerJson("GetFavoriteProduct", Json{{"result", "1"}});
    server.answerJson("ManageFavorites", Json{{"result", "1"}});
    auto screen = std::make_shared<NewCouponDetailViewController>();
    screen->setCouponId(501);
    show(screen);
    // The coupon load stays held: wait on what the button shows.
    ASSERT_TRUE(pumpUntil([&] { return screen->favoritebtn->isEnabled(); })) << "no \"info\": not liked yet";
    EXPECT_EQ(lastParameters("GetFavoriteProduct"), (Json{{"customerid", "7"},
                                                          {"productid", "501"},
                                                          {"producttype", "1"},
                                                          {"pageindex", "1"},
                                                          {"pagesize", "10"}}));
    EXPECT_EQ(screen->favoritebtn->titleForState(ControlState::Normal), std::optional<std::string>("喜欢"));

    // The overlay of the held coupon load covers the bar: the action runs as its button would.
    screen->favoriteAction(*screen->favoritebtn);
    // A successful change disables the button, sets the liked title for normal and highlighted
    // states, and shows a toast.
    ASSERT_TRUE(pumpUntil([&] { return !screen->favoritebtn->isEnabled(); }));
    EXPECT_EQ(lastParameters("ManageFavorites"),
              (Json{{"customerid", "7"}, {"id", "501"}, {"type", "2"}, {"optype", "1"}}))
        << "the coupon the page was opened with, before its record arrived";
    EXPECT_EQ(screen->favoritebtn->titleForState(ControlState::Normal), std::optional<std::string>("已喜欢"));
    EXPECT_EQ(screen->favoritebtn->titleForState(ControlState::Highlighted), std::optional<std::string>("已喜欢"));
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"你已喜欢该优惠券"});
    // The coupon load and the favourite check leave together and arrive in either order: the
    // button says nothing about whether the coupon load has arrived yet.
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetProductDetail") == 1; }));
    server.respondJson(lastIndexOf("GetProductDetail"), couponAnswer());
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetCommentList") == 1; }));
    settleAnswers();
}

TEST_F(NewCouponDetailViewControllerTest, ARefusedFavouriteLeavesTheButtonAndALikedCouponShowsLiked) {
    logIn();
    // A refused favourite change shows the server's message and leaves the button enabled with its
    // not-liked title.
    server.answerJson("ManageFavorites", refused("收藏已满"));
    auto screen = open();
    driver->tap(screen->favoritebtn);
    ASSERT_TRUE(pumpUntil([&] { return requestCount("ManageFavorites") == 1; }));
    settleAnswers();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("收藏已满"));
    EXPECT_TRUE(screen->favoritebtn->isEnabled());
    EXPECT_EQ(screen->favoritebtn->titleForState(ControlState::Normal), std::optional<std::string>("喜欢"));
    shownAlert()->tapButtonAtIndex(0);
    advance(0.3);

    // A result of "0" with an empty "info" array still counts as liked, so the second page shows
    // liked and disables the button.
    server.answerJson("GetFavoriteProduct", Json{{"result", "0"}, {"info", Json::array()}});
    auto liked = std::make_shared<NewCouponDetailViewController>();
    liked->setCouponId(501);
    show(liked);
    // Two checks are counted: one from the first page and one from this page.
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetFavoriteProduct") == 2; }));
    settleAnswers();
    settleAnswers();
    EXPECT_EQ(liked->favoritebtn->titleForState(ControlState::Normal), std::optional<std::string>("已喜欢"))
        << "any non-null \"info\" counts, whatever the result";
    EXPECT_FALSE(liked->favoritebtn->isEnabled());
}

TEST_F(NewCouponDetailViewControllerTest, SharingOpensTheShareScreenForTheChosenTarget) {
    logIn();
    auto screen = open();
    struct Case {
        int index;
        int shareType;
        std::string imageUrl;
        int scene;
    };
    // Each case gives the sheet item, the expected share type and picture URL, and the scene the
    // delegate should end with.
    for (const Case& c : std::vector<Case>{{0, 1, "", 0},
                                           {1, 2, "", 0},
                                           {2, 3, "http://pictures.example/coupon-501.jpg", 0},
                                           {3, 3, "http://pictures.example/coupon-501.jpg", 1}}) {
        SCOPED_TRACE(c.index);
        // Resetting the scene to 7 before every case shows whether the chosen item changed it:
        // items 0 and 1 leave 7, while items 2 and 3 set 0 and 1.
        delegate->setScene(7);
        driver->tap(screen->shareButton);
        auto sheet = std::dynamic_pointer_cast<AWActionSheet>(shownSheet());
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->items.size(), 4u);
        driver->tap(std::static_pointer_cast<View>(sheet->items[c.index]));
        advance(0.35);
        auto share = driver->topScreen<ShareViewController>();
        ASSERT_TRUE(share);
        EXPECT_EQ(share->shareType, c.shareType);
        EXPECT_EQ(share->flag, 3);
        // The share name is built from the bracketed merchant part and the product text, and the
        // link is built from coupon id 501.
        EXPECT_EQ(share->shareName, "【老王火锅】满100减20】");
        EXPECT_EQ(share->contentUrl, "http://m.example/youhui/501.html");
        EXPECT_EQ(share->imageUrl, c.imageUrl);
        EXPECT_EQ(delegate->scene(), c.index >= 2 ? c.scene : 7);
        navigation->popViewControllerAnimated(false);
        advance(0.35);
    }
}

TEST_F(NewCouponDetailViewControllerTest, CallingTheMerchantDialsTheEncodedNumberOrSaysThereIsNone) {
    struct Case {
        Json phone;  // null: no "phone" key
        std::string sheetTitle;
        std::vector<std::string> opened;
    };
    // A real number opens a tel URL with its space percent-encoded; an empty number or the
    // placeholder text still shows the sheet but opens nothing; a missing key gives an alert.
    for (const Case& c : std::vector<Case>{
             {"0371-6666 8888", "电话：0371-6666 8888", {"tel://0371-6666%208888"}},
             {"", "电话：", {}},
             {"暂无", "电话：暂无", {}},
             {nullptr, "", {}},
         }) {
        SCOPED_TRACE(c.phone.dump());
        // Counting the opened URLs first lets each case compare only the URLs it opened.
        const size_t openedBefore = Application::sharedApplication().openedURLs().size();
        Json coupon = couponAnswer();
        if (c.phone.is_null())
            coupon["recentpartner"][0].erase("phone");
        else
            coupon["recentpartner"][0]["phone"] = c.phone;
        auto screen = open(coupon);
        auto merchant = row<GouponPartnerDetailCell>(screen, {1, 1});
        driver->tap(merchant->partnerPhoneCallBtn);
        if (c.phone.is_null()) {
            ASSERT_TRUE(shownAlert());
            EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("暂无联系电话！"));
            EXPECT_EQ(shownAlert()->buttonTitleAtIndex(0), "我知道了");
            shownAlert()->tapButtonAtIndex(0);
        } else {
            auto sheet = shownSheet();
            ASSERT_TRUE(sheet);
            EXPECT_EQ(sheet->title(), std::optional<std::string>(c.sheetTitle));
            sheet->tapButtonTitled("拨打电话");
        }
        advance(0.3);
        const auto& opened = Application::sharedApplication().openedURLs();
        EXPECT_EQ(std::vector<std::string>(opened.begin() + openedBefore, opened.end()), c.opened);
        navigation->popViewControllerAnimated(false);
        pump();
    }
}

TEST_F(NewCouponDetailViewControllerTest, RowTapsOpenTheReviewsAnotherCouponAndTheMerchant) {
    auto screen = open(couponAnswer(), reviewsAnswer(4));
    screen->cTable->scrollToRowAtIndexPath({2, 1}, TableViewScrollPosition::Top, false);
    // The more-reviews row opens the reviews screen for coupon 501, with adding reviews turned off
    // and origin type 1.
    driver->chooseRow(IndexPath{2, 1});
    advance(0.35);
    auto reviews = driver->topScreen<CommentViewController>();
    ASSERT_TRUE(reviews);
    EXPECT_EQ(reviews->productId, 501);
    EXPECT_TRUE(reviews->notAddComment);
    EXPECT_EQ(reviews->fromType, 1);
    navigation->popViewControllerAnimated(false);
    pump();

    // The answer for the next page is queued before its row is chosen, so the page it pushes loads
    // coupon 502.
    server.answerJson("GetProductDetail", couponAnswer(502));
    screen->cTable->scrollToRowAtIndexPath({3, 1}, TableViewScrollPosition::Top, false);
    driver->chooseRow(IndexPath{3, 1});
    advance(0.35);
    auto other = driver->topScreen<NewCouponDetailViewController>();
    ASSERT_TRUE(other && other != screen);
    EXPECT_EQ(other->couponId(), 502) << "a text id reads as its number";
    settleAnswers();
    navigation->popViewControllerAnimated(false);
    pump();
    // Popping the other coupon must return to the first page, not to some other screen.
    EXPECT_EQ(driver->topScreen(), screen);

    auto merchant = row<GouponPartnerDetailCell>(screen, {1, 1});
    // The merchant button opens the merchant details for partner 31.
    driver->tap(merchant->partnerEnterBtn);
    advance(0.35);
    auto partner = driver->topScreen<PartnerDetailsViewController>();
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->partnerId(), 31);
}

}  // namespace
