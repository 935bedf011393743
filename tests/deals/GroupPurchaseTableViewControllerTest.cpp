/*
 * Drives the deal list screen against the server of its MerchantTest base. open() queues a first
 * page, shows a new GroupPurchaseTableViewController and waits for its request, and every later
 * step queues its answer before acting. Requests are checked through the parameters last sent for
 * kAction, and rows through dataArray and the table. The area, category and sort buttons share one
 * picker: choosing a final row sends a new page 1 request, while switching or closing sends none.
 * Row taps, the more row and the map button are judged by what the navigation stack then shows.
 */
#include <gtest/gtest.h>

#include "aroundme/ProductMapViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseTableViewController.h"
#include "merchants/MerchantTest.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LoginInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "shell/GroupPurchaseTableViewCell.h"
#include "shell/HalfTurn.h"
#include "shell/ListGestures.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

// list is the screen under test; answers counts the requests waited for so far, so every wait
// expects one more than the previous one.
class GroupPurchaseTableViewControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = GroupPurchaseTableViewController::kAction;

    // One deal record as the server sends it. Only id, name, productType (default 2) and pointBuy
    // (the text "0" by default) vary, and the rest is fixed.
    static Json deal(int id, const std::string& name, int productType = 2,
                     const std::string& pointBuy = "0") {
        return {{"productid", id},
                {"producttype", productType},
                {"productname", name},
                {"saleprice", 12},
                {"onlineprice", 15},
                {"primeprice", 58},
                {"allowpointbuy", pointBuy},
                {"point", 850},
                {"ordernumber", 100},
                {"address", "金水路1号"},
                {"distance", 300}};
    }
    // A successful page of count deals numbered from first, so deals(1, 3, true) holds 团购1 to 团购3
    // and says more follow. The result is the text "1".
    static Json deals(int first, int count, bool hasMore) {
        Json info = Json::array();
        for (int i = 0; i < count; ++i) info.push_back(deal(first + i, "团购" + std::to_string(first + i)));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }

    // The answer is queued and fromType set before show(), because showing the screen sends the
    // first request.
    void open(int fromType = 0, const Json& firstPage = deals(1, 3, true)) {
        server.answerJson(kAction, firstPage);
        list = std::make_shared<GroupPurchaseTableViewController>();
        list->fromType = fromType;
        show(list);
        waitForAnswer();
    }
    // Waits for one request more than the previous call, then lets the answers land and advances
    // half a second for reloads and animations. Each test calls it once for every request it
    // causes, or the count falls out of step.
    void waitForAnswer() {
        ++answers;
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= answers; }));
        settleAnswers();
        advance(0.5);
    }
    // An absent key reads as "(missing)", so it fails any comparison with a real value.
    std::string sent(const std::string& key) { return lastParameters(kAction).value(key, "(missing)"); }
    void pick(const std::string& text) {
        advance(0.5);  // the picker has dropped down
        driver->chooseRow(text);
    }
    // The picker being visible is what counts as an open pull-down.
    bool pullDownOpen() { return !list->pickerView->isHidden(); }
    // Product names of the loaded rows in order; a row without a name gives an empty string.
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (int i = 0; i < static_cast<int>(list->dataArray().size()); ++i)
            names.push_back(list->rowAtIndex<GroupPurchaseInfo>(i)->productName.value_or(""));
        return names;
    }

    std::shared_ptr<GroupPurchaseTableViewController> list;
    size_t answers = 0;
};

