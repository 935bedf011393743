/*
 * Covers how the home screen picks and switches cities. locate() posts the reverse-geocoder
 * notification the screen reacts to. Tests then read the located city, the local flag, any prompt
 * alert from PopupRegistry, and the postToken notifications recorded in posted. cityAnswer() is
 * the fixed city list the server returns. The picker tests open CitySwitchViewController from
 * switchCityButton, check its letter sections, and check the district and list requests that
 * follow a switch. The last tests check bar heights by system version and the screen's own
 * district refresh against the DistrictManager cache files.
 */
#include <gtest/gtest.h>

#include "home/CitySwitchViewController.h"
#include "home/HomeBtnTableViewCell.h"
#include "home/HomeTest.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/Device.h"
#include "platform/kits/GeoCodeSearch.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "service/AppContext.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/DataSource.h"
#include "service/DistrictManager.h"

using namespace platform;
using namespace quorvi;

namespace {

class HomeCityTest : public HomeTest {
  protected:
    // std::nullopt posts a null object, which is the case of a fix without an address.
    void locate(const std::optional<AddressComponent>& address) {
        std::shared_ptr<AddressComponent> object;
        if (address) object = std::make_shared<AddressComponent>(*address);
        NotificationCenter::defaultCenter().postNotificationName("reverseGeocoderDidFinish", object);
    }

    // Only the city varies. The first field is left empty and the district, street and number are
    // fixed.
    static AddressComponent at(const std::string& city) { return {"", city, "金水区", "花园路", "1号"}; }

    static std::shared_ptr<AlertView> shownAlert() {
        auto shown = PopupRegistry::shown();
        // The last popup shown, or null when there is none or it is not an alert.
        return shown.empty() ? nullptr : std::dynamic_pointer_cast<AlertView>(shown.back());
    }

    // Empty when the chosen city has no code.
    std::string chosenCity() const { return app->area()->city()->cityCode().value_or(""); }

    static Json city(const std::string& code, const std::string& name, std::optional<std::string> pinyin) {
        Json item = {{"citycode", code}, {"cityname", name}};
        // Without pinyin the key is left out, and the picker then files that city under "#".
        if (pinyin) item["citypinyin"] = *pinyin;
        return item;
    }

    // Seven entries; the screen leaves out the one named 省直辖, so six cities reach the screen.
    static Json cityAnswer() {
        return {{"result", "1"},
                {"info",
                 {city("122001", "郑州市", "zhengzhou"), city("122002", "开封市", "kaifeng"),
                  city("122003", "洛阳市", "luoyang"), city("122020", "省直辖", "shengzhixia"),
                  city("122010", "许昌市", "xuchang"), city("122012", "三门峡市", std::nullopt),
                  city("122014", "商丘市", "shangqiu")}}};
    }

