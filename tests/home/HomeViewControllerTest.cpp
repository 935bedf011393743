/*
 * Checks the Home screen controller against the fixture's scripted server. Each test primes
 * answers for the list, ad or city-list actions before `launchHome`, because the first list
 * request leaves at start-up. It then pumps until a given number of answers have landed and checks
 * the controller's data array, page index, more flag, rows, heights and cells. It also checks
 * which detail screen a selection pushes onto the shell's navigation stack. The helpers query the
 * table through the controller's own data-source methods, so the checks do not depend on which
 * cells are on screen.
 */
#include <gtest/gtest.h>

#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "home/HomeBtnTableViewCell.h"
#include "home/HomeTest.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Timer.h"
#include "platform/kits/LocationManager.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/ListGestures.h"

using namespace platform;
using namespace quorvi;

namespace {

class HomeViewControllerTest : public HomeTest {
  protected:
    // Only section 0 is asked, since every check here treats the whole list as one section of
    // header, deals and an optional load-more row.
    int rows(HomeViewController& screen) { return screen.numberOfRowsInSection(*screen.tableView(), 0); }
    double height(HomeViewController& screen, int row) {
        // An empty optional becomes -1, so a row the controller gives no height for fails the
        // equality checks instead of throwing from `value()`.
        return screen.heightForRowAtIndexPath(*screen.tableView(), IndexPath{0, row}).value_or(-1);
    }
    std::shared_ptr<ViewController> topOfShell() const {
        // Detail screens are pushed on the application's navigation controller, so the tests read
        // its top rather than anything owned by the Home screen.
        return app->navigationController()->topViewController();
    }
};

TEST_F(HomeViewControllerTest, LayoutsBind) {
    // Passes only when `checkAll` reports no problems at all.
    EXPECT_TRUE(LayoutResource::checkAll().empty());
}

TEST_F(HomeViewControllerTest, TheFirstPageIsAskedAtOnceAndFillsTheRowsBelowTheHeader) {
    // With this answer, three deals starting at id 2001 and a more flag, row 2 later shows the
    // second deal, "店2002" (row 0 is the header).
    server.answerJson(HomeViewController::kListAction, page(2001, 3, true));
    auto screen = launchHome();
    waitForListAnswer(1);

    // Every request of the list action so far, in order; exactly one must have left for the
    // start-up load.
    auto sent = server.requests(HomeViewController::kListAction);
    ASSERT_EQ(sent.size(), 1u) << "the list asks once at start-up";
    ASSERT_TRUE(sent[0].reqJson);
    // Every value travels as a string. With nobody logged in, the customer id and level are "0",
    // and the first request asks page "1" of size "10".
    const Json expected = {{"customerid", "0"},         {"customerlevel", "0"},    {"source", "0"},
                           {"longitude", "116.374200"}, {"latitude", "39.907400"}, {"producttype", "2"},
                           {"citycode", "00122001"},    {"bigzonecode", ""},       {"districtcode", ""},
                           {"category", "0"},           {"subcategory", "0"},      {"ordertype", "1"},
                           {"isasc", "false"},          {"upleftlongitude", "0"},  {"upleftlatitude", "0"},
                           {"lowrightlongitude", "0"},  {"lowrightlatitude", "0"}, {"pagesize", "10"},
                           {"pageindex", "1"},          {"isshowpoint", "false"},  {"version", "1.0.0"}};
    EXPECT_EQ(*sent[0].reqJson, expected);

    ASSERT_EQ(screen->dataArray().size(), 3u);
    EXPECT_EQ(screen->pageIndex(), 1);
    EXPECT_TRUE(screen->hasMore());
    // Worked count: 1 header + 3 deals + 1 load-more row = 5.
    ASSERT_EQ(rows(*screen), 5) << "header, three deals, load-more";
    // The header row is 435 points, each deal row 100 and the load-more row 34.
    EXPECT_EQ(height(*screen, 0), 435);
    EXPECT_EQ(height(*screen, 1), 100);
    EXPECT_EQ(height(*screen, 3), 100);
    EXPECT_EQ(height(*screen, 4), 34);

    auto& table = *screen->tableView();
    EXPECT_TRUE(
        std::dynamic_pointer_cast<HomeBtnTableViewCell>(screen->cellForRowAtIndexPath(table, {0, 0})));
    auto row =
        std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(screen->cellForRowAtIndexPath(table, {0, 2}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLabel->text(), "店2002");
    // Compares pointers: the last row must be the very `moreCell` object, not a fresh cell.
    EXPECT_EQ(screen->cellForRowAtIndexPath(table, {0, 4}), screen->moreCell());

    // A logged-in customer's id and level go with the next request.
    auto login = std::make_shared<LoginInfo>();
    login->customerId = 5021;
    login->customerLevel = 2;
    // The login is set before the refresh, so only the second request can carry it; the number
    // 5021 and the level 2 must arrive as the strings "5021" and "2".
    app->setLoginInfo(login);
    pullToRefresh(*screen->tableView());
    waitForListAnswer(2);
    auto again = server.lastRequest(HomeViewController::kListAction);
    ASSERT_TRUE(again && again->reqJson);
    EXPECT_EQ((*again->reqJson)["customerid"], "5021");
    EXPECT_EQ((*again->reqJson)["customerlevel"], "2");
}

TEST_F(HomeViewControllerTest, LaterPagesAppendAndRefusalsKeepTheListAndThePage) {
    server.answerJson(HomeViewController::kListAction, page(1, 10, true));
    auto screen = launchHome();
    waitForListAnswer(1);
    ASSERT_EQ(screen->dataArray().size(), 10u);

    // The next tap on load-more receives deals 11 to 13 with no further pages.
    server.answerJson(HomeViewController::kListAction, page(11, 3, false));
    tapMoreRow(driver(), *screen->tableView());
    waitForListAnswer(2);
    // The request and the controller's own `params` map both move to page "2".
    EXPECT_EQ(server.lastRequest(HomeViewController::kListAction)->reqJson->at("pageindex"), "2");
    EXPECT_EQ(screen->params["pageindex"], "2");
    // The new page is appended: 10 + 3 = 13, and index 10 holds the first new deal, id 11.
    ASSERT_EQ(screen->dataArray().size(), 13u);
    EXPECT_EQ(screen->rowAtIndex<GroupPurchaseInfo>(10)->productId, 11);
    EXPECT_EQ(screen->pageIndex(), 2);
    EXPECT_FALSE(screen->hasMore());
    // With the more flag false, the rows are 1 header + 13 deals = 14, with no load-more row.
    EXPECT_EQ(rows(*screen), 14) << "no load-more row without more pages";

    // Back to page 1 with more to come, then answers the list does not accept.
    server.answerJson(HomeViewController::kListAction, page(1, 10, true));
    pullToRefresh(*screen->tableView());
    waitForListAnswer(3);
    ASSERT_EQ(screen->dataArray().size(), 10u);

    struct Case {
        const char* what;
        HarnessAnswer answer;
    };
    // Four answers the list must refuse: the string result "0", the number 1 rather than the
    // string "1", no result field at all, and an HTTP 500. After each one, the rows, page and more
    // flag stay as they were.
    const std::vector<Case> refusals = {
        {"result \"0\"", HarnessAnswer::json({{"result", "0"}, {"info", page(50, 2, false)["info"]}})},
        {"result the number 1",
         HarnessAnswer::json({{"result", 1}, {"hasmore", false}, {"info", Json::array()}})},
        {"no result", HarnessAnswer::json({{"info", Json::array()}})},
        {"transport failure", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}},
    };
    // The running count lets each iteration wait for exactly one more answered list request.
    size_t sent = listRequests();
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.what);
        server.answer(HomeViewController::kListAction, c.answer);
        tapMoreRow(driver(), *screen->tableView());
        waitForListAnswer(++sent);
        // A refusal leaves the page index at 1, so every retry asks for page "2" again.
        EXPECT_EQ(server.lastRequest(HomeViewController::kListAction)->reqJson->at("pageindex"), "2")
            << "the same page is asked again";
        EXPECT_EQ(screen->dataArray().size(), 10u);
        EXPECT_EQ(screen->pageIndex(), 1);
        EXPECT_TRUE(screen->hasMore());
        EXPECT_FALSE(screen->isLoading());
        // Passes whether the overlay was never created or has been detached from its superview.
        EXPECT_FALSE(screen->hud() && screen->hud()->superview()) << "the waiting overlay is gone";
    }
}

