/*
 * Exercises the search screen opened from Home: the request it sends, how results, the no-match
 * row and failures are listed, and which detail or list a row or shortcut opens. A second thread
 * covers the keyword history. It is read from the cache when the screen opens, kept without
 * duplicates with the newest first, filtered as a regular expression while typing, and written
 * back when the screen goes away. The remaining tests pin frame values for the resting and typing
 * layouts and the city button. They also check that a picked city reaches the delegate recorded by
 * ChosenCities.
 */
#include <gtest/gtest.h>

#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/ProductTableViewController.h"
#include "home/CitySwitchViewController.h"
#include "home/HomeSearchViewController.h"
#include "home/HomeTest.h"
#include "model/CategoryInfo.h"
#include "model/CityInfo.h"
#include "model/GroupPurchaseInfo.h"
#include "platform/foundation/Device.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMeasure.h"
#include "service/CacheUtil.h"
#include "service/DataSource.h"

using namespace platform;
using namespace quorvi;

namespace {

// Delegate that records every city the search screen reports, in order, so a test can count them
// and compare the objects.
class ChosenCities : public HomeSearchViewControllerDelegate {
  public:
    void homeSearchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) override {
        chosen.push_back(city);
    }
    std::vector<std::shared_ptr<CityInfo>> chosen;
};

class HomeSearchViewControllerTest : public HomeTest {
  protected:
    // Opened from the Home screen's search bar: its city, its city list and a delegate.
    std::shared_ptr<HomeSearchViewController> openSearch(const std::string& city = "郑州市",
                                                         std::vector<std::shared_ptr<CityInfo>> cities = {}) {
        // Home is launched and settled first so that its own start-up requests on the same action
        // are already done before any search.
        home = launchHome();
        settle();
        auto screen = std::make_shared<HomeSearchViewController>();
        screen->currentCity = city;
        screen->cityArray = std::move(cities);
        // The fixture owns the delegate for the whole test, so reports can still be read after the
        // screen has gone.
        screen->mDelegate = delegate;
        home->navigationController()->pushViewController(screen, true);
        // 0.35 seconds carries the clock past the push animation so the screen is on top and laid
        // out.
        advance(0.35);
        return screen;
    }

    // The searches sent so far (the Home list sends the same action without a keyword).
    std::vector<HarnessRequest> searches() const {
        std::vector<HarnessRequest> found;
        for (const auto& request : server.requests(HomeSearchViewController::kSearchAction)) {
            // Requests without a parsed body, or without a keyword field, are skipped, so only
            // real searches are counted.
            if (request.reqJson && request.reqJson->contains("keyword")) found.push_back(request);
        }
        return found;
    }

    void search(const std::string& keyword) {
        // An empty keyword types nothing and presses return on whatever the field holds, which is
        // how the empty-search case is reached.
        if (!keyword.empty()) ui().type(By::outlet("searchField"), keyword);
        screen()->searchField->pressReturn();
    }

    void searchAndWait(const std::string& keyword) {
        const size_t before = searches().size();
        search(keyword);
        // Waiting for exactly one more search confirms that one return key press sends a single
        // request.
        ASSERT_TRUE(pumpUntil([&] { return searches().size() == before + 1; }));
        settle();
    }

    std::shared_ptr<HomeSearchViewController> screen() {
        // Is null when a detail or picker has been pushed above the search screen on Home's
        // navigation stack.
        return std::dynamic_pointer_cast<HomeSearchViewController>(home->navigationController()->topViewController());
    }

    // Details, lists and the city picker are looked for on the application's navigation stack.
    std::shared_ptr<ViewController> topOfShell() const { return app->navigationController()->topViewController(); }

    static Json results(const std::vector<Json>& items) { return {{"result", "1"}, {"info", items}}; }

    std::vector<std::string> historyRows() {
        auto s = screen();
        std::vector<std::string> words;
        // A hidden history table yields no words, so a hidden table and an empty one look the same
        // to the tests.
        if (s->localTableView->isHidden()) return words;
        for (int row = 0; row < s->localTableView->numberOfRowsInSection(0); ++row)
            words.push_back(s->cellForRowAtIndexPath(*s->localTableView, {0, row})->textLabel()->text());
        return words;
    }

    static std::vector<std::string> words(const std::vector<Json>& entries) {
        std::vector<std::string> list;
        // Every entry must have a string word, or the json access throws.
        for (const auto& entry : entries) list.push_back(entry.at("word").get<std::string>());
        return list;
    }

    UiDriver& ui() { return driver(); }

