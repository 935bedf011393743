#include <gtest/gtest.h>

#include "aroundme/AroundMeViewController.h"
#include "aroundme/PartnerMapViewController.h"
#include "aroundme/ProductMapViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "model/PartnerInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/MapView.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "shell/ListGestures.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

Json aroundMeMerchant(int id, const std::string& category = "1") {
    return {{"partnerid", std::to_string(id)},
            {"partnername", "店" + std::to_string(id)},
            {"address", "人民路" + std::to_string(id) + "号"},
            {"category", category},
            {"subcategory", "10"},
            {"latitude", 34.70 + id * 0.001},
            {"longitude", 113.60 + id * 0.001},
            {"PartnerScore", {{"avgprice", 30}, {"commentnum", 5}, {"goodcommentnum", 90}}}};
}

Json aroundMeMerchants(int first, int count, bool hasMore) {
    Json info = Json::array();
    for (int i = 0; i < count; ++i) info.push_back(aroundMeMerchant(first + i));
    return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
}

Json aroundMeDeals(int count) {
    Json info = Json::array();
    for (int i = 0; i < count; ++i)
        info.push_back({{"productid", 700 + i}, {"productname", "【店】套餐" + std::to_string(i)},
                        {"partnername", "店"}, {"producttype", 2}, {"onlineprice", 19.9}});
    return {{"result", "1"}, {"hasmore", false}, {"info", info}};
}

class AroundMeViewControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kMerchants = "GetPartnerList";
    static constexpr const char* kDeals = "GetProductIndexList";

    void open(const Json& firstPage = aroundMeMerchants(1, 3, true)) {
        server.answerJson(kMerchants, firstPage);
        tab = std::make_shared<AroundMeViewController>();
        show(tab);
        waitFor(kMerchants);
    }
    // Waits for the next request of the action and its answer to land.
    void waitFor(const std::string& action) {
        const size_t seen = ++counts[action];
        ASSERT_TRUE(pumpUntil([&] { return requestCount(action) >= seen; }));
        ASSERT_TRUE(pumpUntil([&] { return !tab->isLoading(); }));
        advance(0.5);
    }
    std::string sent(const std::string& action, const std::string& key) {
        return lastParameters(action).value(key, "(missing)");
    }
    void pick(const std::string& text) {
        advance(0.5);
        driver->chooseRow(text);
    }

    std::shared_ptr<AroundMeViewController> tab;
    std::map<std::string, size_t> counts;
};

TEST_F(AroundMeViewControllerTest, TheMerchantsAroundAreAskedWithTheDefaultFiltersAndShown) {
    open();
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
    EXPECT_EQ(tab->tableView()->numberOfRowsInSection(0), 4) << "three merchants and the more row";
    EXPECT_EQ(tab->sortLabel->text(), "离我最近");
    EXPECT_NE(driver->screenText().find("店2"), std::string::npos);
}

TEST_F(AroundMeViewControllerTest, ARefusedPageAlertsKeepsTheRowsAndEndsTheLoadSoMoreWorksAgain) {
    open();
    server.answerJson(kMerchants, Json{{"result", "0"}});
    tapMoreRow(*driver, *tab->tableView());
    waitFor(kMerchants);
    EXPECT_EQ(sent(kMerchants, "pageIndex"), "2");
    EXPECT_NE(driver->screenText().find("网络数据加载失败，请稍后重试！"), std::string::npos);
    driver->tapAlertButton("确定");
    EXPECT_EQ(tab->dataArray().size(), 3u);
    EXPECT_FALSE(tab->isLoading());

    server.answerJson(kMerchants, aroundMeMerchants(4, 2, false));
    tapMoreRow(*driver, *tab->tableView());
    waitFor(kMerchants);
    EXPECT_EQ(sent(kMerchants, "pageIndex"), "2") << "the refused page is asked again";
    EXPECT_EQ(tab->dataArray().size(), 5u);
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

    advance(1);
    driver->tap(By::text("团购"));
    pump();
    EXPECT_EQ(requestCount(kDeals), 1u) << "the part shown is not asked again";

    server.answerJson(kDeals, aroundMeDeals(0));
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
    ASSERT_FALSE(tab->pickerView->isHidden()) << "美食 waits for its sub-category";
    window->tap({160, 450});  // the dimming cover below the open menu
    EXPECT_TRUE(tab->pickerView->isHidden());
    EXPECT_EQ(requestCount(kMerchants), 1u) << "closing the menu loads nothing";

    driver->tap(tab->sortButton);
    pick("价格最低");
    waitFor(kMerchants);
    EXPECT_EQ(sent(kMerchants, "category"), "1");
    EXPECT_EQ(sent(kMerchants, "subcategory"), "0");
}

TEST_F(AroundMeViewControllerTest, TheMapShowsTheRowsOfThePartShown) {
    open(aroundMeMerchants(1, 3, false));
    driver->tap(By::text("地图"));
    advance(0.5);
    auto map = driver->topScreen<PartnerMapViewController>();
    EXPECT_TRUE(map->listMode);
    EXPECT_EQ(map->partners.size(), 3u) << "the rows go with the map";
    EXPECT_FALSE(map->hasMore);
    EXPECT_EQ(map->params.value("pageSize", ""), "20");
    EXPECT_EQ(map->mapView->annotations().size(), 4u) << "three merchants and the user";
    EXPECT_EQ(requestCount(kMerchants), 1u) << "the rows are drawn without a request";
    navigation->popViewControllerAnimated(false);

    server.answerJson(kDeals, aroundMeDeals(1));
    driver->tap(By::text("团购"));
    waitFor(kDeals);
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
    answer["info"][1]["category"] = "3";
    open(answer);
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
    NotificationCenter::defaultCenter().postNotificationName("switchcity_success");
    waitFor(kMerchants);
    EXPECT_EQ(sent(kMerchants, "ordertype"), "5");
    EXPECT_EQ(tab->sortLabel->text(), "离我最近");
    EXPECT_EQ(tab->categoryLabel->text(), "全部分类");
}

TEST_F(AroundMeViewControllerTest, ANetworkFailureSaysSoAndKeepsTheRows) {
    open();
    server.answer(kMerchants, HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt});
    driver->tap(tab->sortButton);
    pick("卖的最多");
    waitFor(kMerchants);
    EXPECT_NE(driver->screenText().find("网络不给力！"), std::string::npos);
    EXPECT_EQ(tab->dataArray().size(), 3u);
    EXPECT_FALSE(tab->isLoading());
}

}  // namespace
