/*
 * Drives the deal detail screen against the fake server from DealTest. open() queues answers for
 * the detail, comment and favourite loads, pushes the screen, waits for the first two requests and
 * runs the clock so the table and pager settle. Tests then inspect table sections and cells,
 * header buttons, presented forms, alerts, toasts, share sheets and opened URLs. Several tests
 * open more than one screen on the same navigation stack, so the request counts passed to
 * waitForRequests grow within a test.
 */
#include <gtest/gtest.h>

#include "account/LoginViewController.h"
#include "checkout/ScoreSubmitOrderViewController.h"
#include "checkout/SubmitOrderViewController.h"
#include "coupons/OtherStoresViewController.h"
#include "deals/DealTest.h"
#include "deals/GroupPurchaseDetailContentCell.h"
#include "deals/GroupPurchaseDetailContentHeader.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseNewDetailImageCell.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/kits/ShareKit.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "reviews/CommentViewController.h"
#include "reviews/PreCommentViewController.h"
#include "shell/BrowserViewController.h"
#include "shell/PartnerDetailCell.h"

using namespace platform;
using namespace quorvi;

namespace {

class GroupPurchaseDetailViewControllerTest : public DealTest {
  protected:
    // ShareKit records every sheet shown. It is reset on both sides so sheet counts start at zero
    // in each test.
    void SetUp() override {
        DealTest::SetUp();
        ShareKit::shared().reset();
    }
    void TearDown() override {
        ShareKit::shared().reset();
        DealTest::TearDown();
    }