    std::shared_ptr<HomeViewController> home;
    std::shared_ptr<ChosenCities> delegate = std::make_shared<ChosenCities>();
};

TEST_F(HomeSearchViewControllerTest, ASearchAsksForTheChosenCitysDealsAndListsThem) {
    server.answerJson(HomeSearchViewController::kSearchAction,
                      results({deal(3001, 1, "【店】火锅券"), deal(2002, 2, "【店】火锅套餐", true)}));
    auto s = openSearch();
    EXPECT_FALSE(s->searchField->isFirstResponder()) << "the keyboard does not open by itself";
    searchAndWait("火锅");

    auto sent = searches().back().reqJson;
    ASSERT_TRUE(sent);
    // Longitude and latitude are copied from the request itself, so only their presence is
    // compared here; the next check requires a decimal point.
    EXPECT_EQ(*sent, (Json{{"customerid", "0"},        {"customerlevel", "0"},      {"source", "3"},
                           {"longitude", sent->at("longitude")},                 {"latitude", sent->at("latitude")},
                           {"producttype", "2"},       {"citycode", "00122001"},    {"bigzonecode", ""},
                           {"districtcode", ""},       {"category", "0"},           {"subcategory", "0"},
                           {"ordertype", "1"},         {"isasc", "false"},          {"keyword", "火锅"},
                           {"upleftlongitude", "0"},   {"upleftlatitude", "0"},     {"lowrightlongitude", "0"},
                           {"lowrightlatitude", "0"},  {"pagesize", "100"},         {"pageindex", "1"},
                           {"version", "1.0.0"}}));
    EXPECT_NE(sent->at("longitude").get<std::string>().find('.'), std::string::npos);

    auto& table = *s->mTableView;
    ASSERT_EQ(table.numberOfRowsInSection(0), 2);
    // Result rows are 100 points high, against 44 for the single no-match row.
    EXPECT_EQ(s->heightForRowAtIndexPath(table, {0, 0}), 100);
    EXPECT_FALSE(s->hud());
    EXPECT_FALSE(s->searchField->isFirstResponder());
    // The cancel button rests at x 320 and moves to 260 while typing; it stays at 260 after a
    // search.
    EXPECT_EQ(s->cancelSearchBtn->frame().origin.x, 260) << "the typing layout stays after a search";
    // A completed search stores its keyword in the history while the history table stays hidden.
    EXPECT_EQ(words(s->localKeywordArray), (std::vector<std::string>{"火锅"}));
    EXPECT_TRUE(s->localTableView->isHidden());
}

TEST_F(HomeSearchViewControllerTest, ARowOpensTheCouponOrTheDealDetail) {
    server.answerJson(HomeSearchViewController::kSearchAction,
                      results({deal(3001, 1, "【店】券"), deal(2002, 2, "【店】团", true), deal(9, 4, "【店】其他")}));
    auto s = openSearch();
    searchAndWait("店");
    struct Case {
        int row;
        bool coupon;
        int id;
        bool points;
    };
    // Type 1 opens a coupon detail, and types 2 and 4 open a deal detail; the points flag follows
    // allowpointbuy "1".
    for (const Case& c : {Case{0, true, 3001, false}, Case{1, false, 2002, true}, Case{2, false, 9, false}}) {
        SCOPED_TRACE(c.row);
        ui().chooseRow(By::outlet("mTableView"), {0, c.row});
        advance(0.35);
        if (c.coupon) {
            auto detail = std::dynamic_pointer_cast<NewCouponDetailViewController>(topOfShell());
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->couponId(), c.id);
        } else {
            auto detail = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(topOfShell());
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->productId(), c.id);
            EXPECT_EQ(detail->isScoreCanBuy(), c.points);
        }
        // Popping without animation returns to the search list at once for the next row.
        app->navigationController()->popViewControllerAnimated(false);
        EXPECT_EQ(s->mTableView->numberOfRowsInSection(0), 3) << "nothing reloads on coming back";
    }
}