    std::shared_ptr<CitySwitchViewController> openPicker(UiDriver& driver) {
        driver.tap(By::outlet("switchCityButton"));
        advance(0.35);
        return std::dynamic_pointer_cast<CitySwitchViewController>(
            app->navigationController()->topViewController());
    }
};

TEST_F(HomeCityTest, TheFirstLocatedCityDecidesThePromptAndTheLocalFlag) {
    struct Case {
        std::string located;
        std::string chosen;
        bool prompt;
        bool local;
        std::string locatedCode;
    };
    // chosen is the city set before the fix, prompt says whether an alert is expected, local is
    // the expected flag afterwards, and locatedCode is the code the located name resolves to.
    const std::vector<Case> cases = {
        {"开封市", "122001", true, true, "00122002"},
        {"开封", "122002", true, true, "00122001"},   // matches 开封市; not in the database: the capital
        {"开封", "122001", false, true, "00122001"},  // the same, but the capital is chosen already
        {"平顶山市区", "122002", true, true, "00122001"},  // holds a default city's name
        {"郑州市", "122001", false, true, "00122001"},     // the chosen city already
        {"洛阳市", "122002", false, true, "00122003"},     // home province, not a default city
        {"武汉市", "122001", false, false, "00116001"},    // another province
        {"火星市", "122002", false, true, "00122001"},     // unknown and unmatched
        {"", "122001", false, false, "00120001"},          // no name: 海口市
    };
    auto screen = launchHome();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.located + " while " + c.chosen + " is chosen");
        app->area()->setCity(DataSource::sharedInstance()->getCityWithCityId(c.chosen));
        // Raising firstReverse makes each fix count as the first one. The screen clears it again,
        // as the last check in the loop shows.
        screen->firstReverse = true;
        // The flag starts as the opposite of the expected value, so the check proves the fix wrote
        // it.
        app->setIsLocal(!c.local);
        // Clearing the record leaves exactly one postToken to count per case.
        posted.clear();
        locate(at(c.located));
        ASSERT_TRUE(app->locatedCity());
        EXPECT_EQ(app->locatedCity()->cityCode(), c.locatedCode);
        auto alert = shownAlert();
        EXPECT_EQ(bool(alert), c.prompt);
        if (alert) {
            EXPECT_EQ(alert->title(), "提示");
            EXPECT_EQ(alert->message(),
                      "检测到您所在的城市为“" + app->locatedCity()->cityName.value_or("") + "”，是否切换？");
            EXPECT_EQ(alert->buttonTitleAtIndex(alert->cancelButtonIndex()), "取消");
            EXPECT_EQ(alert->numberOfButtons(), 2);
            EXPECT_EQ(alert->tag(), 0);
            // Cancelling the prompt keeps the chosen city, which is checked just below.
            driver().tapAlertButton("取消");
            advance(0.3);
        }
        EXPECT_EQ(app->isLocal(), c.local);
        // Compared as integers because the chosen code carries leading zeros ("00122001") while
        // the case gives "122001".
        EXPECT_EQ(intValueOfText(chosenCity()), intValueOfText(c.chosen)) << "the chosen city stays";
        EXPECT_EQ(postedCount("postToken"), 1u);
        EXPECT_FALSE(screen->firstReverse);
    }
}

TEST_F(HomeCityTest, ConfirmingThePromptSwitchesTheCityAndReloads) {
    server.answerJson(HomeViewController::kListAction, page(1, 2, false));
    auto screen = launchHome();
    waitForListAnswer(1);
    // The district loads are counted beforehand so that only the one caused by the switch is
    // awaited.
    const size_t districtLoads = server.requests("GetDistrictList").size();
    app->setIsLocal(false);
    locate(at("开封市"));
    ASSERT_TRUE(shownAlert());
    // Confirming switches to the located city, retitles the button and sets the local flag. It
    // then triggers one district load and a second list request for page 1 of the new city.
    driver().tapAlertButton("确定");
    EXPECT_EQ(chosenCity(), "00122002");
    EXPECT_EQ(screen->switchCityButton->titleForState(ControlState::Normal), "开封市");
    EXPECT_TRUE(app->isLocal());
    ASSERT_TRUE(pumpUntil([&] {
        return listRequests() == 2 && server.requests("GetDistrictList").size() == districtLoads + 1;
    }));
    EXPECT_EQ(server.lastRequest("GetDistrictList")->reqJson->at("citycode"), "00122002");
    auto list = server.lastRequest(HomeViewController::kListAction);
    EXPECT_EQ(list->reqJson->at("citycode"), "00122002");
    EXPECT_EQ(list->reqJson->at("pageindex"), "1");
}

