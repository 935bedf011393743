/*
 * Drives the hair-salon list screen. Each test opens it with a queued first page and then works
 * its area, category and sort menus, paging, the map and row taps, reading back the parameters of
 * the last list request. The fixture counts list requests in pagesSeen. waitForPage raises that
 * count only after a new request arrives and its answer lands, so a test can also show that a menu
 * step sent nothing by comparing the count with it. Menu rows are chosen by their text, with
 * half-second animation waits around each pick.
 */
#include <gtest/gtest.h>

#include "aroundme/PartnerMapViewController.h"
#include "merchants/MerchantTest.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "model/PartnerInfo.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "salon/ReserveChoseViewController.h"
#include "salon/ReserveListController.h"
#include "shell/HalfTurn.h"
#include "shell/ListGestures.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

class ReserveListControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = PartnerBaseTableViewController::kAction;

    // The default page lets open be called with no argument. A controller created before the call
    // is reused, so presets made on it reach the first request.
    void open(const Json& firstPage = page(1, 3, true)) {
        server.answerJson(kAction, firstPage);
        if (!salons) salons = std::make_shared<ReserveListController>();
        show(salons);
        waitForPage();
    }
    // Waits for the next list request and for its answer to land.
    void waitForPage() {
        // The count must grow past the last seen value, so an old request cannot satisfy the wait.
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) > pagesSeen; }));
        pagesSeen = requestCount(kAction);
        settleAnswers();
        // Once the answer lands, the list must have left its loading state.
        ASSERT_FALSE(salons->isLoading());
        advance(0.5);
    }
    void pick(const std::string& text) {
        advance(0.5);
        driver->chooseRow(text);
        advance(0.5);
    }
    // The sort menu is taller than its picker: its row is scrolled into view first.
    void pickSort(int row, const std::string& text) {
        advance(0.5);
        salons->pickerView->topLevelTableView()->scrollToRowAtIndexPath(
            {0, row}, TableViewScrollPosition::Middle, false);
        pick(text);
    }
    // A missing key reads as (missing), so a dropped key fails the check instead of matching an
    // empty value.
    std::string sent(const std::string& key) { return lastParameters(kAction).value(key, "(missing)"); }

    std::shared_ptr<ReserveListController> salons;
    size_t pagesSeen = 0;
};

TEST_F(ReserveListControllerTest, PageOneAsksForHairSalonsWithTheListKeysAndTheLabelsStartEmptyOfACategory) {
    open();
    auto area = delegate->area();
    // Longitude and latitude are copied from the request itself, so the comparison only proves
    // they are present; their format is checked separately below.
    const Json expected = {
        {"msisdn", ""},
        {"longitude", lastParameters(kAction).value("longitude", "")},
        {"latitude", lastParameters(kAction).value("latitude", "")},
        {"keyword", ""},
        {"provincecode", area->province()->provinceCode()},
        {"citycode", area->city()->cityCode().value_or("0")},
        {"bizzonecode", ""},
        {"districtcode", ""},
        {"category", "3"},
        {"subcategory", "140"},
        {"ordertype", "0"},
        {"isasc", "false"},
        {"minavgprice", "0"},
        {"maxavgprice", "0"},
        {"groupid", "0"},
        {"pagesize", "20"},
        {"pageindex", "1"},
        {"minrecommendnum", "0"},
        {"maxrecommendnum", "0"},
        {"imei", "device-1"},
        {"ua", Device::current().model()},
        {"platform", "ios"},
        {"source", "3"},
    };
    EXPECT_EQ(lastParameters(kAction), expected);
    EXPECT_NE(expected.value("longitude", "").find('.'), std::string::npos) << "a %lf coordinate";
    EXPECT_EQ(salons->titleLabel->text(), "自助美发");
    EXPECT_EQ(salons->areaLabel->text(), "全部地区");
    EXPECT_EQ(salons->categoryLabel->text(), "") << "no preset category";
    EXPECT_EQ(salons->sortLabel->text(), "默认排序");
    // Salon rows are 100 points tall. With three rows, index 3 is the 44-point more row.
    EXPECT_EQ(salons->tableView()->rectForRowAtIndexPath({0, 0}).size.height, 100);
    EXPECT_EQ(salons->tableView()->rectForRowAtIndexPath({0, 3}).size.height, 44) << "the more row";
}

TEST_F(ReserveListControllerTest, OnSystemSevenAllButTheTitleBarAndThePickerMoveDown) {
    const std::string saved = Device::current().systemVersion();
    Device::current().setSystemVersion("7.1");
    open();
    // On 7.1 the title bar is 64 points tall and the selection strip starts right below it. The
    // table, overlay and picker start at 107, 43 points lower.
    EXPECT_EQ(salons->naviView->frame(), (Rect{0, 0, 320, 64}));
    EXPECT_EQ(salons->tableView()->frame().origin.y, 107);
    EXPECT_EQ(salons->selectionView->frame().origin.y, 64);
    EXPECT_EQ(salons->transparentView->frame().origin.y, 107);
    EXPECT_EQ(salons->pickerView->frame().origin.y, 107) << "placed below the bar by the base";
    // Restored because later tests share the version.
    Device::current().setSystemVersion(saved);
}