TEST_F(HomeSearchViewControllerTest, AnEmptySearchSendsNothingAndOffersTheHistoryAgain) {
    // The history is seeded in the cache before the screen opens, because the screen loads it when
    // it opens.
    CacheUtil::writeCache(Json::array({{{"word", "烤鸭"}, {"pinyin", " "}}}), HomeSearchViewController::kHistoryCache);
    auto s = openSearch();
    ui().tap(By::outlet("searchField"));
    search("");
    EXPECT_TRUE(searches().empty());
    EXPECT_TRUE(s->searchField->isFirstResponder()) << "the field takes the keyboard again";
    EXPECT_EQ(s->mTableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(historyRows(), (std::vector<std::string>{"烤鸭"}));
    // With no results and the history shown, the result table does not scroll.
    EXPECT_FALSE(s->mTableView->isScrollEnabled());
}

TEST_F(HomeSearchViewControllerTest, NoMatchShowsOneRowWhoseTapEmptiesTheFieldAndOffersTheHistory) {
    server.answerJson(HomeSearchViewController::kSearchAction, {{"result", "1"}, {"info", Json::array()}});
    auto s = openSearch();
    searchAndWait("没有的");
    auto& table = *s->mTableView;
    ASSERT_EQ(table.numberOfRowsInSection(0), 1);
    auto cell = s->cellForRowAtIndexPath(table, {0, 0});
    EXPECT_EQ(cell->textLabel()->text(), "未找到相关信息");
    EXPECT_EQ(s->heightForRowAtIndexPath(table, {0, 0}), 44);

    ui().chooseRow(By::outlet("mTableView"), {0, 0});
    // Tapping the no-match row clears the field and drops the keyboard, yet the history now lists
    // the failed keyword.
    EXPECT_EQ(s->searchField->text(), "");
    EXPECT_FALSE(s->searchField->isFirstResponder());
    EXPECT_EQ(historyRows(), (std::vector<std::string>{"没有的"}));
    EXPECT_TRUE(s->mTableView->isScrollEnabled());
}

TEST_F(HomeSearchViewControllerTest, ARefusalOrAFailureKeepsTheListAndAnOlderAnswerIsDropped) {
    server.answerJson(HomeSearchViewController::kSearchAction, results({deal(1, 2, "【店】一")}));
    auto s = openSearch();
    searchAndWait("一");
    server.answerJson(HomeSearchViewController::kSearchAction, {{"result", "0"}, {"notice", "维护中"}});
    searchAndWait("二");
    // A refused search (result "0") leaves the previous single row in place.
    EXPECT_EQ(s->mTableView->numberOfRowsInSection(0), 1);
    server.answer(HomeSearchViewController::kSearchAction, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    searchAndWait("三");
    // A 500 reply also keeps the row, and the busy indicator is gone afterwards.
    EXPECT_EQ(s->mTableView->numberOfRowsInSection(0), 1);
    EXPECT_FALSE(s->hud());

    server.hold(HomeSearchViewController::kSearchAction);
    s->searchField->setText("旧");
    // searchAction is called directly, without pressing return, so both searches are sent while
    // the first is still held.
    s->searchAction();
    s->searchField->setText("新");
    s->searchAction();
    // Five searches means the three earlier ones plus the two held ones.
    ASSERT_TRUE(pumpUntil([&] { return searches().size() == 5; }));
    auto sent = searches();
    auto held = [&](const std::string& keyword) {
        // Assumes each keyword was sent; the index identifies which held request to answer.
        return std::find_if(sent.begin(), sent.end(), [&](const auto& r) { return r.reqJson->at("keyword") == keyword; })
            ->index;
    };
    // The newer search is answered first and its two rows appear.
    server.respondJson(held("新"), results({deal(40, 2, "【店】新"), deal(41, 2, "【店】新二")}));
    ASSERT_TRUE(pumpUntil([&] { return s->mTableView->numberOfRowsInSection(0) == 2; }));
    EXPECT_FALSE(s->hud());
    // The older answer arrives last and must not replace the newer list.
    server.respondJson(held("旧"), results({deal(30, 2, "【店】旧")}));
    settle();
    ASSERT_EQ(s->resultArray->size(), 2u) << "the older search's answer came last and is dropped";
    EXPECT_EQ(s->resultArray->front()->productId, 40);
}

TEST_F(HomeSearchViewControllerTest, TheHistoryKeepsEachKeywordOnceNewestFirst) {
    auto s = openSearch();
    for (const std::string word : {"abc", "xyz", "abc", "ABC", "abc "})
        s->addLocalKeywords(Json{{"word", word}, {"pinyin", " "}});
    // Trace: abc gives [abc]; xyz gives [xyz, abc]; the repeated abc changes nothing and stays in
    // place; ABC and then "abc " are new, because case and the trailing space count, and each goes
    // to the front.
    EXPECT_EQ(words(s->localKeywordArray), (std::vector<std::string>{"abc ", "ABC", "xyz", "abc"}));
}

TEST_F(HomeSearchViewControllerTest, TypingOffersTheKeywordsItMatchesAsAPattern) {
    CacheUtil::writeCache(Json::array({{{"word", "abc"}, {"pinyin", " "}}, {{"word", "bcd"}, {"pinyin", " "}},
                                       {{"word", "a+b"}, {"pinyin", " "}}}),
                          HomeSearchViewController::kHistoryCache);
    auto s = openSearch();
    EXPECT_TRUE(s->localTableView->isHidden());
    ui().tap(By::outlet("searchField"));
    EXPECT_EQ(historyRows(), (std::vector<std::string>{"abc", "bcd", "a+b"}));

    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"bc", {"abc", "bcd"}}, {"a.c", {"abc"}}, {"BC", {}}, {"a\\+", {"a+b"}}, {"(", {}}, {"zz", {}}};
    for (const auto& [typed, offered] : cases) {
        SCOPED_TRACE(typed);
        // Clearing first makes each case start from an empty field instead of appending to the
        // last one.
        ui().clear(By::outlet("searchField"));
        ui().type(By::outlet("searchField"), typed);
        // The keywords field mirrors the text as it is typed.
        EXPECT_EQ(s->keywords, typed);
        EXPECT_EQ(words(s->localResultArray), offered);
        EXPECT_EQ(s->localTableView->numberOfRowsInSection(0), static_cast<int>(offered.size()));
    }

    // Leaving the field and coming back offers everything, whatever it holds.
    s->searchField->resignFirstResponder();
    ui().tap(By::outlet("searchField"));
    EXPECT_EQ(words(s->localResultArray), (std::vector<std::string>{"abc", "bcd", "a+b"}));
}

