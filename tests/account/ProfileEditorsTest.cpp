/*
 * Exercises the personal-information editors opened from the profile screen: nickname, sex and
 * region, plus the province and city lists that an address form reuses. ProfileEditorsTest opens
 * the profile through MyTabTest, holds it weakly, and opens one row's editor. It then reads the
 * outcome in three places: the save request sent, the login record and the profile's row values. A
 * save goes out as UpdateCustomerInfo carrying the whole profile, and a refused or failed save
 * must leave the record and the rows as they were. AddressRegionTest pushes the lists directly
 * over an address form, where choosing a city asks for districts instead of saving.
 */
#include <gtest/gtest.h>

#include "account/AddAddressViewController.h"
#include "account/AreaViewController.h"
#include "account/CityViewController.h"
#include "account/DistrictViewController.h"
#include "account/GenderViewController.h"
#include "account/MyTabTest.h"
#include "account/NameViewController.h"
#include "account/UpdateCell.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "model/ProvinceAndCityInfo.h"
#include "model/ProvinceInfo.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TextField.h"
#include "service/DataSource.h"

using namespace platform;
using namespace quorvi;

namespace {

// Opens one row's editor of the profile and reads back what the save sent and what the profile
// then shows.
class ProfileEditorsTest : public MyTabTest {
  protected:
    // Scripts an accepting answer for every save until a test replaces it.
    void acceptSaves() { server.answerJson("UpdateCustomerInfo", Json{{"result", "1"}, {"notice", "修改成功"}}); }
    // The profile is held weakly so the test does not keep it alive; lock yields null once the
    // screen is gone.
    std::shared_ptr<UpdateViewController> profile() { return profile_.lock(); }
    // at() throws on an index outside the profile's values.
    std::string row(int index) { return profile()->valueList.at(static_cast<size_t>(index)); }

    void openRow(int index) {
        // Opens the profile, taps row index of section 0 and waits out the push.
        profile_ = openProfile();
        driver->chooseRow(IndexPath{0, index});
        advance(0.35);
    }
    // The save's request once it has been answered and applied.
    Json savedProfile(size_t n = 1) {
        // Waits for save number n, counting from 1, and its answer, then for the pop that follows,
        // and returns that request's body.
        waitFor("UpdateCustomerInfo", n);
        advance(0.35);
        return *server.requests("UpdateCustomerInfo").at(n - 1).reqJson;
    }
    Json profileOf(const std::string& name, int sex, const std::string& province, const std::string& city) {
        // Every field a save sends: the id as a string and a description of a single space, with
        // the rest given by the caller.
        return {{"customerid", "5021"}, {"password", kPassword}, {"nickname", name}, {"sex", sex},
                {"provincecode", province}, {"citycode", city}, {"description", " "}, {"version", "1.0.0"}};
    }
    // The home province lies below the first screenful of provinces.
    std::shared_ptr<ProvinceInfo> chooseHomeProvince() {
        // Province "122" is the home province whose code the saved profile carries.
        auto province = DataSource::sharedInstance()->getProvinceWithProvinceId("122");
        // Scrolling 450 points down brings the home province's row on screen before it is chosen
        // by name.
        driver->scroll(By::outlet("tableView"), Point{0, 450});
        advance(0.35);
        driver->chooseRow(*province->provinceName);
        advance(0.35);
        return province;
    }

    // Stands in for the My tab as the profile's opener, counting what it is told.
    struct Opener : UpdateViewControllerDelegate {
        void profileEdited() override {}
        void updateHeadView() override {}
        void updateProfile() override { ++updates; }
        int updates = 0;
    };
    std::shared_ptr<Opener> listen() {
        auto opener = std::make_shared<Opener>();
        // Replacing the delegate means the real My tab is no longer told of saves.
        profile()->updateDelegate = opener;
        return opener;
    }