    // The favourite answer has result "1" and no info. The first-load test expects this to leave
    // the favourite button enabled, meaning the deal is not yet a favourite.
    std::shared_ptr<GroupPurchaseDetailViewController> open(const Json& deal = dealAnswer(),
                                                            const Json& comments = commentAnswer(0),
                                                            bool fromTravel = false) {
        server.answerJson("GetProductDetail", deal);
        server.answerJson("GetCommentList", comments);
        server.answerJson("GetFavoriteProduct", Json{{"result", "1"}, {"info", nullptr}});
        auto screen = std::make_shared<GroupPurchaseDetailViewController>();
        screen->setProductId(2001);
        screen->setIsFromTravel(fromTravel);
        show(screen);
        // The favourite request is not awaited here; tests that check it wait for it themselves.
        // The half-second advance lets the push and the table layout finish.
        waitForRequests("GetProductDetail");
        waitForRequests("GetCommentList");
        advance(0.5);
        return screen;
    }
    // Section 1, row 0 holds the body cell. Returns null if that row is not on screen or holds
    // another kind of cell.
    std::shared_ptr<GroupPurchaseDetailContentCell> bodyCell(GroupPurchaseDetailViewController& screen) {
        return std::dynamic_pointer_cast<GroupPurchaseDetailContentCell>(
            screen.tableView->cellForRowAtIndexPath(IndexPath{1, 0}));
    }
    // Forms may be presented inside a navigation controller. In that case its top screen is
    // returned; otherwise the presented screen is returned as is.
    std::shared_ptr<ViewController> presented() const {
        auto container = std::dynamic_pointer_cast<NavigationController>(navigation->presentedViewController());
        return container ? container->topViewController() : navigation->presentedViewController();
    }
    void tapBuy() {
        driver->tap(By::outlet("buyButton"));
        advance(0.5);
    }
};

TEST_F(GroupPurchaseDetailViewControllerTest, AClosedScreenIsNotKeptAliveByItsLoads) {
    logIn();
    // All three loads are held so they are still pending when the screen is released. The loop
    // below confirms each one was actually sent.
    for (const char* action : {"GetProductDetail", "GetCommentList", "GetFavoriteProduct"}) server.hold(action);
    auto screen = std::make_shared<GroupPurchaseDetailViewController>();
    screen->setProductId(2001);
    show(screen);
    for (const char* action : {"GetProductDetail", "GetCommentList", "GetFavoriteProduct"})
        ASSERT_TRUE(server.waitForRequest(action, 1)) << action;
    std::weak_ptr<GroupPurchaseDetailViewController> gone = screen;
    screen.reset();
    // With the test's reference dropped and the screen popped, nothing but the pending loads could
    // keep it alive.
    navigation->popViewControllerAnimated(false);
    advance(0.5);
    EXPECT_TRUE(gone.expired()) << "the three loads still out do not hold the closed screen";

    // Late answers arrive only after the screen is gone: a good deal, a refused comment list and
    // an HTTP 500. None of them may raise a toast.
    server.respondJson(server.lastRequest("GetProductDetail")->index, dealAnswer());
    server.respondJson(server.lastRequest("GetCommentList")->index, Json{{"result", "0"}});
    server.respond(server.lastRequest("GetFavoriteProduct")->index, 500, "text/plain", "down");
    settle();
    advance(0.1);
    EXPECT_FALSE(shows("toast")) << driver->screenText();
}

TEST_F(GroupPurchaseDetailViewControllerTest, TheFirstLoadsAskForTheDealNearTheUserAndItsFirstFourComments) {
    logIn();
    auto screen = open();
    // Coordinates are sent as strings with six decimals. Comments are requested as page 1 of size
    // 4 with partner id "0".
    EXPECT_EQ(lastParameters("GetProductDetail"),
              (Json{{"productid", "2001"}, {"longitude", "116.374200"}, {"latitude", "39.907400"}}));
    EXPECT_EQ(lastParameters("GetCommentList"), (Json{{"productid", "2001"},
                                                      {"partnerid", "0"},
                                                      {"commenttype", "2"},
                                                      {"pagesize", "4"},
                                                      {"pageindex", "1"}}));
    waitForRequests("GetFavoriteProduct");
    EXPECT_EQ(lastParameters("GetFavoriteProduct"), (Json{{"customerid", "10001"},
                                                          {"productid", "2001"},
                                                          {"producttype", "2"},
                                                          {"pageindex", "1"},
                                                          {"pagesize", "10"}}));
    EXPECT_TRUE(screen->favoritebtn->isEnabled()) << "not yet a favourite";
}

TEST_F(GroupPurchaseDetailViewControllerTest, TheTableHasTheSectionsOfEachKindOfDeal) {
    struct Case {
        const char* name;
        Json changes;
        int sections;
        int otherRows;
    };
    // A null or empty other-deals list still yields three sections, with none of its rows. With
    // three other deals, section 2 has four rows: the title row seen in the last test plus one per
    // deal.
    const std::vector<Case> cases = {
        {"three other deals", Json::object(), 3, 4},
        {"no other deals key", Json{{"otherproductlist", nullptr}}, 3, 0},
        {"empty other deals", Json{{"otherproductlist", Json::array()}}, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(dealAnswer(c.changes));
        ASSERT_FALSE(screen->tableView->isHidden());
        EXPECT_EQ(screen->tableView->numberOfSections(), c.sections);
        EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 1);
        EXPECT_EQ(screen->tableView->numberOfRowsInSection(1), 1);
        EXPECT_EQ(screen->tableView->numberOfRowsInSection(2), c.otherRows);
        // Popping each screen keeps the stack short for the next case.
        navigation->popViewControllerAnimated(false);
    }

    // Only removing the key altogether drops the third section.
    Json withoutList = dealAnswer();
    withoutList.erase("otherproductlist");
    auto screen = open(withoutList);
    EXPECT_EQ(screen->tableView->numberOfSections(), 2);
}

TEST_F(GroupPurchaseDetailViewControllerTest, ThePagerShowsTheListPictureFirstAndKeepsOneCopyAcrossReloads) {
    auto screen = open(dealAnswer(), commentAnswer(2));
    // The list picture comes first, followed by the detail pictures. Reloading the table must not
    // add them again.
    const std::vector<std::string> pictures = {"http://img.test/m.png", "http://img.test/a.png",
                                               "http://img.test/b.png"};
    EXPECT_EQ(screen->adArray(), pictures);
    screen->tableView->reloadData();
    auto cell = std::dynamic_pointer_cast<GroupPurchaseNewDetailImageCell>(
        screen->tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->adArray(), pictures);

    // The pager turns every 5 s.
    const int before = cell->sliderIndex();
    // The pager turns every 5 s, so advancing exactly that long must change the index.
    advance(5.0);
    EXPECT_NE(cell->sliderIndex(), before);
}

TEST_F(GroupPurchaseDetailViewControllerTest, ADealWithoutDetailPicturesShowsItsListPictureAboveTheRow) {
    // With an empty detail-picture field the pager list stays empty, and one 320×180 image is
    // placed 5 points above the cell's top.
    auto screen = open(dealAnswer({{"imgdetailurl", ""}}));
    auto cell = std::dynamic_pointer_cast<GroupPurchaseNewDetailImageCell>(
        screen->tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell && cell->image);
    EXPECT_EQ(cell->image->frame(), (Rect{0, -5, 320, 180}));
    EXPECT_TRUE(screen->adArray().empty());
}

TEST_F(GroupPurchaseDetailViewControllerTest, ADealOfTheOutsideSiteCarriesItsMarkAndNote) {
    // Channel 3001 adds a logo view tagged 3001 at the top right (264 + 56 = 320) and a red note
    // in the body. Channel 3000 adds neither.
    auto screen = open(dealAnswer({{"channelid", 3001}}));
    auto pictures = screen->tableView->cellForRowAtIndexPath(IndexPath{0, 0});
    ASSERT_TRUE(pictures);
    auto logo = std::dynamic_pointer_cast<ImageView>(pictures->viewWithTag(3001));
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->frame(), (Rect{264, 0, 56, 19}));
    auto body = bodyCell(*screen);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->detailInfoLabel->text(), "注：本券由拉手网提供");
    EXPECT_EQ(body->detailInfoLabel->textColor(), Color::red());

    auto plain = open(dealAnswer({{"channelid", 3000}}));
    EXPECT_FALSE(plain->tableView->cellForRowAtIndexPath(IndexPath{0, 0})->viewWithTag(3001));
}

