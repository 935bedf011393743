/*
 * Tests the reservation tab root, ReserveViewController, first against scripted harness answers
 * and then against a local PlatformServer. The fixture's open() clears the category manager's
 * cache files, scripts the salon list and the category tree, shows the screen and waits for both
 * requests. Its waitFor() keeps a per-action counter, so each call waits for exactly one more
 * request than before. The tests drive the distance and category menus, paging through the more
 * row and by drag, failure alerts, pull-to-refresh, the map and a row's booking screen. They check
 * request parameters, row counts, arrows and button titles. The second fixture checks the seeded
 * hair salons and ReserveListController's price-per-head sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>

#include "PlatformServer.h"
#include "aroundme/ProductMapViewController.h"
#include "merchants/MerchantTest.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "salon/ReserveChoseViewController.h"
#include "salon/ReserveListController.h"
#include "salon/ReserveViewController.h"
#include "service/CacheUtil.h"
#include "shell/HalfTurn.h"
#include "shell/ListGestures.h"
#include "shell/TTPickerView.h"

using namespace platform;
using namespace quorvi;

namespace {

// The category tree the screen's own request receives: 美食 (火锅, 烧烤) and 美容美发 (美发, 美甲).
Json reserveTabCategories() {
    // The info list is flat, and parentid links each child to its parent's id: ids 1 and 3 have
    // parentid "0" and are top level, 101 and 102 hang under 1, and 140 and 141 hang under 3.
    return {{"result", "1"},
            {"info", Json::array({
                         {{"id", "1"}, {"name", "美食"}, {"parentid", "0"}},
                         {{"id", "3"}, {"name", "美容美发"}, {"parentid", "0"}},
                         {{"id", "101"}, {"name", "火锅"}, {"parentid", "1"}},
                         {{"id", "102"}, {"name", "烧烤"}, {"parentid", "1"}},
                         {{"id", "140"}, {"name", "美发"}, {"parentid", "3"}},
                         {{"id", "141"}, {"name", "美甲"}, {"parentid", "3"}},
                     })}};
}

class ReserveViewControllerTest : public MerchantTest {
  protected:
    // The action names that the harness matches requests and scripted answers by.
    static constexpr const char* kSalons = "GetPartnerList";
    static constexpr const char* kCategories = "GetCategoryList";

    // Shows the screen with its category tree and first page scripted, and waits for both, which
    // are asked together and may arrive in either order.
    void open(const Json& firstPage = page(1, 3, true), const Json& categories = reserveTabCategories()) {
        // Both cache files are cleared first, so the checks on what the screen's own category
        // answer writes start from nothing, even when a test opens the screen twice.
        CacheUtil::clearCacheOfType(CategoryManager::kAnswerFile);
        CacheUtil::clearCacheOfType(CategoryManager::kTimeFile);
        server.answerJson(kSalons, firstPage);
        server.answerJson(kCategories, categories);
        // The count is taken before the screen exists, so the wait below needs a new category
        // request and cannot be met by one from an earlier open in the same test.
        categoriesBefore = requestCount(kCategories);
        tab = std::make_shared<ReserveViewController>();
        show(tab);
        // The category request is awaited by count rather than through waitFor, because the
        // waitFor counters are kept for the salon list only.
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kCategories) > categoriesBefore; }));
        waitFor(kSalons);
    }
    // Waits for the next request of the list and for its answer to land.
    void waitFor(const std::string& action) {
        // The map entry starts at 0, so the first open waits for one salon request and the next
        // waitFor, after the more row, waits for the second.
        const size_t seen = ++counts[action];
        ASSERT_TRUE(pumpUntil([&] { return requestCount(action) >= seen; }));
        settleAnswers();
        // A screen that is no longer loading shows the answer was handled, not merely received.
        ASSERT_FALSE(tab->isLoading());
        // Half a second of virtual time lets the reload and its animations finish before the
        // checks run.
        advance(0.5);
    }
    // Time is advanced on both sides of the choice, so the picker has finished opening before the
    // row is chosen and finished closing before the test goes on.
    void pick(const std::string& text) {
        advance(0.5);
        driver->chooseRow(text);
        advance(0.5);
    }
    // Searches the text of the whole screen, so it matches alerts, buttons and rows alike.
    bool shows(const std::string& text) const { return driver->screenText().find(text) != std::string::npos; }

    // The screen under test, replaced on each open.
    std::shared_ptr<ReserveViewController> tab;
    // How many requests of each action the tests have waited for so far.
    std::map<std::string, size_t> counts;
    size_t categoriesBefore = 0;
};

// The page scripted by default has three salons and has more set, so the table ends in a more row.
TEST_F(ReserveViewControllerTest, PageOneAsksForTheCitysHairSalonsWithItsFifteenKeysAndShowsThem) {
    open();
    auto city = delegate->area()->city();
    const Json expected = {
        {"msisdn", ""},
        {"citycode", city->cityCode().value_or("0")},
        {"bizzonecode", ""},
        {"districtcode", ""},
        {"category", "3"},
        {"subcategory", "140"},
        {"isasc", "false"},
        {"groupid", ""},
        {"pageSize", "20"},
        {"pageIndex", "1"},
        {"provincecode", city->provinceCode().value_or("")},
        {"imei", "device-1"},
        {"ua", Device::current().model()},
        {"platform", "ios"},
        {"source", "3"},
    };
    // The comparison is of whole objects, so any extra key, missing key or different value fails
    // it.
    EXPECT_EQ(lastParameters(kSalons), expected);
    EXPECT_EQ(tab->params, expected) << "kept for the map";
    // Three salon rows plus one more row, because the first page reports more.
    EXPECT_EQ(tab->tableView()->numberOfRowsInSection(0), 4) << "three salons and the more row";
    EXPECT_TRUE(shows("商户2"));
    // Salon rows are 100 points tall, while the more row at index 3 is 44.
    EXPECT_EQ(tab->tableView()->rectForRowAtIndexPath({0, 0}).size.height, 100);
    EXPECT_EQ(tab->tableView()->rectForRowAtIndexPath({0, 3}).size.height, 44);

    // The category request carries only the five identity keys, with none of the list's filters.
    const Json category = lastParameters(kCategories);
    EXPECT_EQ(category, (Json{{"msisdn", ""},
                              {"imei", "device-1"},
                              {"ua", Device::current().model()},
                              {"platform", "ios"},
                              {"source", "3"}}));
}

TEST_F(ReserveViewControllerTest, TheLoginNameGoesAsMsisdnOfBothRequests) {
    auto login = std::make_shared<LoginInfo>();
    // The login name and the phone number differ, so the checks below show which one is sent as
    // msisdn.
    login->loginName = "zhangsan";
    login->phonenum = "13838371234";
    LoginSession::setLoginInfo(login);
    open();
    EXPECT_EQ(lastParameters(kSalons).value("msisdn", ""), "zhangsan");
    EXPECT_EQ(lastParameters(kCategories).value("msisdn", ""), "zhangsan");
}

TEST_F(ReserveViewControllerTest, ACityRecordWithoutCodesSendsZeroAndAnEmptyProvinceNeverNull) {
    auto city = delegate->area()->city();
    ASSERT_TRUE(city);
    city->setCityCode(std::nullopt);
    city->setProvinceCode(std::nullopt);
    open();
    // The "(missing)" default tells an absent key apart from an empty one: an absent city code is
    // sent as "0", and an absent province code as an empty string.
    EXPECT_EQ(lastParameters(kSalons).value("citycode", "(missing)"), "0");
    EXPECT_EQ(lastParameters(kSalons).value("provincecode", "(missing)"), "");
}

TEST_F(ReserveViewControllerTest, OnSystemSevenTheTitleBarGrowsAndEverythingMovesDown) {
    const std::string saved = Device::current().systemVersion();
    // On 7.1 the bar is 64 tall, the filter bar sits at 64, and the views below it start at 107,
    // so the filter bar is 43 points tall.
    Device::current().setSystemVersion("7.1");
    open();
    EXPECT_EQ(tab->naviView->frame(), (Rect{0, 0, 320, 64}));
    EXPECT_EQ(tab->tableView()->frame().origin.y, 107);
    EXPECT_EQ(tab->distanceButton->superview()->frame().origin.y, 64);
    EXPECT_EQ(tab->transparentView->frame().origin.y, 107);
    EXPECT_EQ(tab->pickerView->frame().origin.y, 107);
    // The saved version is restored, because Device::current() is shared by every test.
    Device::current().setSystemVersion(saved);
}

TEST_F(ReserveViewControllerTest, ItsCategoryAnswerRenewsTheManagersCacheFilesWithoutAnnouncingIt) {
    int announced = 0;
    // The shared int only gives the observer an owner that stays alive until the removal at the
    // end.
    auto listener = std::make_shared<int>(0);
    NotificationCenter::defaultCenter().addObserver(listener, CategoryManager::kUpdateNotification,
                                                    [&](const Notification&) { ++announced; });
    open();
    // The file must equal the scripted answer exactly, result key included.
    EXPECT_EQ(CacheUtil::readCacheOfType(CategoryManager::kAnswerFile), reserveTabCategories())
        << "the whole answer as received";
    const auto time = CacheUtil::readCacheOfType(CategoryManager::kTimeFile);
    ASSERT_TRUE(time && time->is_object() && time->size() == 1u);
    // "yyyy-MM-dd HH:mm:ss": digits everywhere but the separators.
    const std::string stamp = time->value("category_update_time", "");
    const std::string shape = "dddd-dd-dd dd:dd:dd";
    // Each 'd' position must hold a digit and every other position must match the shape character
    // exactly, and a length mismatch fails before the loop starts.
    bool shaped = stamp.size() == shape.size();
    for (size_t i = 0; shaped && i < shape.size(); ++i)
        shaped = shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(stamp[i])) != 0 : stamp[i] == shape[i];
    EXPECT_TRUE(shaped) << time->dump();
    EXPECT_EQ(announced, 0);
    // The manager, started afresh, takes the tree from those files without asking.
    const size_t asked = requestCount(kCategories);
    // The manager is rebuilt here, so the lookup below can only come from the cache files written
    // during open.
    CategoryManager::resetCategoryManager();
    auto manager = CategoryManager::categoryManager();
    pump();
    // An unchanged count shows the rebuilt manager read the files and sent no request.
    EXPECT_EQ(requestCount(kCategories), asked);
    EXPECT_EQ(manager->getSubCategoryNameById("141"), "美甲");
    NotificationCenter::defaultCenter().removeObserver(listener.get());
}

TEST_F(ReserveViewControllerTest, ACategoryAnswerWithoutATreeOrARefusalWritesNothingAndLeavesTheMenuShut) {
    // The first answer has a non-array info, and the second is a refusal carrying a notice.
    const Json answers[] = {
        Json{{"result", "1"}, {"info", "none"}},
        Json{{"result", "0"}, {"notice", "稍后再试"}},
    };
    for (const Json& answer : answers) {
        SCOPED_TRACE(answer.dump());
        // Popping to the root before each open means the second case starts from a fresh screen.
        navigation->popToRootViewControllerAnimated(false);
        open(page(1, 1, false), answer);
        EXPECT_FALSE(CacheUtil::readCacheOfType(CategoryManager::kAnswerFile));
        EXPECT_FALSE(CacheUtil::readCacheOfType(CategoryManager::kTimeFile));
        // Without a stored tree, tapping the category button leaves the picker shut.
        driver->tap(tab->categroyButton);
        advance(0.5);
        EXPECT_TRUE(tab->pickerView->isHidden());
        EXPECT_FALSE(shows("稍后再试")) << "a refused tree is only logged";
    }
}

TEST_F(ReserveViewControllerTest, ADistanceTitlesItsButtonAndReloadsPageOneAsItWas) {
    open();
    // The second page reports no more, so after it lands the list holds six rows with no more row.
    server.answerJson(kSalons, page(1, 3, false));
    tapMoreRow(*driver, *tab->tableView());
    waitFor(kSalons);
    ASSERT_EQ(tab->dataArray().size(), 6u);

    driver->tap(tab->distanceButton);
    advance(0.5);
    EXPECT_FALSE(tab->pickerView->isHidden());
    // The distance menu has one level, while the category menu has two.
    EXPECT_EQ(tab->pickerView->levelCount(), 1);
    EXPECT_TRUE(standsTurnedOver(*tab->addressImage)) << "the distance arrow turns";
    // This page answers the reload caused by the distance choice, and its two rows replace all
    // six.
    server.answerJson(kSalons, page(10, 2, false));
    pick("1000米");
    waitFor(kSalons);
    EXPECT_EQ(tab->distanceButton->titleForState(ControlState::Normal), "1000米");
    EXPECT_EQ(tab->distanceButton->titleForState(ControlState::Highlighted), "1000米");
    EXPECT_TRUE(tab->pickerView->isHidden());
    EXPECT_TRUE(tab->transparentView->isHidden());
    EXPECT_FALSE(standsTurnedOver(*tab->addressImage));
    // The first request as sent carries a version key, which is erased so it can be compared with
    // lastParameters.
    Json expected = server.requests(kSalons).front().reqJson.value_or(Json());
    expected.erase("version");
    // The chosen distance adds no parameter: page 1 is asked with exactly the first request's keys
    // and values.
    EXPECT_EQ(lastParameters(kSalons), expected) << "the same request as the first";
    EXPECT_EQ(tab->dataArray().size(), 2u) << "page 1 replaces the rows";
}

TEST_F(ReserveViewControllerTest, TheCategoryMenuShowsItsLastColumnTitlesItsButtonAndNarrowsNothing) {
    open();
    driver->tap(tab->categroyButton);
    advance(0.5);
    ASSERT_FALSE(tab->pickerView->isHidden());
    EXPECT_EQ(tab->pickerView->levelCount(), 2);
    // Before any choice, the second column holds a single blank entry.
    EXPECT_EQ(tab->curCategoryArray.size(), 1u) << "one blank entry before any choice";
    EXPECT_TRUE(standsTurnedOver(*tab->categoryImage));

    // Pressing the distance button switches the picker to its menu; only its arrow stays turned.
    driver->tap(tab->distanceButton);
    advance(0.5);
    // The picker now holds the distance menu, and only the distance arrow stays turned over.
    EXPECT_EQ(tab->selectItem, ReserveViewController::kDistanceMenu);
    EXPECT_EQ(tab->categoryImage->transform(), Transform::identity());
    EXPECT_TRUE(standsTurnedOver(*tab->addressImage));
    driver->tap(tab->categroyButton);
    advance(0.5);

    pick("美食");
    // A top-level category does not close the picker, because it waits for a choice in the second
    // column.
    EXPECT_FALSE(tab->pickerView->isHidden()) << "美食 waits for its second column";
    EXPECT_TRUE(shows("全部美食"));
    server.answerJson(kSalons, page(20, 1, false));
    pick("烧烤");
    waitFor(kSalons);
    EXPECT_EQ(tab->categroyButton->titleForState(ControlState::Normal), "烧烤");
    // The chosen 烧烤 titles the button, but the request keeps category 3 and subcategory 140.
    EXPECT_EQ(lastParameters(kSalons).value("category", ""), "3");
    EXPECT_EQ(lastParameters(kSalons).value("subcategory", ""), "140");
    EXPECT_EQ(lastParameters(kSalons).value("pageIndex", ""), "1");

    // Opened again, it keeps the column built last.
    driver->tap(tab->categroyButton);
    advance(0.5);
    // The second column still holds 美食's entries from the choice before.
    EXPECT_TRUE(shows("全部美食"));
    server.answerJson(kSalons, page(30, 1, false));
    pick("全部美食");
    waitFor(kSalons);
    // Choosing a category's "全部" entry titles the button with the parent's own name.
    EXPECT_EQ(tab->categroyButton->titleForState(ControlState::Normal), "美食")
        << "the whole category shows its own name";

    // No time is advanced here, because pick advances before choosing.
    driver->tap(tab->categroyButton);
    server.answerJson(kSalons, page(40, 1, false));
    pick("全部分类");
    waitFor(kSalons);
    EXPECT_EQ(tab->categroyButton->titleForState(ControlState::Normal), "全部分类");
    // 全部分类 resets the second-column index to 0, yet the subcategory sent stays 140.
    EXPECT_EQ(tab->subCategorySelectIndex(), 0);
    EXPECT_EQ(lastParameters(kSalons).value("subcategory", ""), "140");
}

TEST_F(ReserveViewControllerTest, AfterClearCacheTheCategoryButtonDoesNothingButDistancesStillWork) {
    open();
    // After the clearCache notification, the category button no longer opens the picker.
    NotificationCenter::defaultCenter().postNotificationName("clearCache");
    driver->tap(tab->categroyButton);
    advance(0.5);
    EXPECT_TRUE(tab->pickerView->isHidden());

    driver->tap(tab->distanceButton);
    server.answerJson(kSalons, page(1, 2, false));
    // The distance menu still opens and reloads after the cache is cleared.
    pick("2000米");
    waitFor(kSalons);
    EXPECT_EQ(tab->distanceButton->titleForState(ControlState::Normal), "2000米");
}

TEST_F(ReserveViewControllerTest, ARefusedPageAlertsKeepsTheRowsAndTheSamePageIsAskedAgain) {
    open();
    // A result of "0" on page 2 raises the generic failure alert, not the answer's own notice.
    server.answerJson(kSalons, Json{{"result", "0"}, {"notice", "忙"}});
    tapMoreRow(*driver, *tab->tableView());
    waitFor(kSalons);
    EXPECT_EQ(lastParameters(kSalons).value("pageIndex", ""), "2");
    EXPECT_TRUE(shows("网络数据加载失败，请稍后重试！"));
    driver->tapAlertButton("确定");
    // The three rows of page 1 survive the refused page.
    EXPECT_EQ(tab->dataArray().size(), 3u);

    server.answerJson(kSalons, page(4, 2, false));
    tapMoreRow(*driver, *tab->tableView());
    waitFor(kSalons);
    // The page index did not advance past the refused page, so the next more row asks page 2
    // again.
    EXPECT_EQ(lastParameters(kSalons).value("pageIndex", ""), "2") << "the refused page is asked again";
    EXPECT_EQ(tab->dataArray().size(), 5u);
    // Five rows and no more row, because the last page reports no more.
    EXPECT_EQ(tab->tableView()->numberOfRowsInSection(0), 5) << "no more row after the last page";
}

TEST_F(ReserveViewControllerTest, ADragPastTheEndWhilePageTwoLoadsAsksNothingMore) {
    open();
    // Held requests reach the harness but stay unanswered until respondJson, which keeps page 2
    // loading during the drag.
    server.hold(kSalons);
    const size_t before = requestCount(kSalons);
    tapMoreRow(*driver, *tab->tableView());
    ASSERT_TRUE(server.waitForRequest(kSalons, before + 1));
    auto table = tab->tableView();
    // The offset is content height minus view height plus 70, which drags 70 points past the end
    // of the list.
    table->dragTo({0, table->contentSize().height - table->frame().size.height + 70});
    pump();
    EXPECT_EQ(requestCount(kSalons), before + 1) << "no page is asked twice";

    auto request = server.lastRequest(kSalons);
    ASSERT_TRUE(request && request->reqJson);
    EXPECT_EQ(request->reqJson->value("pageIndex", ""), "2");
    server.stopHolding(kSalons);
    // The held request is answered by its index: three rows of page 2 appended to three make six.
    server.respondJson(request->index, page(4, 3, false));
    settleAnswers();
    EXPECT_EQ(tab->dataArray().size(), 6u) << "page 2 appends";
    EXPECT_EQ(tab->pageIndex(), 2);
    EXPECT_EQ(requestCount(kSalons), before + 1);
}

TEST_F(ReserveViewControllerTest, ANetworkFailureShowsTheNoticeAndAPullReplacesTheRows) {
    open();
    // An HTTP 500 with a plain body takes the network-failure path and shows 网络不给力！.
    server.answer(kSalons, HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt});
    tapMoreRow(*driver, *tab->tableView());
    waitFor(kSalons);
    EXPECT_TRUE(shows("网络不给力！"));
    EXPECT_EQ(tab->dataArray().size(), 3u);
    driver->tapAlertButton("确定");

    server.answerJson(kSalons, page(50, 2, false));
    // A pull asks page 1 again, and its two rows replace the three shown.
    pullToRefresh(*tab->tableView());
    waitFor(kSalons);
    EXPECT_EQ(lastParameters(kSalons).value("pageIndex", ""), "1");
    EXPECT_EQ(tab->dataArray().size(), 2u);
    EXPECT_TRUE(shows("商户50"));
}

TEST_F(ReserveViewControllerTest, TheMapPagesWithTheLatestListRequestAndARowOpensItsBooking) {
    open();
    // An empty map answer lets the map screen settle with no products.
    server.answerJson(ProductMapViewController::kAction,
                      Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    driver->tap(By::text("地图"));
    advance(0.5);
    auto map = driver->topScreen<ProductMapViewController>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->productType, 0);
    // The map receives the list's last parameters, so its own request carries subcategory 140 too.
    EXPECT_EQ(map->params, tab->params);
    ASSERT_TRUE(server.waitForRequest(ProductMapViewController::kAction));
    EXPECT_EQ(lastParameters(ProductMapViewController::kAction).value("subcategory", ""), "140");
    settleAnswers();
    navigation->popViewControllerAnimated(false);

    // Refusals answer both requests of the booking screen, so it settles without content.
    server.answerJson("GetProductIndexList", Json{{"result", "0"}});
    server.answerJson("GetPartnerCustomerList", Json{{"result", "0"}});
    driver->chooseRow("商户2");
    advance(0.5);
    auto booking = driver->topScreen<ReserveChoseViewController>();
    ASSERT_TRUE(booking);
    // The booking screen takes the row's partner id and uses the row's name as its title.
    EXPECT_EQ(booking->partnerId, "2");
    EXPECT_EQ(booking->naviTitle, "商户2");
    settleAnswers();

    // Back from the tab root goes to the root of the application's container.
    navigation->popViewControllerAnimated(false);
    driver->tap(By::path("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// Both hair-salon lists against the stand-in platform and its seed.
class SalonListStandInTest : public MerchantTest {
  protected:
    void SetUp() override {
        MerchantTest::SetUp();
        // start() returns the port that HttpClient is then pointed at on loopback.
        standIn_ = std::make_unique<PlatformServer>(PlatformServer::Options{0, home() + "/platform", false});
        HttpClient::shared().setConnectTo("127.0.0.1:" + std::to_string(standIn_->start()));
    }
    void TearDown() override {
        // TearDown waits up to ten seconds for requests in flight before the base fixture tears
        // down, and the server is stopped only after that.
        EXPECT_TRUE(HttpClient::shared().waitUntilIdle(std::chrono::seconds(10)));
        MerchantTest::TearDown();
        standIn_.reset();
    }
    template <class List>
    std::vector<std::string> salonNames(const List& list) const {
        std::vector<std::string> names;
        for (size_t i = 0; i < list.dataArray().size(); ++i)
            if (auto salon = list.template rowAtIndex<PartnerInfo>(static_cast<int>(i)))
                names.push_back(salon->partnerName.value_or(""));
        return names;
    }

    std::unique_ptr<PlatformServer> standIn_;
};

// The salons the platform's seed is expected to hold.
const std::vector<std::string> kSeededSalons = {"名剪造型(花园路店)", "丝艺美发沙龙(经三路店)",
                                                "尚美造型(大学路店)"};

TEST_F(SalonListStandInTest, TheTabRootListShowsTheSeededSalonsAndItsCategoryTree) {
    auto tab = std::make_shared<ReserveViewController>();
    show(tab);
    // The wait needs at least three rows and a category tree with more than one entry, because the
    // list and the tree arrive separately.
    ASSERT_TRUE(pumpUntil([&] { return tab->dataArray().size() >= 3 && tab->categoryArray().size() > 1; }))
        << driver->screenText();
    settleAnswers();
    const auto names = salonNames(*tab);
    for (const auto& seeded : kSeededSalons)
        EXPECT_NE(std::find(names.begin(), names.end(), seeded), names.end()) << seeded;
    for (size_t i = 0; i < tab->dataArray().size(); ++i) {
        auto salon = tab->rowAtIndex<PartnerInfo>(static_cast<int>(i));
        ASSERT_TRUE(salon);
        // Every row must carry subcategory 140, the only one the screen asks for.
        EXPECT_EQ(salon->subCategoryName.value_or(""), "140") << "hair salons only: " << names[i];
    }
    EXPECT_TRUE(CacheUtil::readCacheOfType(CategoryManager::kAnswerFile));
}

TEST_F(SalonListStandInTest, TheSelfServiceListSortsTheSeededSalonsByPricePerHead) {
    auto salons = std::make_shared<ReserveListController>();
    show(salons);
    ASSERT_TRUE(pumpUntil([&] { return salons->dataArray().size() >= 3; })) << driver->screenText();
    settleAnswers();
    advance(0.5);
    driver->tap(salons->sortButton);
    advance(0.5);
    // Row 7 is scrolled to the middle, so the sort row is on screen when chooseRow looks for it.
    salons->pickerView->topLevelTableView()->scrollToRowAtIndexPath({0, 7}, TableViewScrollPosition::Middle,
                                                                    false);
    driver->chooseRow("按人均价格");
    ASSERT_TRUE(pumpUntil([&] { return !salons->isLoading(); }));
    settleAnswers();
    std::vector<std::string> seededInOrder;
    // Only the seeded salons are kept, in list order, so any other rows of the seed do not affect
    // the order check.
    for (const auto& name : salonNames(*salons))
        if (std::find(kSeededSalons.begin(), kSeededSalons.end(), name) != kSeededSalons.end())
            seededInOrder.push_back(name);
    EXPECT_EQ(seededInOrder, (std::vector<std::string>{"尚美造型(大学路店)", "丝艺美发沙龙(经三路店)",
                                                       "名剪造型(花园路店)"}))
        << "45, 65 and 78 yuan a head";
}

}  // namespace