// A network blip at start: the loads that failed are asked again once Home shows again, and the
// city button keeps the chosen city's name.
TEST_F(HomeViewControllerTest, LoadsThatFailedAtStartAreAskedAgainWhenHomeShowsAgain) {
    // An HTTP 500 plain-text answer, used for all three start-up actions.
    const HarnessAnswer down{500, "text/plain", "down", {}, std::nullopt};
    for (const char* action :
         {HomeViewController::kListAction, HomeViewController::kAdAction, HomeViewController::kCityListAction})
        server.answer(action, down);
    auto count = [&](const char* action) { return server.requests(action).size(); };
    auto screen = launchHome();
    // Start-up is only treated as finished once the ad action has failed at least twice and the
    // list and city list at least once each.
    ASSERT_TRUE(pumpUntil([&] {
        return count(HomeViewController::kListAction) >= 1 && count(HomeViewController::kAdAction) >= 2 &&
               count(HomeViewController::kCityListAction) >= 1;
    }));
    settle();
    ASSERT_TRUE(screen->dataArray().empty());
    // The city title is captured after the failures; it must be non-empty and must survive the
    // later successful city-list answer.
    const std::string city = screen->switchCityButton->currentTitle();
    EXPECT_FALSE(city.empty());

    server.answerJson(HomeViewController::kListAction, page(1, 3, false));
    server.answerJson(HomeViewController::kAdAction, Json{{"result", "1"}, {"info", Json::array()}});
    server.answerJson(HomeViewController::kCityListAction, Json{{"result", "1"}, {"info", Json::array()}});
    auto tabs = app->tabbarController();
    // Switching to tab 3 and back to tab 0, half a second apart, makes Home appear again. Only the
    // loads that failed should be re-sent: at least one more request for the list and the city
    // list, and at least two more for the ads.
    tabs->setSelectedIndex(3);
    advance(0.5);
    tabs->setSelectedIndex(0);
    ASSERT_TRUE(pumpUntil([&] {
        return count(HomeViewController::kListAction) >= 2 && count(HomeViewController::kAdAction) >= 4 &&
               count(HomeViewController::kCityListAction) >= 2;
    }));
    settle();
    EXPECT_EQ(screen->dataArray().size(), 3u);
    EXPECT_EQ(screen->switchCityButton->currentTitle(), city);

    // Loaded now: showing Home again asks nothing more.
    const size_t lists = count(HomeViewController::kListAction), ads = count(HomeViewController::kAdAction),
                 cities = count(HomeViewController::kCityListAction);
    tabs->setSelectedIndex(3);
    advance(0.5);
    tabs->setSelectedIndex(0);
    advance(0.5);
    settle();
    EXPECT_EQ(count(HomeViewController::kListAction), lists);
    EXPECT_EQ(count(HomeViewController::kAdAction), ads);
    EXPECT_EQ(count(HomeViewController::kCityListAction), cities);
}

