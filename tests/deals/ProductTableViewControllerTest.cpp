/*
 * Tests the merchant-grouped product list against the DealTest server. Each merchant is a table
 * section of its deals under an address line, with a more section last while more pages follow.
 * open() sets a food category preset, with an optional hotpot sub-category, before showing the
 * list, so the first request carries them. Menus are driven by outlet name through choose(), pages
 * by tapMore() and a downward drag. Held answers check that a load started earlier can neither
 * append to nor end a newer one. Row taps open a deal detail or a coupon by product type.
 */
#include <gtest/gtest.h>

#include "aroundme/ProductMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/DealTest.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/ProductTableViewController.h"
#include "model/CategoryInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "shell/TTPickerView.h"
#include "shell/MoreButton.h"

using namespace platform;
using namespace quorvi;

namespace {

class ProductTableViewControllerTest : public DealTest {
  protected:
    static constexpr const char* kAction = ProductTableViewController::kAction;

    // A deal in a merchant's list; productType defaults to 2 and pointBuy is the number 0 or 1.
    static Json deal(int id, int productType = 2, int pointBuy = 0) {
        return {{"productid", id},       {"producttype", productType}, {"productname", "【商户】团购" + std::to_string(id)},
                {"onlineprice", 15},     {"primeprice", 58},           {"allowpointbuy", pointBuy},
                {"point", 150},          {"ordernumber", 10}};
    }
    // Merchants numbered from `first`, each with two deals.
    static Json merchants(int first, int count, bool hasMore, int distance = 800) {
        // Deal ids are the merchant number times ten plus 1 or 2, so merchant 3 holds deal 31 of
        // type 2 and deal 32 of type 1.
        Json info = Json::array();
        for (int i = first; i < first + count; ++i)
            info.push_back({{"partnerid", i},
                            {"partnername", "商户" + std::to_string(i)},
                            {"distance", distance},
                            {"partnerproductlist", Json::array({deal(i * 10 + 1), deal(i * 10 + 2, 1)})}});
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }

    // The presets and their select indexes are set, and the first answer queued, before show(),
    // since showing sends the first request.
    void open(const Json& firstPage = merchants(1, 3, true), bool presetHotpot = false) {
        server.answerJson(kAction, firstPage);
        list = std::make_shared<ProductTableViewController>();
        auto food = std::make_shared<CategoryInfo>();
        food->categoryId = "1";
        food->name = "美食";
        list->setCategory(food);
        list->setCategorySelectIndex(-1);
        if (presetHotpot) {
            auto hotpot = std::make_shared<CategoryInfo>();
            hotpot->categoryId = "101";
            hotpot->name = "火锅";
            hotpot->parentId = "1";
            list->setSubCategory(hotpot);
            list->setSubCategorySelectIndex(-1);
        }
        show(list);
        waitForRequests(kAction);
        advance(0.5);
    }
    std::string sent(const std::string& key) { return lastParameters(kAction).value(key, "(missing)"); }
    std::vector<std::string> merchantNames() {
        std::vector<std::string> names;
        // One merchant per section, in the order loaded.
        for (const auto& merchant : list->distanceArr) names.push_back(merchant->partnerName.value_or(""));
        return names;
    }
    // Opens the menu of that control and chooses the rows showing these texts, in order.
    void choose(const char* control, const std::vector<const char*>& rows) {
        // Controls are found by outlet name. Each row waits half a second for its column to drop
        // down, so two rows pick a top row and then a second-column row.
        driver->tap(By::outlet(control));
        for (const char* row : rows) {
            advance(0.5);  // the picker has dropped down
            driver->chooseRow(row);
        }
    }
    void tapMore() {
        auto& table = *list->tableView();
        // Scrolling to the bottom brings the more button on screen before the tap.
        table.setContentOffset(Point{0, table.contentSize().height - table.frame().height()}, false);
        driver->tap(list->moreButton());
    }