TEST_F(HomeSearchViewControllerTest, APatternThatRunsOutOfTimeMatchesNothing) {
    // Nested repeats over a long run of "a" with no "b" backtrack for ages without a limit.
    const std::string runaway = std::string(40, 'a') + "c";
    // The short entry "ab" must still be offered, so a timed-out match drops only that entry and
    // not the whole list.
    CacheUtil::writeCache(Json::array({{{"word", runaway}, {"pinyin", " "}}, {{"word", "ab"}, {"pinyin", " "}}}),
                          HomeSearchViewController::kHistoryCache);
    auto s = openSearch();
    ui().tap(By::outlet("searchField"));
    ui().type(By::outlet("searchField"), "(a+)+b");
    // Only "ab" is offered, while the long run of "a" ending in "c" is left out.
    EXPECT_EQ(words(s->localResultArray), (std::vector<std::string>{"ab"}));
}

TEST_F(HomeSearchViewControllerTest, TappingAKeywordSearchesItAgain) {
    CacheUtil::writeCache(Json::array({{{"word", "烤鸭"}, {"pinyin", " "}}, {{"word", "火锅"}, {"pinyin", " "}}}),
                          HomeSearchViewController::kHistoryCache);
    server.answerJson(HomeSearchViewController::kSearchAction, results({deal(1, 2, "【店】火锅")}));
    auto s = openSearch();
    ui().tap(By::outlet("searchField"));
    // Row 1 of the unfiltered history is the second cached keyword.
    ui().chooseRow(By::outlet("localTableView"), {0, 1});
    ASSERT_TRUE(pumpUntil([&] { return searches().size() == 1; }));
    settle();
    EXPECT_EQ(searches().back().reqJson->at("keyword"), "火锅");
    EXPECT_EQ(s->searchField->text(), "火锅");
    EXPECT_TRUE(s->localTableView->isHidden());
    // The history order is unchanged, because a keyword that is already stored is not moved.
    EXPECT_EQ(words(s->localKeywordArray), (std::vector<std::string>{"烤鸭", "火锅"}));
    EXPECT_EQ(s->mTableView->numberOfRowsInSection(0), 1);
}