TEST_F(HomeViewControllerTest, AnAcceptedPageWithoutAListEmptiesTheList) {
    server.answerJson(HomeViewController::kListAction, page(1, 4, false));
    auto screen = launchHome();
    waitForListAnswer(1);
    ASSERT_EQ(screen->dataArray().size(), 4u);

    server.answerJson(HomeViewController::kListAction,
                      {{"result", "1"}, {"hasmore", true}, {"info", "none"}});
    pullToRefresh(*screen->tableView());
    waitForListAnswer(2);
    EXPECT_TRUE(screen->dataArray().empty());
    EXPECT_EQ(rows(*screen), 2) << "the header and the load-more row";
    EXPECT_EQ(screen->cellForRowAtIndexPath(*screen->tableView(), {0, 1}), screen->moreCell());
}

TEST_F(HomeViewControllerTest, AnAnswerOutdatedByANewerFirstPageIsDropped) {
    // Held requests wait unanswered until `respondJson` names them by index, so the test chooses
    // the order in which answers land.
    server.hold(HomeViewController::kListAction);
    auto screen = launchHome();
    ASSERT_TRUE(pumpUntil([&] { return listRequests() == 1; }));
    screen->refresh();  // another city, say
    ASSERT_TRUE(pumpUntil([&] { return listRequests() == 2; }));
    auto sent = server.requests(HomeViewController::kListAction);

    // The newer request is answered first, with two deals from id 100 and no more pages. The older
    // answer that follows must change nothing: still 2 rows, id 100 first, more flag false.
    server.respondJson(sent[1].index, page(100, 2, false));
    ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 2; }));
    server.respondJson(sent[0].index, page(1, 5, true));
    settle();
    ASSERT_EQ(screen->dataArray().size(), 2u);
    EXPECT_EQ(screen->rowAtIndex<GroupPurchaseInfo>(0)->productId, 100);
    EXPECT_FALSE(screen->hasMore());
}