    std::shared_ptr<ProductTableViewController> list;
};

TEST_F(ProductTableViewControllerTest, TheFirstPageAsksForThePresetCategoryRecommendedFirst) {
    open();
    Json parameters = lastParameters(kAction);
    // Without login the customer fields go as "0"; the preset goes as category 1 with subcategory
    // 0, and ordertype 1 is the recommended sort.
    EXPECT_EQ(parameters["customerid"], "0");
    EXPECT_EQ(parameters["customerlevel"], "0");
    EXPECT_EQ(parameters["producttype"], "2");
    EXPECT_EQ(parameters["category"], "1");
    EXPECT_EQ(parameters["subcategory"], "0");
    EXPECT_EQ(parameters["ordertype"], "1");
    EXPECT_EQ(parameters["isasc"], "true");
    // With no area chosen, district and zone go as empty text and the corners as "0".
    EXPECT_EQ(parameters["districtcode"], "");
    EXPECT_EQ(parameters["bigzonecode"], "");
    EXPECT_EQ(parameters["upleftlongitude"], "0");
    EXPECT_EQ(parameters["pagesize"], "10");
    EXPECT_EQ(parameters["pageindex"], "1");
    EXPECT_EQ(list->titleLabel->text(), "美食");
}

TEST_F(ProductTableViewControllerTest, MerchantsAreSectionsUnderTheAddressLineWithTheMoreRowLast) {
    open();
    auto& table = *list->tableView();
    ASSERT_EQ(table.numberOfSections(), 5) << "the address, three merchants and the more row";
    // Section 0 is the address line alone; each merchant section holds its two deals.
    EXPECT_EQ(table.numberOfRowsInSection(0), 1);
    EXPECT_EQ(table.numberOfRowsInSection(1), 2);
    EXPECT_EQ(list->cellForRowAtIndexPath(table, {4, 0}), list->moreCell());
    EXPECT_TRUE(shows("请稍后刷新...")) << driver->screenText();
    EXPECT_TRUE(shows("商户1"));
    // The table starts at 100 and fills a 568-point screen: 100 + 468 = 568.
    EXPECT_EQ(list->tableView()->frame(), (Rect{0, 100, 320, 468}));

    const std::vector<std::pair<int, std::string>> distances = {
        {20001, ">20km"}, {20000, "20.0km"}, {1001, "1.0km"}, {1000, "1000m"}, {1, "1m"}, {0, ""}};
    for (const auto& [metres, text] : distances)
        EXPECT_EQ(ProductTableViewController::merchantDistanceText(metres), text) << metres;
}

TEST_F(ProductTableViewControllerTest, ARowOpensTheCouponOrTheDealByItsType) {
    Json page = merchants(1, 1, false);
    // Types 2, 1 and 5 in one merchant: 2 opens the deal detail with point buying on, 1 opens the
    // coupon by its id, 5 opens nothing.
    page["info"][0]["partnerproductlist"] = Json::array({deal(11, 2, 1), deal(12, 1), deal(13, 5)});
    open(page);
    driver->chooseRow(By::outlet("tableView"), IndexPath{1, 0});
    advance(0.5);
    auto detail = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), 11);
    EXPECT_TRUE(detail->isScoreCanBuy());
    navigation->popToViewController(list, false);

    driver->chooseRow(By::outlet("tableView"), IndexPath{1, 1});
    advance(0.5);
    auto coupon = std::dynamic_pointer_cast<NewCouponDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->couponId(), 12);
    navigation->popToViewController(list, false);

    driver->chooseRow(By::outlet("tableView"), IndexPath{1, 2});
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(ProductTableViewControllerTest, MoreAppendsAndAPullReplaces) {
    open();
    // Page 2 brings two merchants and hasmore false, so they are appended and the more section
    // goes: the address plus five merchants make 6 sections.
    server.answerJson(kAction, merchants(4, 2, false));
    tapMore();
    waitForRequests(kAction, 2);
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(merchantNames(), (std::vector<std::string>{"商户1", "商户2", "商户3", "商户4", "商户5"}));
    EXPECT_EQ(list->tableView()->numberOfSections(), 6) << "no more row now";

    server.answerJson(kAction, merchants(7, 1, false));
    // From the top, dragging 90 points down pulls to refresh, which asks for page 1 and replaces
    // every merchant.
    list->tableView()->setContentOffset(Point{0, 0}, false);
    list->tableView()->dragTo({0, -90});
    waitForRequests(kAction, 3);
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_EQ(merchantNames(), (std::vector<std::string>{"商户7"}));
}

