/*
 * Tests PartnerBaseTableViewController, the base for merchant lists with a filter bar of three
 * pull-down menus (area, category, sort) and paged GetPartnerList loading. MerchantListScreen lays
 * itself out like an app list: page size 20, initAddress and initCategory, then page 1 on view
 * load. It also counts district and category tree loads and records each category choice. SetUp
 * gives the app an AppDelegate whose area, district manager and category manager are fed by a
 * local server, and waits until both trees exist. The fixture's helpers open the list, wait for
 * each list request and its answer, read back the parameters sent, and tap rows or the dimming
 * layer. PartnerBaseUnitTest checks code derivation and picker placement on controllers that are
 * never shown.
 */
#include <optional>

#include "model/BizzoneInfo.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "model/LoginInfo.h"
#include "model/PartnerInfo.h"
#include "model/ProvinceInfo.h"
#include "model/SortInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "service/Area.h"
#include "service/CategoryManager.h"
#include "service/DistrictManager.h"
#include "service/LoginSession.h"
#include "service/ServiceSingletons.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/HalfTurn.h"
#include "shell/MoreButton.h"
#include "shell/PartnerBaseTableViewController.h"
#include "shell/TTPickerView.h"
#include "support/ServerTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// A merchant list as the app's lists build on the base: a filter bar whose three buttons open the
// base's pull-down menus for area, category and sort, rows of merchant names, page 1 on set-up.
class MerchantListScreen : public PartnerBaseTableViewController {
    PLATFORM_CLASS(MerchantListScreen)

  public:
    void viewDidLoad() override {
        PartnerBaseTableViewController::viewDidLoad();
        // Set before the first load, so the request carries "pagesize":"20".
        _pageSize = 20;
        // Address and category set-up come before page 1, whose request uses the resulting codes.
        initAddress();
        initCategory();
        loadDataForPage(1);
    }
    // Counts each district tree the list receives; the tree loaded in SetUp already counts as 1
    // once the list is open.
    void doAfterLoadDistrict() override { ++districtLoads; }
    void doAfterLoadCategory() override { ++categoryLoads; }
    void categoryChoiceShown(CategoryChoice choice, const std::string& name) override {
        categoryChoices.emplace_back(choice, name);
    }

    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table,
                                                         const IndexPath& indexPath) override {
        // The row just past the data rows is the more row; rowTexts leaves it out because of its
        // reuse identifier.
        if (indexPath.row == static_cast<int>(dataArray().size())) return moreCell();
        auto cell = table.dequeueReusableCellWithIdentifier("PartnerCell");
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "PartnerCell");
        cell->textLabel()->setText(rowAtIndex<PartnerInfo>(indexPath.row)->partnerName.value_or(""));
        return cell;
    }

    int districtLoads = 0;
    int categoryLoads = 0;
    std::vector<std::pair<CategoryChoice, std::string>> categoryChoices;
};

PLATFORM_LAYOUT(MerchantListScreen, "MerchantListScreen", b) {
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 504}));
    struct Filter {
        const char* button;
        const char* action;
        const char* label;
        const char* icon;
        const char* arrow;
        const char* text;
    };
    // Each filter lists the outlet and action names its parts get; tests look them up by these
    // names, and text is the label's first text.
    const Filter filters[] = {
        {"areaButton", "areaButtonAction:", "areaLabel", "areaIconButton", "addressImage", "全部地区"},
        {"categroyButton", "categoryButtonAction:", "categoryLabel", "categoryIconButton", "categoryImage",
         "全部分类"},
        {"sortButton", "sortButtonAction:", "sortLabel", "sortIconButton", "sortImage", "默认排序"},
    };
    // The table sits below the 43-point filter bar, and the dimming view covers the same area.
    auto table = std::make_shared<TableView>(Rect{0, 43, 320, 461});
    root->addSubview(table);
    b.outlet("tableView", table);
    auto dim = std::make_shared<View>(Rect{0, 43, 320, 461});
    // The dimming view stays hidden until a menu opens; a tap on it sends transparentViewPressed.
    dim->setHidden(true);
    root->addSubview(dim);
    b.outlet("transparentView", dim);
    auto dimTap = std::make_shared<TapGestureRecognizer>();
    dim->addGestureRecognizer(dimTap);
    b.action(dimTap, "transparentViewPressed");
    for (int i = 0; i < 3; ++i) {
        // Buttons are 107 apart (x 0, 107, 214) and 106 wide, so a one-point gap separates them.
        auto button = std::make_shared<Button>(Rect{i * 107.0, 0, 106, 43});
        auto icon = std::make_shared<Button>(Rect{i * 107.0 + 4, 13, 16, 16});
        // The icon lies over the button but takes no touches, so a tap on it still reaches the
        // button.
        icon->setUserInteractionEnabled(false);
        auto label = std::make_shared<Label>(Rect{i * 107.0 + 22, 11, 62, 20});
        label->setText(filters[i].text);
        auto arrow = std::make_shared<ImageView>(Rect{i * 107.0 + 88, 18, 10, 6});
        for (const auto& view : std::vector<std::shared_ptr<View>>{button, icon, label, arrow})
            root->addSubview(view);
        b.outlet(filters[i].button, button);
        b.outlet(filters[i].icon, icon);
        b.outlet(filters[i].label, label);
        b.outlet(filters[i].arrow, arrow);
        b.action(button, filters[i].action);
    }
    // The pointer starts under the area button at x 80; the switching test shows it at x 292 under
    // the sort button.
    auto pointer = std::make_shared<ImageView>(Rect{80, 35, 14, 10});
    pointer->setHidden(true);
    root->addSubview(pointer);
    b.outlet("indicatorImage", pointer);
}