TEST_F(ReserveListControllerTest, APresetZoneOrSubCategoryNamesItsLabel) {
    auto district = std::make_shared<DistrictInfo>();
    district->code = "410105";
    district->name = "金水区";
    auto zone = std::make_shared<BizzoneInfo>();
    zone->code = "9002";
    zone->name = "经三路";
    auto category = std::make_shared<CategoryInfo>();
    category->categoryId = "3";
    category->name = "美容美发";
    auto sub = std::make_shared<CategoryInfo>();
    sub->categoryId = "140";
    sub->name = "美发";
    salons = std::make_shared<ReserveListController>();
    // Both district and zone are preset with select indexes of -1. The area label shows the zone
    // name, and the request still sends both codes.
    salons->setDistrict(district);
    salons->setBizzone(zone);
    salons->setDistrictSelectIndex(-1);
    salons->setBizzoneSelectIndex(-1);
    salons->setCategory(category);
    salons->setSubCategory(sub);
    salons->setCategorySelectIndex(-1);
    salons->setSubCategorySelectIndex(-1);
    open();
    EXPECT_EQ(salons->areaLabel->text(), "经三路");
    EXPECT_EQ(salons->categoryLabel->text(), "美发");
    EXPECT_EQ(sent("districtcode"), "410105");
    EXPECT_EQ(sent("bizzonecode"), "9002");
}

TEST_F(ReserveListControllerTest, AreaChoicesSendTheirDistrictAndZoneCodes) {
    open();
    // A district without zones closes the menu at once.
    driver->tap(salons->areaButton);
    pick("中原区");
    waitForPage();
    EXPECT_TRUE(salons->pickerView->isHidden());
    EXPECT_EQ(salons->areaLabel->text(), "中原区");
    EXPECT_EQ(sent("districtcode"), "410102");
    EXPECT_EQ(sent("bizzonecode"), "");

    // A district with zones waits for one; its whole sends the district alone.
    driver->tap(salons->areaButton);
    pick("金水区");
    EXPECT_FALSE(salons->pickerView->isHidden());
    EXPECT_EQ(requestCount(kAction), pagesSeen) << "nothing is asked before the zone";
    pick("全部商圈");
    waitForPage();
    EXPECT_EQ(salons->areaLabel->text(), "金水区");
    EXPECT_EQ(sent("districtcode"), "410105");
    EXPECT_EQ(sent("bizzonecode"), "");

    // Choosing a zone labels the area with the zone's name and sends its code.
    driver->tap(salons->areaButton);
    pick("金水区");
    pick("花园路");
    waitForPage();
    EXPECT_EQ(salons->areaLabel->text(), "花园路");
    EXPECT_EQ(sent("bizzonecode"), "9001");

    // The whole-area row clears both codes and leaves the fixed hair-salon category pair
    // untouched.
    driver->tap(salons->areaButton);
    pick("全部地区");
    waitForPage();
    EXPECT_EQ(salons->areaLabel->text(), "全部地区");
    EXPECT_EQ(sent("districtcode"), "");
    EXPECT_EQ(sent("bizzonecode"), "");
    EXPECT_EQ(sent("category"), "3");
    EXPECT_EQ(sent("subcategory"), "140");
}

TEST_F(ReserveListControllerTest, PriceAndDistanceSortUpwardsAndACategoryOnlyChangesTheLabel) {
    open();
    struct Case {
        int index;
        const char* row;
        const char* order;
        const char* ascending;
    };
    // In each case the sort row index equals the ordertype sent. Price (7) and distance (5) send
    // isasc true and the rest send false.
    for (const Case& c : {Case{7, "按人均价格", "7", "true"}, Case{5, "按距离", "5", "true"},
                          Case{6, "按好评度", "6", "false"}, Case{1, "按推荐", "1", "false"},
                          Case{0, "默认排序", "0", "false"}}) {
        SCOPED_TRACE(c.row);
        driver->tap(salons->sortButton);
        pickSort(c.index, c.row);
        waitForPage();
        EXPECT_EQ(sent("ordertype"), c.order);
        EXPECT_EQ(sent("isasc"), c.ascending);
        EXPECT_EQ(salons->sortLabel->text(), c.row);
    }

    // A food subcategory only relabels the menu: the request still sends category 3 and
    // subcategory 140, starting again at page 1.
    driver->tap(salons->categroyButton);
    pick("美食");
    pick("火锅");
    waitForPage();
    EXPECT_EQ(salons->categoryLabel->text(), "火锅");
    EXPECT_EQ(sent("category"), "3");
    EXPECT_EQ(sent("subcategory"), "140");
    EXPECT_EQ(sent("pageindex"), "1");
}

