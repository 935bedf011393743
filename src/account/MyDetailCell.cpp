/*
 * Profile header cell whose avatar can be replaced. Tapping the avatar button opens an action
 * sheet, and its choice opens an image picker from the photo library or the camera. The picked
 * image replaces the avatar and is uploaded at once as JPEG. The loading indicator and upload
 * completion are forwarded to the cell's delegate, so with no delegate set neither appears.
 * Filling the texts is left to `ProfileHeader`; this cell only moves the honour label after the
 * level text.
 */
#include "account/MyDetailCell.h"

#include "account/AvatarUpload.h"
#include "account/ProfileHeader.h"
#include "account/SystemVersion.h"
#include "model/LoginInfo.h"
#include "model/ResponseState.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "service/APIClient.h"
#include "service/Base64.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

namespace {

// Compression quality `jpegData` uses for the upload.
constexpr double kAvatarQuality = 0.5;

}  // namespace

void MyDetailCell::bindings(LayoutBindings& b) {
    // Outlets from `ProfileHeader::addViews` and from the layout below. "updateAvatar" is the
    // action the layout binds to the avatar button.
    b.outlet("nameLabel", &MyDetailCell::nameLabel)
        .outlet("cityLabel", &MyDetailCell::cityLabel)
        .outlet("levelLabel", &MyDetailCell::levelLabel)
        .outlet("hornorLabel", &MyDetailCell::hornorLabel)
        .outlet("alertLabel1", &MyDetailCell::alertLabel1)
        .outlet("alertLabel2", &MyDetailCell::alertLabel2)
        .outlet("genderImageView", &MyDetailCell::genderImageView)
        .outlet("avatarImageView", &MyDetailCell::avatarImageView)
        .outlet("alertImageView1", &MyDetailCell::alertImageView1)
        .outlet("alertImageView2", &MyDetailCell::alertImageView2)
        .outlet("vipBtn", &MyDetailCell::vipBtn)
        .outlet("commentBtn", &MyDetailCell::commentBtn)
        .outlet("buyBtn", &MyDetailCell::buyBtn)
        .outlet("likeBtn", &MyDetailCell::likeBtn)
        .action("updateAvatar", &MyDetailCell::updateAvatar);
}

void MyDetailCell::awakeFromLayout() {
    if (isOlderSystem()) setBackgroundColor(olderSystemBackground());
}

void MyDetailCell::setLoginInfo(const std::shared_ptr<LoginInfo>& info) {
    // A null info leaves the header as it was.
    if (!info) return;
    ProfileHeader::fill(*nameLabel, *genderImageView, *hornorLabel, *levelLabel, *cityLabel, avatarImageView, *info);
    // The honour figure follows the level text on the same line.
    const double levelWidth =
        TextMeasure::boundingSize(levelLabel->text(), levelLabel->font(), 300, LineBreakMode::WordWrap, 1).width;
    Rect honour = hornorLabel->frame();
    honour.origin.x = levelLabel->frame().origin.x + levelWidth + 20;
    hornorLabel->setFrame(honour);
}

void MyDetailCell::setUserName(const std::string& name) {
    ProfileHeader::setUserName(*nameLabel, *genderImageView, name);
}

void MyDetailCell::updateAvatar() {
    // Cancel plus two other buttons, library first and camera second; the cell is the sheet's
    // delegate.
    auto sheet = std::make_shared<ActionSheet>("请选择", std::static_pointer_cast<MyDetailCell>(shared_from_this()), "取消", std::nullopt,
                                               std::vector<std::string>{"相册", "拍照"});
    auto delegate = AppDelegate::shared();
    auto window = delegate ? delegate->window() : nullptr;
    auto root = window ? window->rootViewController() : nullptr;
    // Shown over the root controller's view so the sheet is not confined to the cell. Only without
    // a root controller does it fall back to the cell itself.
    if (root) {
        sheet->showInView(root->view());
    } else {
        sheet->showInView(shared_from_this());
    }
}

void MyDetailCell::clickedButtonAtIndex(ActionSheet& actionSheet, int buttonIndex) {
    // Indices count from `firstOtherButtonIndex`, so the order of the list in `updateAvatar`
    // decides which button means library and which camera.
    if (buttonIndex == actionSheet.cancelButtonIndex()) return;
    if (buttonIndex == actionSheet.firstOtherButtonIndex()) {
        pickPhotoFrom(PhotoSource::Library);
    } else if (buttonIndex == actionSheet.firstOtherButtonIndex() + 1) {
        pickPhotoFrom(PhotoSource::Camera);
    }
}

void MyDetailCell::pickPhotoFrom(PhotoSource source) {
    const auto type = source == PhotoSource::Library ? ImagePickerSourceType::PhotoLibrary : ImagePickerSourceType::Camera;
    // An unavailable source shows an alert instead of a picker.
    if (!ImagePickerController::isSourceTypeAvailable(type)) {
        showSourceUnavailable(source);
        return;
    }
    auto picker = std::make_shared<ImagePickerController>();
    picker->setSourceType(type);
    picker->setAllowsEditing(true);
    picker->setDelegate(std::dynamic_pointer_cast<MyDetailCell>(shared_from_this()));
    auto delegate = AppDelegate::shared();
    // The picker is presented from the root controller. Without one, nothing is presented and the
    // choice has no effect.
    if (auto root = delegate && delegate->window() ? delegate->window()->rootViewController() : nullptr)
        root->presentViewController(picker, true);
}