TEST_F(HomeCityTest, OnlyTheFirstGeocodeWritesTheAddressPromptsAndRegisters) {
    auto screen = launchHome();
    locate(AddressComponent{"河南省", "郑州市", "金水区", "花园路", "1号"});
    auto header = std::dynamic_pointer_cast<HomeBtnTableViewCell>(
        screen->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(header);
    // The header joins city, district and street with spaces, while the shared context joins them
    // without spaces. Province and house number appear in neither.
    EXPECT_EQ(header->addressLabel->text(), "郑州市 金水区 花园路");
    EXPECT_EQ(AppContext::sharedContext()->addressStr(), "郑州市金水区花园路");
    ASSERT_EQ(postedCount("postToken"), 1u);
    auto token =
        std::find_if(posted.begin(), posted.end(), [](const auto& n) { return n.name == "postToken"; });
    // The postToken notification carries the address object itself.
    ASSERT_TRUE(token->object);
    EXPECT_EQ(std::static_pointer_cast<AddressComponent>(token->object)->streetName, "花园路");

    // Later fixes only keep the located city current.
    locate(at("开封市"));
    EXPECT_EQ(app->locatedCity()->cityCode(), "00122002");
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(postedCount("postToken"), 1u);
    EXPECT_EQ(header->addressLabel->text(), "郑州市 金水区 花园路");
    locate(std::nullopt);
    // A fix without an address resolves to the same city as the empty name in the case table.
    EXPECT_EQ(app->locatedCity()->cityName, "海口市");
}

TEST_F(HomeCityTest, TheCityListLeavesOutTheHiddenCityAndAFailureKeepsIt) {
    server.answerJson(HomeViewController::kCityListAction, cityAnswer());
    auto screen = launchHome();
    ASSERT_TRUE(pumpUntil([&] { return !screen->cityArray.empty(); }));
    auto sent = server.lastRequest(HomeViewController::kCityListAction);
    ASSERT_TRUE(sent && sent->reqJson);
    // The city list request carries exactly these three keys.
    EXPECT_EQ(*sent->reqJson,
              (Json{{"imei", Device::current().identifier()}, {"msisdn", ""}, {"version", "1.0.0"}}));
    std::vector<std::string> names;
    for (const auto& c : screen->cityArray) names.push_back(c->cityName.value_or(""));
    EXPECT_EQ(names,
              (std::vector<std::string>{"郑州市", "开封市", "洛阳市", "许昌市", "三门峡市", "商丘市"}));

    // A failed reload keeps the six cities already loaded.
    server.answer(HomeViewController::kCityListAction,
                  HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    screen->loadCityList();
    settle();
    EXPECT_EQ(screen->cityArray.size(), 6u);
}

TEST_F(HomeCityTest, ThePickerGroupsTheCitiesByLetterAndAppliesTheChoice) {
    server.answerJson(HomeViewController::kCityListAction, cityAnswer());
    auto screen = launchHome();
    ASSERT_TRUE(pumpUntil([&] { return !screen->cityArray.empty(); }));
    settle();
    const size_t districtLoads = server.requests("GetDistrictList").size();

    auto& ui = driver();
    auto picker = openPicker(ui);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->titleLabel->text(), "当前城市-郑州市");
    auto& table = *picker->mTableView;
    // "#" holds the city without pinyin, followed by the first letters in order. The six cities
    // fall into six sections.
    EXPECT_EQ(picker->sectionIndexTitlesForTableView(table),
              (std::vector<std::string>{"#", "K", "L", "S", "X", "Z"}));
    EXPECT_EQ(picker->numberOfRowsInSection(table, 0), 1);
    EXPECT_EQ(picker->cellForRowAtIndexPath(table, {0, 0})->textLabel()->text(), "三门峡市")
        << "a city without pinyin comes first, under \"#\"";
    EXPECT_EQ(picker->titleForHeaderInSection(table, 1), "K");
    EXPECT_EQ(picker->sectionForSectionIndexTitle(table, "L", 2), 2);
    // A letter with no section maps to section 0.
    EXPECT_EQ(picker->sectionForSectionIndexTitle(table, "Q", 3), 0);
    EXPECT_EQ(picker->heightForRowAtIndexPath(table, {0, 0}), 44);
    EXPECT_EQ(picker->heightForHeaderInSection(table, 0), 15);
    EXPECT_EQ(screen->cityArray[0]->cityPinyin, "ZHENGZHOU") << "upper-cased in place";

    // Choosing a row pops back to the tab bar, sets the city and starts a district load for the
    // new code.
    ui.chooseRow("开封市");
    advance(0.35);
    EXPECT_EQ(app->navigationController()->topViewController(), app->tabbarController());
    EXPECT_EQ(chosenCity(), "00122002");
    EXPECT_EQ(screen->switchCityButton->titleForState(ControlState::Normal), "开封市");
    ASSERT_TRUE(pumpUntil([&] { return server.requests("GetDistrictList").size() == districtLoads + 1; }));
    EXPECT_EQ(server.lastRequest("GetDistrictList")->reqJson->at("citycode"), "00122002");

    // The groups stay those of the first opening; the same city again loads no districts.
    screen->cityArray.clear();
    picker = openPicker(ui);
    ASSERT_TRUE(picker);
    // Emptying cityArray does not empty the picker, which still shows six sections.
    EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->mTableView), 6);
    EXPECT_EQ(picker->titleLabel->text(), "当前城市-开封市");
    // Picking the city that is already chosen sends no district request.
    ui.chooseRow("开封市");
    advance(0.35);
    settle();
    EXPECT_EQ(server.requests("GetDistrictList").size(), districtLoads + 1);

    // Back closes the picker without a choice.
    picker = openPicker(ui);
    ui.tap(By::text("返回").ofClass("Button"));
    advance(0.35);
    EXPECT_EQ(app->navigationController()->topViewController(), app->tabbarController());
    EXPECT_EQ(chosenCity(), "00122002");
}

