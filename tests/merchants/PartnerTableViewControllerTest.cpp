/*
 * Exercises the partner list screen against the scripted server of the MerchantTest fixture. Each
 * test pushes the screen through `open`, which queues a first page, lets an optional preset change
 * the controller before it is shown, and waits until the request is sent and its HUD is gone.
 * Tests then work the area, category and sort pull-downs, the rows and the map button through
 * `driver`, and check the labels and the parameters of the last request to the list action.
 * `answers` is a running count of requests waited for, so each `waitForAnswer` call expects
 * exactly one more request than the call before it.
 */
#include <gtest/gtest.h>

#include "aroundme/PartnerMapViewController.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "merchants/PartnerTableViewController.h"
#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/DistrictInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shell/HalfTurn.h"
#include "shell/ListGestures.h"
#include "shell/PartnerTableViewCell.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

class PartnerTableViewControllerTest : public MerchantTest {
  protected:
    // Requests are counted and read back under the base list class's action name, so every helper
    // below looks at the same request stream.
    static constexpr const char* kAction = PartnerBaseTableViewController::kAction;

    // The list pushed, with presets set by `preset` before it loads, and its first page answered.
    void open(const std::function<void(PartnerTableViewController&)>& preset = {},
              const Json& firstPage = page(1, 3, true)) {
        // The answer is queued before the controller exists, so the request sent when it is shown
        // already finds its page waiting.
        server.answerJson(kAction, firstPage);
        list = std::make_shared<PartnerTableViewController>();
        // The preset runs after construction but before `show`, so setters such as setCategory are
        // already in effect for the first request.
        if (preset) preset(*list);
        show(list);
        waitForAnswer();
    }
    void waitForAnswer() {
        // The count goes up before waiting, so the first call waits for one request, the second
        // for two, and so on.
        ++answers;
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= answers; }));
        // This passes either when no HUD was ever made or when it has been taken off screen; the
        // half second that follows lets the reload animations end.
        ASSERT_TRUE(pumpUntil([&] { return !list->hud() || !list->hud()->superview(); }));
        advance(0.5);
    }
    // A missing key reads as "(missing)", so it is never mistaken for a parameter that was sent
    // empty, such as keyword.
    std::string sent(const std::string& key) { return lastParameters(kAction).value(key, "(missing)"); }
    // A finger on a row of the open picker.
    void pick(const std::string& text) {
        advance(0.5);  // the picker has dropped down
        driver->chooseRow(text);
    }
    // In these tests a pull-down counts as open exactly when the shared picker view is not hidden.
    bool pullDownOpen() { return !list->pickerView->isHidden(); }

    std::shared_ptr<PartnerTableViewController> list;
    size_t answers = 0;
};

TEST_F(PartnerTableViewControllerTest, TheFirstPageAsksForEveryMerchantOfTheCityAndShowsTheRows) {
    // The phone number is what fills msisdn; customerid 7 does not show up among the list
    // parameters.
    auto login = LoginInfo::initWithDic(Json{{"customerid", 7}});
    login->phonenum = "13800138000";
    LoginSession::setLoginInfo(login);
    open();

    // The whole first request is compared, so any key added or dropped fails. Empty codes and "0"
    // filters mean no filter, coordinates carry six decimals, and paging starts at index 1 with 20
    // rows.
    const Json expected = {
        {"msisdn", "13800138000"},
        {"longitude", "116.374200"},
        {"latitude", "39.907400"},
        {"keyword", ""},
        {"provincecode", delegate->area()->province()->provinceCode()},
        {"citycode", *delegate->area()->city()->cityCode()},
        {"bizzonecode", ""},
        {"districtcode", ""},
        {"category", "0"},
        {"subcategory", "0"},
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
    EXPECT_EQ(list->areaLabel->text(), "全部地区");
    EXPECT_EQ(list->categoryLabel->text(), "全部分类");

    auto& table = *list->tableView();
    // page(1, 3, true) gives three merchants and hasmore, so a fourth row is appended for loading
    // more.
    ASSERT_EQ(table.numberOfRowsInSection(0), 4) << "three merchants and the more row";
    auto row = std::dynamic_pointer_cast<PartnerTableViewCell>(table.cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLabel->text(), "商户2");
    // Merchant rows are 100 high and the more row 44.
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 100);
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 3}).height(), 44);
    // The controller hands out its single moreCell for the last row instead of building a new one.
    EXPECT_EQ(list->cellForRowAtIndexPath(table, {0, 3}), list->moreCell());
}

