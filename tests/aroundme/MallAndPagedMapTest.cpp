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
    void waitFor(const std::string& action, size_t n) {
        ASSERT_TRUE(pumpUntil([&] { return requestCount(action) >= n; }));
        ASSERT_TRUE(pumpUntil([&] { return !mall->isLoading(); }));
        advance(0.5);
    }
    std::shared_ptr<MallViewController> mall;
};

TEST_F(MallViewControllerTest, TheMallOpensOnDealsWithPointsAndSortsByPoints) {
    server.answerJson("GetProductIndexList", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    show(std::make_shared<BaseViewController>());
    mall = std::make_shared<MallViewController>();
    show(mall);
    waitFor("GetProductIndexList", 1);
    Json sent = lastParameters("GetProductIndexList");
    EXPECT_EQ(sent.value("source", ""), "3");
    EXPECT_EQ(sent.value("isshowpoint", ""), "true");
    EXPECT_EQ(sent.value("ordertype", ""), "5");
    EXPECT_EQ(sent.value("isasc", ""), "true");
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
    EXPECT_EQ(lastParameters("GetProductIndexList").value("ordertype", ""), "11");
    EXPECT_EQ(lastParameters("GetProductIndexList").value("isasc", ""), "false");
    EXPECT_EQ(mall->params.value("ordertype", ""), "11") << "the map gets the last request's parameters";

    for (const auto& button : driver->findAll(By::className("Button")))
        if (PictureName::of(*button) == std::optional<std::string>("btn_back.png")) driver->tap(button);
    advance(0.5);
    EXPECT_NE(driver->topScreen(), mall);
}

class MapViewControllerTest : public MerchantTest {};

TEST_F(MapViewControllerTest, HeldMerchantsArePagedWithTheirRangesAndButtons) {
    auto map = std::make_shared<MapViewController>();
    map->partners.emplace();
    for (int i = 1; i <= 25; ++i)
        map->partners->push_back(PartnerInfo::initWithDic(Json{{"partnerid", std::to_string(i)},
                                                               {"partnername", "店" + std::to_string(i)},
                                                               {"latitude", i == 2 ? 0.0 : 34.7 + i * 0.001},
                                                               {"longitude", 113.6 + i * 0.001},
                                                               {"PartnerScore", {{"avgprice", 35.4}, {"goodcommentnum", 88}}}}));
    show(map);
    EXPECT_EQ(map->pageLabel->text(), "第1-10家");
    EXPECT_EQ(map->annotations.size(), 9u) << "the merchant without a latitude keeps its place only";
    EXPECT_EQ(map->annotations[0]->review, "好评率：88%");
    EXPECT_EQ(map->annotations[0]->consumption, "人均：35元");
    EXPECT_TRUE(map->previousPageButton->isHidden());
    EXPECT_FALSE(map->nextPageButton->isHidden());

    driver->tap(map->nextPageButton);
    driver->tap(map->nextPageButton);
    EXPECT_EQ(map->pageLabel->text(), "第21-25家");
    EXPECT_FALSE(map->previousPageButton->isHidden());
    EXPECT_TRUE(map->nextPageButton->isHidden());
    EXPECT_EQ(requestCount(MapViewController::kAction), 0u);
}

TEST_F(MapViewControllerTest, WithoutMerchantsTheFirstPageIsAskedAndARefusalSaysSo) {
    server.answerJson(MapViewController::kAction, Json{{"result", "0"}});
    auto map = std::make_shared<MapViewController>();
    map->category = "1";
    show(map);
    ASSERT_TRUE(pumpUntil([&] { return requestCount(MapViewController::kAction) == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return !map->hud() || !map->hud()->superview(); }));
    Json sent = lastParameters(MapViewController::kAction);
    EXPECT_EQ(sent.value("pageSize", ""), "10");
    EXPECT_EQ(sent.value("pageIndex", ""), "1");
    EXPECT_EQ(sent.value("category", ""), "1");
    EXPECT_EQ(sent.value("keyword", "(none)"), "");
    EXPECT_NE(driver->screenText().find("toast \"加载出错\""), std::string::npos);
    EXPECT_FALSE(map->partners);
}

}  // namespace