TEST_F(HomeViewControllerTest, ATapOnACouponOrADealOpensItsDetailAndOtherRowsOpenNothing) {
    // Rows become 0 header, 1 id 3001, 2 id 2002, 3 id 9, 4 id 2003, 5 load-more. Here the second
    // argument 1 opens the coupon detail, 2 the deal detail, and 4 nothing.
    Json items = Json::array({deal(3001, 1, "【店】券"), deal(2002, 2, "【店】团", true),
                              deal(9, 4, "【店】其他"), deal(2003, 2, "【店】团二")});
    server.answerJson(HomeViewController::kListAction, {{"result", "1"}, {"hasmore", true}, {"info", items}});
    auto screen = launchHome();
    waitForListAnswer(1);
    UiDriver driver;

    auto shellDepth = [&] { return app->navigationController()->viewControllers().size(); };
    const size_t depth = shellDepth();
    // Direct data-source calls for the header, the item of the other type and the load-more row;
    // none of them may push a screen.
    screen->didSelectRowAtIndexPath(*screen->tableView(), {0, 0});
    screen->didSelectRowAtIndexPath(*screen->tableView(), {0, 3});
    screen->didSelectRowAtIndexPath(*screen->tableView(), {0, 5});  // the load-more row
    // Waits out any push animation before the stack depth is compared.
    advance(0.35);
    EXPECT_EQ(shellDepth(), depth)
        << "the header, an offer of another type and the load-more row open nothing";

    // The header is 435 points tall, so scrolling 430 brings rows 1 and 2 within reach of the
    // driver's row choice.
    driver.scroll(By::outlet("tableView"), Point{0, 430});
    advance(0.5);
    driver.chooseRow(IndexPath{0, 1});
    advance(0.35);
    auto coupon = std::dynamic_pointer_cast<NewCouponDetailViewController>(topOfShell());
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->couponId(), 3001);
    // An unanimated pop puts Home back on top at once for the next choice.
    app->navigationController()->popViewControllerAnimated(false);

    driver.chooseRow(IndexPath{0, 2});
    advance(0.35);
    auto detail = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(topOfShell());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), 2002);
    // The deal built with the extra `true` must open with score buying allowed; the plain deal at
    // row 4 must open without it.
    EXPECT_TRUE(detail->isScoreCanBuy());
    app->navigationController()->popViewControllerAnimated(false);

    screen->didSelectRowAtIndexPath(*screen->tableView(), {0, 4});
    advance(0.35);
    detail = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(topOfShell());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), 2003);
    EXPECT_FALSE(detail->isScoreCanBuy());
}

TEST_F(HomeViewControllerTest, EveryDistrictRefreshReloadsTheFirstPageAndAnnouncesTheSwitch) {
    server.answerJson(HomeViewController::kListAction, page(1, 10, true));
    auto screen = launchHome();
    waitForListAnswer(1);
    tapMoreRow(driver(), *screen->tableView());
    waitForListAnswer(2);
    // Clearing the posted notifications first means only posts caused by the two district updates
    // are counted.
    posted.clear();

    NotificationCenter::defaultCenter().postNotificationName("district_update_success");
    NotificationCenter::defaultCenter().postNotificationName("district_update_success");
    // Before the updates, start-up and one load-more had sent two requests. Each update must send
    // its own page-1 request, for a total of 4, and post one switch notice.
    waitForListAnswer(4);
    auto sent = server.requests(HomeViewController::kListAction);
    EXPECT_EQ(sent[2].reqJson->at("pageindex"), "1");
    EXPECT_EQ(sent[3].reqJson->at("pageindex"), "1");
    EXPECT_EQ(postedCount("switchcity_success"), 2u);
    EXPECT_EQ(screen->pageIndex(), 1);
    // The first page replaces the 20 rows collected by then (the same ten-deal answer served
    // twice), leaving 10.
    EXPECT_EQ(screen->dataArray().size(), 10u);
}

TEST_F(HomeViewControllerTest, TheDefaultCitiesAreTheHomeProvincesThreeInDatabaseOrder) {
    auto screen = launchHome();
    std::vector<std::string> codes;
    // A city without a code contributes "", so it shows up as a mismatch rather than being
    // skipped.
    for (const auto& city : screen->defaultCityArray) codes.push_back(city->cityCode().value_or(""));
    EXPECT_EQ(codes, (std::vector<std::string>{"00122001", "00122002", "00122004"}));
}

TEST_F(HomeViewControllerTest, WithLocationServicesOffTheHeaderShowsNoAddress) {
    LocationManager::setLocationServicesEnabled(false);
    auto screen = launchHome();
    auto header = std::dynamic_pointer_cast<HomeBtnTableViewCell>(
        screen->cellForRowAtIndexPath(*screen->tableView(), {0, 0}));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->addressIcon->isHidden());
    EXPECT_TRUE(header->addressLabel->isHidden());
    // With location services off, the header hides its address icon and label but keeps its
    // 435-point height.
    EXPECT_EQ(height(*screen, 0), 435);
}

TEST_F(HomeViewControllerTest, TheSliderTimerRunsEveryFiveSecondsUntilTheScreenGoes) {
    launchHome();
    // A second controller, outside the shell, whose view is loaded by hand so that it creates its
    // slider timer.
    auto screen = std::make_shared<HomeViewController>();
    screen->view();
    auto timer = screen->sliderTimer();
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isValid());
    EXPECT_EQ(timer->timeInterval(), 5.0);
    // The controller's own list request must be answered before the last reference is dropped.
    settle();  // its list request holds it until answered
    screen.reset();
    // Dropping the only reference destroys the controller, which must leave the timer invalidated.
    EXPECT_FALSE(timer->isValid());
}

}  // namespace