TEST_F(HomeSearchViewControllerTest, TheHistoryIsWrittenWhenTheScreenGoesAndReadByTheNextOne) {
    server.answerJson(HomeSearchViewController::kSearchAction, results({deal(2002, 2, "【店】团")}));
    // Besides one valid entry, the cache holds a bare number, an entry with no word and one whose
    // word is not a string.
    CacheUtil::writeCache(Json::array({{{"word", "旧词"}, {"pinyin", " "}}, 7, {{"pinyin", " "}},
                                       {{"word", 5}, {"pinyin", " "}}}),
                          HomeSearchViewController::kHistoryCache);
    auto s = openSearch();
    EXPECT_EQ(words(s->localKeywordArray), (std::vector<std::string>{"旧词"})) << "unusable entries are left out";
    searchAndWait("团");
    // Opening a detail takes the search screen off the top, which is when it writes the history.
    ui().chooseRow(By::outlet("mTableView"), {0, 0});
    advance(0.35);
    // The written list has the new keyword first, followed by the older one.
    EXPECT_EQ(CacheUtil::readCacheOfType(HomeSearchViewController::kHistoryCache),
              Json::array({{{"word", "团"}, {"pinyin", " "}}, {{"word", "旧词"}, {"pinyin", " "}}}));

    // A second search screen over the first one adds its keyword; the first one sees it.
    auto second = std::make_shared<HomeSearchViewController>();
    app->navigationController()->pushViewController(second, true);
    advance(0.35);
    // The second screen writes its history when it goes, and the first screen reads the cache
    // again on returning, so it shows the second screen's keyword first.
    second->addLocalKeywords(Json{{"word", "新词"}, {"pinyin", " "}});
    app->navigationController()->popToViewController(app->navigationController()->viewControllers().front(), false);
    EXPECT_EQ(words(s->localKeywordArray), (std::vector<std::string>{"新词", "团", "旧词"}));
    EXPECT_FALSE(CacheUtil::readCacheOfType("cache_local_keyword.plist")) << "the file has no suffix";
}

TEST_F(HomeSearchViewControllerTest, TheFieldMovesThePanelDownAndCancelPutsItBack) {
    auto s = openSearch();
    struct Frames {
        double background, field, cancelX, panelY;
    };
    auto frames = [&] {
        return Frames{s->searchImageBg->frame().width(), s->searchField->frame().width(),
                      s->cancelSearchBtn->frame().origin.x, s->btnbgView->frame().origin.y};
    };
    auto expectFrames = [&](Frames expected) {
        auto now = frames();
        EXPECT_EQ(now.background, expected.background);
        EXPECT_EQ(now.field, expected.field);
        EXPECT_EQ(now.cancelX, expected.cancelX);
        EXPECT_EQ(now.panelY, expected.panelY);
    };
    // At rest, the background is 298 wide, the field 288, the cancel button is off the 320-wide
    // screen at x 320, and the panel sits at y 108.
    expectFrames({298, 288, 320, 108});
    // Under the default system version the navigation background is 64 high; the 6.1 test below
    // gets 44.
    EXPECT_EQ(s->navBgView->frame().height(), 64);
    EXPECT_EQ(s->cancelSearchBtn->borderWidth(), 1);
    EXPECT_EQ(s->cancelSearchBtn->cornerRadius(), 4);

    ui().type(By::outlet("searchField"), "火");
    // Typing narrows the background and the field by 58 each, slides cancel 60 points onto the
    // screen and drops the panel to y 528.
    expectFrames({240, 230, 260, 528});
    // An engaged but empty result list is set so the check after cancel shows that cancel resets
    // it to no value.
    s->resultArray = std::vector<std::shared_ptr<GroupPurchaseInfo>>{};
    // Cancel is found by its title, and 0.3 seconds lets its animation finish.
    ui().tap(By::text("取消").ofClass("Button"));
    advance(0.3);
    expectFrames({298, 288, 320, 108});
    EXPECT_FALSE(s->searchField->isFirstResponder());
    EXPECT_EQ(s->searchField->text(), "");
    EXPECT_EQ(s->keywords, "");
    EXPECT_FALSE(s->resultArray);
    EXPECT_TRUE(s->localResultArray.empty());
    EXPECT_TRUE(s->localTableView->isHidden());
    EXPECT_EQ(s->mTableView->numberOfRowsInSection(0), 0);
}

TEST_F(HomeSearchViewControllerTest, OnOtherSystemsThePanelRestsHigher) {
    Device::current().setSystemVersion("6.1");
    auto s = openSearch();
    EXPECT_EQ(s->navBgView->frame().height(), 44);
    ui().tap(By::outlet("searchField"));
    // Each panel position is 20 points higher than under the default system (508 against 528, and
    // 88 below against 108), the same as the 64 minus 44 difference in the bar.
    EXPECT_EQ(s->btnbgView->frame().origin.y, 508);
    s->cancelSearch(*s->cancelSearchBtn);
    EXPECT_EQ(s->btnbgView->frame().origin.y, 88);
}

