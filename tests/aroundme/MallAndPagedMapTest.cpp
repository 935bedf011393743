/*
 * Tests the points mall screen and the map screen's own paged request. The mall fixture's waitFor
 * takes the total request count expected, unlike the Around me fixture's running count. The mall
 * test checks the first deal request, the opening layout of the three filter buttons, and that a
 * sort pick reaches both the request and the params the map reads. It also checks that the back
 * button leaves the screen. The map tests check the full parameter set in its key order, and a
 * refused first page.
 */
#include <gtest/gtest.h>

#include "aroundme/MallViewController.h"
#include "aroundme/MapViewController.h"
#include "aroundme/TTAnnotation.h"
#include "merchants/MerchantTest.h"
#include "model/PartnerInfo.h"
#include "platform/kits/MapView.h"
#include "platform/testing/PictureName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

using namespace platform;
using namespace quorvi;

namespace {

class MallViewControllerTest : public MerchantTest {
  protected:
    // n is the total number of requests expected so far; the caller keeps count.
    void waitFor(const std::string& action, size_t n) {
        ASSERT_TRUE(pumpUntil([&] { return requestCount(action) >= n; }));
        ASSERT_TRUE(pumpUntil([&] { return !mall->isLoading(); }));
        advance(0.5);
    }
    std::shared_ptr<MallViewController> mall;
};

TEST_F(MallViewControllerTest, TheMallOpensOnDealsWithPointsAndSortsByPoints) {
    server.answerJson("GetProductIndexList", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    // A plain screen goes first, so the mall is pushed on top of it and back has somewhere to go.
    show(std::make_shared<BaseViewController>());
    mall = std::make_shared<MallViewController>();
    show(mall);
    waitFor("GetProductIndexList", 1);
    Json sent = lastParameters("GetProductIndexList");
    EXPECT_EQ(sent.value("source", ""), "3");
    EXPECT_EQ(sent.value("isshowpoint", ""), "true");
    EXPECT_EQ(sent.value("ordertype", ""), "5");
    EXPECT_EQ(sent.value("isasc", ""), "true");
    // The mall sends no citycode and 19 keys in all.
    EXPECT_FALSE(sent.contains("citycode"));
    EXPECT_EQ(sent.size(), 19u);
    EXPECT_NE(driver->screenText().find("toast \"暂无数据~\""), std::string::npos);
    // The three buttons are laid out at start: each label as wide as its four characters.
    EXPECT_EQ(mall->areaLabel->frame(), (Rect{25.5, 11, 56, 20}));
    EXPECT_EQ(mall->categoryIconButton->frame(), (Rect{115.5, 13, 16, 16}));
    EXPECT_EQ(mall->categoryLabel->frame(), (Rect{132.5, 11, 56, 20}));
    EXPECT_EQ(mall->sortLabel->frame(), (Rect{241.5, 11, 56, 20}));

    driver->tap(mall->sortButton);
    advance(0.5);
    driver->chooseRow("积分最低");
    waitFor("GetProductIndexList", 2);
    // 积分最低 goes out as ordertype 11 with isasc false.
    EXPECT_EQ(lastParameters("GetProductIndexList").value("ordertype", ""), "11");
    EXPECT_EQ(lastParameters("GetProductIndexList").value("isasc", ""), "false");
    EXPECT_EQ(mall->params.value("ordertype", ""), "11") << "the map gets the last request's parameters";

    // The back button is found by the name of its picture, then tapped.
    for (const auto& button : driver->findAll(By::className("Button")))
        if (PictureName::of(*button) == std::optional<std::string>("btn_back.png")) driver->tap(button);
    advance(0.5);
    EXPECT_NE(driver->topScreen(), mall);
}

class MapViewControllerTest : public MerchantTest {};

TEST_F(MapViewControllerTest, ThePageIsAskedWithTheMapsFiltersAndEveryKeyInItsSignedOrder) {
    server.answerJson(MapViewController::kAction, Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    auto map = std::make_shared<MapViewController>();
    map->category = "1";
    map->subcategory = "101";
    map->district = "410105";
    map->bizzone = "9001";
    // orderBy 2 goes out as ordertype 2, and the expected isasc for it is false.
    map->orderBy = "2";
    map->keyword = "火锅";
    show(map);
    ASSERT_TRUE(pumpUntil([&] { return requestCount(MapViewController::kAction) == 1; }));
    const Json expected = {
        {"msisdn", ""},
        {"longitude", "116.374200"},
        {"latitude", "39.907400"},
        {"keyword", "火锅"},
        {"provincecode", delegate->area()->province()->provinceCode()},
        {"citycode", *delegate->area()->city()->cityCode()},
        {"districtcode", "410105"},
        {"bizzonecode", "9001"},
        {"category", "1"},
        {"subcategory", "101"},
        {"ordertype", "2"},
        {"isasc", "false"},
        {"minavgprice", "0"},
        {"maxavgprice", "0"},
        {"groupid", ""},
        {"pageSize", "10"},
        {"pageIndex", "1"},
        {"imei", "device-1"},
        {"ua", Device::current().model()},
        {"platform", "ios"},
        {"source", "3"},
    };
    const Json sent = lastParameters(MapViewController::kAction);
    EXPECT_EQ(sent, expected);
    // Comparing the dumps also checks the order of the keys, which the signed form depends on, not
    // only their values.
    EXPECT_EQ(sent.dump(), expected.dump()) << "the keys in the order the form is signed";
    // The load's overlay must be gone or detached before the test ends.
    ASSERT_TRUE(pumpUntil([&] { return !map->hud() || !map->hud()->superview(); }));
}

TEST_F(MapViewControllerTest, WithoutMerchantsTheFirstPageIsAskedAndARefusalSaysSo) {
    server.answerJson(MapViewController::kAction, Json{{"result", "0"}});
    auto map = std::make_shared<MapViewController>();
    map->category = "1";
    show(map);
    ASSERT_TRUE(pumpUntil([&] { return requestCount(MapViewController::kAction) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !map->hud() || !map->hud()->superview(); }));
    Json sent = lastParameters(MapViewController::kAction);
    // With no merchants handed in, the map asks itself for page 1 with 10 rows.
    EXPECT_EQ(sent.value("pageSize", ""), "10");
    EXPECT_EQ(sent.value("pageIndex", ""), "1");
    EXPECT_EQ(sent.value("category", ""), "1");
    EXPECT_EQ(sent.value("keyword", "(none)"), "");
    EXPECT_NE(driver->screenText().find("toast \"加载出错\""), std::string::npos);
    // After a refusal the map holds no list at all.
    EXPECT_FALSE(map->partners);
}

}  // namespace