TEST_F(GroupPurchaseTableViewControllerTest, TheFirstPageAsksForEveryDealOfTheCityNearestFirst) {
    // A signed-in customer 7 at level 3, so the request carries these as text instead of the "0"
    // defaults.
    auto login = LoginInfo::initWithDic(Json{{"customerid", 7}});
    login->customerLevel = 3;
    LoginSession::setLoginInfo(login);
    open();

    // Every value is text except isshowpoint, a boolean. pageindex 1 with pagesize 10 is the first
    // page, and ordertype 5 with isasc true is the nearest-first sort the label shows.
    const Json expected = {
        {"customerid", "7"},
        {"customerlevel", "3"},
        {"source", "3"},
        {"longitude", "116.374200"},
        {"latitude", "39.907400"},
        {"producttype", "0"},
        {"citycode", *delegate->area()->city()->cityCode()},
        {"districtcode", ""},
        {"bigzonecode", ""},
        {"category", "0"},
        {"subcategory", "0"},
        {"ordertype", "5"},
        {"isasc", "true"},
        {"upleftlongitude", "0"},
        {"upleftlatitude", "0"},
        {"lowrightlongitude", "0"},
        {"lowrightlatitude", "0"},
        {"pagesize", "10"},
        {"pageindex", "1"},
        {"isshowpoint", true},
    };
    EXPECT_EQ(lastParameters(kAction), expected);
    // The screen keeps the exact request dictionary, which the map screen later receives.
    EXPECT_EQ(list->params, expected) << "kept for the map";
    EXPECT_EQ(list->sortLabel->text(), "离我最近");
    EXPECT_FALSE(list->mapButton->isHidden());
    // The status bar of these system versions pushes everything down.
    EXPECT_EQ(list->navBgView->frame().height(), 64);
    EXPECT_EQ(list->menuView->frame().origin.y, 64);
    EXPECT_EQ(list->tableView()->frame(), (Rect{0, 107, 320, 461}));

    auto& table = *list->tableView();
    ASSERT_EQ(table.numberOfRowsInSection(0), 4) << "three deals and the more row";
    auto row = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(table.cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLabel->text(), "团购2");
    // Deal rows and the more row have different heights: 100 for row 0, 44 for row 3.
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 100);
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 3}).height(), 44);
    // For the last row the controller returns its one more cell instead of building a new one.
    EXPECT_EQ(list->cellForRowAtIndexPath(table, {0, 3}), list->moreCell());
}

TEST_F(GroupPurchaseTableViewControllerTest, WithoutLoginCityOrAreaKeysTheRequestSendsItsDefaults) {
    // Without an area there is no city code, so citycode falls back to "0".
    delegate->setArea(nullptr);
    open(1);
    const Json parameters = lastParameters(kAction);
    // The full request has 20 keys; without area or corners the six keys listed below are left
    // out, leaving 14.
    EXPECT_EQ(parameters.size(), 14u);
    EXPECT_EQ(parameters.value("customerid", ""), "0");
    EXPECT_EQ(parameters.value("customerlevel", ""), "0");
    EXPECT_EQ(parameters.value("citycode", ""), "0");
    for (const char* key : {"districtcode", "bigzonecode", "upleftlongitude", "upleftlatitude",
                            "lowrightlongitude", "lowrightlatitude"})
        EXPECT_FALSE(parameters.contains(key)) << key;
    // fromType 1 hides the map button, which fromType 0 shows.
    EXPECT_TRUE(list->mapButton->isHidden());
}

TEST_F(GroupPurchaseTableViewControllerTest, EachSortIsSentWithItsDirection) {
    open();
    struct Case {
        const char* label;
        const char* orderType;
        const char* ascending;
    };
    // Each label maps to an ordertype and a direction; of these only price and distance ascend.
    for (const Case& c : {Case{"卖的最多", "2", "false"}, Case{"Tallo推荐", "1", "false"},
                          Case{"价格最低", "6", "true"}, Case{"离我最近", "5", "true"}}) {
        SCOPED_TRACE(c.label);
        driver->tap(list->sortButton);
        ASSERT_TRUE(pullDownOpen());
        // The sort picker's top column holds four rows, one per case.
        EXPECT_EQ(list->pickerView->topLevelTableView()->numberOfRowsInSection(0), 4);
        pick(c.label);
        // A chosen sort sends a fresh page 1 request and closes the picker.
        waitForAnswer();
        EXPECT_FALSE(pullDownOpen());
        EXPECT_EQ(list->sortLabel->text(), c.label);
        EXPECT_EQ(sent("ordertype"), c.orderType);
        EXPECT_EQ(sent("isasc"), c.ascending);
        EXPECT_EQ(sent("pageindex"), "1");
    }
}

TEST_F(GroupPurchaseTableViewControllerTest, PagesReplaceOrAppendAndRefusalsOrFailuresKeepTheRows) {
    // A full first page of ten deals, so the more row asks for page 2.
    open(0, deals(1, 10, true));
    // result "1" with no info key: the page counts as loaded, so the index moves to 2, but no rows
    // are added.
    server.answerJson(kAction, Json{{"result", "1"}, {"hasmore", true}});
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer();
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(list->dataArray().size(), 10u) << "a later page without rows adds none";
    EXPECT_EQ(list->pageIndex(), 2);

    // The last page: two rows more make 12, the index moves to 3, and hasmore false ends paging.
    server.answerJson(kAction, deals(11, 2, false));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer();
    EXPECT_EQ(list->dataArray().size(), 12u);
    EXPECT_EQ(list->pageIndex(), 3);
    EXPECT_FALSE(list->hasMore());

    // result as the number 1 instead of the text: the answer is treated as refused, so rows and
    // hasMore stay even though it carries a row and says more follow.
    server.answerJson(kAction, Json{{"result", 1}, {"hasmore", true}, {"info", deals(50, 1, true)["info"]}});
    pullToRefresh(*list->tableView());
    waitForAnswer();
    EXPECT_EQ(list->dataArray().size(), 12u) << "only the text \"1\" is a success";
    EXPECT_FALSE(list->hasMore());

    // A server error keeps the rows, and the loading overlay must still leave the screen.
    server.answer(kAction, 500, "text/plain", "down");
    pullToRefresh(*list->tableView());
    waitForAnswer();
    EXPECT_EQ(list->dataArray().size(), 12u);
    EXPECT_TRUE(!list->hud() || !list->hud()->superview()) << "the overlay is gone";

    // On a page 1 answer, info that is not a list clears the rows instead of keeping them.
    server.answerJson(kAction, Json{{"result", "1"}, {"hasmore", false}, {"info", "none"}});
    pullToRefresh(*list->tableView());
    waitForAnswer();
    EXPECT_TRUE(list->dataArray().empty()) << "page 1 without a list empties the table";
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
}