TEST_F(GroupPurchaseDetailViewControllerTest, ATravelDealShowsTheTravelBodyAndHidesTheMap) {
    // The third argument opens the travel variant. The comment label's count and percentage are
    // expected from commentAnswer(4).
    auto screen = open(dealAnswer(), commentAnswer(4), true);
    auto body = bodyCell(*screen);
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isFromTravel);
    EXPECT_EQ(body->detailButton->currentTitle(), "行程介绍");
    EXPECT_EQ(body->commentLabel->text(), "点评（4条）  好评度75%");
    EXPECT_EQ(screen->titleLabel->text(), "旅游信息");
    EXPECT_TRUE(screen->mapButton->isHidden());
}

TEST_F(GroupPurchaseDetailViewControllerTest, ARefusedOrFailedFirstLoadKeepsTheTableHiddenAndTheActionsOff) {
    // A result of "0" counts as a refusal. The table stays hidden, the share, favourite and map
    // buttons stay disabled, and a load-failure toast shows.
    auto refused = open(Json{{"result", "0"}, {"notice", "不存在"}});
    EXPECT_TRUE(refused->tableView->isHidden());
    EXPECT_FALSE(refused->shareButton->isEnabled());
    EXPECT_FALSE(refused->favoritebtn->isEnabled());
    EXPECT_FALSE(refused->mapButton->isEnabled());
    expectToast("加载失败");
}

TEST_F(GroupPurchaseDetailViewControllerTest, ASentReviewReloadsTheDealAndItsComments) {
    auto screen = open();
    // Posting this notification triggers the second detail and comment loads. The pager must still
    // hold exactly the three pictures.
    NotificationCenter::defaultCenter().postNotificationName("comment_sent");
    waitForRequests("GetProductDetail", 2);
    waitForRequests("GetCommentList", 2);
    EXPECT_EQ(screen->adArray().size(), 3u) << "the pictures are not added again";
}

TEST_F(GroupPurchaseDetailViewControllerTest, ThePagerTimerStopsWhenTheScreenGoes) {
    // The block scope drops the test's only strong reference, so after the back tap the screen can
    // be freed. The timer must then be gone or invalidated. The final advance lets any leftover
    // tick come due after the screen is gone.
    std::weak_ptr<GroupPurchaseDetailViewController> gone;
    std::weak_ptr<Timer> timer;
    {
        auto screen = open();
        gone = screen;
        timer = screen->carouselTimer();
        ASSERT_TRUE(timer.lock() && timer.lock()->isValid());
        advance(12);  // the timer keeps turning while the screen is shown
    }
    driver->tap(By::path("返回"));
    advance(0.5);
    settleAnswers();
    EXPECT_TRUE(gone.expired()) << "the timer does not keep the screen";
    EXPECT_TRUE(timer.expired() || !timer.lock()->isValid());
    advance(10);
}