Json districtAnswer(const std::vector<std::pair<std::string, std::string>>& districts) {
    Json list = Json::array();
    for (const auto& [code, name] : districts)
        list.push_back({{"code", code}, {"name", name}, {"parentid", "122001"}});
    // The zones are fixed whatever districts are passed: 9001 and 9002 under 410105, 9101 under
    // 410103.
    Json zones = Json::array({
        {{"code", "9001"}, {"name", "花园路"}, {"parentid", "410105"}},
        {{"code", "9002"}, {"name", "经三路"}, {"parentid", "410105"}},
        {{"code", "9101"}, {"name", "德化街"}, {"parentid", "410103"}},
    });
    return {{"result", "1"}, {"districtinfo", list}, {"bizzoneinfo", zones}};
}

Json categoryAnswer() {
    // Two top categories under parent "0", and two sub-categories (101, 102) under category 1
    // only, so category 2 has no second column.
    return {{"result", "1"},
            {"info", Json::array({
                         {{"id", "1"}, {"name", "餐饮美食"}, {"parentid", "0"}},
                         {{"id", "2"}, {"name", "休闲娱乐"}, {"parentid", "0"}},
                         {{"id", "101"}, {"name", "火锅"}, {"parentid", "1"}},
                         {{"id", "102"}, {"name", "烧烤"}, {"parentid", "1"}},
                     })}};
}

Json partnerAnswer(const std::vector<std::string>& names, bool hasMore) {
    Json info = Json::array();
    for (const auto& name : names) info.push_back({{"partnerid", name}, {"partnername", name}});
    return {{"result", "1"}, {"hasmore", hasMore ? "1" : "0"}, {"info", info}};
}

const std::vector<std::pair<std::string, std::string>> kDistricts = {{"410105", "金水区"},
                                                                     {"410103", "二七区"}};

class PartnerBaseTableViewControllerTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        // This identifier is what the first-page test expects as imei.
        Device::current().setIdentifier(std::string("device-1"));
        server.answerJson("GetDistrictList", districtAnswer(kDistricts));
        server.answerJson("GetCategoryList", categoryAnswer());
        delegate = std::make_shared<AppDelegate>();
        delegate->setArea(Area::areaInfo());
        delegate->setDistrictManager(DistrictManager::districtManager());
        delegate->setCategoryManager(CategoryManager::categoryManager());
        Application::sharedApplication().setDelegate(delegate);
        ASSERT_TRUE(pumpUntil([&] {
            return delegate->districtManager()->districtArray() &&
                   delegate->categoryManager()->categoryArray();
        }));
        // The tree requests made during set-up are counted here so that waitForLoad can count list
        // requests on top of them.
        requestsBefore = server.requestCount();
    }
    void TearDown() override {
        ServerTest::TearDown();
        LoginSession::setLoginInfo(nullptr);
        // Clears the login and the location service so no test inherits a position or an account.
        TTLocationService::resetSharedService();
        ServiceSingletons::reset();
    }

    // The list on screen, with its first page answered.
    void openList(const Json& firstPage = partnerAnswer({"老王烩面", "蜜雪冰城"}, true)) {
        // The same answer serves every list request until a test registers another.
        server.answerJson(PartnerBaseTableViewController::kAction, firstPage);
        list = std::make_shared<MerchantListScreen>();
        window = std::make_shared<Window>();
        window->setRootViewController(std::make_shared<NavigationController>(list));
        window->makeKeyAndVisible();
        waitForLoad();
    }
    // Waits for the next list request and its answer.
    void waitForLoad() {
        // Counts one more list request and waits for the server's total to reach it: with two
        // set-up requests, the third list request waits for 5.
        ASSERT_TRUE(server.waitForRequests(++partnerRequests + requestsBefore));
        // Waits for both the load and its overlay to end.
        ASSERT_TRUE(pumpUntil([&] { return !list->isLoading() && !list->hud(); }));
    }
    Json lastParameters() {
        auto request = server.lastRequest(PartnerBaseTableViewController::kAction);
        EXPECT_TRUE(request && request->reqJson);
        if (!request || !request->reqJson) return Json::object();
        Json parameters = *request->reqJson;
        // version is dropped before comparing, so the expected map leaves it out.
        parameters.erase("version");
        return parameters;
    }
    // "(missing)" tells a parameter that was never sent apart from one sent empty.
    std::string sent(const std::string& key) { return lastParameters().value(key, "(missing)"); }
    std::vector<std::string> rowTexts() {
        std::vector<std::string> texts;
        for (const auto& cell : list->tableView()->visibleCells()) {
            if (cell->reuseIdentifier() == "PartnerCell") texts.push_back(cell->textLabel()->text());
        }
        return texts;
    }
    // A finger on the row showing the text (its label lets touches through to the row).
    void tapRow(const std::string& text) {
        // Finds the Label showing the text and walks up to its TableViewCell; the tap then lands
        // on the cell.
        std::shared_ptr<View> view = driver.find(By::text(text).ofClass("Label"));
        while (view && !std::dynamic_pointer_cast<TableViewCell>(view)) view = view->superview();
        ASSERT_TRUE(view) << text;
        driver.tap(view);
    }
    // A finger on the dimming layer below the open picker.
    void tapBesideThePicker() {
        // Converts a point low in the dimming layer into window coordinates, so the tap lands on
        // the layer and not on the picker.
        window->tap(list->transparentView->convertPointTo(Point{160, 440}, window.get()));
    }
    void tapMore() {
        driver.tap(By::text(MoreButton::kTitle));
        waitForLoad();
    }

    std::shared_ptr<AppDelegate> delegate;
    std::shared_ptr<MerchantListScreen> list;
    std::shared_ptr<Window> window;
    UiDriver driver;
    size_t requestsBefore = 0;
    // The number of list requests made so far, used with requestsBefore by waitForLoad.
    size_t partnerRequests = 0;
};