TEST_F(GroupPurchaseTableViewControllerTest, SecondColumnsOfferTheWholeDistrictOrCategoryFirst) {
    open();
    // A district with zones opens its zone column instead of sending a request; the count stays at
    // one until a zone row is picked.
    driver->tap(list->areaButton);
    pick("金水区");
    EXPECT_TRUE(pullDownOpen()) << "a district with zones waits for its zone";
    settle();
    EXPECT_EQ(requestCount(kAction), 1u);
    // The first zone row stands for the whole district: the district code goes out with an empty
    // zone and the label shows the district.
    pick("全部商圈");
    waitForAnswer();
    EXPECT_EQ(list->areaLabel->text(), "金水区");
    EXPECT_EQ(sent("districtcode"), "410105");
    EXPECT_EQ(sent("bigzonecode"), "");

    driver->tap(list->areaButton);
    // Picking a zone sends its code and puts the zone's name on the label.
    pick("金水区");
    pick("经三路");
    waitForAnswer();
    EXPECT_EQ(list->areaLabel->text(), "经三路");
    EXPECT_EQ(sent("bigzonecode"), "9002");

    // A district without zones drops the zone chosen under another one.
    driver->tap(list->areaButton);
    pick("中原区");
    waitForAnswer();
    EXPECT_FALSE(pullDownOpen());
    EXPECT_EQ(list->areaLabel->text(), "中原区");
    EXPECT_EQ(sent("districtcode"), "410102");
    EXPECT_EQ(sent("bigzonecode"), "");

    // Categories work the same way: a category with sub-categories waits, and its first row means
    // the whole category, sent as subcategory 0.
    driver->tap(list->categroyButton);
    pick("美食");
    EXPECT_TRUE(pullDownOpen());
    pick("全部美食");
    waitForAnswer();
    EXPECT_EQ(list->categoryLabel->text(), "全部美食");
    EXPECT_EQ(sent("category"), "1");
    EXPECT_EQ(sent("subcategory"), "0");

    driver->tap(list->categroyButton);
    EXPECT_EQ(list->pickerView->selectedTopIndex(), 1) << "the chosen category is marked";
    pick("烧烤");
    waitForAnswer();
    EXPECT_EQ(list->categoryLabel->text(), "烧烤");
    EXPECT_EQ(sent("subcategory"), "102");

    driver->tap(list->categroyButton);
    // The top all-categories row empties curCategoryArray and resets both codes to 0.
    pick("全部分类");
    waitForAnswer();
    EXPECT_EQ(list->categoryLabel->text(), "全部分类");
    EXPECT_TRUE(list->curCategoryArray.empty());
    EXPECT_EQ(sent("category"), "0");
    EXPECT_EQ(sent("subcategory"), "0");
}