// Logged out, buying presents the login form in a container with a hidden bar and sends no
// request, so the count is unchanged.
TEST_F(GroupPurchaseDetailViewControllerTest, BuyingWhileLoggedOutOnlyShowsTheLogin) {
    open();
    const size_t before = server.requestCount();
    tapBuy();
    auto container = std::dynamic_pointer_cast<NavigationController>(window->rootViewController()->presentedViewController());
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->isNavigationBarHidden());
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(container->topViewController()));
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(GroupPurchaseDetailViewControllerTest, BuyingOpensTheOrderFormOfTheDealsKind) {
    logIn();
    {
        SCOPED_TRACE("paid at the shop");
        // A shop-payable deal opens the plain order form with pay type 1, offline mode, and the
        // screen's own detail info. The form is dismissed before the next case so presented()
        // finds the new form.
        auto screen = open(dealAnswer({{"allowofflinepay", 1}, {"offlineprice", 38}, {"onlineprice", 40}}));
        tapBuy();
        auto form = std::dynamic_pointer_cast<SubmitOrderViewController>(presented());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->payType, 1);
        EXPECT_FALSE(form->isOnline);
        EXPECT_EQ(form->productId, 2001);
        EXPECT_EQ(form->detailInfo, screen->detailInfo());
        auto container = std::dynamic_pointer_cast<NavigationController>(navigation->presentedViewController());
        ASSERT_TRUE(container);
        EXPECT_TRUE(container->isNavigationBarHidden());
        navigation->dismissViewControllerAnimated(false);
    }
    {
        SCOPED_TRACE("paid on line");
        open();
        tapBuy();
        auto form = std::dynamic_pointer_cast<SubmitOrderViewController>(presented());
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isOnline);
        navigation->dismissViewControllerAnimated(false);
    }
    {
        // A screen told the deal is not for points still opens the points form with pay type 2
        // when the loaded deal allows points. This is the third detail load in the test.
        SCOPED_TRACE("points deal, whatever the list said");
        server.answerJson("GetProductDetail", dealAnswer({{"allowpointbuy", 1}, {"point", 850}}));
        server.answerJson("GetCommentList", commentAnswer(0));
        auto screen = std::make_shared<GroupPurchaseDetailViewController>();
        screen->setIsScoreCanBuy(false);
        show(screen);
        waitForRequests("GetProductDetail", 3);
        advance(0.5);
        tapBuy();
        auto form = std::dynamic_pointer_cast<ScoreSubmitOrderViewController>(presented());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->payType, 2);
    }
}

TEST_F(GroupPurchaseDetailViewControllerTest, ASoldOutDealAnswersBuyWithAnAlert) {
    logIn();
    // When the sold count equals the maximum, buying raises an alert and presents nothing.
    open(dealAnswer({{"maxnumber", 500}, {"nownumber", 500}}));
    tapBuy();
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), std::optional<std::string>("提示"));
    EXPECT_EQ(alert->message(), std::optional<std::string>("该团购产品已售完"));
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(GroupPurchaseDetailViewControllerTest, AnEndedOrBlockedDealIgnoresTheBuyButton) {
    logIn();
    struct Case {
        const char* name;
        Json changes;
        bool takesTouches;
    };
    // A deal that ended a second ago, or one with order type 8, stops the buy button taking
    // touches. An end date that cannot be parsed leaves it taking touches.
    const std::vector<Case> cases = {
        {"ended a second ago", Json{{"enddate", serviceDate(-1)}}, false},
        {"end date unreadable", Json{{"enddate", "soon"}}, true},
        {"not for sale", Json{{"allowordertype", 8}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(dealAnswer(c.changes));
        auto header = std::dynamic_pointer_cast<GroupPurchaseDetailContentHeader>(
            driver->find(By::className("GroupPurchaseDetailContentHeader")));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->buyButton->isUserInteractionEnabled(), c.takesTouches);
        navigation->popViewControllerAnimated(false);
    }
}

// A successful add sends optype "1", shows a toast and disables the button. On a second screen, a
// refusal shows the server's notice in an alert and leaves the button enabled.
TEST_F(GroupPurchaseDetailViewControllerTest, AFavouriteIsAddedOnceAndARefusalShowsItsNotice) {
    logIn();
    auto screen = open();
    waitForRequests("GetFavoriteProduct");
    server.answerJson("ManageFavorites", Json{{"result", "1"}});
    driver->tap(By::path("收藏"));
    waitForRequests("ManageFavorites");
    EXPECT_EQ(lastParameters("ManageFavorites"),
              (Json{{"customerid", "10001"}, {"id", "2001"}, {"type", "2"}, {"optype", "1"}}));
    expectToast("你已喜欢该团购券");
    EXPECT_FALSE(screen->favoritebtn->isEnabled());

    auto other = open();
    waitForRequests("GetFavoriteProduct", 2);
    server.answerJson("ManageFavorites", Json{{"result", "0"}, {"notice", "收藏失败"}});
    driver->tap(By::path("收藏"));
    waitForRequests("ManageFavorites", 2);
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("收藏失败"));
    EXPECT_TRUE(other->favoritebtn->isEnabled());
}