TEST_F(PartnerBaseTableViewControllerTest, TheFirstPageSendsEveryParameter) {
    auto login = LoginInfo::initWithDic(Json{{"customerid", 7}});
    // With a login holding this phone number, the number is sent as msisdn.
    login->phonenum = "13800138000";
    LoginSession::setLoginInfo(login);
    openList();

    Json expected = {
        {"msisdn", "13800138000"},
        {"longitude", "116.374200"},  // no fix yet: the default position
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
    EXPECT_EQ(lastParameters(), expected);
    // The province and city codes come from the delegate's area: "00122" and "00122001".
    EXPECT_EQ(sent("provincecode"), "00122");
    EXPECT_EQ(sent("citycode"), "00122001");
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"老王烩面", "蜜雪冰城"}));
}

TEST_F(PartnerBaseTableViewControllerTest, WithoutLoginOrAreaTheAccountAndPlaceAreEmpty) {
    // With neither area nor login, msisdn and provincecode go out empty and citycode as "0".
    delegate->setArea(nullptr);
    openList();
    EXPECT_EQ(sent("msisdn"), "");
    EXPECT_EQ(sent("provincecode"), "");  // never "(null)"
    EXPECT_EQ(sent("citycode"), "0");
}

TEST_F(PartnerBaseTableViewControllerTest, PagesAppendAndPullToRefreshStartsOver) {
    openList();
    EXPECT_TRUE(list->hasMore());
    EXPECT_EQ(list->pageIndex(), 1);

    server.answerJson(PartnerBaseTableViewController::kAction, partnerAnswer({"巴奴火锅"}, false));
    tapMore();
    // The more row asks for page 2; hasmore "0" then removes the more row.
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(list->pageIndex(), 2);
    EXPECT_FALSE(list->hasMore());
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"老王烩面", "蜜雪冰城", "巴奴火锅"}));
    EXPECT_FALSE(driver.exists(By::text(MoreButton::kTitle)));

    server.hold(PartnerBaseTableViewController::kAction);
    list->tableView()->dragTo({0, -70});
    // The refresh's page-1 request is held, so the loading overlay's text can be checked while it
    // waits.
    ASSERT_TRUE(server.waitForRequests(requestsBefore + ++partnerRequests));
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_NE(driver.screenText().find("progress \"加载中...\""), std::string::npos);
    // Server indexes start at 0, so requestCount() - 1 is the refresh just held.
    server.respondJson(server.requestCount() - 1, partnerAnswer({"方中山胡辣汤"}, true));
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    EXPECT_FALSE(list->hud());
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"方中山胡辣汤"});
    // The refreshed page has hasmore "1", so the more row comes back.
    EXPECT_TRUE(driver.exists(By::text(MoreButton::kTitle)));
}

TEST_F(PartnerBaseTableViewControllerTest, RefusedAndFailedPagesKeepRowsAndPageIndex) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
    };
    // A refusal, a numeric result, a server error and a body that isn't JSON each count as
    // failure.
    const Case cases[] = {
        {"refused", HarnessAnswer::json(Json{{"result", "0"}, {"notice", "系统繁忙"}})},
        {"result not exactly \"1\"",
         HarnessAnswer::json(Json{{"result", 1}, {"hasmore", "0"}, {"info", Json::array()}})},
        {"server error", HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt}},
        {"not JSON", HarnessAnswer{200, "application/json", "<html>", {}, std::nullopt}},
    };
    openList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(PartnerBaseTableViewController::kAction, c.answer);
        tapMore();
        EXPECT_EQ(sent("pageindex"), "2");
        // Each failure leaves the counter on 1, so the next more tap asks for page 2 again.
        EXPECT_EQ(list->pageIndex(), 1);
        EXPECT_TRUE(list->hasMore());
        EXPECT_EQ(rowTexts(), (std::vector<std::string>{"老王烩面", "蜜雪冰城"}));
        EXPECT_EQ(list->moreButton()->currentTitle(), "加载更多");
        // Failures are silent: no popup is registered.
        EXPECT_TRUE(PopupRegistry::shown().empty());  // nothing is shown to the user
    }
}

