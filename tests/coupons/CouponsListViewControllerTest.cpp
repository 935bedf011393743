/*
 * Tests CouponsListViewController against the test server. It covers the first page's query, the
 * shared pull-down filters and sorts, the picker frame, paging with its more row, refused and
 * failed loads, and dropping a stale first page. It also covers the district and category requests
 * the list makes on its own, and the screens that a row and the map button open. The helpers queue
 * a GetProductList answer before each action, wait on that action's request count, then deliver
 * the answers with settleAnswers().
 */
#include <memory>
#include <string>
#include <vector>

#include "aroundme/ProductMapViewController.h"
#include "coupons/CouponTest.h"
#include "coupons/CouponsListCell.h"
#include "coupons/CouponsListViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "platform/foundation/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "service/CacheUtil.h"
#include "service/DistrictManager.h"
#include "shell/MoreButton.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

class CouponsListViewControllerTest : public CouponTest {
  protected:
    // Coupons are numbered first to first + count − 1, with product ids 3000 + i, download counts
    // 10 × i, and all 1500 m away. For example, couponPage(21, 3, false) holds 3021 to 3023 and
    // ends the paging.
    static Json couponPage(int first, int count, bool hasMore) {
        Json info = Json::array();
        for (int i = first; i < first + count; ++i)
            info.push_back({{"productid", 3000 + i},
                            {"productname", "【商户" + std::to_string(i) + "】凭券九折"},
                            {"address", "花园路" + std::to_string(i) + "号"},
                            {"ordernumber", 10 * i},
                            {"distance", 1500}});
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }
    std::shared_ptr<CouponsListViewController> open(const Json& firstPage) {
        server.answerJson("GetProductList", firstPage);
        auto list = std::make_shared<CouponsListViewController>();
        show(list);
        // The count is absolute, so the list must be the first screen in the test to ask for
        // products.
        EXPECT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == 1; }));
        settleAnswers();
        return list;
    }
    // A finger on the picker row showing the text.
    void tapPickerRow(const std::string& text) {
        // Finds the label, then climbs to its enclosing table cell and taps the cell; a label
        // outside any cell fails the assertion.
        std::shared_ptr<View> view = driver->find(By::text(text).ofClass("Label"));
        while (view && !std::dynamic_pointer_cast<TableViewCell>(view)) view = view->superview();
        ASSERT_TRUE(view) << text;
        driver->tap(view);
    }
    // Opens a menu, taps its rows and waits for the page-1 load the choice makes.
    Json choose(const std::string& button, const std::vector<std::string>& rows) {
        // Every choice reloads page 1, answered with two coupons. The 0.35 s waits let the menu
        // open before its rows are tapped and close after the load.
        server.answerJson("GetProductList", couponPage(1, 2, false));
        const size_t before = requestCount("GetProductList");
        driver->tap(By::outlet(button));
        advance(0.35);
        for (const auto& row : rows) tapPickerRow(row);
        EXPECT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == before + 1; }));
        settleAnswers();
        advance(0.35);
        // Returns the reload's parameters, so the test can read the codes that the choice sent.
        return lastParameters("GetProductList");
    }
    int rows(const std::shared_ptr<CouponsListViewController>& list) {
        // Section 0's row count includes the more row whenever one is shown.
        return list->tableView()->numberOfRowsInSection(0);
    }
};