    std::weak_ptr<UpdateViewController> profile_;
};

TEST_F(ProfileEditorsTest, ASavedNameIsSentWithTheWholeProfileAndShownInTheRow) {
    acceptSaves();
    openRow(UpdateViewController::kNameRow);
    auto opener = listen();
    auto editor = driver->topScreen<NameViewController>();
    EXPECT_EQ(editor->nameField->text(), "小莉");
    driver->clear(By::outlet("nameField"));
    driver->type(By::outlet("nameField"), " 新名字 ");
    driver->tap(By::text("保存"));
    // The progress notice is on screen while the save is in flight.
    EXPECT_TRUE(shows("progress \"上传中...\""));
    // Sex 1 and the codes 122 and 122001 come from the stored login, unchanged by a name edit.
    EXPECT_EQ(savedProfile(), profileOf(" 新名字 ", 1, "122", "122001")) << "typed, not trimmed";
    EXPECT_EQ(app->loginInfo()->nickName, " 新名字 ");
    EXPECT_EQ(driver->topScreen<UpdateViewController>(), profile());
    EXPECT_EQ(row(UpdateViewController::kNameRow), " 新名字 ");
    EXPECT_EQ(opener->updates, 1);
}

TEST_F(ProfileEditorsTest, AnEmptyNameIsNotSentAndBackWithoutASaveChangesNoRow) {
    openRow(UpdateViewController::kNameRow);
    auto opener = listen();
    driver->clear(By::outlet("nameField"));
    driver->tap(By::text("保存"));
    ASSERT_EQ(PopupRegistry::alerts().size(), 1u);
    EXPECT_EQ(PopupRegistry::alerts()[0]->title(), "提示");
    EXPECT_EQ(PopupRegistry::alerts()[0]->message(), "请输入昵称！");
    driver->tapAlertButton("确定");
    advance(0.35);
    // Settling lets any request go out before the zero count is checked.
    settle();
    EXPECT_EQ(sent("UpdateCustomerInfo"), 0u);

    driver->type(By::outlet("nameField"), "没保存");
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_EQ(driver->topScreen<UpdateViewController>(), profile());
    EXPECT_EQ(row(UpdateViewController::kNameRow), "小莉");
    EXPECT_EQ(app->loginInfo()->nickName, "小莉") << "the record keeps its name";
    EXPECT_EQ(opener->updates, 0) << "the My tab is not told";
    settle();
    EXPECT_EQ(sent("UpdateCustomerInfo"), 0u);

    // The swipe goes back without writing.
    driver->chooseRow(IndexPath{0, UpdateViewController::kNameRow});
    advance(0.35);
    driver->clear(By::outlet("nameField"));
    driver->type(By::outlet("nameField"), "滑走");
    driver->swipeBack();
    advance(0.35);
    EXPECT_EQ(row(UpdateViewController::kNameRow), "小莉");
}

TEST_F(ProfileEditorsTest, RefusedAndFailedSavesKeepTheEditorOpen) {
    openRow(UpdateViewController::kNameRow);
    server.answerJson("UpdateCustomerInfo", Json{{"result", "0"}, {"notice", "昵称已被使用"}});
    driver->tap(By::text("保存"));
    savedProfile();
    EXPECT_TRUE(driver->topScreen<NameViewController>());
    ASSERT_EQ(PopupRegistry::alerts().size(), 1u);
    // A refusal's alert has no title; only the notice from the answer is shown.
    EXPECT_FALSE(PopupRegistry::alerts()[0]->title());
    EXPECT_EQ(PopupRegistry::alerts()[0]->message(), "昵称已被使用");
    driver->tapAlertButton("确定");
    advance(0.35);

    server.answer("UpdateCustomerInfo", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    driver->tap(By::text("保存"));
    // The retry is the second save request.
    savedProfile(2);
    EXPECT_TRUE(driver->topScreen<NameViewController>());
    EXPECT_TRUE(shows("toast \"网络不给力！\"")) << driver->screenText();
    EXPECT_FALSE(shows("progress"));
    EXPECT_EQ(app->loginInfo()->nickName, "小莉");
}

TEST_F(ProfileEditorsTest, TheSexListSavesItsCodeAndARefusedChoiceLeavesTheRow) {
    acceptSaves();
    struct Case {
        int row;
        int code;
        std::string text;
    };
    openRow(UpdateViewController::kSexRow);
    // The list row and the saved code differ: row 1 saves 2 and row 0 saves 1; the cases run in
    // order, so the record ends with 1.
    for (const Case& c : {Case{1, 2, "男"}, Case{0, 1, "女"}}) {
        SCOPED_TRACE(c.text);
        const size_t n = sent("UpdateCustomerInfo") + 1;
        driver->chooseRow(IndexPath{0, c.row});
        EXPECT_EQ(savedProfile(n)["sex"], c.code);
        EXPECT_EQ(app->loginInfo()->gender, c.code);
        EXPECT_EQ(driver->topScreen<UpdateViewController>(), profile());
        EXPECT_EQ(row(UpdateViewController::kSexRow), c.text);
        // Reopens the sex list for the next case and for the checks after the loop.
        driver->chooseRow(IndexPath{0, UpdateViewController::kSexRow});
        advance(0.35);
    }
    auto cell = std::dynamic_pointer_cast<UpdateCell>(
        driver->topScreen<GenderViewController>()->tableView->cellForRowAtIndexPath({0, 0}));
    // The sex list's first row shows no value.
    EXPECT_TRUE(cell->valueLabel->isHidden());

    server.answerJson("UpdateCustomerInfo", Json{{"result", "0"}, {"notice", "不行"}});
    driver->chooseRow(IndexPath{0, 1});
    // The refused choice is the third save; the record and the row keep the 1 saved by the second
    // case.
    savedProfile(3);
    driver->tapAlertButton("确定");
    advance(0.35);
    EXPECT_EQ(app->loginInfo()->gender, 1);
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_EQ(driver->topScreen<UpdateViewController>(), profile());
    EXPECT_EQ(row(UpdateViewController::kSexRow), "女") << "the saved choice";
}

TEST_F(ProfileEditorsTest, AnEditorOutsideTheProfileSimplyGoesBack) {
    openMyTab();
    // Pushed with no profile behind it, the editor has no profile to save into.
    auto editor = std::make_shared<GenderViewController>();
    app->pushController(editor);
    advance(0.35);
    editor->gender = "女";
    editor->backButtonAction();
    advance(0.35);
    // Back just pops the editor.
    EXPECT_FALSE(std::dynamic_pointer_cast<GenderViewController>(app->navigationController()->topViewController()));
}

TEST_F(ProfileEditorsTest, ChoosingACitySavesTheRegionAndClosesBothLists) {
    acceptSaves();
    auto database = DataSource::sharedInstance();
    auto provinces = database->getProvinceArray();
    ASSERT_GE(provinces.size(), 2u);
    openRow(UpdateViewController::kRegionRow);
    auto area = driver->topScreen<AreaViewController>();
    // 99 marks the province list as opened from the profile.
    EXPECT_EQ(area->fromWhichVC, 99);
    EXPECT_EQ(area->provinceArray.size(), provinces.size());

    auto province = chooseHomeProvince();
    auto cities = driver->topScreen<CityViewController>();
    // The second city, so the saved code differs from the first one.
    auto city = cities->cityArray.at(1);
    driver->chooseRow(*city->cityName);
    const Json saved = savedProfile();
    EXPECT_EQ(saved["provincecode"], province->provinceCode());
    EXPECT_EQ(saved["citycode"], *city->cityCode());
    EXPECT_EQ(saved["nickname"], "小莉");
    EXPECT_EQ(driver->topScreen<UpdateViewController>(), profile());
    // The row joins the province and city names with three spaces.
    EXPECT_EQ(row(UpdateViewController::kRegionRow), *province->provinceName + "   " + *city->cityName);
    EXPECT_EQ(app->loginInfo()->provinceCode, province->provinceCode());
    EXPECT_EQ(app->loginInfo()->cityCode, city->cityCode());
}

TEST_F(ProfileEditorsTest, BackFromTheCitiesWritesNothingEvenAfterARefusedChoice) {
    openRow(UpdateViewController::kRegionRow);
    const std::string before = row(UpdateViewController::kRegionRow);
    chooseHomeProvince();
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_EQ(driver->topScreen<UpdateViewController>(), profile());
    EXPECT_EQ(row(UpdateViewController::kRegionRow), before);

    server.answerJson("UpdateCustomerInfo", Json{{"result", "0"}, {"notice", "不行"}});
    driver->chooseRow(IndexPath{0, UpdateViewController::kRegionRow});
    advance(0.35);
    chooseHomeProvince();
    auto city = driver->topScreen<CityViewController>()->cityArray.at(1);  // not the saved one
    driver->chooseRow(*city->cityName);
    savedProfile();
    driver->tapAlertButton("确定");
    advance(0.35);
    // After a refused choice the city list stays open instead of closing both lists.
    EXPECT_TRUE(driver->topScreen<CityViewController>());
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_EQ(driver->topScreen<UpdateViewController>(), profile());
    EXPECT_EQ(row(UpdateViewController::kRegionRow), before);
    EXPECT_EQ(app->loginInfo()->cityCode, "122001") << "the record keeps its codes";
}

TEST_F(ProfileEditorsTest, OnlyProvincesWithCitiesOpen) {
    openRow(UpdateViewController::kRegionRow);
    auto area = driver->topScreen<AreaViewController>();
    auto empty = std::make_shared<ProvinceInfo>();
    empty->setProvinceCode("199");
    empty->provinceName = "无城市省";
    auto nameless = std::make_shared<ProvinceInfo>();
    nameless->setProvinceCode("");
    nameless->provinceName = "无代码省";
    // The real first province stays alongside two made up here: one whose code has no cities, and
    // one with an empty code.
    area->provinceArray = {area->provinceArray.front(), empty, nameless};
    area->tableView->reloadData();
    auto cell = [&](int i) {
        return std::dynamic_pointer_cast<UpdateCell>(area->tableView->cellForRowAtIndexPath({0, i}));
    };
    EXPECT_FALSE(cell(0)->imageIcon->isHidden());
    // A province without cities shows no icon.
    EXPECT_TRUE(cell(1)->imageIcon->isHidden());
    EXPECT_TRUE(cell(0)->valueLabel->isHidden());
    for (const char* name : {"无城市省", "无代码省"}) {
        driver->chooseRow(name);
        advance(0.35);
        // Neither made-up province opens the city list.
        EXPECT_EQ(driver->topScreen<AreaViewController>(), area) << name;
    }
    driver->chooseRow(IndexPath{0, 0});
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<CityViewController>());
}

// Opens the province and city lists over an address form instead of the profile.
class AddressRegionTest : public ProfileEditorsTest {
  protected:
    // The province list opened over an address form.
    std::shared_ptr<AddAddressViewController> openFromAddressForm() {
        openMyTab();
        auto form = std::make_shared<AddAddressViewController>();
        app->pushController(form);
        advance(0.35);
        openCities();
        return form;
    }
    void openCities() {
        auto area = std::make_shared<AreaViewController>();
        // Marking the list as opened from an address form makes choosing a city ask for districts
        // instead of saving.
        area->fromWhichVC = AreaViewController::kFromAddressForm;
        app->pushController(area);
        advance(0.35);
        province = chooseHomeProvince();
    }
    std::shared_ptr<ProvinceInfo> province;
};

TEST_F(AddressRegionTest, ADistrictGoesBackToTheAddressFormWithAllThreeNames) {
    server.answerJson("GetDistrictList",
                      Json{{"result", "1"},
                           {"districtinfo", Json::array({{{"code", "410105"}, {"name", "金水区"}, {"ordernum", 1}},
                                                         {{"code", "410102"}, {"name", "中原区"}, {"ordernum", 2}}})},
                           {"bizzoneinfo", Json::array()}});
    auto form = openFromAddressForm();
    // A placeholder is set so the test can show that choosing a district clears it.
    form->selectCityText->setPlaceholder("请选择地区");
    auto city = driver->topScreen<CityViewController>()->cityArray.front();
    driver->chooseRow(*city->cityName);
    advance(0.35);
    waitFor("GetDistrictList");
    const Json asked = *server.lastRequest("GetDistrictList")->reqJson;
    EXPECT_EQ(asked["citycode"], *city->cityCode());
    EXPECT_EQ(asked["msisdn"], kPhone);
    EXPECT_EQ(asked["platform"], "ios");
    settle();
    // No save goes out on this path.
    EXPECT_EQ(sent("UpdateCustomerInfo"), 0u);

    driver->chooseRow("中原区");
    advance(0.35);
    EXPECT_EQ(app->navigationController()->topViewController(), form);
    ASSERT_TRUE(form->addressInfo);
    EXPECT_EQ(form->addressInfo->provinceCode, province->provinceCode());
    EXPECT_EQ(form->addressInfo->cityCode, city->cityCode());
    EXPECT_EQ(form->addressInfo->districtCode, "410102");
    // The three names are joined with no separator.
    EXPECT_EQ(form->selectedCityLabel->text(), *province->provinceName + *city->cityName + "中原区");
    EXPECT_EQ(form->selectCityText->placeholder(), "");
}

TEST_F(AddressRegionTest, BackFromTheCitiesOrAFailedDistrictListReturnsToTheForm) {
    auto form = openFromAddressForm();
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_EQ(app->navigationController()->topViewController(), form) << "not to the provinces";

    server.answerJson("GetDistrictList",
                      Json{{"result", "true"}, {"districtinfo", Json::array({{{"code", "1"}, {"name", "金水区"}}})}});
    openCities();
    driver->chooseRow(IndexPath{0, 0});
    advance(0.35);
    waitFor("GetDistrictList");
    EXPECT_TRUE(driver->topScreen<DistrictViewController>()->districtArray.empty()) << "only \"1\" is accepted";
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_EQ(app->navigationController()->topViewController(), form);
    // No address is set on the form when the district list failed.
    EXPECT_FALSE(form->addressInfo);
}

}  // namespace