TEST_F(ProductTableViewControllerTest, AnAnswerOfAnOlderGenerationOnlyEndsItsLoad) {
    open();
    // Held answers wait until the test replies, so two loads can be in flight together.
    server.hold(kAction);
    tapMore();
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= 2; }));
    // The request index picks out the held page 2 request for a later reply.
    const size_t nextPage = server.requests(kAction).back().index;
    // The overlay keeps fingers off while a page loads; the base's refresh is what a choice calls.
    list->refresh();
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= 3; }));
    const size_t firstPage = server.requests(kAction).back().index;

    // The newer page 1 is answered first and replaces the list.
    server.respondJson(firstPage, merchants(20, 1, true));
    ASSERT_TRUE(pumpUntil([&] { return merchantNames() == std::vector<std::string>{"商户20"}; }));
    // The older page 2 answer then arrives; it changes neither rows nor paging, yet leaves no load
    // running.
    server.respondJson(nextPage, merchants(30, 2, false));
    server.stopHolding(kAction);
    settleAnswers();
    EXPECT_EQ(merchantNames(), (std::vector<std::string>{"商户20"})) << "the old page 2 is not appended";
    // hasMore and pageIndex come from the newer page 1, which said more follow.
    EXPECT_TRUE(list->hasMore());
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_FALSE(list->isLoading());
}

TEST_F(ProductTableViewControllerTest, AnOutdatedFirstPageLeavesTheNewerLoadRunning) {
    open();
    server.hold(kAction);
    // The second refresh makes the first page 1 load outdated.
    list->refresh();
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) == 2; }));
    const size_t older = server.requests(kAction).back().index;
    list->refresh();
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) == 3; }));
    const size_t newer = server.requests(kAction).back().index;

    // Answering the older load first must not end the newer one, remove its overlay or touch the
    // rows.
    server.respondJson(older, merchants(40, 2, false));
    settleAnswers();
    EXPECT_TRUE(list->isLoading()) << "the newer page 1 still loads";
    EXPECT_TRUE(list->hud()) << "and keeps its overlay";
    EXPECT_EQ(merchantNames().size(), 3u);

    // Only the newer answer replaces the three merchants and takes the overlay off.
    server.respondJson(newer, merchants(50, 1, false));
    server.stopHolding(kAction);
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    settleAnswers();
    EXPECT_EQ(merchantNames(), (std::vector<std::string>{"商户50"}));
    EXPECT_FALSE(list->hud());
}

TEST_F(ProductTableViewControllerTest, ARefusedOrFailedNextPageIsAskedAgain) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
    };
    // A refusal (result "0") and a server error are each tried for the next page.
    const Case cases[] = {
        {"refused", HarnessAnswer::json(Json{{"result", "0"}})},
        {"failed", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(kAction, c.answer);
        const size_t before = requestCount(kAction);
        tapMore();
        waitForRequests(kAction, before + 1);
        EXPECT_EQ(sent("pageindex"), "2");
        // After either one pageIndex stays 1, so the next tap asks for page 2 again, and the three
        // merchants stay.
        EXPECT_EQ(list->pageIndex(), 1);
        EXPECT_EQ(merchantNames().size(), 3u);
    }
    server.answerJson(kAction, merchants(4, 1, false));
    tapMore();
    // Four requests in all: the first page, two unsuccessful page 2 requests and this one.
    waitForRequests(kAction, 4);
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(merchantNames().size(), 4u);
}

TEST_F(ProductTableViewControllerTest, ThePointerSitsUnderTheOpenMenusButton) {
    open();
    // Pointer frames under each button, at x 80, 187 and 293.
    const std::pair<const char*, Rect> menus[] = {
        {"areaButton", Rect{80, 35, 14, 10}},
        {"categroyButton", Rect{187, 35, 14, 10}},
        {"sortButton", Rect{293, 35, 14, 10}},
    };
    for (const auto& [button, frame] : menus) {
        SCOPED_TRACE(button);
        driver->tap(By::outlet(button));
        advance(0.5);
        EXPECT_FALSE(list->indicatorImage->isHidden());
        EXPECT_EQ(list->indicatorImage->frame(), frame);
        // A second tap closes the menu, so each case starts with none open.
        driver->tap(By::outlet(button));
        advance(0.5);
    }
}

TEST_F(ProductTableViewControllerTest, OnlyDealRecordsAreRowsOfAMerchantsSection) {
    Json answer = merchants(1, 1, false);
    // A string, a null and a number sit between the two deals; only the two objects become rows,
    // so row 1 is deal 12.
    answer["info"][0]["partnerproductlist"] = Json::array({deal(11), "不是记录", nullptr, 7, deal(12, 1)});
    open(answer);
    auto& table = *list->tableView();
    ASSERT_EQ(table.numberOfSections(), 2) << "the address line and one merchant";
    EXPECT_EQ(table.numberOfRowsInSection(1), 2) << "no row for what is not a deal";
    driver->chooseRow(By::outlet("tableView"), IndexPath{1, 1});
    advance(0.5);
    auto coupon = std::dynamic_pointer_cast<NewCouponDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(coupon) << "the second record is the coupon";
    EXPECT_EQ(coupon->couponId(), 12);
}

