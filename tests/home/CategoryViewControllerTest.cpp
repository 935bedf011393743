/*
 * Checks CategoryViewController on the HomeTest fixture by pushing it onto the app's outer
 * navigation controller and answering its merchant requests from the fake server. On load it sends
 * two requests, one in the list's sort order and one with ordertype "1", and the recommended
 * answer feeds a grid of tiles in the table's first section header. Other rows come from the
 * district and category trees once doAfterLoadDistrict or doAfterLoadCategory runs: a zone row, a
 * food row and five fixed top category rows. Each tap path is checked by the
 * PartnerDetailsViewController or PartnerTableViewController it pushes and the selections it hands
 * over.
 */
#include <gtest/gtest.h>

#include <set>

#include "home/CategoryCell.h"
#include "home/CategoryItemCell.h"
#include "home/CategoryView.h"
#include "home/CategoryViewController.h"
#include "home/HomeTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerTableViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/PartnerInfo.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;
using namespace quorvi;

namespace {

class CategoryViewControllerTest : public HomeTest {
  protected:
    // Merchant ids run from first to first + count - 1 and are sent as strings; hasmore is true
    // only when there is at least one merchant.
    static Json partners(int count, int first = 1) {
        Json items = Json::array();
        for (int i = 0; i < count; ++i) {
            const int id = first + i;
            items.push_back({{"partnerid", std::to_string(id)},
                             {"partnername", "商户" + std::to_string(id)},
                             {"iconurl", "http://img.quorvi.test/pictures/partner/" + std::to_string(id) + ".png"}});
        }
        return {{"result", "1"}, {"hasmore", count > 0}, {"info", items}};
    }

    // Counts every request to the action in the current test, including those from screens already
    // popped.
    size_t partnerRequests() const { return server.requests(CategoryViewController::kAction).size(); }

    // The Home header's shortcut: a new category screen pushed on the outer container.
    std::shared_ptr<CategoryViewController> openCategory() {
        launchHome();
        return pushCategory();
    }

    // The push is animated, so 0.35 s is advanced for it to finish before the screen is used.
    std::shared_ptr<CategoryViewController> pushCategory() {
        auto screen = std::make_shared<CategoryViewController>();
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        return screen;
    }

    std::shared_ptr<ViewController> topOfShell() const { return app->navigationController()->topViewController(); }

    // Collects only direct subviews that are CategoryView, in subview order; a null header yields
    // no tiles.
    static std::vector<std::shared_ptr<CategoryView>> tiles(const std::shared_ptr<View>& header) {
        std::vector<std::shared_ptr<CategoryView>> found;
        if (!header) return found;
        for (const auto& subview : header->subviews()) {
            if (auto tile = std::dynamic_pointer_cast<CategoryView>(subview)) found.push_back(tile);
        }
        return found;
    }

    static std::shared_ptr<BizzoneInfo> zone(const std::string& code, const std::string& name, int order,
                                             const std::string& parent) {
        auto z = std::make_shared<BizzoneInfo>();
        z->code = code;
        z->name = name;
        z->orderNumber = order;
        z->parentId = parent;
        return z;
    }

    // categoryArray is set only when sub-categories are given, so a leaf keeps the model's
    // default.
    static std::shared_ptr<CategoryInfo> category(const std::string& id, const std::string& name,
                                                  std::vector<std::shared_ptr<CategoryInfo>> subs = {}) {
        auto c = std::make_shared<CategoryInfo>();
        c->categoryId = id;
        c->name = name;
        if (!subs.empty()) c->categoryArray = std::move(subs);
        return c;
    }
};

TEST_F(CategoryViewControllerTest, TheFirstPageOfMerchantsShowsAsTilesAndATileOpensItsMerchant) {
    server.answerJson(CategoryViewController::kAction, partners(4));
    auto screen = openCategory();
    // Both requests must have gone out before their answers are settled.
    ASSERT_TRUE(pumpUntil([&] { return partnerRequests() == 2; }));
    settle();

    // One request in the list's sort order and one recommended, both 18 merchants of page 1.
    auto sent = server.requests(CategoryViewController::kAction);
    // A multiset is used because the two requests may arrive in either order.
    std::multiset<std::string> orders;
    for (const auto& request : sent) orders.insert(request.reqJson->at("ordertype").get<std::string>());
    EXPECT_EQ(orders, (std::multiset<std::string>{"0", "1"}));
    for (const auto& request : sent) {
        EXPECT_EQ(request.reqJson->at("pagesize"), "18");
        EXPECT_EQ(request.reqJson->at("pageindex"), "1");
        EXPECT_EQ(request.reqJson->at("citycode"), "00122001");
    }

    auto& table = *screen->gtableView;
    // Four tiles fill two rows, hence 150.
    EXPECT_EQ(screen->heightForHeaderInSection(table, 0), 150);
    auto header = table.headerViewForSection(0);
    auto shown = tiles(header);
    ASSERT_EQ(shown.size(), 4u);
    // Three columns at x 10, 110 and 210, with rows 70 apart, so the fourth tile wraps to (10,
    // 80).
    const std::vector<Point> origins = {{10, 10}, {110, 10}, {210, 10}, {10, 80}};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->frame(), (Rect{origins[i], Size{87, 62}})) << i;
        // A tile's button tag is its index, so tile 3 opens the fourth merchant, id 4.
        EXPECT_EQ(shown[i]->contentButton->tag(), static_cast<int>(i));
        EXPECT_EQ(shown[i]->imageUrl, "http://img.quorvi.test/pictures/partner/" + std::to_string(i + 1) + ".png");
    }

    UiDriver ui;
    ui.tap(shown[3]->contentButton);
    advance(0.35);
    auto detail = std::dynamic_pointer_cast<PartnerDetailsViewController>(topOfShell());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->partnerId(), 4);
    // The detail screen must also get the merchant record from the list, not only its id.
    ASSERT_TRUE(detail->partnerInfo());
    EXPECT_EQ(detail->partnerInfo()->partnerName, "商户4");
}