TEST_F(HomeCityTest, WithoutCitiesThePickerOpensEmptyAndGroupsThemOnceTheyArrive) {
    auto screen = launchHome();
    settle();
    ASSERT_TRUE(screen->cityArray.empty());
    auto& ui = driver();
    auto picker = openPicker(ui);
    ASSERT_TRUE(picker);
    // With no cities there are zero sections, but the title still names the current city.
    EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->mTableView), 0);
    EXPECT_EQ(picker->titleLabel->text(), "当前城市-郑州市");
    ui.tap(By::text("返回").ofClass("Button"));
    advance(0.35);

    server.answerJson(HomeViewController::kCityListAction, cityAnswer());
    screen->loadCityList();
    ASSERT_TRUE(pumpUntil([&] { return !screen->cityArray.empty(); }));
    // A picker opened after the list arrives groups the cities into six sections.
    picker = openPicker(ui);
    EXPECT_EQ(picker->numberOfSectionsInTableView(*picker->mTableView), 6);
}

TEST_F(HomeCityTest, ACityFromTheSearchScreenSwitchesTheCityAsThePickerDoes) {
    server.answerJson(HomeViewController::kCityListAction, cityAnswer());
    server.answerJson(HomeViewController::kListAction, page(1, 2, false));
    server.answerJson("GetDistrictList",
                      Json::parse(R"({"result":"1","notice":"",
                          "districtinfo":[{"code":"12","name":"西工区","ordernum":1,"parentid":"122003"}],
                          "bizzoneinfo":[]})"));
    auto screen = launchHome();
    ASSERT_TRUE(pumpUntil([&] { return !screen->cityArray.empty(); }));
    waitForListAnswer(1);  // its overlay gone
    // The located city is set outside the city chosen below, so choosing that city must clear the
    // local flag.
    app->setLocatedCity(DataSource::sharedInstance()->getCityWithCityId("116001"));
    app->setIsLocal(true);
    const size_t districtLoads = server.requests("GetDistrictList").size();
    const size_t lists = listRequests();

    auto& ui = driver();
    // The picker is reached from the search screen, whose own switchCityButton outlet is tapped
    // next.
    ui.tap(By::outlet("searchBtnBar"));
    advance(0.35);
    ui.tap(By::outlet("switchCityButton"));
    advance(0.35);
    ui.chooseRow("洛阳市");
    advance(0.35);
    EXPECT_EQ(chosenCity(), "00122003");
    EXPECT_EQ(screen->switchCityButton->titleForState(ControlState::Normal), "洛阳市");
    EXPECT_FALSE(app->isLocal()) << "the located city lies elsewhere";
    ASSERT_TRUE(pumpUntil([&] {
        return server.requests("GetDistrictList").size() == districtLoads + 1 && listRequests() == lists + 1;
    }));
    EXPECT_EQ(server.lastRequest("GetDistrictList")->reqJson->at("citycode"), "00122003");
    EXPECT_EQ(server.lastRequest(HomeViewController::kListAction)->reqJson->at("citycode"), "00122003");
}

