/*
 * Tests the deal list and the search list that derives from it. Both are opened through `open`,
 * which queues the first page for the same action, applies presets before the screen shows and
 * waits for exactly one more request. The tests cover the parameters of the first page and the
 * choice of ascending sort. They also cover which screen a row opens, a stale first page being
 * ignored, paging after failures, the sort pointer's frame and when the map button is hidden.
 */
#include <gtest/gtest.h>

#include "aroundme/ProductMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/CouponsTableViewController.h"
#include "deals/DealTest.h"
#include "deals/GroupCouponViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "model/CategoryInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "shell/MoreButton.h"

using namespace platform;
using namespace quorvi;

namespace {

class GroupCouponViewControllerTest : public DealTest {
  protected:
    // The screen's own action name, so the tests follow whatever action the list sends.
    static constexpr const char* kAction = GroupCouponViewController::kAction;

    // Ids run from `first` to first+count-1. `allowpointbuy` is 1 for odd ids, so id 1 carries the
    // points flag.
    static Json entries(int first, int count, bool hasMore, int productType = 2) {
        Json info = Json::array();
        for (int i = first; i < first + count; ++i)
            info.push_back({{"productid", i},
                            {"producttype", productType},
                            {"productname", "【商户】团购" + std::to_string(i)},
                            {"onlineprice", 15},
                            {"primeprice", 58},
                            {"allowpointbuy", i % 2}});
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }
    template <class List>
    std::shared_ptr<List> open(const Json& firstPage, const std::function<void(List&)>& preset = {}) {
        server.answerJson(kAction, firstPage);
        auto list = std::make_shared<List>();
        // Presets run before the screen shows, so the first request already reflects them.
        if (preset) preset(*list);
        // Counted before the screen shows: its request may reach the server before the next line runs.
        const size_t sentBefore = requestCount(kAction);
        show(list);
        waitForRequests(kAction, sentBefore + 1);
        // The half second passed here is advanced on the fixture's clock after the answer has been
        // handled.
        advance(0.5);
        return list;
    }
    static std::vector<int> shownIds(const GroupCouponViewController& list) {
        std::vector<int> ids;
        // Reads each row of `dataArray` as a deal and collects its product id, in the order shown.
        for (size_t i = 0; i < list.dataArray().size(); ++i)
            ids.push_back(list.rowAtIndex<GroupPurchaseInfo>(static_cast<int>(i))->productId);
        return ids;
    }
    void tapMore(GroupCouponViewController& list) {
        auto& table = *list.tableView();
        // Scrolls so the bottom of the content meets the bottom of the table (content height minus
        // frame height) before tapping the more button.
        table.setContentOffset(Point{0, table.contentSize().height - table.frame().height()}, false);
        driver->tap(list.moreButton());
    }
    static std::shared_ptr<CategoryInfo> category(const std::string& id, const std::string& name) {
        auto made = std::make_shared<CategoryInfo>();
        made->categoryId = id;
        made->name = name;
        return made;
    }
};

TEST_F(GroupCouponViewControllerTest, TheFirstPageAsksForTheCitysDealsNearestFirst) {
    // The category set here with select index -1 still goes out as category "0", which the
    // expected parameters below check.
    auto list = open<GroupCouponViewController>(entries(1, 10, true), [&](GroupCouponViewController& screen) {
        screen.setCategory(category("3", "美容美发"));
        screen.setCategorySelectIndex(-1);  // presets count for nothing here
    });
    Json parameters = lastParameters(kAction);
    EXPECT_EQ(parameters, (Json{{"customerid", "0"},
                                {"customerlevel", "0"},
                                {"source", "3"},
                                {"longitude", "116.374200"},
                                {"latitude", "39.907400"},
                                {"producttype", "2"},
                                {"citycode", parameters["citycode"]},
                                {"category", "0"},
                                {"subcategory", "0"},
                                {"ordertype", "5"},
                                {"isasc", "true"},
                                {"quantype", "3"},
                                {"pagesize", "10"},
                                {"pageindex", "1"}}));
    // `hasmore` true adds a more row under the ten deals, giving 11 rows.
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 11) << "ten deals and the more row";
    EXPECT_FALSE(list->mapButton->isHidden());

    const std::vector<std::pair<std::string, bool>> orders = {{"5", true}, {"2", false}, {"1", false}, {"6", true}};
    // Sort ids 5 and 6 sort ascending, and 2 and 1 descending.
    for (const auto& [sortId, ascending] : orders) EXPECT_EQ(GroupCouponViewController::ascendingSort(sortId), ascending);
}

TEST_F(GroupCouponViewControllerTest, ARowOpensTheDealWithItsPointsFlagAndTheMapTakesTheRequest) {
    auto list = open<GroupCouponViewController>(entries(1, 3, false));
    // Row 0 is id 1, whose `allowpointbuy` is 1, so the deal opens with points buying allowed.
    driver->chooseRow(By::outlet("tableView"), IndexPath{0, 0});
    advance(0.5);
    auto detail = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), 1);
    EXPECT_TRUE(detail->isScoreCanBuy());
    navigation->popToViewController(list, false);

    driver->tap(list->mapButton);
    advance(0.5);
    auto map = std::dynamic_pointer_cast<ProductMapViewController>(navigation->topViewController());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->productType, 2);
    // The map receives the list's product type and the same request parameters the list holds.
    EXPECT_EQ(map->params, list->params);
}

