/*
 * End-to-end tests of the Around me tab over the harness. Each test opens the tab on a queued
 * first page, then drives it with taps, menu picks and notifications. It then checks the
 * parameters sent, the rows kept and the text on screen. Answers are queued before the action that
 * sends their request, and the fixture's waitFor pairs each triggered request with one wait. The
 * tests cover both parts, the sort and filter menus, refusals and network failures, a late page
 * landing after a part switch, the map screens, the filter arrows and the filter buttons' layout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "aroundme/AroundMeTest.h"
#include "aroundme/AroundMeViewController.h"
#include "aroundme/PartnerMapViewController.h"
#include "aroundme/ProductMapViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "model/PartnerInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/MapView.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "shell/ListGestures.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

TEST_F(AroundMeViewControllerTest, TheMerchantsAroundAreAskedWithTheDefaultFiltersAndShown) {
    open();
    // Every value is a string. The coordinates and area codes come from the harness's default
    // place, and ordertype 5 ascending is the opening 离我最近 sort.
    const Json expected = {
        {"msisdn", ""},
        {"longitude", "116.374200"},
        {"latitude", "39.907400"},
        {"keyword", ""},
        {"citycode", *delegate->area()->city()->cityCode()},
        {"provincecode", delegate->area()->province()->provinceCode()},
        {"districtcode", ""},
        {"bizzonecode", ""},
        {"category", "0"},
        {"subcategory", "0"},
        {"ordertype", "5"},
        {"isasc", "true"},
        {"groupid", ""},
        {"pageSize", "20"},
        {"pageIndex", "1"},
        {"imei", "device-1"},
        {"ua", Device::current().model()},
        {"platform", "ios"},
        {"source", "3"},
    };
    EXPECT_EQ(lastParameters(kMerchants), expected) << "outside the home province the list stands in the default place";
    // Three merchants plus one row for loading more, because the first page says hasmore.
    EXPECT_EQ(tab->tableView()->numberOfRowsInSection(0), 4) << "three merchants and the more row";
    EXPECT_EQ(tab->sortLabel->text(), "离我最近");
    EXPECT_NE(driver->screenText().find("店2"), std::string::npos);
}

TEST_F(AroundMeViewControllerTest, ARefusedPageAlertsKeepsTheRowsAndEndsTheLoadSoMoreWorksAgain) {
    open();
    // A well-formed answer whose result is "0" counts as a refusal.
    server.answerJson(kMerchants, Json{{"result", "0"}});
    tapMoreRow(*driver, *tab->tableView());
    waitFor(kMerchants);
    EXPECT_EQ(sent(kMerchants, "pageIndex"), "2");
    EXPECT_NE(driver->screenText().find("网络数据加载失败，请稍后重试！"), std::string::npos);
    // The alert is dismissed before the rows are checked.
    driver->tapAlertButton("确定");
    EXPECT_EQ(tab->dataArray().size(), 3u);
    EXPECT_FALSE(tab->isLoading());

    server.answerJson(kMerchants, aroundMeMerchants(4, 2, false));
    tapMoreRow(*driver, *tab->tableView());
    waitFor(kMerchants);
    // Page 2 again: the refused load did not move the page index on.
    EXPECT_EQ(sent(kMerchants, "pageIndex"), "2") << "the refused page is asked again";
    EXPECT_EQ(tab->dataArray().size(), 5u);
    // 3 + 2 = 5 rows of data. hasmore false drops the extra row, so the table has exactly five
    // rows.
    EXPECT_EQ(tab->tableView()->numberOfRowsInSection(0), 5) << "no more row after the last page";
}

TEST_F(AroundMeViewControllerTest, TheDealPartAsksForDealsOnceAndAnEmptyPageSaysSo) {
    open();
    server.answerJson(kDeals, aroundMeDeals(2));
    driver->tap(By::text("团购"));
    waitFor(kDeals);
    EXPECT_EQ(tab->showWhichPart, AroundMeViewController::kDealPart);
    EXPECT_EQ(sent(kDeals, "producttype"), "2");
    EXPECT_EQ(sent(kDeals, "source"), "0");
    EXPECT_EQ(sent(kDeals, "customerid"), "0");
    EXPECT_EQ(sent(kDeals, "pagesize"), "20");
    EXPECT_EQ(sent(kDeals, "isshowpoint"), "false");
    EXPECT_EQ(sent(kDeals, "bigzonecode"), "");
    EXPECT_EQ(tab->dataArray().size(), 2u);

    // A full second lets the underline slide end before the same part is tapped again.
    advance(1);
    driver->tap(By::text("团购"));
    pump();
    EXPECT_EQ(requestCount(kDeals), 1u) << "the part shown is not asked again";

    server.answerJson(kDeals, aroundMeDeals(0));
    // An empty deal page still ends the load and shows a toast, not an alert.
    driver->tap(tab->sortButton);
    pick("卖的最多");
    waitFor(kDeals);
    EXPECT_EQ(sent(kDeals, "ordertype"), "2");
    EXPECT_EQ(sent(kDeals, "isasc"), "false");
    EXPECT_NE(driver->screenText().find("toast \"暂无数据\""), std::string::npos);
}

TEST_F(AroundMeViewControllerTest, EachSortRowSendsItsCodeAndDirection) {
    open();
    struct Case {
        const char* row;
        const char* code;
        const char* ascending;
    };
    // The cases share one tab, so each waitFor expects one request more than the last. 离我最近 comes
    // last, which returns the tab to the sort it opened with.
    for (const Case& c : {Case{"价格最低", "6", "true"}, Case{"智能推荐", "1", "false"}, Case{"卖的最多", "2", "false"},
                          Case{"离我最近", "5", "true"}}) {
        SCOPED_TRACE(c.row);
        driver->tap(tab->sortButton);
        pick(c.row);
        waitFor(kMerchants);
        EXPECT_EQ(sent(kMerchants, "ordertype"), c.code);
        EXPECT_EQ(sent(kMerchants, "isasc"), c.ascending);
        EXPECT_EQ(tab->sortLabel->text(), c.row);
    }
}

TEST_F(AroundMeViewControllerTest, ACategoryLeftBeforeItsSecondColumnStillSendsAnAnswerableRequest) {
    open();
    driver->tap(tab->categroyButton);
    pick("美食");
    // 美食 has a second column, so picking it leaves the menu open and sends nothing yet.
    ASSERT_FALSE(tab->pickerView->isHidden()) << "美食 waits for its sub-category";
    window->tap({160, 450});  // the dimming cover below the open menu
    EXPECT_TRUE(tab->pickerView->isHidden());
    EXPECT_EQ(requestCount(kMerchants), 1u) << "closing the menu loads nothing";

    driver->tap(tab->sortButton);
    pick("价格最低");
    waitFor(kMerchants);
    // The half-made choice still counts: category 1 goes out with subcategory 0 rather than
    // something the server cannot answer.
    EXPECT_EQ(sent(kMerchants, "category"), "1");
    EXPECT_EQ(sent(kMerchants, "subcategory"), "0");
}

TEST_F(AroundMeViewControllerTest, TheMapShowsTheRowsOfThePartShown) {
    // hasmore false, so the map is told no further page exists.
    open(aroundMeMerchants(1, 3, false));
    driver->tap(By::text("地图"));
    advance(0.5);
    auto map = driver->topScreen<PartnerMapViewController>();
    EXPECT_TRUE(map->listMode);
    EXPECT_EQ(map->partners.size(), 3u) << "the rows go with the map";
    EXPECT_FALSE(map->hasMore);
    EXPECT_EQ(map->params.value("pageSize", ""), "20");
    // Four pins: three merchants plus the user's position.
    EXPECT_EQ(map->mapView->annotations().size(), 4u) << "three merchants and the user";
    EXPECT_EQ(requestCount(kMerchants), 1u) << "the rows are drawn without a request";
    navigation->popViewControllerAnimated(false);

    server.answerJson(kDeals, aroundMeDeals(1));
    driver->tap(By::text("团购"));
    waitFor(kDeals);
    // The product map asks for its own list when it opens, so that answer is queued before the
    // tap.
    server.answerJson("GetPartnerProduct", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    driver->tap(By::text("地图"));
    advance(0.5);
    auto products = driver->topScreen<ProductMapViewController>();
    EXPECT_EQ(products->productType, ProductMapViewController::kMixedProducts);
    EXPECT_EQ(products->params.value("producttype", ""), "2");
    ASSERT_TRUE(server.waitForRequest("GetPartnerProduct"));
}

TEST_F(AroundMeViewControllerTest, AMerchantRowOpensTheSalonPageForCategoryThreeAndTheDetailOtherwise) {
    Json answer = aroundMeMerchants(1, 2, false);
    // The second merchant gets category 3, so row 1 should open the salon screen and row 0 the
    // general detail.
    answer["info"][1]["category"] = "3";
    open(answer);
    // Both detail requests are refused; only which screen ends on top is checked.
    server.answerJson("GetPartnerDetail", Json{{"result", "0"}});
    server.answerJson("GetPartnerCustomerList", Json{{"result", "0"}});
    driver->chooseRow(IndexPath{0, 1});
    advance(0.5);
    EXPECT_TRUE(driver->topScreen<PartnerHairDetailsViewController>());
    navigation->popViewControllerAnimated(false);
    driver->chooseRow(IndexPath{0, 0});
    advance(0.5);
    auto detail = driver->topScreen();
    EXPECT_EQ(detail->className(), "PartnerDetailsViewController");
}

TEST_F(AroundMeViewControllerTest, ACityChangeResetsTheFiltersAndReloads) {
    open();
    driver->tap(tab->sortButton);
    pick("价格最低");
    waitFor(kMerchants);
    // The city switch arrives as a named notification and triggers a fresh request, which needs
    // its own waitFor.
    NotificationCenter::defaultCenter().postNotificationName("switchcity_success");
    waitFor(kMerchants);
    EXPECT_EQ(sent(kMerchants, "ordertype"), "5");
    EXPECT_EQ(tab->sortLabel->text(), "离我最近");
    EXPECT_EQ(tab->categoryLabel->text(), "全部分类");
}

TEST_F(AroundMeViewControllerTest, ANetworkFailureSaysSoAndKeepsTheRows) {
    open();
    // An HTTP 500 with a plain text body gives the network message, unlike the refused answer,
    // which gives the load-failure alert.
    server.answer(kMerchants, HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt});
    driver->tap(tab->sortButton);
    pick("卖的最多");
    waitFor(kMerchants);
    EXPECT_NE(driver->screenText().find("网络不给力！"), std::string::npos);
    EXPECT_EQ(tab->dataArray().size(), 3u);
    EXPECT_FALSE(tab->isLoading());
}

TEST_F(AroundMeViewControllerTest, ALatePageOfThePartLeftDoesNotTouchThePartShown) {
    open();
    // hold keeps the next merchant request unanswered so it can be answered after the part switch.
    server.hold(kMerchants);
    tapMoreRow(*driver, *tab->tableView());
    ASSERT_TRUE(server.waitForRequest(kMerchants, 2));
    server.stopHolding(kMerchants);
    // The held request's index, used to answer exactly that request later.
    const size_t merchantPage = *server.lastIndexOf(kMerchants);
    EXPECT_EQ(sent(kMerchants, "pageIndex"), "2");
    // Away to another screen and back: the overlay goes with the screen, the page still loads.
    show(std::make_shared<BaseViewController>());
    navigation->popViewControllerAnimated(false);
    advance(0.5);

    server.answerJson(kDeals, aroundMeDeals(2));
    driver->tap(By::text("团购"));
    waitFor(kDeals);
    ASSERT_EQ(tab->dataArray().size(), 2u);

    // The late page brings five merchants and hasmore while the deals are shown. It must change
    // neither the deal rows nor the more row.
    server.respondJson(merchantPage, aroundMeMerchants(4, 5, true));
    settle();
    advance(0.5);
    EXPECT_EQ(tab->showWhichPart, AroundMeViewController::kDealPart);
    EXPECT_EQ(tab->dataArray().size(), 2u) << "the merchants of the part left are no deals";
    EXPECT_EQ(tab->tableView()->numberOfRowsInSection(0), 2) << "nor do they bring back a more row";
    EXPECT_EQ(driver->screenText().find("店5"), std::string::npos);
    EXPECT_FALSE(tab->isLoading());
}

TEST_F(AroundMeViewControllerTest, LeavingTheTabLeavesItsArrowsAtRestSoAMenuStillTurnsItsArrowOver) {
    open();
    // The area, category and sort arrows, in the order of their buttons.
    const std::shared_ptr<ImageView> arrows[] = {tab->addressImage, tab->categoryImage, tab->sortImage};
    show(std::make_shared<BaseViewController>());
    navigation->popViewControllerAnimated(false);
    advance(0.5);
    for (const auto& arrow : arrows) EXPECT_EQ(arrow->transform(), Transform::identity());

    driver->tap(tab->areaButton);
    // 0.35 s is past the 0.2 s turn, so transform reads the end state.
    advance(0.35);
    EXPECT_NE(tab->addressImage->transform(), Transform::identity()) << "opening turns it over";
    driver->tap(tab->areaButton);
    advance(0.35);
    EXPECT_EQ(tab->addressImage->transform(), Transform::identity()) << "closing brings it back";

    // Twice away and back with no menu open: still at rest.
    for (int i = 0; i < 2; ++i) {
        show(std::make_shared<BaseViewController>());
        navigation->popViewControllerAnimated(false);
        advance(0.5);
    }
    driver->tap(tab->sortButton);
    advance(0.35);
    EXPECT_NE(tab->sortImage->transform(), Transform::identity());
    // Closing from the cover must put the sort arrow back the same way a second tap on its button
    // does.
    window->tap({160, 450});  // the dimming cover below the open menu
    advance(0.35);
    for (const auto& arrow : arrows) EXPECT_EQ(arrow->transform(), Transform::identity());
}

TEST_F(AroundMeViewControllerTest, TheOpenMenuIsMarkedAndThePointerStandsUnderItsButton) {
    open();
    // The colour of the open menu's label; the other labels stay gray.
    const Color highlight = Color::rgb255(0, 121, 216);
    struct Case {
        const char* button;
        double pointerX;
        int marked;
    };
    const std::shared_ptr<Label> labels[] = {tab->areaLabel, tab->categoryLabel, tab->sortLabel};
    const std::shared_ptr<Button> icons[] = {tab->areaIconButton, tab->categoryIconButton, tab->sortIconButton};
    // Each tap opens that button's menu while the previous one was open. The test expects only the
    // tapped button's icon and label to be marked, with the 14 by 10 pointer at x 80, 183 or 283.
    for (const Case& c : {Case{"areaButton", 80, 0}, Case{"categroyButton", 183, 1}, Case{"sortButton", 283, 2}}) {
        SCOPED_TRACE(c.button);
        driver->tap(By::outlet(c.button));
        advance(0.35);
        EXPECT_EQ(tab->indicatorImage->frame(), (Rect{c.pointerX, 35, 14, 10}));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(icons[i]->isSelected(), i == c.marked) << i;
            EXPECT_EQ(labels[i]->textColor(), i == c.marked ? highlight : Color::gray()) << i;
        }
    }
    // Tapping the cover closes the open menu and unmarks every button.
    window->tap({160, 450});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(icons[i]->isSelected());
        EXPECT_EQ(labels[i]->textColor(), Color::gray());
    }
}

TEST_F(AroundMeViewControllerTest, AreaAndSortRowsAnswerTheirNameAsTheirIconAndThePullDownStandsAt106) {
    open();
    // The pull-down is 320 by 265 at y 106, both before any menu opens and for each menu.
    EXPECT_EQ(tab->pickerView->frame(), (Rect{0, 106, 320, 265}));
    using Icons = std::vector<std::optional<std::string>>;
    struct Case {
        const char* button;
        bool iconIsTitle;
        Icons icons;  // when the icon is not the row's title
    };
    const Case cases[] = {
        {"areaButton", true, {}},
        {"categroyButton", false, {std::nullopt, std::nullopt, "ic_category_enterainment", "ic_category_health_hair"}},
        {"sortButton", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        driver->tap(By::outlet(c.button));
        advance(0.5);
        ASSERT_FALSE(tab->pickerView->isHidden());
        EXPECT_EQ(tab->pickerView->frame(), (Rect{0, 106, 320, 265}));
        const int32_t rows = tab->numberOfRowsInTopLevel(*tab->pickerView);
        ASSERT_GT(rows, 1);
        Icons icons;
        Icons titles;
        for (int32_t row = 0; row < rows; ++row) {
            icons.push_back(tab->iconNameForTopLevel(*tab->pickerView, row));
            titles.push_back(tab->titleForTopLevel(*tab->pickerView, row));
        }
        // For area and sort, each row's icon name is its own title.
        EXPECT_EQ(icons, c.iconIsTitle ? titles : c.icons);
    }
    // The sort menu is the last one opened, so row 1 is its second row, 卖的最多.
    EXPECT_EQ(tab->iconNameForTopLevel(*tab->pickerView, 1), "卖的最多");
}

TEST_F(AroundMeViewControllerTest, AFinalChoiceCaptionsItsButtonAndSizesTheLabelToItsText) {
    // A category name too wide for its button: 112 points of text in a label of at most 60.
    Json categories = categoryAnswer();
    // Renamed before open, so the category menu lists the long name.
    categories["info"][1]["name"] = "休闲娱乐活动中心";
    server.answerJson("GetCategoryList", categories);
    open();
    // Before any choice the label keeps the layout's 62 points, not a size taken from its text.
    EXPECT_EQ(tab->areaLabel->frame().width(), 62) << "the layout's width until a choice";

    driver->tap(tab->areaButton);
    pick("全部地区");
    waitFor(kMerchants);
    EXPECT_EQ(sent(kMerchants, "districtcode"), "");
    EXPECT_EQ(sent(kMerchants, "bizzonecode"), "");
    EXPECT_EQ(tab->areaLabel->text(), "全部区域");
    // Four characters of 14 points beside a 16-point icon, centred in the 94-point slot.
    EXPECT_EQ(tab->areaIconButton->frame(), (Rect{8.5, 13, 16, 16}));
    EXPECT_EQ(tab->areaLabel->frame(), (Rect{25.5, 11, 56, 20}));

    driver->tap(tab->categroyButton);
    pick("休闲娱乐活动中心");
    waitFor(kMerchants);
    EXPECT_EQ(tab->categoryLabel->text(), "休闲娱乐活动中心");
    EXPECT_EQ(tab->categoryIconButton->frame(), (Rect{113.5, 13, 16, 16}));
    // Capped at 60, which is 4 points more than a four-character label. The pair therefore sits 2
    // points left of the 115.5 and 132.5 it has at 56.
    EXPECT_EQ(tab->categoryLabel->frame(), (Rect{130.5, 11, 60, 20}));

    driver->tap(tab->areaButton);
    pick("金水区");
    // A district with zones keeps the menu open and the label's frame unchanged until a zone is
    // picked.
    ASSERT_FALSE(tab->pickerView->isHidden()) << "金水区 waits for its zone";
    EXPECT_EQ(tab->areaLabel->frame(), (Rect{25.5, 11, 56, 20}));
    pick("花园路");
    waitFor(kMerchants);
    EXPECT_EQ(tab->areaLabel->text(), "花园路");
    EXPECT_EQ(tab->areaIconButton->frame(), (Rect{15.5, 13, 16, 16}));
    // One character fewer, 42 points instead of 56, moves the pair 7 points right, half of 14: the
    // icon goes from 8.5 to 15.5 and the label from 25.5 to 32.5.
    EXPECT_EQ(tab->areaLabel->frame(), (Rect{32.5, 11, 42, 20}));

    driver->tap(tab->sortButton);
    pick("卖的最多");
    waitFor(kMerchants);
    EXPECT_EQ(tab->sortIconButton->frame(), (Rect{224.5, 13, 16, 16}));
    EXPECT_EQ(tab->sortLabel->frame(), (Rect{241.5, 11, 56, 20}));

    NotificationCenter::defaultCenter().postNotificationName("switchcity_success");
    waitFor(kMerchants);
    // The reset label 全部分类 has four characters, so it is back to 56 points wide at 132.5.
    EXPECT_EQ(tab->categoryLabel->frame(), (Rect{132.5, 11, 56, 20})) << "a new city lays the buttons out again";
    EXPECT_EQ(tab->areaLabel->frame(), (Rect{25.5, 11, 56, 20}));
}

}  // namespace
