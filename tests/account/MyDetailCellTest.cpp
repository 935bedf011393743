/*
 * Tests of the profile detail cell, loaded from its layout with a recording Owner as its delegate.
 * Owner collects each loading message, writes `hidden` when the overlay is hidden, and counts
 * completed uploads. SetUp logs the customer in first because the upload request carries the
 * customer id. One picked photo is then uploaded against several server answers to see which of
 * them ends in an alert and which in a completed upload.
 */
#include <gtest/gtest.h>

#include "account/LoggedInAccountTest.h"
#include "account/MyDetailCell.h"
#include "model/ConsumerInfo.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TextMeasure.h"
#include "service/Base64.h"

using namespace platform;
using namespace quorvi;

namespace {

class MyDetailCellTest : public LoggedInAccountTest {
  protected:
    struct Owner : MyDetailCellDelegate {
        void showCellLoadingViewWithMessage(const std::string& message) override { overlays.push_back(message); }
        void hideCellLoadingView() override { overlays.push_back("hidden"); }
        void doneAfterUpload() override { ++uploads; }
        std::vector<std::string> overlays;
        int uploads = 0;
    };

    void SetUp() override {
        LoggedInAccountTest::SetUp();
        launchLoggedIn();
        cell = LayoutResource::loadFirst<MyDetailCell>(MyDetailCell::kIdentifier);
        ASSERT_TRUE(cell);
        // The cell reports overlays and completed uploads to this owner, which the fixture keeps
        // alive.
        cell->delegate = owner;
    }

    std::shared_ptr<MyDetailCell> cell;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

TEST_F(MyDetailCellTest, APickedPhotoIsUploadedAtOnce) {
    // Before any photo is picked, `updateAction` sends nothing and shows no overlay.
    cell->updateAction();
    advance(0.5);
    settle();
    EXPECT_TRUE(server.requests("UploadFile").empty()) << "no picture, nothing sent";
    EXPECT_TRUE(owner->overlays.empty());

    server.answerJson("UploadFile", done());
    auto photo = Image::filled(Size{40, 30}, Color::rgb255(200, 30, 30));
    // Picking a photo shows it at once, raises the uploading overlay and starts the upload without
    // a further tap.
    cell->imagePickerControllerDidFinishPickingImage(photo);
    EXPECT_EQ(cell->avatarImageView->image(), photo);
    EXPECT_EQ(owner->overlays, std::vector<std::string>{"上传中..."});
    waitForRequests("UploadFile", 1);
    const Json sent = lastSent("UploadFile");
    // The photo is sent as base64 JPEG data at quality 0.5, together with the customer id as text
    // and fixed type fields.
    EXPECT_EQ(sent["customerid"], "5021");
    EXPECT_EQ(sent["fileextension"], "jpg");
    EXPECT_EQ(sent["filetype"], "2");
    EXPECT_EQ(sent["thumbinfo"], "5");
    auto bytes = dataWithBase64EncodedString(sent["files"].get<std::string>());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, jpegData(*photo, 0.5));
    EXPECT_EQ(owner->overlays.back(), "hidden");
    EXPECT_EQ(owner->uploads, 1);