TEST_F(PartnerBaseTableViewControllerTest, AnswersOutdatedByANewerFirstPageAreDropped) {
    openList();
    server.hold(PartnerBaseTableViewController::kAction);
    // Requests sent back to back may arrive in either order: find each by what it asks.
    auto held = [&](const char* page, const char* order) {
        std::optional<size_t> index;
        for (const auto& request : server.requests(PartnerBaseTableViewController::kAction)) {
            if (request.reqJson && request.reqJson->value("pageindex", "") == page &&
                request.reqJson->value("ordertype", "") == order) {
                index = request.index;
            }
        }
        EXPECT_TRUE(index) << "no request for page " << page << " in order " << order;
        return index.value_or(0);
    };
    auto arrived = [&](size_t n) { return server.waitForRequests(requestsBefore + n); };

    // Page 2 is on its way when the user changes the order: page 1 of the new order is asked.
    driver.tap(By::text(MoreButton::kTitle));
    // The more row has asked for page 2 with order 0; page 1 is now asked with order 3, giving
    // three list requests.
    list->setSortSelectIndex(3);
    list->loadDataForPage(1);
    ASSERT_TRUE(arrived(3));
    server.respondJson(held("1", "3"), partnerAnswer({"新店甲", "新店乙"}, true));
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    Log::Capture log;
    server.respondJson(held("2", "0"), partnerAnswer({"旧店"}, false));
    // The late page 2 is dropped and logged, leaving the order-3 rows and counter 1.
    ASSERT_TRUE(pumpUntil([&] { return log.contains("dropped the outdated answer for page 2"); }));
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"新店甲", "新店乙"}));
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_TRUE(list->hasMore());

    // An older first page answering late leaves the newer request its overlay and its load.
    list->loadDataForPage(1);
    list->setSortSelectIndex(4);
    list->loadDataForPage(1);
    ASSERT_TRUE(arrived(5));
    auto overlay = list->hud();
    // held keeps the last match, so this fails the page-1 order-3 request sent just now, not the
    // one answered earlier.
    server.respond(held("1", "3"), 500, "text/plain", "busy");
    ASSERT_TRUE(pumpUntil([&] { return log.contains("dropped the outdated failure for page 1"); }));
    // The dropped failure leaves the order-4 request's overlay showing.
    EXPECT_EQ(list->hud(), overlay);
    EXPECT_TRUE(overlay->isShowing());
    server.respondJson(held("1", "4"), partnerAnswer({"按喜欢"}, false));
    ASSERT_TRUE(pumpUntil([&] { return !list->hud(); }));
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"按喜欢"});
}

TEST_F(PartnerBaseTableViewControllerTest, SortRowsDecideOrderAndDirection) {
    struct Case {
        int32_t row;
        bool recommendedFirst;
        const char* ordertype;
        const char* isasc;
    };
    // Each case gives a sort row, whether the recommended-first load is used, and the order and
    // direction expected; row 12 is past the end and reads as row 0.
    const Case cases[] = {
        {0, false, "0", "false"}, {5, false, "5", "true"}, {6, false, "6", "false"},  {7, false, "7", "true"},
        {7, true, "1", "true"},   {6, true, "1", "false"}, {12, false, "0", "false"},  // past the end: row 0
    };
    openList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        list->setSortSelectIndex(c.row);
        Log::Capture log;
        // loadFirstPageSortRecommend sends order 1 but keeps the row's direction: row 7 sends
        // "true", row 6 "false".
        c.recommendedFirst ? list->loadFirstPageSortRecommend() : list->loadDataForPage(1);
        waitForLoad();
        EXPECT_EQ(sent("ordertype"), c.ordertype);
        EXPECT_EQ(sent("isasc"), c.isasc);
        EXPECT_EQ(sent("pageindex"), "1");
        // Only the recommended-first load logs a "json:" line.
        EXPECT_EQ(log.contains("json:"), c.recommendedFirst);
    }
    EXPECT_EQ(list->sortArray.size(), 8u);
    // Eight sort rows, the last of which is 按人均价格.
    EXPECT_EQ(*list->sortArray[7]->name, "按人均价格");
}