// The share text is a fixed greeting followed by the deal's link, offered on four platforms in a
// fixed order. Without a link only the greeting and its trailing space remain. Sheets accumulate,
// so the second one is at index 1.
TEST_F(GroupPurchaseDetailViewControllerTest, ShareShowsTheSheetWithTheLinkOrNothingInItsPlace) {
    logIn();
    open();
    driver->tap(By::path("分享"));
    auto sheets = ShareKit::shared().sheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].text, "欢迎使用Quorvi http://m.quorvi.test/tuan/2001.html");
    EXPECT_EQ(sheets[0].imageName, "icon.png");
    EXPECT_EQ(sheets[0].platforms, (std::vector<SharePlatform>{SharePlatform::MicroBlog, SharePlatform::SecondMicroBlog,
                                                                SharePlatform::ChatSession,
                                                                SharePlatform::ChatTimeline}));

    Json withoutLink = dealAnswer();
    withoutLink.erase("productshow");
    open(withoutLink);
    driver->tap(By::path("分享"));
    ASSERT_EQ(ShareKit::shared().sheets().size(), 2u);
    EXPECT_EQ(ShareKit::shared().sheets()[1].text, "欢迎使用Quorvi ");
}

// The sheet's title carries the store number and its tag is 1. Dialing opens a tel URL with the
// space percent-encoded as %20. On an iPad model the phone button gives a toast and shows no
// sheet.
TEST_F(GroupPurchaseDetailViewControllerTest, CallingTheStoreDialsTheEncodedNumberAfterTheSheet) {
    auto screen = open();
    auto body = bodyCell(*screen);
    ASSERT_TRUE(body);
    driver->tap(body->phoneButton);
    auto sheets = PopupRegistry::actionSheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]->title(), std::optional<std::string>("电话：0371-6623 1188"));
    EXPECT_EQ(sheets[0]->tag(), 1);
    EXPECT_EQ(screen->partnerPhoneLabel->text(), "0371-6623 1188");
    sheets[0]->tapButtonTitled("拨打电话");
    EXPECT_EQ(Application::sharedApplication().openedURLs(), (std::vector<std::string>{"tel://0371-6623%201188"}));
    advance(0.5);

    Device::current().setModel("iPad");
    driver->tap(body->phoneButton);
    expectToast("您的设备不能打电话");
    EXPECT_EQ(PopupRegistry::actionSheets().size(), 0u);
}

// On an iPad, the empty-number toast appears instead of the cannot-call toast. On a phone, a
// number with no digits still shows the sheet, but dialing opens no URL.
TEST_F(GroupPurchaseDetailViewControllerTest, AStoreWithoutNumberOrWithNothingDialableOpensNothing) {
    Device::current().setModel("iPad");
    auto screen = open(dealAnswer({{"recentpartner", Json::array({{{"partnerid", 1001}, {"phone", ""}}})}}));
    driver->tap(bodyCell(*screen)->phoneButton);
    expectToast("电话号码为空");

    Device::current().setModel("iPhone");
    auto letters = open(dealAnswer({{"recentpartner", Json::array({{{"partnerid", 1001}, {"phone", "暂无"}}})}}));
    driver->tap(bodyCell(*letters)->phoneButton);
    ASSERT_EQ(PopupRegistry::actionSheets().size(), 1u);
    PopupRegistry::actionSheets()[0]->tapButtonTitled("拨打电话");
    EXPECT_TRUE(Application::sharedApplication().openedURLs().empty());
    advance(0.5);
}