// Opening a second menu sets the first button's arrow back to identity. Tapping the open menu's
// button again hides the picker and overlay, turns its arrow back, and sends no request.
TEST_F(ReserveListControllerTest, AButtonClosesItsOwnMenuAndAnotherSwitchesTheArrows) {
    open();
    driver->tap(salons->areaButton);
    advance(0.5);
    EXPECT_TRUE(standsTurnedOver(*salons->addressImage));
    driver->tap(salons->sortButton);
    advance(0.5);
    EXPECT_FALSE(salons->pickerView->isHidden());
    EXPECT_EQ(salons->addressImage->transform(), Transform::identity());
    EXPECT_TRUE(standsTurnedOver(*salons->sortImage));
    driver->tap(salons->sortButton);
    advance(0.5);
    EXPECT_TRUE(salons->pickerView->isHidden());
    EXPECT_TRUE(salons->transparentView->isHidden());
    EXPECT_FALSE(standsTurnedOver(*salons->sortImage));
    EXPECT_EQ(requestCount(kAction), pagesSeen);
}

TEST_F(ReserveListControllerTest, PageTwoAppendsAPullReplacesAndARefusalOrFailureKeepsTheRows) {
    open();
    // A result of 0 keeps the three rows already shown.
    server.answerJson(kAction, Json{{"result", "0"}});
    tapMoreRow(*driver, *salons->tableView());
    waitForPage();
    EXPECT_EQ(salons->dataArray().size(), 3u);
    // An HTTP 500 also keeps the rows and shows no network toast.
    server.answer(kAction, HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt});
    tapMoreRow(*driver, *salons->tableView());
    waitForPage();
    EXPECT_EQ(salons->dataArray().size(), 3u);
    EXPECT_EQ(driver->screenText().find("网络不给力！"), std::string::npos) << "a failure is only logged";

    // The second page's answer brings the count from three to five, so it appends.
    server.answerJson(kAction, page(4, 2, false));
    tapMoreRow(*driver, *salons->tableView());
    waitForPage();
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(salons->dataArray().size(), 5u);

    // Pull-to-refresh asks for page 1 and replaces the rows with its single row.
    server.answerJson(kAction, page(40, 1, true));
    pullToRefresh(*salons->tableView());
    waitForPage();
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_EQ(salons->dataArray().size(), 1u);
}

TEST_F(ReserveListControllerTest, TheMapTakesTheRowsAndTwentyOneKeysWithItsOwnOrderAndChain) {
    open();
    driver->tap(salons->sortButton);
    // The sort change asks for a new first page, so an answer is queued for it.
    server.answerJson(kAction, page(1, 3, true));
    pickSort(5, "按距离");
    waitForPage();
    ASSERT_EQ(sent("isasc"), "true");

    driver->tap(By::text("地图"));
    advance(0.5);
    auto map = driver->topScreen<PartnerMapViewController>();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->listMode);
    EXPECT_EQ(map->partners.size(), 3u);
    EXPECT_TRUE(map->hasMore);
    // The map gets the last list parameters minus the two recommend-count keys, which leaves 21.
    // It also gets isasc false and an empty groupid, even though the distance sort sent isasc
    // true.
    Json expected = lastParameters(kAction);
    expected.erase("minrecommendnum");
    expected.erase("maxrecommendnum");
    expected["isasc"] = "false";
    expected["groupid"] = "";
    EXPECT_EQ(map->params, expected);
    EXPECT_EQ(map->params.size(), 21u);
    EXPECT_EQ(map->params.value("category", ""), "3");
    EXPECT_EQ(map->params.value("pageindex", ""), "1");
}

TEST_F(ReserveListControllerTest, ASalonRowOpensItsBookingAndTheMoreRowOpensNothing) {
    Json info = Json::array({partner(1019, "名剪造型", 140), partner(1020, "丝艺美发", 140)});
    open(Json{{"result", "1"}, {"hasmore", true}, {"info", info}});
    // The booking screen's two loads are given refusals so that its requests are answered;
    // settleAnswers at the end lets them land.
    server.answerJson("GetProductIndexList", Json{{"result", "0"}});
    server.answerJson("GetPartnerCustomerList", Json{{"result", "0"}});

    // With two salons, index 2 is the more row.
    driver->chooseRow(IndexPath{0, 2});
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), salons) << "the more row";

    driver->chooseRow("丝艺美发");
    advance(0.5);
    auto booking = std::dynamic_pointer_cast<ReserveChoseViewController>(navigation->topViewController());
    ASSERT_TRUE(booking);
    EXPECT_EQ(booking->partnerId, "1020");
    EXPECT_EQ(booking->naviTitle, "丝艺美发");
    settleAnswers();
}

}  // namespace
