/*
 * Tests for the profile screen that the My tab opens, built on the My-tab fixture's customer,
 * wealth and points answers. They check how rows turn those answers into text, where rows lead,
 * and how a new avatar is picked, shown, sized, compressed and uploaded through UploadFile. The
 * helpers read the screen's valueList, fetch the avatar cell, and open a picker from the action
 * sheet on row 0. They also collect toasts on the My screen and decode the base64 "files" field
 * back into an image, so a test can check what was really sent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account/ChangeNumViewController.h"
#include "account/ChangePsViewController.h"
#include "account/MyTabTest.h"
#include "account/UpdateCell.h"
#include "model/ConsumerInfo.h"
#include "platform/kits/ImagePickerController.h"
#include "platform/kits/Toast.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/Window.h"
#include "service/Base64.h"
#include "service/DataSource.h"
#include "model/CityInfo.h"
#include "model/ProvinceInfo.h"
#include "wealth/MyWealthViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

class UpdateViewControllerTest : public MyTabTest {
  protected:
    // at() throws for a row beyond the list, so a wrong row constant fails the test instead of
    // reading garbage.
    std::string value(int row) { return topProfile()->valueList.at(static_cast<size_t>(row)); }
    std::shared_ptr<UpdateViewController> topProfile() { return driver->topScreen<UpdateViewController>(); }
    std::shared_ptr<UpdateCell> avatarRow() {
        return std::dynamic_pointer_cast<UpdateCell>(topProfile()->mTableView->cellForRowAtIndexPath({0, 0}));
    }
    // The picker the avatar row opened from the sheet's button.
    std::shared_ptr<ImagePickerController> pickFrom(const std::string& button) {
        // Choosing row 0 opens the sheet, and the button tapped chooses the picture source.
        driver->chooseRow(IndexPath{0, 0});
        driver->tapAlertButton(button);
        advance(0.35);
        auto pickers = ImagePickerController::openPickers();
        // Returns null when no picker opened, as happens when the source is unavailable.
        return pickers.empty() ? nullptr : pickers.back();
    }
    std::vector<std::string> myToasts() {
        std::vector<std::string> texts;
        // Only direct subviews of the My screen's view that are toasts are collected.
        for (const auto& view : myScreen()->view()->subviews())
            if (auto toast = std::dynamic_pointer_cast<Toast>(view)) texts.push_back(toast->text());
        return texts;
    }
    // The picture that reached the platform.
    std::shared_ptr<Image> uploaded() {
        auto request = server.lastRequest("UploadFile");
        // Null when no upload was sent, it had no JSON body, or the base64 does not decode.
        if (!request || !request->reqJson) return nullptr;
        auto bytes = dataWithBase64EncodedString((*request->reqJson)["files"].get<std::string>());
        return bytes ? Image::fromData(*bytes) : nullptr;
    }
};

// Coins are counted, never summed as a float: 200000.01 yuan in coins reads so to the fen.
TEST_F(UpdateViewControllerTest, ALargeWealthReadsToTheFen) {
    // Gold is worth 100 copper here: 200000 × 100 + 1 = 20000001 hundredths, shown as 200000.01.
    wealth = {{"result", "1"}, {"amountgold", 200000}, {"amountsilver", 0}, {"amountcopper", 1}};
    auto profile = openProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->myWealth, 20000001);
    EXPECT_EQ(value(UpdateViewController::kWealthRow), "200000.01");
}

TEST_F(UpdateViewControllerTest, TheRowsShowTheCustomerAsTheMyTabHandedIt) {
    auto profile = openProfile();
    ASSERT_TRUE(profile);
    // The row order matches the row constants: wealth at 2, points at 3, password at 4 and phone
    // at 5.
    EXPECT_EQ(profile->titleList, (std::vector<std::string>{"修改头像", "名字", "我的财富币", "我的积分", "修改密码",
                                                            "修改绑定手机号", "性别", "地区"}));
    EXPECT_EQ(profile->consumerInfo, myScreen()->consumerInfo) << "the same record";
    EXPECT_EQ(profile->myWealth, 357);
    EXPECT_EQ(value(UpdateViewController::kNameRow), "小莉") << "the saved nickname";
    EXPECT_EQ(value(UpdateViewController::kWealthRow), "3.57");
    EXPECT_EQ(value(UpdateViewController::kPointsRow), "1280.00");
    EXPECT_EQ(value(UpdateViewController::kPhoneRow), "138***5678");
    EXPECT_EQ(value(UpdateViewController::kSexRow), "女");
    auto database = DataSource::sharedInstance();
    auto province = database->getProvinceWithProvinceId("122");
    auto city = database->getCityWithCityId("122001");
    // The region row joins the province and city names with three spaces.
    EXPECT_EQ(value(UpdateViewController::kRegionRow), *province->provinceName + "   " + *city->cityName);
    EXPECT_TRUE(shows("\"138***5678\"")) << driver->screenText();

    // Back from the profile the My tab does not reload.
    const size_t before = sent("GetCustomerInfo");
    driver->swipeBack();
    advance(0.35);
    settle();
    EXPECT_EQ(sent("GetCustomerInfo"), before);
}

TEST_F(UpdateViewControllerTest, ValuesFollowTheLoginRecordWithFallbacks) {
    struct Case {
        const char* name;
        Json changes;
        std::string sex;
        bool firstProvince, firstCity;
        std::string nameRow = "小莉";
    };
    const Case cases[] = {
        {"male", {{"sex", 2}}, "男", false, false},
        {"no sex", {{"sex", 0}}, "男", false, false},
        {"padded codes", {{"provincecode", "00122"}, {"citycode", "00122001"}}, "女", false, false},
        {"no province", {{"provincecode", ""}, {"citycode", ""}}, "女", true, true},
        {"unknown city", {{"citycode", "999999"}}, "女", false, true},
        {"no nickname", {{"nickname", ""}}, "女", false, false, "lily"},
    };
    auto database = DataSource::sharedInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        customer = customerAnswer();
        for (const auto& [key, change] : c.changes.items()) customer[key] = change;
        // The first case opens the profile. Later cases go back, reload the My screen with the
        // changed customer, and reopen the profile through 编辑.
        if (!driver) {
            openProfile();
        } else {
            server.answerJson("GetCustomerInfo", customer);
            driver->swipeBack();
            advance(0.35);
            // n is one above the current count, so the wait ends only on the reload's own request.
            const size_t n = sent("GetCustomerInfo") + 1;
            myScreen()->loadConsumerInfo();
            waitFor("GetCustomerInfo", n);
            driver->tap(By::text("编辑"));
            advance(0.35);
        }
        EXPECT_EQ(value(UpdateViewController::kSexRow), c.sex);
        EXPECT_EQ(value(UpdateViewController::kNameRow), c.nameRow);
        auto provinces = database->getProvinceArray();
        auto province = c.firstProvince ? provinces.front() : database->getProvinceWithProvinceId("122");
        // stoi and back strip any leading zeros from the province code before its cities are
        // looked up.
        auto cities = database->getCityArrayWithProvinceId(std::to_string(std::stoi(province->provinceCode())));
        auto city = c.firstCity ? cities.front() : database->getCityWithCityId("122001");
        EXPECT_EQ(value(UpdateViewController::kRegionRow), *province->provinceName + "   " + *city->cityName);
    }
}

TEST_F(UpdateViewControllerTest, WithoutALoginNameSexAndRegionStayEmpty) {
    customer.erase("loginname");
    wealth = Json{{"result", "1"}};
    points = Json{{"result", "1"}};
    openProfile();
    // Without a login name the avatar, password, sex and region rows are empty, and missing
    // amounts read "0.00". The nickname and masked phone still show.
    EXPECT_EQ(topProfile()->valueList,
              (std::vector<std::string>{"", "小莉", "0.00", "0.00", "", "138***5678", "", ""}));
}

TEST_F(UpdateViewControllerTest, ShortPhoneNumbersAreStillMasked) {
    // The first three digits and the last four are kept. "1381234" keeps no tail, and shorter
    // input is followed by *** unchanged.
    EXPECT_EQ(UpdateViewController::maskedPhone("13812345678"), "138***5678");
    EXPECT_EQ(UpdateViewController::maskedPhone("1381234"), "138***");
    EXPECT_EQ(UpdateViewController::maskedPhone("12"), "12***");
    EXPECT_EQ(UpdateViewController::maskedPhone(""), "***");
}

TEST_F(UpdateViewControllerTest, TheWealthRowOpensTheCoinsAndThePointsRowNothing) {
    openProfile();
    auto points = std::dynamic_pointer_cast<UpdateCell>(topProfile()->mTableView->cellForRowAtIndexPath({0, 3}));
    // The points row hides its arrow, and choosing it leaves the profile on top.
    EXPECT_TRUE(points->imageIcon->isHidden());
    driver->chooseRow(IndexPath{0, UpdateViewController::kPointsRow});
    advance(0.35);
    EXPECT_TRUE(topProfile());
    auto wealth = std::dynamic_pointer_cast<UpdateCell>(topProfile()->mTableView->cellForRowAtIndexPath({0, 2}));
    EXPECT_FALSE(wealth->imageIcon->isHidden());
    driver->chooseRow(IndexPath{0, UpdateViewController::kWealthRow});
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<MyWealthViewController>());
}

TEST_F(UpdateViewControllerTest, ThePasswordAndPhoneRowsOpenTheirChangeForms) {
    openProfile();
    auto profile = topProfile();
    driver->chooseRow(IndexPath{0, 4});
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<ChangePsViewController>());
    // Popping without animation puts the profile back on top before row 5 is chosen.
    profile->navigationController()->popViewControllerAnimated(false);
    driver->chooseRow(IndexPath{0, 5});
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<ChangeNumViewController>());
}

TEST_F(UpdateViewControllerTest, AnAlbumPictureIsUploadedAtItsOwnSizeAndTheMyTabRefreshesTheAvatar) {
    openProfile();
    // Holding the upload keeps the progress overlay up for the check below.
    server.hold("UploadFile");
    auto picker = pickFrom("相册");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType(), ImagePickerSourceType::PhotoLibrary);
    EXPECT_TRUE(picker->allowsEditing());
    // The picker is presented from the window's root controller.
    EXPECT_EQ(app->window()->rootViewController()->presentedViewController(), picker);

    auto picture = Image::filled({200, 150}, Color::rgb255(30, 160, 90));
    picker->finishPickingImage(picture);
    advance(0.35);
    EXPECT_FALSE(app->window()->rootViewController()->presentedViewController());
    EXPECT_EQ(avatarRow()->imageHead->image(), picture);
    // flag stays false for an album picture; the camera test below sees it true.
    EXPECT_FALSE(avatarRow()->flag);
    EXPECT_TRUE(shows("progress \"上传中...\"")) << driver->screenText();

    ASSERT_TRUE(pumpUntil([&] { return server.lastRequest("UploadFile").has_value(); }));
    auto request = *server.lastRequest("UploadFile");
    const Json& sentForm = *request.reqJson;
    EXPECT_EQ(sentForm["customerid"], "5021");
    EXPECT_EQ(sentForm["fileextension"], "jpg");
    EXPECT_EQ(sentForm["filetype"], "2");
    EXPECT_EQ(sentForm["thumbinfo"], "5");
    // The base64 is sent on one line, without line breaks or spaces.
    EXPECT_EQ(sentForm["files"].get<std::string>().find_first_of("\n "), std::string::npos);
    auto received = uploaded();
    ASSERT_TRUE(received);
    // An album picture is uploaded at its own 200 × 150 size.
    EXPECT_EQ(received->pixelWidth(), 200);
    EXPECT_EQ(received->pixelHeight(), 150);

    const std::string avatar = customerAnswer()["iconurl"].get<std::string>();
    // A cached image under the avatar address must be evicted on success, so that the My tab loads
    // the new one.
    WebImageCache::shared().storeImage(Image::filled({10, 10}, Color::red()), {}, avatar);
    server.respondJson(request.index, Json{{"result", "1"}});
    settle();
    EXPECT_FALSE(shows("progress"));
    EXPECT_EQ(myToasts(), (std::vector<std::string>{"头像上传成功!"})) << "told on the My tab, beneath";
    EXPECT_FALSE(WebImageCache::shared().imageFromMemoryCacheForKey(avatar));
    EXPECT_EQ(myScreen()->consumerInfo->iconUrl, avatar) << "the address stays";
}

TEST_F(UpdateViewControllerTest, ACameraPictureIsHalvedAndCompressedHard) {
    openProfile();
    auto picker = pickFrom("拍照");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType(), ImagePickerSourceType::Camera);
    auto picture = Image::filled({640, 480}, Color::rgb255(200, 40, 40));
    picker->finishPickingMedia({"public.image", picture, nullptr});
    // A camera picture of 640 × 480 is halved to 320 × 240 before it is shown.
    EXPECT_TRUE(avatarRow()->flag);
    EXPECT_EQ(avatarRow()->imageHead->image()->size(), (Size{320, 240}));
    const auto uploads = [&] {
        const auto actions = postedActions();
        return std::count(actions.begin(), actions.end(), "UploadFile");
    };
    // The upload starts exactly 0.1 s after picking: it has not started at 0.09 s and has started
    // at 0.10 s.
    advance(0.09);
    EXPECT_EQ(uploads(), 0) << "a tenth of a second later";
    advance(0.01);
    EXPECT_EQ(uploads(), 1);
    advance(0.35);
    waitFor("UploadFile");
    auto received = uploaded();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->pixelWidth(), 320);
    EXPECT_EQ(received->pixelHeight(), 240);

    // The same picture at the other quality is larger.
    const auto lowQuality = jpegData(*avatarRow()->imageHead->image(), 0.0001).size();
    EXPECT_LT(lowQuality, jpegData(*avatarRow()->imageHead->image(), 0.5).size());
    EXPECT_EQ(dataWithBase64EncodedString((*server.lastRequest("UploadFile")->reqJson)["files"].get<std::string>())
                  ->size(),
              lowQuality);
}

TEST_F(UpdateViewControllerTest, MissingSourcesFailedUploadsAndCancelsAreToldApart) {
    ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::Camera, false);
    ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::PhotoLibrary, false);
    openProfile();
    // No picker opens, and one alert tells that the camera is missing.
    EXPECT_FALSE(pickFrom("拍照"));
    auto alerts = PopupRegistry::alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->message(), "您的手机没有可用的摄像头!");
    driver->tapAlertButton("确定");
    advance(0.35);
    EXPECT_FALSE(pickFrom("相册"));
    EXPECT_EQ(PopupRegistry::alerts().back()->message(), "您的手机不能打开相册!");
    driver->tapAlertButton("确定");
    advance(0.35);

    ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::PhotoLibrary, true);
    auto picker = pickFrom("相册");
    ASSERT_TRUE(picker);
    picker->cancel();
    advance(0.35);
    EXPECT_FALSE(app->window()->rootViewController()->presentedViewController());
    // Checks that the 64 × 64 picture picked later is not already shown after the cancel.
    EXPECT_FALSE(avatarRow()->imageHead->image() && avatarRow()->imageHead->image()->size() == (Size{64, 64}));
    settle();
    EXPECT_EQ(sent("UploadFile"), 0u);

    // An HTTP 500 shows the 上传失败! alert but keeps the new picture shown.
    server.answer("UploadFile", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    picker = pickFrom("相册");
    auto picture = Image::filled({64, 64}, Color::blue());
    picker->finishPickingImage(picture);
    advance(0.35);
    waitFor("UploadFile");
    EXPECT_FALSE(shows("progress"));
    ASSERT_FALSE(PopupRegistry::alerts().empty());
    EXPECT_EQ(PopupRegistry::alerts().back()->title(), "提示");
    EXPECT_EQ(PopupRegistry::alerts().back()->message(), "上传失败!");
    EXPECT_EQ(avatarRow()->imageHead->image(), picture) << "the new picture stays shown";

    driver->tapAlertButton("确定");
    advance(0.35);
    server.answerJson("UploadFile", Json{{"result", "0"}, {"notice", "太大"}});
    // updateAction sends the upload again, so the test waits for the second UploadFile request.
    avatarRow()->updateAction();
    waitFor("UploadFile", 2);
    ASSERT_FALSE(PopupRegistry::alerts().empty()) << "a refusal says why";
    EXPECT_EQ(PopupRegistry::alerts().back()->title(), "提示");
    EXPECT_EQ(PopupRegistry::alerts().back()->message(), "太大");
    // A refusal's notice goes into the alert, not into a toast.
    EXPECT_FALSE(shows("toast"));
}

}  // namespace