TEST_F(CouponsListViewControllerTest, TheFirstPageAsksForEveryCouponOfTheCityAndShowsTheRows) {
    auto list = open(couponPage(1, 20, true));
    Json expected = lastParameters("GetProductList");
    // Coordinates are left out of the comparison; every other parameter is checked, and all are
    // sent as text.
    for (const char* key : {"longitude", "latitude"}) expected.erase(key);
    // With nobody logged in, the customer id and level are "0". No city, zone, district or
    // category has been chosen, and the map corners are zero.
    EXPECT_EQ(expected, (Json{{"customerid", "0"},         {"customerlevel", "0"},     {"source", "3"},
                              {"producttype", "0"},        {"citycode", ""},           {"bigzonecode", ""},
                              {"districtcode", ""},        {"category", "0"},          {"subcategory", "0"},
                              {"ordertype", "0"},          {"isasc", "false"},         {"quantype", "3"},
                              {"upleftlongitude", "0.0"},  {"upleftlatitude", "0.0"},  {"lowrightlongitude", "0.0"},
                              {"lowrightlatitude", "0.0"}, {"pagesize", "20"},         {"pageindex", "1"}}));
    EXPECT_EQ(rows(list), 21) << "twenty coupons and the more row";
    // Coupon rows are 103 high and the more row is 44.
    EXPECT_EQ(list->tableView()->rectForRowAtIndexPath({0, 0}).size.height, 103);
    EXPECT_EQ(list->tableView()->rectForRowAtIndexPath({0, 20}).size.height, 44);
    auto cell = std::dynamic_pointer_cast<CouponsListCell>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    // Row 0 is coupon 1: its name after the brackets, 1500 m shown as 1.5km, and 10 × 1 downloads.
    EXPECT_EQ(cell->couponNameLael->text(), "凭券九折");
    EXPECT_EQ(cell->distanceLabel->text(), "1.5km");
    EXPECT_EQ(cell->downloadCount->text(), "10人下载");
}

TEST_F(CouponsListViewControllerTest, TheSharedPullDownsNarrowTheListAndNearestFirstSortsUpwards) {
    auto list = open(couponPage(1, 2, false));
    // Picking a district and then a zone sends both codes with page 1, and the area label shows
    // the zone.
    Json sent = choose("areaButton", {"金水区", "花园路"});
    EXPECT_EQ(sent["districtcode"], "410105");
    EXPECT_EQ(sent["bigzonecode"], "9001");
    EXPECT_EQ(sent["pageindex"], "1");
    EXPECT_EQ(list->areaLabel->text(), "花园路");

    sent = choose("areaButton", {"中原区"});
    EXPECT_EQ(sent["districtcode"], "410102");
    EXPECT_EQ(sent["bigzonecode"], "") << "a new district resets the zone";

    sent = choose("categroyButton", {"美食", "烧烤"});
    EXPECT_EQ(sent["category"], "1");
    EXPECT_EQ(sent["subcategory"], "102");
    sent = choose("categroyButton", {"美食", "全部美食"});
    EXPECT_EQ(sent["subcategory"], "0");
    EXPECT_EQ(list->categoryLabel->text(), "全部美食") << "the row as it reads, not the category's name";

    // Nearest first sends order type 5 ascending; most downloaded sends 8 descending.
    sent = choose("sortButton", {"按距离"});
    EXPECT_EQ(sent["ordertype"], "5");
    EXPECT_EQ(sent["isasc"], "true");
    sent = choose("sortButton", {"按下载"});
    EXPECT_EQ(sent["ordertype"], "8");
    EXPECT_EQ(sent["isasc"], "false");
}

// Unlike the other filtered lists, this one keeps its picker just under the bar on every system.
TEST_F(CouponsListViewControllerTest, ThePickerStandsUnderTheBarOnEverySystem) {
    // Each version builds a list and loads its view, and each list sends one product request; the
    // loop therefore ends by waiting for all four requests and delivering their answers.
    for (const char* version : {"6.1", "7.0", "8.4", "9.0"}) {
        SCOPED_TRACE(version);
        Device::current().setSystemVersion(version);
        server.answerJson("GetProductList", couponPage(1, 2, false));
        auto list = std::make_shared<CouponsListViewController>();
        list->loadViewIfNeeded();
        ASSERT_TRUE(list->pickerView);
        EXPECT_EQ(list->pickerView->frame(), (Rect{0, 87, 320, 265}));
        EXPECT_TRUE(list->pickerView->isHidden());
        EXPECT_EQ(list->pickerView->superview(), list->view());
    }
    EXPECT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == 4; }));
    settleAnswers();
}