TEST_F(PartnerBaseTableViewControllerTest, ThePickerOpensChoosesAndCloses) {
    openList();
    auto picker = list->pickerView;
    EXPECT_TRUE(picker->isHidden());
    EXPECT_FALSE(driver.exists(By::text("金水区")));

    driver.tap(By::outlet("areaButton"));
    // 0.35 s lets the menu's opening animation finish.
    advance(0.35);
    EXPECT_FALSE(picker->isHidden());
    EXPECT_EQ(picker->levelCount(), 2);
    // Tapping a district only fills the second column with its zones; no request is sent yet.
    tapRow("金水区");
    EXPECT_TRUE(driver.exists(By::text("花园路")));
    settle();
    EXPECT_EQ(server.requests(PartnerBaseTableViewController::kAction).size(), 1u);  // nothing yet
    // Tapping a zone closes the picker and loads page 1 with both the district and the zone code.
    tapRow("经三路");
    EXPECT_TRUE(picker->isHidden());
    waitForLoad();
    EXPECT_EQ(sent("districtcode"), "410105");
    EXPECT_EQ(sent("bizzonecode"), "9002");

    driver.tap(By::outlet("categroyButton"));
    advance(0.35);
    tapRow("餐饮美食");
    tapRow("烧烤");
    waitForLoad();
    EXPECT_EQ(sent("category"), "1");
    EXPECT_EQ(sent("subcategory"), "102");
    // A category choice keeps the district chosen before.
    EXPECT_EQ(sent("districtcode"), "410105");

    driver.tap(By::outlet("sortButton"));
    advance(0.35);
    EXPECT_EQ(picker->levelCount(), 1);
    // The sort menu has one level, so its second table is hidden.
    EXPECT_TRUE(picker->secondLevelTableView()->isHidden());
    tapRow("按距离");
    EXPECT_TRUE(picker->isHidden());
    waitForLoad();
    EXPECT_EQ(sent("ordertype"), "5");
    EXPECT_EQ(sent("isasc"), "true");
    // The sort choice keeps the sub-category chosen before.
    EXPECT_EQ(sent("subcategory"), "102");
}

TEST_F(PartnerBaseTableViewControllerTest, NoRequestMixesADistrictWithAnotherDistrictsZone) {
    openList();
    driver.tap(By::outlet("areaButton"));
    advance(0.35);
    tapRow("金水区");
    tapRow("花园路");
    waitForLoad();
    EXPECT_EQ(sent("bizzonecode"), "9001");

    // The user opens another district, then leaves the menu without choosing and refreshes.
    driver.tap(By::outlet("areaButton"));
    advance(0.35);
    // Opening another district resets the zone row to 0, so the earlier zone 9001 isn't carried
    // over.
    tapRow("二七区");
    EXPECT_TRUE(driver.exists(By::text("德化街")));
    EXPECT_EQ(list->bizzoneSelectIndex(), 0);
    tapBesideThePicker();
    EXPECT_TRUE(list->pickerView->isHidden());
    list->tableView()->dragTo({0, -70});
    waitForLoad();
    EXPECT_EQ(sent("districtcode"), "410103");
    // The district opened in the menu is sent, but no zone is, because row 0 of the zones is all.
    EXPECT_EQ(sent("bizzonecode"), "");  // not the other district's zone

    // The setters stay plain: a caller may set the second column first.
    list->setBizzoneSelectIndex(1);
    list->setDistrictSelectIndex(2);
    EXPECT_EQ(list->bizzoneSelectIndex(), 1);
    list->setSubCategorySelectIndex(2);
    list->setCategorySelectIndex(1);
    EXPECT_EQ(list->subCategorySelectIndex(), 2);
}