TEST_F(GroupCouponViewControllerTest, AnOutdatedFirstPageLeavesTheNewerLoadRunning) {
    auto list = open<GroupCouponViewController>(entries(1, 3, false));
    // Held requests get no answer until a test responds to them by their index. That lets the
    // older of two first-page loads be answered first.
    server.hold(kAction);
    list->refresh();
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) == 2; }));
    const size_t older = server.requests(kAction).back().index;
    list->refresh();
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) == 3; }));
    const size_t newer = server.requests(kAction).back().index;

    // The older answer (ids 40 and 41) arrives while the newer load runs. It must change no row
    // and must leave the loading state and the HUD in place.
    server.respondJson(older, entries(40, 2, false));
    settleAnswers();
    EXPECT_TRUE(list->isLoading()) << "the newer page 1 still loads";
    EXPECT_TRUE(list->hud());
    EXPECT_EQ(shownIds(*list), (std::vector<int>{1, 2, 3}));

    // Only the newer answer replaces the rows, and the HUD goes once loading ends.
    server.respondJson(newer, entries(50, 1, false));
    server.stopHolding(kAction);
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    settleAnswers();
    EXPECT_EQ(shownIds(*list), (std::vector<int>{50}));
    EXPECT_FALSE(list->hud());
}

TEST_F(GroupCouponViewControllerTest, ARefusedOrFailedNextPageIsAskedAgain) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
    };
    const Case cases[] = {
        {"refused", HarnessAnswer::json(Json{{"result", "0"}})},
        {"failed", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}},
    };
    auto list = open<GroupCouponViewController>(entries(1, 10, true));
    // Each failure asks for page 2 again while the page index stays 1 and the ten rows stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(kAction, c.answer);
        const size_t before = requestCount(kAction);
        tapMore(*list);
        waitForRequests(kAction, before + 1);
        EXPECT_EQ(lastParameters(kAction)["pageindex"], "2");
        EXPECT_EQ(list->pageIndex(), 1);
        EXPECT_EQ(shownIds(*list).size(), 10u);
    }
    server.answerJson(kAction, entries(11, 1, false));
    tapMore(*list);
    // Four requests in all: the first page, the two failures and the successful page 2.
    waitForRequests(kAction, 4);
    EXPECT_EQ(lastParameters(kAction)["pageindex"], "2");
    EXPECT_EQ(shownIds(*list).size(), 11u);
}

TEST_F(GroupCouponViewControllerTest, BothListsPutTheSortPointerAt293) {
    auto deals = open<GroupCouponViewController>(entries(1, 3, false));
    driver->tap(By::outlet("sortButton"));
    advance(0.5);
    EXPECT_EQ(deals->indicatorImage->frame(), (Rect{293, 35, 14, 10}));
    // The second tap closes the sort menu before the screen is popped.
    driver->tap(By::outlet("sortButton"));
    advance(0.5);
    navigation->popViewControllerAnimated(false);
    pump();

    // The search list is opened the same way and must put its pointer at the same frame.
    auto coupons = open<CouponsTableViewController>(entries(1, 3, false));
    driver->tap(By::outlet("sortButton"));
    advance(0.5);
    EXPECT_EQ(coupons->indicatorImage->frame(), (Rect{293, 35, 14, 10}));
}

TEST_F(GroupCouponViewControllerTest, TheMapButtonHidesForFromType1) {
    auto list = open<GroupCouponViewController>(entries(1, 1, false),
                                               [](GroupCouponViewController& screen) { screen.fromType = 1; });
    EXPECT_TRUE(list->mapButton->isHidden());
    // Hiding the map leaves the request unchanged: `quantype` is still "3".
    EXPECT_EQ(lastParameters(kAction)["quantype"], "3");
}

TEST_F(GroupCouponViewControllerTest, TheSearchListKeepsItsPresetsAndOpensCouponsAndDealsByType) {
    // Rows of types 1, 2 and 7. Type 1 opens a coupon and type 7 opens nothing.
    Json page = entries(1, 1, false, 1);
    page["info"].push_back(entries(2, 1, false, 2)["info"][0]);
    page["info"].push_back(entries(3, 1, false, 7)["info"][0]);
    auto list = open<CouponsTableViewController>(page, [&](CouponsTableViewController& screen) {
        screen.setCategory(category("1", "美食"));
        screen.setCategorySelectIndex(-1);
        screen.setSubCategory(category("101", "火锅"));
        screen.setSubCategorySelectIndex(-1);
    });
    // Unlike the deal list, the search list keeps its category and subcategory presets, and titles
    // itself with the subcategory's name.
    EXPECT_EQ(lastParameters(kAction)["category"], "1");
    EXPECT_EQ(lastParameters(kAction)["subcategory"], "101");
    EXPECT_EQ(list->titleLabel->text(), "火锅");
    EXPECT_EQ(list->sortArray[2]->name, std::optional<std::string>("智能推荐"));

    driver->chooseRow(By::outlet("tableView"), IndexPath{0, 0});
    advance(0.5);
    auto coupon = std::dynamic_pointer_cast<NewCouponDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->couponId(), 1);
    navigation->popToViewController(list, false);
    driver->chooseRow(By::outlet("tableView"), IndexPath{0, 2});
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), list) << "another type opens nothing";
}

}  // namespace