TEST_F(ProductTableViewControllerTest, TheMapGetsTheLastRequestAndAFailureKeepsTheList) {
    open();
    driver->tap(list->mapButton);
    advance(0.5);
    auto map = std::dynamic_pointer_cast<ProductMapViewController>(navigation->topViewController());
    ASSERT_TRUE(map);
    // The map gets product type 0 here, along with the parameters the list kept.
    EXPECT_EQ(map->productType, 0);
    EXPECT_EQ(map->params, list->params);
    EXPECT_EQ(map->params["category"], "1");
    navigation->popToViewController(list, false);

    // A refused answer to a new sort keeps the three merchants.
    server.answerJson(kAction, Json{{"result", "0"}});
    choose("sortButton", {"卖的最多"});
    waitForRequests(kAction, 2);
    EXPECT_EQ(merchantNames().size(), 3u);
}

TEST_F(ProductTableViewControllerTest, TheAreaMenuKeepsAZoneOnlyUnderItsDistrict) {
    open();
    struct Step {
        const char* name;
        std::vector<const char*> rows;
        const char* district;
        const char* zone;
        const char* label;
    };
    // Each step sends a page 1 request. A zone goes only with its own district, and a district
    // without zones or the all-areas row clears the zone.
    const std::vector<Step> steps = {
        {"a zone of a district", {"金水区", "花园路"}, "410105", "9001", "花园路"},
        {"another district without zones resets the zone", {"中原区"}, "410102", "", "中原区"},
        {"back to the first district starts at its whole", {"金水区", "全部商圈"}, "410105", "", "金水区"},
        {"all areas", {"全部地区"}, "", "", "全部地区"},
    };
    // Requests so far, so each step waits for exactly one more.
    size_t sentCount = requestCount(kAction);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        choose("areaButton", step.rows);
        waitForRequests(kAction, ++sentCount);
        EXPECT_EQ(sent("districtcode"), step.district);
        EXPECT_EQ(sent("bigzonecode"), step.zone);
        EXPECT_EQ(list->areaLabel->text(), step.label);
        EXPECT_EQ(sent("pageindex"), "1");
    }
}

TEST_F(ProductTableViewControllerTest, APresetSubCategorySurvivesItsOwnCategoryOnly) {
    open(merchants(1, 3, true), true);
    // The preset sub-category is sent and names both the title and the category label.
    EXPECT_EQ(sent("subcategory"), "101");
    EXPECT_EQ(list->titleLabel->text(), "火锅");
    EXPECT_EQ(list->categoryLabel->text(), "火锅");

    // Re-choosing the preset's own category and closing the menu keeps the preset.
    choose("categroyButton", {"美食"});
    // The point is converted into window coordinates, so the tap lands on the dimming view and
    // closes the menu without a choice.
    window->tap(list->transparentView->convertPointTo(Point{160, 440}, window.get()));  // beside the menu
    ASSERT_TRUE(list->pickerView->isHidden());
    size_t sentCount = requestCount(kAction);
    choose("sortButton", {"离我最近"});
    // A sort change then shows the preset still in the request.
    waitForRequests(kAction, ++sentCount);
    EXPECT_EQ(sent("category"), "1");
    EXPECT_EQ(sent("subcategory"), "101");

    struct Step {
        const char* name;
        std::vector<const char*> rows;
        const char* category;
        const char* subCategory;
        const char* title;
    };
    // Another category clears the sub-category but leaves the title; a sub-category renames the
    // title; all categories puts back the default title.
    const std::vector<Step> steps = {
        {"another category clears the preset", {"休闲娱乐"}, "2", "0", "火锅"},
        {"a sub-category names the list", {"美食", "烧烤"}, "1", "102", "烧烤"},
        {"all categories", {"全部分类"}, "0", "0", "Quorvi"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        choose("categroyButton", step.rows);
        waitForRequests(kAction, ++sentCount);
        EXPECT_EQ(sent("category"), step.category);
        EXPECT_EQ(sent("subcategory"), step.subCategory);
        EXPECT_EQ(list->titleLabel->text(), step.title);
    }

    // A chosen row the lists no longer hold reads as all.
    list->setDistrictSelectIndex(99);
    list->setCategorySelectIndex(99);
    choose("sortButton", {"卖的最多"});
    waitForRequests(kAction, ++sentCount);
    EXPECT_EQ(sent("districtcode"), "");
    EXPECT_EQ(sent("category"), "0");
    EXPECT_EQ(sent("subcategory"), "0");
}

}  // namespace