TEST_F(CouponsListViewControllerTest, MoreAppendsTheNextPageAndARefusalOrFailureKeepsTheRows) {
    auto list = open(couponPage(1, 20, true));
    server.answerJson("GetProductList", couponPage(21, 3, false));
    // The more row is scrolled into view so that its button can be tapped.
    list->tableView()->scrollToRowAtIndexPath({0, 20}, TableViewScrollPosition::Bottom, false);
    driver->tap(std::static_pointer_cast<View>(list->moreButton()));
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == 2; }));
    settleAnswers();
    EXPECT_EQ(lastParameters("GetProductList")["pageindex"], "2");
    EXPECT_EQ(rows(list), 23) << "no more row after the last page";

    struct Case {
        std::string name;
        HarnessAnswer answer;
        std::string toast;
    };
    // A refusal and a network failure each show their own toast and leave the 23 rows in place.
    for (const Case& c : std::vector<Case>{{"refused", HarnessAnswer::json(refused("")), "加载失败"},
                                           {"network", networkFailure(), "网络不给力！"}}) {
        SCOPED_TRACE(c.name);
        // Three seconds pass before each case, and each case expects its own toast to be the only
        // one showing.
        advance(3);
        server.answer("GetProductList", c.answer);
        const size_t before = requestCount("GetProductList");
        list->loadDataForPage(1);  // as a pull to refresh does
        ASSERT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == before + 1; }));
        settleAnswers();
        EXPECT_EQ(toastTexts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(rows(list), 23);
    }
}

TEST_F(CouponsListViewControllerTest, AnOutdatedFirstPageIsDropped) {
    auto list = open(couponPage(1, 2, false));
    // Held requests wait for respond calls, so the two page-1 loads can be answered out of order.
    server.hold("GetProductList");
    // Each request is sent once the one before it has arrived, so arrival order is send order.
    list->loadDataForPage(1);
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == 2; }));
    const size_t older = server.requests("GetProductList").back().index;
    list->loadDataForPage(1);
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == 3; }));
    const size_t newer = server.requests("GetProductList").back().index;

    // The older request is answered first, with five coupons. The list ignores it, keeps its two
    // rows, and keeps loading with the HUD shown for the newer request.
    server.respondJson(older, couponPage(1, 5, false));
    settleAnswers();
    EXPECT_EQ(rows(list), 2) << "the older answer changes nothing";
    EXPECT_TRUE(list->isLoading()) << "the newer request still loads";
    EXPECT_TRUE(list->hud());

    server.respondJson(newer, couponPage(50, 1, false));
    // stopHolding lets any later request be answered normally.
    server.stopHolding("GetProductList");
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    settleAnswers();
    // Only the newer answer's single coupon is shown.
    EXPECT_EQ(rows(list), 1);
    EXPECT_FALSE(list->hud());
}

TEST_F(CouponsListViewControllerTest, ARefusedNextPageIsAskedAgainAndTheNumberOneIsAcceptedToo) {
    auto list = open(couponPage(1, 20, true));
    auto tapMore = [&] {
        list->tableView()->scrollToRowAtIndexPath({0, 20}, TableViewScrollPosition::Bottom, false);
        driver->tap(std::static_pointer_cast<View>(list->moreButton()));
    };
    // A refused next page leaves pageIndex at 1 and keeps the 20 coupons and the more row, so the
    // same page can be asked for again.
    server.answerJson("GetProductList", refused(""));
    tapMore();
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == 2; }));
    settleAnswers();
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_EQ(rows(list), 21);

    Json numbered = couponPage(21, 2, false);
    // A result given as the number 1 instead of the text "1" is still taken as success.
    numbered["result"] = 1;
    server.answerJson("GetProductList", numbered);
    advance(3);
    tapMore();
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetProductList") == 3; }));
    settleAnswers();
    EXPECT_EQ(lastParameters("GetProductList")["pageindex"], "2");
    // 20 + 2 = 22 rows; hasmore false removes the more row.
    EXPECT_EQ(rows(list), 22);
    EXPECT_EQ(list->pageIndex(), 2);
}