TEST_F(HomeSearchViewControllerTest, TheShortcutsOpenTheDealListOfTheirCategory) {
    auto s = openSearch();
    struct Case {
        std::string title, name, id;
        std::optional<std::pair<std::string, std::string>> sub;
    };
    const std::vector<Case> cases = {
        {"火锅", "美食", "1", {{"9", "火锅"}}},    {"旅游", "旅游", "6", {{"0", "全部旅游"}}},
        {"蛋糕", "美食", "1", {{"17", "蛋糕"}}},   {"烤肉", "美食", "1", {{"105", "烤肉"}}},
        {"自助餐", "美食", "1", {{"21", "自助餐"}}}, {"电影", "娱乐", "2", {{"33", "电影"}}},
        {"KTV", "娱乐", "2", {{"31", "KTV"}}},     {"酒店", "酒店", "4", std::nullopt},
        {"美发", "丽人", "3", {{"62", "美发"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ui().tap(By::text(c.title).ofClass("Button"));
        advance(0.35);
        auto list = std::dynamic_pointer_cast<ProductTableViewController>(topOfShell());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->category()->name, c.name);
        EXPECT_EQ(list->category()->categoryId, c.id);
        EXPECT_EQ(list->categorySelectIndex(), -1);
        if (c.sub) {
            EXPECT_EQ(list->subCategory()->categoryId, c.sub->first);
            EXPECT_EQ(list->subCategory()->name, c.sub->second);
            EXPECT_EQ(list->subCategorySelectIndex(), -1);
        } else {
            EXPECT_FALSE(list->subCategory());
            EXPECT_EQ(list->subCategorySelectIndex(), 0);
        }
        app->navigationController()->popViewControllerAnimated(false);
    }
}

TEST_F(HomeSearchViewControllerTest, TheCityButtonFitsItsTitleAndThePickedCityIsReported) {
    auto zhengzhou = DataSource::sharedInstance()->getCityWithCityId("122001");
    auto kaifeng = DataSource::sharedInstance()->getCityWithCityId("122002");
    // The pinyin is set in lower case to show that the picker upper-cases it on these same shared
    // objects.
    kaifeng->cityPinyin = "kaifeng";
    zhengzhou->cityPinyin = "zhengzhou";
    auto s = openSearch("郑州市", {zhengzhou, kaifeng});
    const double width = TextMeasure::lineWidth("郑州市", s->switchCityButton->titleLabel()->font());
    EXPECT_EQ(s->switchCityButton->currentTitle(), "郑州市");
    // The width is the title's text width capped at 64, plus 10; a long name therefore gives 74.
    EXPECT_EQ(s->switchCityButton->frame().width(), std::min(64.0, width) + 10);
    s->setCityName("一个名字很长很长的城市");
    EXPECT_EQ(s->switchCityButton->frame().width(), 74);
    s->setCityName("郑州市");

    ui().tap(By::outlet("switchCityButton"));
    advance(0.35);
    auto picker = std::dynamic_pointer_cast<CitySwitchViewController>(topOfShell());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->currentCity, "郑州市");
    // One group per initial letter, in order: K for kaifeng, Z for zhengzhou.
    EXPECT_EQ(picker->cityPYArray, (std::vector<std::vector<std::string>>{{"K"}, {"Z"}}));
    EXPECT_EQ(kaifeng->cityPinyin, "KAIFENG");
    ui().chooseRow("开封市");
    advance(0.35);
    EXPECT_EQ(s->switchCityButton->currentTitle(), "开封市");
    // Picking a city renames the button, reports the city object once and pops back to the search
    // screen.
    ASSERT_EQ(delegate->chosen.size(), 1u);
    EXPECT_EQ(delegate->chosen[0], kaifeng);
    EXPECT_EQ(screen(), s);
}

TEST_F(HomeSearchViewControllerTest, OpenedWithNothingSetTheCityButtonIsEmptyAndThePickerOffersNothing) {
    home = launchHome();
    settle();
    auto s = std::make_shared<HomeSearchViewController>();
    app->navigationController()->pushViewController(s, true);
    advance(0.35);
    EXPECT_EQ(s->switchCityButton->currentTitle(), "");
    // With no city set the title is empty, so the width is 0 plus the 10 points of padding.
    EXPECT_EQ(s->switchCityButton->frame().width(), 10);
    s->switchCity(*s->switchCityButton);
    advance(0.35);
    auto picker = std::dynamic_pointer_cast<CitySwitchViewController>(topOfShell());
    ASSERT_TRUE(picker);
    // With no city list the picker has no letter groups to offer.
    EXPECT_TRUE(picker->cityPYArray.empty());
}

}  // namespace