TEST_F(HomeCityTest, TheCityButtonShrinksLongNamesToItsSixtyPoints) {
    auto screen = launchHome();
    // A two-character name fits without shrinking and a longer one turns on font shrinking. Either
    // way the frame stays 60 wide at x 1, with the arrow image at 60.
    for (const std::string name : {"郑州", "驻马店市区中心城"}) {
        SCOPED_TRACE(name);
        screen->setCityName(name);
        const bool wide = name != "郑州";
        EXPECT_EQ(screen->switchCityButton->titleLabel()->adjustsFontSizeToFitWidth(), wide);
        EXPECT_EQ(screen->switchCityButton->frame().origin.x, 1);
        EXPECT_EQ(screen->switchCityButton->frame().width(), 60);
        EXPECT_EQ(screen->cityImageView->frame().origin.x, 60);
    }
}

TEST_F(HomeCityTest, OnSystemsSevenAndEightTheBarsAreTallerAndThePickerTableLower) {
    struct Case {
        const char* version;
        double bar;
        double tableY;
    };
    // Versions 7.x and 8.x get a 64-point bar and table top, while 6.1 and 9.0 get 44. The table's
    // bottom is 568 in every case.
    for (const Case& c :
         {Case{"6.1", 44, 44}, Case{"7.1", 64, 64}, Case{"8.4", 64, 64}, Case{"9.0", 44, 44}}) {
        SCOPED_TRACE(c.version);
        Device::current().setSystemVersion(c.version);
        auto picker = std::make_shared<CitySwitchViewController>();
        picker->currentCity = "郑州市";
        // Calling view() loads the view so that the frames exist.
        picker->view();
        EXPECT_EQ(picker->navBgView->frame().height(), c.bar);
        EXPECT_EQ(picker->mTableView->frame().origin.y, c.tableY);
        EXPECT_EQ(picker->mTableView->frame().maxY(), 568);
        auto home = std::make_shared<HomeViewController>();
        home->view();
        EXPECT_EQ(home->navBgView->frame().height(), c.bar);
    }
}

TEST_F(HomeCityTest, TheScreensOwnDistrictRefreshStampsItsTimeAndKeepsOnlyTheCachedCitysTree) {
    auto screen = launchHome();
    settle();
    // A login is set so that msisdn carries the login name.
    app->setLoginInfo(LoginInfo::loginInfoWithdic(loginAnswer()));
    // Both caches are cleared once, before the loop, so the cases build on each other; the refusal
    // runs first, while nothing has been stamped yet.
    CacheUtil::clearCacheOfType(DistrictManager::kAnswerFile);
    CacheUtil::clearCacheOfType(DistrictManager::kTimeFile);
    auto tree = [](const std::string& city) {
        return Json{{"result", "1"},
                    {"notice", ""},
                    {"districtinfo", {{{"code", "12"}, {"name", "金水区"}, {"ordernum", 1}, {"parentid", city}}}},
                    {"bizzoneinfo", Json::array()}};
    };
    struct Case {
        const char* name;
        Json answer;
        bool stamped, kept;
    };
    // A refusal writes neither file. Another city's tree stamps the time but is not stored as the
    // answer. The cached city's tree is stored verbatim.
    const Case cases[] = {
        {"refused", {{"result", "0"}, {"notice", "忙"}}, false, false},
        {"another city", tree("122003"), true, false},
        {"the cached city", tree("122001"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answerJson("GetDistrictList", c.answer);
        const size_t before = server.requests("GetDistrictList").size();
        screen->getDistrictListFromNetwork();
        ASSERT_TRUE(pumpUntil([&] { return server.requests("GetDistrictList").size() == before + 1; }));
        settle();
        const Json sent = *server.lastRequest("GetDistrictList")->reqJson;
        EXPECT_EQ(sent["msisdn"], "lily") << "the login name";
        EXPECT_EQ(sent["citycode"], chosenCity());
        EXPECT_EQ(sent["platform"], "ios");
        EXPECT_EQ(sent["source"], "3");
        const auto stamp = CacheUtil::readCacheOfType(DistrictManager::kTimeFile);
        // The stamp counts only if the time file exists and contains the time key.
        EXPECT_EQ(stamp && stamp->contains(DistrictManager::kTimeKey), c.stamped);
        EXPECT_EQ(CacheUtil::readCacheOfType(DistrictManager::kAnswerFile) == c.answer, c.kept);
    }
}

}  // namespace