TEST_F(PartnerBaseTableViewControllerTest, AllOrATopRowWithoutSecondColumnEmptiesThatColumn) {
    openList();
    struct Case {
        const char* row;
        const char* category;
        const char* label;
    };
    // 休闲娱乐 is a top row with no second column, 全部分类 the all row; each closes the picker at once.
    const Case cases[] = {{"休闲娱乐", "2", "休闲娱乐"}, {"全部分类", "0", "全部分类"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        driver.tap(By::outlet("categroyButton"));
        advance(0.35);
        tapRow("餐饮美食");
        tapRow("火锅");
        waitForLoad();
        EXPECT_EQ(sent("subcategory"), "101");
        // After a sub-category is chosen, the label shows its name.
        EXPECT_EQ(list->categoryLabel->text(), "火锅");

        driver.tap(By::outlet("categroyButton"));
        advance(0.35);
        tapRow(c.row);
        EXPECT_TRUE(list->pickerView->isHidden());
        waitForLoad();
        EXPECT_EQ(sent("category"), c.category);
        EXPECT_EQ(sent("subcategory"), "0");
        // Choosing either row empties the second column and resets the sub-category to row 0.
        EXPECT_TRUE(list->curCategoryArray.empty());
        EXPECT_EQ(list->subCategorySelectIndex(), 0);
        EXPECT_EQ(list->categoryLabel->text(), c.label);
    }
    using Choice = PartnerBaseTableViewController::CategoryChoice;
    // Each choice is reported with its kind and the name shown, in the order made.
    EXPECT_EQ(list->categoryChoices,
              (std::vector<std::pair<Choice, std::string>>{{Choice::SecondColumnRow, "火锅"},
                                                           {Choice::TopRow, "休闲娱乐"},
                                                           {Choice::SecondColumnRow, "火锅"},
                                                           {Choice::All, "全部分类"}}));

    // Row 0 of the second column stands for the whole category and is labelled with its name.
    driver.tap(By::outlet("categroyButton"));
    advance(0.35);
    tapRow("餐饮美食");
    // Row 0 of the second column is named after its category; choosing it sends the category with
    // sub-category "0".
    tapRow("全部餐饮美食");
    waitForLoad();
    EXPECT_EQ(list->categoryLabel->text(), "餐饮美食");
    EXPECT_EQ(sent("category"), "1");
    EXPECT_EQ(sent("subcategory"), "0");

    // "全部地区" empties the zones and is sent as all.
    driver.tap(By::outlet("areaButton"));
    advance(0.35);
    tapRow("金水区");
    // The all-zones row labels the bar with the district's name and sends no zone code.
    tapRow("全部商圈");
    waitForLoad();
    EXPECT_EQ(list->areaLabel->text(), "金水区");
    EXPECT_EQ(sent("districtcode"), "410105");
    EXPECT_EQ(sent("bizzonecode"), "");
    driver.tap(By::outlet("areaButton"));
    advance(0.35);
    tapRow("全部地区");
    waitForLoad();
    EXPECT_TRUE(list->curbizzoneArray.empty());
    EXPECT_EQ(list->areaLabel->text(), "全部地区");
    // The all-districts row empties the zones and sends an empty district code.
    EXPECT_EQ(sent("districtcode"), "");
}

TEST_F(PartnerBaseTableViewControllerTest, APresetSubCategorySurvivesOnlyItsOwnCategoryChosenAgain) {
    auto preset = [](const char* id, const char* name) {
        auto c = std::make_shared<CategoryInfo>();
        c->categoryId = id;
        c->name = name;
        return c;
    };
    auto openWithPresets = [&] {
        server.answerJson(PartnerBaseTableViewController::kAction, partnerAnswer({"巴奴火锅"}, false));
        list = std::make_shared<MerchantListScreen>();
        list->setCategory(preset("1", "餐饮美食"));
        list->setSubCategory(preset("102", "烧烤"));
        // An index of -1 leaves the preset records in charge of the codes sent.
        list->setCategorySelectIndex(-1);
        list->setSubCategorySelectIndex(-1);
        window = std::make_shared<Window>();
        window->setRootViewController(std::make_shared<NavigationController>(list));
        window->makeKeyAndVisible();
        waitForLoad();
        EXPECT_EQ(sent("category"), "1");
        EXPECT_EQ(sent("subcategory"), "102");
        driver.tap(By::outlet("categroyButton"));
        advance(0.35);
        // Opening the menu matches the preset to its row: id "1" is row 1, after the all row.
        EXPECT_EQ(list->categorySelectIndex(), 1);  // the preset found its row
        EXPECT_EQ(list->pickerView->selectedTopIndex(), 1);
        EXPECT_TRUE(driver.exists(By::text("全部餐饮美食")));
    };

    openWithPresets();
    // Tapping the preset's own category again keeps the menu open on its second column.
    tapRow("餐饮美食");  // its own category again: the menu stays on its second column
    EXPECT_FALSE(list->pickerView->isHidden());
    tapBesideThePicker();
    EXPECT_TRUE(list->pickerView->isHidden());
    list->tableView()->dragTo({0, -70});
    waitForLoad();
    EXPECT_EQ(sent("category"), "1");
    // Leaving without a choice keeps the preset sub-category.
    EXPECT_EQ(sent("subcategory"), "102");

    openWithPresets();
    tapRow("休闲娱乐");
    waitForLoad();
    EXPECT_EQ(sent("category"), "2");
    // A different category drops the preset sub-category.
    EXPECT_EQ(sent("subcategory"), "0");
    EXPECT_EQ(list->subCategorySelectIndex(), 0);
}

TEST_F(PartnerBaseTableViewControllerTest, ButtonsToggleSwitchAndMarkOnlyTheOpenMenu) {
    openList();
    // Turns on marking of the open menu's icon, label and arrow.
    list->pullDownStyle.marksOpenControl = true;
    const Color highlight = Color::rgb255(0, 121, 216);

    driver.tap(By::outlet("areaButton"));
    advance(0.35);
    EXPECT_FALSE(list->transparentView->isHidden());
    EXPECT_FALSE(list->indicatorImage->isHidden());
    EXPECT_EQ(list->indicatorImage->frame(), (Rect{80, 35, 14, 10}));
    EXPECT_TRUE(list->areaIconButton->isSelected());
    EXPECT_EQ(list->areaLabel->textColor(), highlight);
    // The open menu's arrow is turned over; standsTurnedOver comes from HalfTurn.
    EXPECT_TRUE(standsTurnedOver(*list->addressImage));

    // Tapping another button switches menus directly: marks and pointer move to it, and the area
    // marks are undone.
    driver.tap(By::outlet("sortButton"));  // switches without closing first
    advance(0.35);
    EXPECT_FALSE(list->pickerView->isHidden());
    EXPECT_EQ(list->selectItem, PartnerBaseTableViewController::kSortMenu);
    EXPECT_EQ(list->indicatorImage->frame(), (Rect{292, 35, 14, 10}));
    EXPECT_EQ(list->addressImage->transform(), Transform::identity());
    EXPECT_TRUE(standsTurnedOver(*list->sortImage));
    EXPECT_FALSE(list->areaIconButton->isSelected());
    EXPECT_TRUE(list->sortIconButton->isSelected());
    EXPECT_EQ(list->areaLabel->textColor(), Color::gray());

    // A second tap on the open menu's button closes it and clears the dimming, the pointer and the
    // marks.
    driver.tap(By::outlet("sortButton"));  // its own button closes it
    advance(0.35);
    EXPECT_TRUE(list->pickerView->isHidden());
    EXPECT_TRUE(list->transparentView->isHidden());
    EXPECT_TRUE(list->indicatorImage->isHidden());
    EXPECT_FALSE(standsTurnedOver(*list->sortImage));
    EXPECT_FALSE(list->sortIconButton->isSelected());
    EXPECT_EQ(list->sortLabel->textColor(), Color::gray());

    // A menu without rows does not open, and leaves an open one open.
    driver.tap(By::outlet("areaButton"));
    // With no sort rows, tapping sort keeps the area menu open and sends no request.
    list->sortArray.clear();
    driver.tap(By::outlet("sortButton"));
    EXPECT_EQ(list->selectItem, PartnerBaseTableViewController::kAreaMenu);
    EXPECT_FALSE(list->pickerView->isHidden());
    EXPECT_EQ(server.requests(PartnerBaseTableViewController::kAction).size(), 1u);

    // A fresh district tree hides the open area picker and resets its row; the dimming stays.
    list->setDistrictSelectIndex(2);
    server.answerJson("GetDistrictList", districtAnswer(kDistricts));
    delegate->districtManager()->getDistrictListFromNetwork();
    ASSERT_TRUE(pumpUntil([&] { return list->districtLoads == 2; }));
    // A fresh district tree hides the open picker and resets the district row, but the dimming
    // stays until it is tapped.
    EXPECT_TRUE(list->pickerView->isHidden());
    EXPECT_FALSE(list->transparentView->isHidden());
    EXPECT_EQ(list->districtSelectIndex(), 0);
    driver.tap(list->transparentView);
    EXPECT_TRUE(list->transparentView->isHidden());
}

TEST_F(PartnerBaseTableViewControllerTest, FreshTreesRebuildTheChoiceLists) {
    openList();
    auto names = [](const auto& records) {
        std::vector<std::string> out;
        for (const auto& r : records) out.push_back(r->name.value_or(""));
        return out;
    };
    // Each list starts with an all row ahead of the tree's own rows.
    EXPECT_EQ(names(list->districtArray()), (std::vector<std::string>{"全部地区", "金水区", "二七区"}));
    EXPECT_EQ(names(list->categoryArray()), (std::vector<std::string>{"全部分类", "餐饮美食", "休闲娱乐"}));
    EXPECT_EQ(list->districtLoads, 1);
    list->setDistrictSelectIndex(2);

    server.answerJson("GetDistrictList",
                      districtAnswer({{"410105", "金水区"}, {"410103", "二七区"}, {"410102", "中原区"}}));
    delegate->districtManager()->getDistrictListFromNetwork();
    ASSERT_TRUE(pumpUntil([&] { return list->districtLoads == 2; }));
    EXPECT_EQ(names(list->districtArray()),
              (std::vector<std::string>{"全部地区", "金水区", "二七区", "中原区"}));
    // A tree that grows keeps the chosen row.
    EXPECT_EQ(list->districtSelectIndex(), 2);

    // A tree that shrank under the chosen row: the row reads as all districts.
    server.answerJson("GetDistrictList", districtAnswer({{"410105", "金水区"}}));
    delegate->districtManager()->getDistrictListFromNetwork();
    ASSERT_TRUE(pumpUntil([&] { return list->districtLoads == 3; }));
    EXPECT_EQ(names(list->districtArray()), (std::vector<std::string>{"全部地区", "金水区"}));
    list->loadDataForPage(1);
    waitForLoad();
    // After shrinking to two rows, row 2 is past the end and sends an empty district code.
    EXPECT_EQ(sent("districtcode"), "");

    server.answerJson("GetCategoryList",
                      Json{{"result", "1"},
                           {"info", Json::array({{{"id", "3"}, {"name", "美容美发"}, {"parentid", "0"}}})}});
    delegate->categoryManager()->getCategoryListFromNetwork();
    ASSERT_TRUE(pumpUntil([&] { return list->categoryLoads == 2; }));
    // A fresh category tree rebuilds the list behind the all row.
    EXPECT_EQ(names(list->categoryArray()), (std::vector<std::string>{"全部分类", "美容美发"}));
}

class PartnerBaseUnitTest : public QuorviTest {};

// The codes the chosen rows stand for, on a list whose view is never shown.
TEST_F(PartnerBaseUnitTest, ChosenRowsBecomeCodes) {
    // A null argument leaves that field unset, for the cases of records without a code.
    auto district = [](const char* code, const char* name) {
        auto d = std::make_shared<DistrictInfo>();
        if (code) d->code = code;
        d->name = name;
        return d;
    };
    auto zone = [](const char* code, const char* parent) {
        auto z = std::make_shared<BizzoneInfo>();
        if (code) z->code = code;
        if (parent) z->parentId = parent;
        return z;
    };
    auto category = [](const char* id, const char* parent) {
        auto c = std::make_shared<CategoryInfo>();
        if (id) c->categoryId = id;
        if (parent) c->parentId = parent;
        return c;
    };
    struct Case {
        const char* name;
        int32_t district, bizzone, category, subCategory;
        bool presets;
        const char* districtCode;
        const char* bizzoneCode;
        const char* categoryCode;
        const char* subCategoryCode;
    };
    // Each case gives the four rows chosen, whether presets are set, and the four codes expected.
    const Case cases[] = {
        {"all", 0, 0, 0, 0, false, "", "", "0", "0"},
        {"rows", 1, 1, 1, 2, false, "410105", "9001", "1", "102"},
        {"zone below all districts", 0, 1, 0, 0, false, "", "", "0", "0"},
        {"sub-category below all categories", 0, 0, 0, 1, false, "", "", "0", "0"},
        {"presets win over rows", -1, -1, -1, -1, true, "410199", "9999", "8", "801"},
        {"preset indexes without records", -1, -1, -1, -1, false, "", "", "0", "0"},
        {"rows past the end read as all", 7, 1, 9, 1, false, "", "", "0", "0"},
        {"negative rows read as all", -3, -2, -5, -4, false, "", "", "0", "0"},
        {"zone of another district", 2, 1, 2, 1, false, "410103", "", "2", "0"},
        {"district without code", 3, 1, 3, 1, false, "", "", "0", "0"},
        {"zone and sub-category without codes", 1, 3, 1, 3, false, "410105", "", "1", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<PartnerBaseTableViewController>();
        // Row 0 has code "0" yet reads as all; row 3 has no code.
        screen->setDistrictArray({district("0", "全部地区"), district("410105", "金水区"),
                                  district("410103", "二七区"), district(nullptr, "无编码")});
        // The zones at rows 1 and 2 belong to 410105; row 3 has neither code nor parent.
        screen->curbizzoneArray = {zone("", nullptr), zone("9001", "410105"), zone("9002", "410105"),
                                   zone(nullptr, nullptr)};
        screen->setCategoryArray(
            {category("0", nullptr), category("1", "0"), category("2", "0"), category(nullptr, "0")});
        // The sub-categories at rows 1 and 2 belong to category 1; row 3 has no id.
        screen->curCategoryArray = {category("0", nullptr), category("101", "1"), category("102", "1"),
                                    category(nullptr, "1")};
        if (c.presets) {
            screen->setDistrict(district("410199", "预设"));
            screen->setBizzone(zone("9999", "410199"));
            screen->setCategory(category("8", "0"));
            screen->setSubCategory(category("801", "8"));
        }
        screen->setDistrictSelectIndex(c.district);
        screen->setBizzoneSelectIndex(c.bizzone);
        screen->setCategorySelectIndex(c.category);
        screen->setSubCategorySelectIndex(c.subCategory);
        // The zone and sub-category codes are worked out from the district and category codes, so
        // a zone under 410105 with district 410103 gives "".
        std::string districtCode = screen->getDistrictCode();
        std::string categoryCode = screen->getCategory();
        EXPECT_EQ(districtCode, c.districtCode);
        EXPECT_EQ(screen->getBizzoneCode(districtCode), c.bizzoneCode);
        EXPECT_EQ(categoryCode, c.categoryCode);
        EXPECT_EQ(screen->getSubCategory(categoryCode), c.subCategoryCode);
    }
}

TEST_F(PartnerBaseUnitTest, ThePickerSitsBelowTheFilterBarForTheSystemVersion) {
    struct Case {
        const char* version;
        double top;
    };
    // Systems 7.x and 8.x put the picker at 107, 20 points lower than the 87 used for 6.1 and 9.0.
    const Case cases[] = {{"6.1", 87}, {"7.0", 107}, {"8.4", 107}, {"9.0", 87}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Device::current().setSystemVersion(c.version);
        auto screen = std::make_shared<PartnerBaseTableViewController>();
        screen->loadViewIfNeeded();
        ASSERT_TRUE(screen->pickerView);
        EXPECT_EQ(screen->pickerView->frame(), (Rect{0, c.top, 320, 265}));
        EXPECT_TRUE(screen->pickerView->isHidden());
        EXPECT_EQ(screen->pickerView->superview(), screen->view());
        // The screen is the picker's delegate, and sorting starts at row 0.
        EXPECT_EQ(screen->pickerView->mDelegate(), screen);
        EXPECT_EQ(screen->sortSelectIndex(), 0);
    }
}

}  // namespace