void MyDetailCell::showSourceUnavailable(PhotoSource source) {
    showAlertWithTitle("提示", source == PhotoSource::Library ? "您的手机不能打开相册!" : "您的手机没有可用的摄像头!");
}

void MyDetailCell::didFinishPickingImage(ImagePickerController& picker, const std::shared_ptr<Image>& image,
                                         const Json&) {
    // The picker is dismissed before the image is handed on.
    picker.dismissViewControllerAnimated(true);
    imagePickerControllerDidFinishPickingImage(image);
}

void MyDetailCell::imagePickerControllerDidCancel(ImagePickerController& picker) {
    picker.dismissViewControllerAnimated(true);
    imagePickerControllerDidCancel();
}

void MyDetailCell::imagePickerControllerDidFinishPickingImage(const std::shared_ptr<Image>& image) {
    // The new picture is shown before the upload answers, and a failed upload leaves it on screen.
    avatarImageView->setImage(image);
    updateAction();
}

// Cancelling needs nothing beyond the dismissal already done.
void MyDetailCell::imagePickerControllerDidCancel() {}

void MyDetailCell::updateAction(Button*) {
    const auto& picture = avatarImageView->image();
    // No picture means no request and no loading indicator.
    if (!picture) return;
    const std::vector<std::uint8_t> jpeg = jpegData(*picture, kAvatarQuality);
    // The reply closures hold the cell, keeping it alive until the upload finishes.
    auto self = std::static_pointer_cast<MyDetailCell>(shared_from_this());
    APIClient::sharedClient().postAction(
        AvatarUpload::kAction, AvatarUpload::parameters(jpeg),
        [self](const APIOperation&, const std::optional<Json>& answer) {
            // Both the success and failure paths hide the indicator first.
            self->hideLoadingView();
            const Json body = answer.value_or(Json());
            if (!ResponseState::responseStateWithDic(body)->success()) {
                // A refused upload shows the refusal from the body, and the delegate's
                // `doneAfterUpload` is not called.
                AvatarUpload::showRefusal(body);
                return;
            }
            if (self->delegate) self->delegate->doneAfterUpload();
        },
        [self](const APIOperation&, const APIError& error) {
            self->hideLoadingView();
            QLOG("Response error is %s", error.description.c_str());
        });
    // The indicator is requested after the upload has been posted.
    showLoadingViewWithMessage("上传中...");
}

void MyDetailCell::showLoadingViewWithMessage(const std::string& message) {
    if (delegate) delegate->showCellLoadingViewWithMessage(message);
}

void MyDetailCell::hideLoadingView() {
    if (delegate) delegate->hideCellLoadingView();
}

void MyDetailCell::showAlertWithTitle(const std::string& title, const std::string& message) {
    // A plain alert with one confirm button and no delegate, so taps on it report nowhere.
    auto alert = std::make_shared<AlertView>(title, message, std::weak_ptr<AlertViewDelegate>(), "确定");
    alert->show();
}

PLATFORM_LAYOUT(void, "MyDetailCell", b) {
    auto cell = b.top(std::make_shared<MyDetailCell>());
    // The cell is 120 high: profile texts at the top, four 30-point buttons at y 86 and two alert
    // rows at 96.
    cell->setFrame(Rect{0, 0, 320, 120});
    cell->setReuseIdentifier(MyDetailCell::kIdentifier);
    auto content = cell->contentView();
    // `ProfileHeader` adds the name, gender, level, honour, city and avatar views and binds their
    // outlets.
    ProfileHeader::addViews(b, cell, *content);
    // A 70-point square button at the top left, bound below to `updateAvatar`.
    auto avatarButton = std::make_shared<Button>(Rect{10, 10, 70, 70});
    auto alert1 = std::make_shared<Label>(Rect{20, 96, 60, 16});
    auto alert2 = std::make_shared<Label>(Rect{100, 96, 60, 16});
    auto alertImage1 = std::make_shared<ImageView>(Rect{4, 98, 12, 12});
    auto alertImage2 = std::make_shared<ImageView>(Rect{84, 98, 12, 12});
    // Every bottom button is 70 by 30 on the row at y 86; only x and the title differ.
    auto button = [](double x, const char* title) {
        auto made = std::make_shared<Button>(Rect{x, 86, 70, 30});
        made->setTitle(std::string(title));
        return made;
    };
    // By x, left to right the buttons are comment (10), buy (90), member (170) and like (250), not
    // the order they are made in.
    auto vip = button(170, "会员");
    auto comment = button(10, "点评");
    auto buy = button(90, "购买");
    auto like = button(250, "喜欢");
    for (const auto& view : std::vector<std::shared_ptr<View>>{avatarButton, alert1, alert2, alertImage1, alertImage2,
                                                               vip, comment, buy, like})
        content->addSubview(view);
    b.outlet(cell, "alertLabel1", alert1);
    b.outlet(cell, "alertLabel2", alert2);
    b.outlet(cell, "alertImageView1", alertImage1);
    b.outlet(cell, "alertImageView2", alertImage2);
    b.outlet(cell, "vipBtn", vip);
    b.outlet(cell, "commentBtn", comment);
    b.outlet(cell, "buyBtn", buy);
    b.outlet(cell, "likeBtn", like);
    // Sends the avatar button's tap to the cell's `updateAvatar`, matching the action name in
    // `bindings`.
    b.action(cell, avatarButton, "updateAvatar");
}

}  // namespace quorvi