TEST_F(PartnerTableViewControllerTest, APresetCategoryIsAskedForShownAndMarkedWhenItsListOpens) {
    // An index of -1 marks the preset as not yet found in the category tree.
    open([](PartnerTableViewController& screen) {
        auto food = std::make_shared<CategoryInfo>();
        food->categoryId = "1";
        food->name = "美食";
        screen.setCategory(food);
        screen.setCategorySelectIndex(-1);
    });
    EXPECT_EQ(sent("category"), "1");
    EXPECT_EQ(sent("subcategory"), "0");
    EXPECT_EQ(list->categoryLabel->text(), "美食");

    // Opening the category list resolves the -1 index by matching the preset's id; row 0 is the
    // "all" entry, so the match lands on row 1.
    driver->tap(list->categroyButton);
    ASSERT_TRUE(pullDownOpen());
    EXPECT_EQ(list->categorySelectIndex(), 1) << "the preset's row among 全部分类, 美食, ...";
    EXPECT_EQ(list->pickerView->selectedTopIndex(), 1);
    // curCategoryArray is the second column for the chosen top row: an "all" entry first, then the
    // subcategories.
    ASSERT_EQ(list->curCategoryArray.size(), 3u);
    EXPECT_EQ(list->curCategoryArray[0]->name, "全部美食");
    EXPECT_EQ(list->curCategoryArray[2]->name, "烧烤");

    // A second-column row closes the pull-down and reloads; category keeps the parent's id and
    // subcategory takes the picked row's.
    pick("烧烤");
    waitForAnswer();
    EXPECT_FALSE(pullDownOpen());
    EXPECT_EQ(list->categoryLabel->text(), "烧烤");
    EXPECT_EQ(sent("category"), "1");
    EXPECT_EQ(sent("subcategory"), "102");
}

TEST_F(PartnerTableViewControllerTest, APresetMissingFromItsListStaysTheChoice) {
    open([](PartnerTableViewController& screen) {
        auto gone = std::make_shared<CategoryInfo>();
        gone->categoryId = "99";
        gone->name = "已下线";
        screen.setCategory(gone);
        screen.setCategorySelectIndex(-1);
    });
    // The id 99 matches no top row, so the index stays -1, no second column is built and no top
    // row is marked.
    driver->tap(list->categroyButton);
    EXPECT_EQ(list->categorySelectIndex(), -1);
    EXPECT_TRUE(list->curCategoryArray.empty()) << "no second column to offer";
    EXPECT_FALSE(list->pickerView->topLevelTableView()->indexPathForSelectedRow());
    // A second tap on the same button only closes the pull-down, so `refresh` is called to send a
    // new request and show that the preset outlives the lookup.
    driver->tap(list->categroyButton);
    list->refresh();
    waitForAnswer();
    EXPECT_EQ(sent("category"), "99");
    EXPECT_EQ(list->categoryLabel->text(), "已下线");
}

TEST_F(PartnerTableViewControllerTest, APresetBusinessZoneIsAskedForAndNamedUntilAnotherZoneIsPicked) {
    open([](PartnerTableViewController& screen) {
        auto district = std::make_shared<DistrictInfo>();
        district->code = "410105";
        district->name = "金水区";
        auto zone = std::make_shared<BizzoneInfo>();
        zone->code = "9002";
        zone->name = "经三路";
        // Both district and zone are preset with unknown indexes; the first request sends both
        // codes and the label names the zone.
        screen.setDistrict(district);
        screen.setBizzone(zone);
        screen.setDistrictSelectIndex(-1);
        screen.setBizzoneSelectIndex(-1);
    });
    EXPECT_EQ(sent("districtcode"), "410105");
    EXPECT_EQ(sent("bizzonecode"), "9002");
    EXPECT_EQ(sent("category"), "0");
    EXPECT_EQ(list->areaLabel->text(), "经三路");

    // Opening the area list finds the district; the preset zone still counts.
    driver->tap(list->areaButton);
    // The district is found at row 1, while the zone index stays -1 even though that district's
    // zone column is filled.
    EXPECT_EQ(list->districtSelectIndex(), 1);
    EXPECT_EQ(list->bizzoneSelectIndex(), -1);
    ASSERT_EQ(list->curbizzoneArray.size(), 3u);
    EXPECT_EQ(list->curbizzoneArray[0]->name, "全部商圈");

    // The "all zones" row sends the district alone: an empty bizzonecode and the district's name
    // on the label.
    pick("全部商圈");
    waitForAnswer();
    EXPECT_EQ(list->areaLabel->text(), "金水区") << "the whole district";
    EXPECT_EQ(sent("districtcode"), "410105");
    EXPECT_EQ(sent("bizzonecode"), "");
}