TEST_F(CouponsListViewControllerTest, WithoutAUsableDistrictCacheTheListAsksItsOwnDistrictsAndKeepsThem) {
    struct Case {
        const char* name;
        std::optional<Json> cached;
    };
    // Neither a missing cache file nor a cached array counts as a usable district cache.
    const Case cases[] = {{"no file", std::nullopt}, {"not an object", Json::array({1, 2})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CacheUtil::clearCacheOfType(DistrictManager::kAnswerFile);
        if (c.cached) CacheUtil::writeCache(*c.cached, DistrictManager::kAnswerFile);
        Json twoDistricts = districtAnswer();
        // Removing entry 2 leaves two districts in the answer.
        twoDistricts["districtinfo"].erase(2);
        twoDistricts["result"] = "1";
        server.answerJson("GetDistrictList", twoDistricts);
        const size_t districtsBefore = requestCount("GetDistrictList");
        const size_t categoriesBefore = requestCount("GetCategoryList");
        const size_t pagesBefore = requestCount("GetProductList");
        server.answerJson("GetProductList", couponPage(1, 2, false));
        auto list = std::make_shared<CouponsListViewController>();
        show(list);
        // The list sends its own district, category and product requests, one of each.
        ASSERT_TRUE(pumpUntil([&] {
            return requestCount("GetDistrictList") == districtsBefore + 1 &&
                   requestCount("GetCategoryList") == categoriesBefore + 1 &&
                   requestCount("GetProductList") == pagesBefore + 1;
        }));
        settleAnswers();
        Json sent = lastParameters("GetDistrictList");
        // Logged out, msisdn is empty.
        EXPECT_EQ(sent["msisdn"], "");
        EXPECT_EQ(sent["platform"], "ios");
        EXPECT_EQ(sent["source"], "3");
        ASSERT_EQ(list->districtArray().size(), 3u) << "全部地区 and the two districts answered";
        EXPECT_EQ(list->districtArray()[0]->name, std::optional<std::string>("全部地区"));
        EXPECT_EQ(list->districtArray()[2]->name, std::optional<std::string>("二七区"));
        const auto kept = CacheUtil::readCacheOfType(DistrictManager::kAnswerFile);
        ASSERT_TRUE(kept);
        EXPECT_EQ((*kept)["districtinfo"].size(), 2u) << "the answer is the cache now";
        // Returning to the root lets the next case push its list onto the same stack.
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }
}

TEST_F(CouponsListViewControllerTest, TheCategoriesComeFromTheListsOwnRequestAndAPresetDistrictGetsItsZones) {
    // The login name differs from the phone number, which shows which of the two becomes msisdn.
    auto login = LoginInfo::initWithDic(Json{{"customerid", 7}});
    login->loginName = "13900001111";
    login->phonenum = "13800138000";
    LoginSession::setLoginInfo(login);
    Json categories = categoryAnswer();
    categories["info"] = Json::array({{{"id", "5"}, {"name", "酒店"}, {"parentid", "0"}}});
    server.answerJson("GetCategoryList", categories);
    const size_t before = requestCount("GetCategoryList");
    auto list = std::make_shared<CouponsListViewController>();
    auto preset = std::make_shared<DistrictInfo>();
    preset->code = "410105";
    // A district set before the view loads makes the list fill in that district's zones.
    list->setDistrict(preset);
    server.answerJson("GetProductList", couponPage(1, 2, false));
    show(list);
    ASSERT_TRUE(pumpUntil([&] { return requestCount("GetCategoryList") == before + 1; }));
    settleAnswers();
    EXPECT_EQ(lastParameters("GetCategoryList")["msisdn"], "13900001111") << "the login name";
    // One answered category plus a leading entry makes two.
    ASSERT_EQ(list->categoryArray().size(), 2u);
    EXPECT_EQ(list->categoryArray()[1]->name, std::optional<std::string>("酒店"));

    std::vector<std::string> zones;
    // Each zone is written as name/code, with ? for a missing code; the first entry's code is
    // empty text, not missing.
    for (const auto& zone : list->curbizzoneArray) zones.push_back(zone->name.value_or("") + "/" + zone->code.value_or("?"));
    EXPECT_EQ(zones, (std::vector<std::string>{"商圈/", "花园路/9001", "经三路/9002"}));
}

TEST_F(CouponsListViewControllerTest, ARowOpensTheCouponAndTheMapShowsTheSameQuery) {
    auto list = open(couponPage(1, 2, false));
    // Row 1 is coupon 2, product id 3002.
    driver->chooseRow(IndexPath{0, 1});
    advance(0.35);
    auto detail = driver->topScreen<NewCouponDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->couponId(), 3002);
    settleAnswers();
    navigation->popViewControllerAnimated(false);
    pump();

    driver->tap(By::text("地图"));
    advance(0.35);
    auto map = driver->topScreen<ProductMapViewController>();
    ASSERT_TRUE(map);
    // The map gets product type 1 and the list's own query parameters.
    EXPECT_EQ(map->productType, 1);
    EXPECT_EQ(map->params, list->params);
}

}  // namespace