    // A refusal says why (or that the upload failed); a network failure ends quietly.
    struct Case {
        const char* name;
        HarnessAnswer answer;
        std::optional<std::string> alert;
    };
    // A refusal without a notice falls back to an upload-failed message. A network failure raises
    // no alert.
    const Case cases[] = {
        {"refused", HarnessAnswer::json(refusal("太大")), "太大"},
        {"refused without notice", HarnessAnswer::json(Json{{"result", "0"}}), "上传失败!"},
        {"network", networkFailure(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer("UploadFile", c.answer);
        const size_t before = server.requests("UploadFile").size();
        // `updateAction` sends the photo picked earlier again, so each case makes one more
        // request.
        cell->updateAction();
        waitForRequests("UploadFile", before + 1);
        // The overlay is hidden whatever the answer.
        EXPECT_EQ(owner->overlays.back(), "hidden");
        auto alerts = PopupRegistry::alerts();
        if (!c.alert) {
            EXPECT_TRUE(alerts.empty());
            continue;
        }
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0]->title(), "提示");
        EXPECT_EQ(alerts[0]->message(), *c.alert);
        // Dismissing the alert keeps the next case's count of alerts at one.
        alerts[0]->dismissWithClickedButtonIndex(0, false);
    }
    // None of the failed uploads reports completion; the count is still the one from the first
    // upload.
    EXPECT_EQ(owner->uploads, 1);
}

TEST_F(MyDetailCellTest, TheSourceSheetOffersTheAlbumAndTheCamera) {
    // `updateAvatar` raises a sheet offering the album, with a cancel button.
    cell->updateAvatar();
    auto sheets = PopupRegistry::shown();
    ASSERT_EQ(sheets.size(), 1u);
    auto sheet = std::dynamic_pointer_cast<ActionSheet>(sheets[0]);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), "请选择");
    EXPECT_EQ(sheet->buttonTitleAtIndex(sheet->firstOtherButtonIndex()), "相册");
    EXPECT_EQ(sheet->buttonTitleAtIndex(sheet->cancelButtonIndex()), "取消");
    driver().tapAlertButton("取消");
    advance(0.5);

    const struct {
        MyDetailCell::PhotoSource source;
        const char* message;
    } cases[] = {{MyDetailCell::PhotoSource::Library, "您的手机不能打开相册!"},
                 {MyDetailCell::PhotoSource::Camera, "您的手机没有可用的摄像头!"}};
    for (const auto& c : cases) {
        // Each unavailable source gets its own titled alert, dismissed before the next one.
        cell->showSourceUnavailable(c.source);
        auto alerts = PopupRegistry::alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0]->title(), "提示");
        EXPECT_EQ(alerts[0]->message(), c.message);
        driver().tapAlertButton("确定");
        advance(0.5);
    }
}

TEST_F(MyDetailCellTest, TheRowShowsTheCustomerWithTheHonourAfterTheLevel) {
    auto login = LoginInfo::loginInfoWithdic(loginAnswer());
    cell->avatarImageView->setImage(Image::named("old.png"));
    cell->cityLabel->setText("原来的");
    // An empty city code leaves the earlier city text, and a plain login clears the avatar.
    login->cityCode = "";
    login->gender = 1;
    cell->setLoginInfo(login);
    EXPECT_FALSE(cell->avatarImageView->image()) << "a plain login has no avatar";
    EXPECT_EQ(cell->cityLabel->text(), "原来的");
    EXPECT_EQ(cell->genderImageView->image()->name(), "icon_male.png");
    EXPECT_EQ(cell->hornorLabel->text(), "荣誉值：10");
    EXPECT_EQ(cell->levelLabel->text(), "等级：Level2");
    // The honour text starts 20 points after the measured end of the level text.
    EXPECT_DOUBLE_EQ(cell->hornorLabel->frame().origin.x,
                     cell->levelLabel->frame().origin.x +
                         TextMeasure::lineWidth("等级：Level2", cell->levelLabel->font()) + 20);

    Json customer = loginAnswer();
    customer["iconurl"] = "http://img.quorvi.test/pictures/avatar/5021.png";
    // In a customer record, sex `2` selects the female icon, and the avatar comes from the icon
    // URL.
    customer["sex"] = "2";
    cell->setLoginInfo(ConsumerInfo::initWithDic(customer));
    EXPECT_EQ(cell->cityLabel->text(), "河南省 郑州市");
    EXPECT_EQ(cell->genderImageView->image()->name(), "icon_female.png") << "sex 2 is female here";
    EXPECT_EQ(cell->avatarImageView->imageURL(), "http://img.quorvi.test/pictures/avatar/5021.png");
}

}  // namespace