TEST_F(PartnerTableViewControllerTest, TopRowsCloseAndReloadUnlessTheyOfferASecondColumn) {
    open();
    driver->tap(list->areaButton);
    // A district that has zones keeps the pull-down open for its second column and sends nothing
    // yet, so the count is still the first page's one request.
    pick("金水区");
    EXPECT_TRUE(pullDownOpen()) << "a district with zones waits for its zone";
    EXPECT_EQ(requestCount(kAction), 1u);
    pick("花园路");
    waitForAnswer();
    EXPECT_EQ(list->areaLabel->text(), "花园路");
    EXPECT_EQ(sent("districtcode"), "410105");
    EXPECT_EQ(sent("bizzonecode"), "9001");

    // Another district without zones: its name, and the zone picked under 金水区 is not sent.
    driver->tap(list->areaButton);
    // A district without zones closes at once and reloads, and the zone chosen under the other
    // district is cleared rather than sent along.
    pick("中原区");
    waitForAnswer();
    EXPECT_FALSE(pullDownOpen());
    EXPECT_EQ(list->areaLabel->text(), "中原区");
    EXPECT_EQ(sent("districtcode"), "410102");
    EXPECT_EQ(sent("bizzonecode"), "");

    driver->tap(list->categroyButton);
    pick("全部分类");
    waitForAnswer();
    EXPECT_EQ(list->categoryLabel->text(), "全部分类");
    EXPECT_EQ(sent("category"), "0");
}

TEST_F(PartnerTableViewControllerTest, EachSortIsSentWithItsDirection) {
    open();
    // Each sort label paired with the isasc value it must send.
    const std::vector<std::pair<std::string, std::string>> sorts = {{"按推荐", "false"},
                                                                    {"按距离", "true"},
                                                                    {"按好评度", "false"},
                                                                    {"按人均价格", "true"},
                                                                    {"默认排序", "false"}};
    for (const auto& [label, ascending] : sorts) {
        SCOPED_TRACE(label);
        driver->tap(list->sortButton);
        // The sort list opens on every tap, including after a sort was chosen in an earlier pass.
        ASSERT_TRUE(pullDownOpen()) << "the sort list always opens";
        auto column = list->pickerView->topLevelTableView();
        // After a sort has been chosen, the sort list still comes back with no row marked.
        EXPECT_FALSE(column->indexPathForSelectedRow()) << "no row is marked";
        // The price sort is picked from a column scrolled down 80 points, the others from the top,
        // so a scrolled column must still give the right row.
        column->setContentOffset(Point{0, label == "按人均价格" ? 80.0 : 0.0});
        pick(label);
        waitForAnswer();
        EXPECT_EQ(list->sortLabel->text(), label);
        // ordertype is checked against the sortId at the chosen index, so the test follows
        // whatever order sortArray has.
        EXPECT_EQ(sent("ordertype"), list->sortArray[static_cast<size_t>(list->sortSelectIndex())]->sortId);
        EXPECT_EQ(sent("isasc"), ascending);
    }
}

TEST_F(PartnerTableViewControllerTest, AButtonTogglesItsListAndTurnsOnlyItsOwnArrow) {
    open();
    driver->tap(list->areaButton);
    EXPECT_TRUE(pullDownOpen());
    EXPECT_FALSE(list->transparentView->isHidden());
    // The open button's arrow is turned over, and the indicator sits under it at this frame.
    EXPECT_EQ(list->indicatorImage->frame(), (Rect{80, 35, 14, 10}));
    EXPECT_TRUE(standsTurnedOver(*list->addressImage));

    driver->tap(list->categroyButton);
    EXPECT_TRUE(pullDownOpen()) << "another button switches the open pull-down";
    // selectItem records which button's list is open; for the category button it is 1.
    EXPECT_EQ(list->selectItem, 1);
    EXPECT_EQ(list->indicatorImage->frame().origin.x, 187);
    // Switching buttons resets the first arrow and moves the indicator to x 187.
    EXPECT_TRUE(list->addressImage->transform().isIdentity());
    EXPECT_TRUE(standsTurnedOver(*list->categoryImage));

    driver->tap(list->categroyButton);
    EXPECT_FALSE(pullDownOpen());
    EXPECT_TRUE(list->transparentView->isHidden());
    EXPECT_TRUE(list->indicatorImage->isHidden());
    EXPECT_FALSE(standsTurnedOver(*list->categoryImage)) << "turned on, back to rest";

    driver->tap(list->sortButton);
    // The point lies on the dimming layer, below the picker.
    window->tap(Point{160, 540});  // the dimming layer below the picker
    EXPECT_FALSE(pullDownOpen()) << "a tap on the dimming layer closes it";
    // After everything settles the count is still the first page's request, so no way of closing a
    // pull-down sends one.
    settle();
    EXPECT_EQ(requestCount(kAction), 1u) << "closing asks for nothing";
}