TEST_F(CategoryViewControllerTest, TheGridIsAsTallAsItsFirstThreeRowsOfTiles) {
    server.answerJson(CategoryViewController::kAction, partners(0));
    auto screen = openCategory();
    ASSERT_TRUE(pumpUntil([&] { return partnerRequests() == 2; }));
    settle();
    auto& table = *screen->gtableView;
    // Height is 10 with no tiles, otherwise 75 per row of three tiles, for at most three rows: 1–3
    // give 75, 4–6 give 150, and 7 or more give 225.
    const std::vector<std::pair<int, double>> cases = {{0, 10}, {1, 75},  {3, 75},  {4, 150},
                                                       {6, 150}, {7, 225}, {9, 225}, {12, 225}};
    for (const auto& [count, height] : cases) {
        SCOPED_TRACE(count);
        // A reply that cannot be parsed gives an empty list here rather than a failure.
        auto list = PartnerInfo::partnerListWithDic(partners(count)).value_or(RecordList<PartnerInfo>::value_type{});
        screen->setRows(list);
        // doneLoadingData is what rebuilds the header from the new rows.
        screen->doneLoadingData();
        EXPECT_EQ(screen->heightForHeaderInSection(table, 0), height);
        auto header = screen->viewForHeaderInSection(table, 0);
        // With no merchants there is no header view at all.
        EXPECT_EQ(bool(header), count > 0);
        auto shown = tiles(header);
        ASSERT_EQ(shown.size(), static_cast<size_t>(count));
        if (count == 12) {
            // Tile 11 is column 2 of the fourth row: x 210, y 10 + 3 × 70 = 220, below the 225
            // high header.
            EXPECT_EQ(shown[11]->frame().origin, (Point{210, 220})) << "the fourth row lies below";
        }
    }
    // The grid lives only in the header; section 0 itself has no rows.
    EXPECT_EQ(screen->numberOfSectionsInTableView(table), 1);
    EXPECT_EQ(table.numberOfRowsInSection(0), 0);
}

TEST_F(CategoryViewControllerTest, TheRecommendedListWinsWhicheverAnswerComesFirst) {
    launchHome();
    for (bool recommendedFirst : {false, true}) {
        SCOPED_TRACE(recommendedFirst);
        // Holding keeps both requests unanswered until respondJson releases each by its index.
        server.hold(CategoryViewController::kAction);
        const size_t before = partnerRequests();
        auto screen = pushCategory();
        ASSERT_TRUE(pumpUntil([&] { return partnerRequests() == before + 2; }));
        auto sent = server.requests(CategoryViewController::kAction);
        // Told apart by what they ask, not by when they arrived.
        const bool secondIsRecommended = sent[before + 1].reqJson->at("ordertype") == "1";
        const auto& byOrder = sent[secondIsRecommended ? before : before + 1];
        const auto& recommended = sent[secondIsRecommended ? before + 1 : before];
        // The first answer lands before the second is released.
        if (recommendedFirst) {
            // The recommended answer holds ids 50 and 51, while the ordered one holds ids 1 to 5.
            server.respondJson(recommended.index, partners(2, 50));
            settle();
            server.respondJson(byOrder.index, partners(5));
        } else {
            server.respondJson(byOrder.index, partners(5));
            settle();
            server.respondJson(recommended.index, partners(2, 50));
        }
        settle();
        // Whatever the arrival order, the screen must end up with the two recommended merchants,
        // with id 50 first.
        ASSERT_EQ(screen->dataArray().size(), 2u);
        EXPECT_EQ(screen->rowAtIndex<PartnerInfo>(0)->partnerId, "50");
        EXPECT_EQ(tiles(screen->gtableView->headerViewForSection(0)).size(), 2u);
        EXPECT_FALSE(screen->hud()) << "the overlay is gone";
        // Answering is turned back on before the screen is popped and the next case pushes a new
        // one.
        server.stopHolding(CategoryViewController::kAction);
        app->navigationController()->popViewControllerAnimated(false);
    }
}