TEST_F(GroupPurchaseDetailViewControllerTest, TheBodyButtonsOpenTheirScreens) {
    auto screen = open(dealAnswer({{"productshow", "http://m.quorvi.test/tuan/2001/tuan.html"}}));
    auto body = bodyCell(*screen);
    ASSERT_TRUE(body);
    // The table is scrolled so the body buttons are reachable before they are tapped.
    driver->scroll(By::outlet("tableView"), Point{0, 300});

    // The other-stores screen gets the product id as partnerId, source 2 and the nearest store
    // 1001 as target.
    driver->tap(body->otherShopButton);
    auto stores = std::dynamic_pointer_cast<OtherStoresViewController>(navigation->topViewController());
    ASSERT_TRUE(stores);
    EXPECT_EQ(stores->partnerId, 2001);
    EXPECT_EQ(stores->source, 2);
    EXPECT_EQ(stores->targetId, 1001);
    navigation->popViewControllerAnimated(false);

    driver->tap(body->commentButton);
    auto comments = std::dynamic_pointer_cast<CommentViewController>(navigation->topViewController());
    ASSERT_TRUE(comments);
    EXPECT_EQ(comments->productId, 2001);
    EXPECT_TRUE(comments->notAddComment);
    EXPECT_EQ(comments->fromType, 1);
    navigation->popViewControllerAnimated(false);

    driver->scroll(By::outlet("tableView"), Point{0, 450});
    // The detail page URL is the deal link with "detail/" inserted after "/tuan/".
    driver->tap(body->detailButton);
    auto browser = std::dynamic_pointer_cast<BrowserViewController>(navigation->topViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->targetUrl, std::optional<std::string>("http://m.quorvi.test/tuan/detail/2001/tuan.html"));
}

TEST_F(GroupPurchaseDetailViewControllerTest, EnteringTheShopOpensTheSalonPageForSalonsAndNothingWhenBlocked) {
    // Subcategory 140 opens the salon page for the nearest store. Adding order type 8 leaves the
    // deal screen on top.
    auto salon = open(dealAnswer({{"subcategory", 140}}));
    driver->tap(bodyCell(*salon)->enterShopButton);
    auto page = std::dynamic_pointer_cast<PartnerHairDetailsViewController>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->partnerId(), 1001);

    auto blocked = open(dealAnswer({{"subcategory", 140}, {"allowordertype", 8}}));
    driver->tap(bodyCell(*blocked)->enterShopButton);
    EXPECT_EQ(navigation->topViewController(), blocked);
}

TEST_F(GroupPurchaseDetailViewControllerTest, AReviewWrittenHereNamesTheNearestStore) {
    open();
    // Logged out, the login form is presented directly. Logged in, the review form is pushed with
    // the nearest store's id and name.
    driver->tap(By::path("写点评"));
    advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(navigation->presentedViewController()))
        << "logged out: the login form alone";
    navigation->dismissViewControllerAnimated(false);

    logIn();
    driver->tap(By::path("写点评"));
    auto review = std::dynamic_pointer_cast<PreCommentViewController>(navigation->topViewController());
    ASSERT_TRUE(review);
    EXPECT_EQ(review->partnerId, 1001);
    EXPECT_EQ(review->partnerName, "蜀香源火锅(二七广场店)");
}

TEST_F(GroupPurchaseDetailViewControllerTest, AnOtherDealRowOpensThatDeal) {
    auto screen = open();
    const auto& table = screen->tableView;
    // Scrolling by the content height minus the frame height reaches the bottom of the table.
    driver->scroll(By::outlet("tableView"), Point{0, table->contentSize().height - table->frame().height()});
    auto title = std::dynamic_pointer_cast<PartnerDetailCell>(screen->tableView->cellForRowAtIndexPath(IndexPath{2, 0}));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->showLabel->text(), "其他团购");
    EXPECT_FALSE(title->isUserInteractionEnabled());
    // The answer for the chosen deal is queued before the row is chosen. The title at row 0
    // ignores touches, so row 2 opens the second deal, whose detail load is the second in the
    // test.
    server.answerJson("GetProductDetail", dealAnswer({{"productid", 2041}}));
    driver->chooseRow(By::outlet("tableView"), IndexPath{2, 2});
    auto other = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(other && other != screen);
    EXPECT_EQ(other->productId(), 2041);
    advance(0.5);
    waitForRequests("GetProductDetail", 2);
}

}  // namespace