TEST_F(GroupPurchaseTableViewControllerTest, AButtonTogglesItsListAndMarksOnlyItsOwnArrowIconAndLabel) {
    open();
    // Highlight colour of the active label, compared by value.
    const Color blue = Color::rgb255(0, 121, 216);
    driver->tap(list->areaButton);
    EXPECT_TRUE(pullDownOpen());
    EXPECT_FALSE(list->transparentView->isHidden());
    // The pointer sits under the open button: x 80 for area, 187 for category, 292 for sort.
    EXPECT_EQ(list->indicatorImage->frame(), (Rect{80, 35, 14, 10}));
    // The open button's arrow icon is turned over; standsTurnedOver checks its transform.
    EXPECT_TRUE(standsTurnedOver(*list->addressImage));
    EXPECT_TRUE(list->areaIconButton->isSelected());
    EXPECT_EQ(list->areaLabel->textColor(), blue);

    // Tapping another button keeps the picker open but moves every marker to it and resets the
    // first button's icon, arrow and label.
    driver->tap(list->categroyButton);
    EXPECT_TRUE(pullDownOpen()) << "another button switches the open pull-down";
    // selectItem is 1 while the category list is open.
    EXPECT_EQ(list->selectItem, 1);
    EXPECT_EQ(list->indicatorImage->frame().origin.x, 187);
    EXPECT_TRUE(list->addressImage->transform().isIdentity());
    EXPECT_TRUE(standsTurnedOver(*list->categoryImage));
    EXPECT_FALSE(list->areaIconButton->isSelected());
    EXPECT_TRUE(list->categoryIconButton->isSelected());
    EXPECT_EQ(list->areaLabel->textColor(), Color::gray());
    EXPECT_EQ(list->categoryLabel->textColor(), blue);

    // A second tap on the open button closes it and undoes every marker, including the dimming
    // layer.
    driver->tap(list->categroyButton);
    EXPECT_FALSE(pullDownOpen());
    EXPECT_TRUE(list->transparentView->isHidden());
    EXPECT_TRUE(list->indicatorImage->isHidden());
    EXPECT_FALSE(standsTurnedOver(*list->categoryImage)) << "turned on, back to rest";
    EXPECT_FALSE(list->categoryIconButton->isSelected());
    EXPECT_EQ(list->categoryLabel->textColor(), Color::gray());

    driver->tap(list->sortButton);
    EXPECT_EQ(list->indicatorImage->frame().origin.x, 292);
    window->tap(Point{160, 540});  // the dimming layer below the picker
    EXPECT_FALSE(pullDownOpen()) << "a tap on the dimming layer closes it";
    // settle lets out any request a close might cause before the count is read.
    settle();
    EXPECT_EQ(requestCount(kAction), 1u) << "closing asks for nothing";
}

TEST_F(GroupPurchaseTableViewControllerTest, ANewDistrictTreeHidesAnOpenAreaPickerButLeavesTheDimming) {
    open();
    driver->tap(list->areaButton);
    pick("金水区");
    // The chosen district is row 1 of the district column.
    ASSERT_EQ(list->districtSelectIndex(), 1);

    // A district update resets the district choice to 0 and hides an open area picker, but the
    // dimming view stays until it is tapped.
    list->districtUpdate();
    EXPECT_FALSE(pullDownOpen());
    EXPECT_EQ(list->districtSelectIndex(), 0);
    EXPECT_FALSE(list->transparentView->isHidden());
    driver->tap(list->transparentView);
    EXPECT_TRUE(list->transparentView->isHidden());

    // With the sort list open instead, a district update leaves the picker shown.
    driver->tap(list->sortButton);
    list->districtUpdate();
    EXPECT_TRUE(pullDownOpen()) << "another list stays open";
}

TEST_F(GroupPurchaseTableViewControllerTest, EveryDealRowOpensTheDealDetail) {
    // A point-buy deal and a product type 1 deal, to show that every type opens the same detail
    // screen.
    Json info = Json::array({deal(2001, "双人套餐", 2, "1"), deal(3001, "代金券", 1, "0")});
    open(0, {{"result", "1"}, {"hasmore", true}, {"info", info}});

    driver->chooseRow("双人套餐");
    advance(0.5);
    auto detail =
        std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), 2001);
    // allowpointbuy "1" becomes isScoreCanBuy on the detail.
    EXPECT_TRUE(detail->isScoreCanBuy());
    navigation->popViewControllerAnimated(false);
    // Back on the list, no row stays selected.
    EXPECT_FALSE(list->tableView()->indexPathForSelectedRow());

    driver->chooseRow("代金券");
    advance(0.5);
    detail = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail) << "whatever its product type";
    EXPECT_EQ(detail->productId(), 3001);
    EXPECT_FALSE(detail->isScoreCanBuy());
    navigation->popViewControllerAnimated(false);

    // With two deals, index 2 is the more row; selecting it through the delegate method pushes
    // nothing.
    list->didSelectRowAtIndexPath(*list->tableView(), {0, 2});  // the more row
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(GroupPurchaseTableViewControllerTest, MapModeRightAfterOpeningHandsOverThePageOneRequest) {
    open();
    // Right after opening, the map gets product type 2 and the same parameters the list just sent.
    driver->tap(list->mapButton);
    advance(0.5);
    auto map = std::dynamic_pointer_cast<ProductMapViewController>(navigation->topViewController());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->productType, 2);
    EXPECT_EQ(map->params, lastParameters(kAction));
}

}  // namespace