TEST_F(PartnerTableViewControllerTest, HairSalonsOpenTheSalonPageAndOtherMerchantsTheDetail) {
    // The two merchants differ in the third argument to `partner` (140 and 9), which decides which
    // details screen a tap opens.
    Json info = Json::array({partner(1019, "名剪造型", 140), partner(1001, "蜀香源火锅", 9)});
    open({}, {{"result", "1"}, {"hasmore", true}, {"info", info}});

    driver->chooseRow("名剪造型");
    advance(0.5);
    auto salon = std::dynamic_pointer_cast<PartnerHairDetailsViewController>(navigation->topViewController());
    ASSERT_TRUE(salon);
    EXPECT_EQ(salon->partnerId(), 1019);
    navigation->popViewControllerAnimated(false);

    driver->chooseRow("蜀香源火锅");
    advance(0.5);
    auto detail = std::dynamic_pointer_cast<PartnerDetailsViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->partnerId(), 1001);
    // The details screen gets the partner info of the list's row 1.
    EXPECT_EQ(list->rowAtIndex<PartnerInfo>(1), detail->partnerInfo());
    navigation->popViewControllerAnimated(false);

    // With two merchants, row 2 is the more row; calling the selection handler on it pushes
    // nothing.
    list->didSelectRowAtIndexPath(*list->tableView(), {0, 2});  // the more row, beside its button
    EXPECT_EQ(navigation->topViewController(), list);
}

TEST_F(PartnerTableViewControllerTest, MapModeHandsOverEveryMerchantLoadedAndTheListsParameters) {
    open({}, page(1, 20, true));
    // Queued before the more row is tapped, so the second request gets merchants 21 to 25 and the
    // list holds 25.
    server.answerJson(kAction, page(21, 5, true));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer();
    ASSERT_EQ(list->dataArray().size(), 25u);

    driver->tap(By::text("地图"));
    advance(0.5);
    auto map = std::dynamic_pointer_cast<PartnerMapViewController>(navigation->topViewController());
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->listMode);
    EXPECT_TRUE(map->hasMore);
    EXPECT_EQ(map->partners.size(), 25u);
    // The map's parameters are derived from the list's last request, so only the differences are
    // spelled out: isasc, groupid, pageindex and the two recommend bounds.
    Json expected = lastParameters(kAction);
    expected["isasc"] = "false";
    expected["groupid"] = "";
    expected["pageindex"] = "2";
    expected.erase("minrecommendnum");
    expected.erase("maxrecommendnum");
    EXPECT_EQ(map->params, expected);
    // The list request's 23 keys less the two removed.
    EXPECT_EQ(map->params.size(), 21u);
}

TEST_F(PartnerTableViewControllerTest, ANewDistrictTreeHidesAnOpenAreaPickerButLeavesTheDimming) {
    open();
    driver->tap(list->areaButton);
    pick("金水区");
    ASSERT_EQ(list->districtSelectIndex(), 1);

    // A new district tree with the area list open hides the picker and resets the district index
    // to 0, but leaves the dimming layer until it is tapped.
    list->districtUpdate();
    EXPECT_FALSE(pullDownOpen());
    EXPECT_EQ(list->districtSelectIndex(), 0);
    EXPECT_FALSE(list->transparentView->isHidden());
    driver->tap(list->transparentView);
    EXPECT_TRUE(list->transparentView->isHidden());

    // With another list open the new tree changes nothing of it.
    driver->tap(list->sortButton);
    // With the sort list open, the new tree leaves the pull-down as it is.
    list->districtUpdate();
    EXPECT_TRUE(pullDownOpen());
}

}  // namespace