TEST_F(CategoryViewControllerTest, BusinessZonesAreCollectedLargestOrderFirstAndOpenTheirMerchantList) {
    server.answerJson(CategoryViewController::kAction, partners(1));
    auto screen = openCategory();
    auto east = std::make_shared<DistrictInfo>();
    east->code = "410105";
    east->name = "金水区";
    east->bizzoneArray = std::vector<std::shared_ptr<BizzoneInfo>>{zone("1", "花园路", 3, "410105"),
                                                                    zone("2", "紫荆山", 9, "410105")};
    auto west = std::make_shared<DistrictInfo>();
    west->code = "410102";
    west->name = "中原区";
    west->bizzoneArray = std::vector<std::shared_ptr<BizzoneInfo>>{zone("3", "碧沙岗", 5, "410102")};
    // Keeps the screen's own first district and adds two with zones.
    auto all = screen->districtArray().front();
    screen->setDistrictArray({all, east, west});
    screen->doAfterLoadDistrict();

    std::vector<std::string> names;
    for (const auto& z : screen->sortedBizzoneArray) names.push_back(z->name.value_or(""));
    // Zones from all districts are merged and sorted by orderNumber, largest first: 9, 5, 3.
    EXPECT_EQ(names, (std::vector<std::string>{"紫荆山", "碧沙岗", "花园路"}));
    // bizzoneArray is left set but empty.
    EXPECT_TRUE(screen->bizzoneArray && screen->bizzoneArray->empty());
    // Loading the districts triggers a third merchant request, again 18 per page.
    ASSERT_TRUE(pumpUntil([&] { return partnerRequests() == 3; }));
    EXPECT_EQ(server.lastRequest(CategoryViewController::kAction)->reqJson->at("pagesize"), "18");

    // The zone row, though the table never shows it.
    auto& table = *screen->gtableView;
    auto cell = std::dynamic_pointer_cast<CategoryCell>(screen->cellForRowAtIndexPath(table, {0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(screen->heightForRowAtIndexPath(table, {0, 0}), 55);
    auto buttons = cell->buttons();
    // The button at index 1 shows the second sorted zone, and its tag is that zone's index in
    // sortedBizzoneArray.
    EXPECT_EQ(buttons[1]->currentTitle(), "碧沙岗");
    EXPECT_EQ(buttons[1]->tag(), 1);
    // With three zones the fourth button is hidden.
    EXPECT_TRUE(buttons[3]->isHidden());

    cell->clickBizzoneOrFood(*buttons[1]);
    advance(0.35);
    auto list = std::dynamic_pointer_cast<PartnerTableViewController>(topOfShell());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->bizzone()->name, "碧沙岗");
    // The list gets the district that owns the zone, category "0" and no selected index in any
    // column.
    EXPECT_EQ(list->district(), west);
    EXPECT_EQ(list->category()->categoryId, "0");
    EXPECT_EQ(list->category()->name, "全部分类");
    EXPECT_EQ(list->categorySelectIndex(), -1);
    EXPECT_EQ(list->districtSelectIndex(), -1);
    EXPECT_EQ(list->bizzoneSelectIndex(), -1);

    // A button whose tag names no zone opens nothing.
    screen->sortedBizzoneArray.clear();
    cell->clickBizzoneOrFood(*buttons[1]);
    advance(0.35);
    EXPECT_EQ(topOfShell(), list);
}

TEST_F(CategoryViewControllerTest, TheFoodRowsFollowTheCategoryTreeThatHasTheFoodCategory) {
    auto screen = openCategory();
    auto all = screen->categoryArray().front();
    // A tree without category "1" leaves foodArray unset and the food row 0 high.
    screen->setCategoryArray({all, category("2", "休闲娱乐")});
    screen->doAfterLoadCategory();
    EXPECT_FALSE(screen->foodArray) << "no food category yet";
    auto& table = *screen->gtableView;
    EXPECT_EQ(screen->heightForRowAtIndexPath(table, {1, 0}), 0);

    // Category "1" with two sub-categories gives two food entries and a 100 high row.
    screen->setCategoryArray({all, category("1", "美食", {category("9", "火锅"), category("17", "蛋糕")})});
    screen->doAfterLoadCategory();
    ASSERT_TRUE(screen->foodArray);
    ASSERT_EQ(screen->foodArray->size(), 2u);
    EXPECT_EQ(screen->heightForRowAtIndexPath(table, {1, 0}), 100);

    // A later tree without category "1" keeps the food entries from before.
    screen->setCategoryArray({all, category("2", "休闲娱乐")});
    screen->doAfterLoadCategory();
    ASSERT_TRUE(screen->foodArray) << "kept from the last tree that had it";
    EXPECT_EQ(screen->foodArray->size(), 2u);

    auto cell = std::dynamic_pointer_cast<CategoryCell>(screen->cellForRowAtIndexPath(table, {1, 0}));
    ASSERT_TRUE(cell);
    auto second = cell->buttons()[1];
    EXPECT_EQ(second->currentTitle(), "蛋糕");
    // The second food button's tag is 7, not its position 1.
    EXPECT_EQ(second->tag(), 7);
    // The click goes to the screen's handler, not the cell's.
    screen->clickBizzoneOrFood(*second);
    advance(0.35);
    auto list = std::dynamic_pointer_cast<PartnerTableViewController>(topOfShell());
    ASSERT_TRUE(list);
    // The list gets category "1" named with a "--" suffix, the tapped food as sub-category, and
    // the first district selected at index 0.
    EXPECT_EQ(list->category()->name, "美食--");
    EXPECT_EQ(list->category()->categoryId, "1");
    EXPECT_EQ(list->subCategory()->name, "蛋糕");
    EXPECT_EQ(list->categorySelectIndex(), -1);
    EXPECT_EQ(list->subCategorySelectIndex(), -1);
    EXPECT_EQ(list->districtSelectIndex(), 0);
    EXPECT_EQ(list->district()->name, "全部地区");
}

TEST_F(CategoryViewControllerTest, AZoneRowWithoutZonesSaysSoAndTheTopCategoryRowsOpenTheirLists) {
    auto screen = openCategory();
    auto& table = *screen->gtableView;
    // With no zones the second button shows a message, stays visible and is disabled.
    screen->sortedBizzoneArray.clear();
    auto cell = std::dynamic_pointer_cast<CategoryCell>(screen->cellForRowAtIndexPath(table, {0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->twoButton->currentTitle(), "没有商圈！");
    EXPECT_FALSE(cell->twoButton->isEnabled());
    EXPECT_FALSE(cell->twoButton->isHidden());

    // For the first two rows the cell label differs from the category name the list receives.
    const std::vector<std::tuple<int, std::string, std::string, std::string>> rows = {
        {0, "美X食", "美食", "1"}, {1, "休闲X娱乐", "休闲娱乐", "2"}, {2, "生活服务", "生活服务", "7"},
        {3, "丽人", "丽人", "3"},  {4, "购物", "购物", "5"}};
    EXPECT_EQ(screen->numberOfRowsInSection(table, 2), 5);
    for (const auto& [row, label, name, id] : rows) {
        SCOPED_TRACE(name);
        auto item = std::dynamic_pointer_cast<CategoryItemCell>(screen->cellForRowAtIndexPath(table, {2, row}));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->gLabel->text(), label);
        // Each row's icon is the iconArray entry at the same row.
        EXPECT_EQ(item->gImageView->image()->name(), screen->iconArray[static_cast<size_t>(row)]);
        EXPECT_EQ(screen->heightForRowAtIndexPath(table, {2, row}), 33);
        // Selecting a row opens a list for that top category with no category selected.
        screen->didSelectRowAtIndexPath(table, {2, row});
        advance(0.35);
        auto list = std::dynamic_pointer_cast<PartnerTableViewController>(topOfShell());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->category()->name, name);
        EXPECT_EQ(list->category()->categoryId, id);
        EXPECT_EQ(list->categorySelectIndex(), -1);
        app->navigationController()->popViewControllerAnimated(false);
    }
}

TEST_F(CategoryViewControllerTest, PullingTheGridLoadsNothingAndTheBackButtonLeaves) {
    server.answerJson(CategoryViewController::kAction, partners(3));
    auto screen = openCategory();
    ASSERT_TRUE(pumpUntil([&] { return partnerRequests() == 2; }));
    settle();
    // Pulling the grid far down must send no request and leave the refresh header idle.
    screen->gtableView->dragTo(Point{0, -200});
    advance(1);
    settle();
    EXPECT_EQ(partnerRequests(), 2u);
    EXPECT_FALSE(screen->refreshHeaderDataSourceIsLoading(*screen->refreshHeaderView()));

    EXPECT_EQ(topOfShell(), screen);
    // Any button will do, since the handler only leaves the screen.
    screen->backBtnClick(*std::make_shared<Button>());
    advance(0.35);
    EXPECT_NE(topOfShell(), screen);
}

}  // namespace
