/*
 * Shows one row of the personal-information screen and, on the avatar row, lets the user replace
 * the picture and upload it. A tap on the avatar row calls updateAvatar, which opens a sheet;
 * clickedButtonAtIndex opens a photo-library or camera picker with this cell as its delegate. Each
 * picker callback puts the new picture into imageHead, sets flag to record which callback
 * delivered it, and leads to updateAction. updateAction posts the picture and reports progress and
 * the result through the weak delegate, which is the screen. The PLATFORM_LAYOUT block builds the
 * views that bindings wires to the outlet fields.
 */
#include "account/UpdateCell.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "account/AvatarUpload.h"
#include "model/LoginInfo.h"
#include "model/ResponseState.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"
#include "service/APIClient.h"
#include "service/Base64.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

namespace {

// Button indexes of the source sheet, in the order of its other-button titles: "相册" comes first
// and "拍照" second.
constexpr int kAlbumButton = 0;
constexpr int kCameraButton = 1;
// Upper limit on either side of a scaled picture. It keeps outW * outH * 4 well inside the range
// of long and size_t.
constexpr long kMaxSide = 16384;

// A one-button notice with no delegate, so nothing is called back when it is closed.
void showCellAlert(const std::string& message) {
    std::make_shared<AlertView>("提示", message, std::weak_ptr<AlertViewDelegate>(), "确定")->show();
}

// Returns null when there is no app delegate or no window. Callers must then show the sheet
// without a view or skip presenting the picker.
std::shared_ptr<ViewController> rootScreen() {
    auto delegate = AppDelegate::shared();
    if (!delegate || !delegate->window()) return nullptr;
    return delegate->window()->rootViewController();
}

}  // namespace

// The outlet names must match the names that the layout block below passes to b.outlet, or the
// fields stay null.
void UpdateCell::bindings(LayoutBindings& b) {
    b.outlet("imageIcon", &UpdateCell::imageIcon)
        .outlet("imageLine", &UpdateCell::imageLine)
        .outlet("imageHead", &UpdateCell::imageHead)
        .outlet("titleLabel", &UpdateCell::titleLabel)
        .outlet("valueLabel", &UpdateCell::valueLabel)
        .outlet("updateBtn", &UpdateCell::updateBtn);
}

// Falls back to a fresh cell from the layout when the table has none to reuse. A new
// selected-background view is set on every dequeue, reused cells included.
std::shared_ptr<UpdateCell> UpdateCell::dequeue(TableView& tableView) {
    auto cell = std::dynamic_pointer_cast<UpdateCell>(tableView.dequeueReusableCellWithIdentifier(kIdentifier));
    if (!cell) cell = LayoutResource::loadFirst<UpdateCell>(kIdentifier);
    auto selected = std::make_shared<View>();
    selected->setBackgroundColor(Color::rgb255(235, 226, 212));
    cell->setSelectedBackgroundView(selected);
    return cell;
}

// Hides the value and the arrow, which cellForRowAtIndexPath of the profile screen shows again
// when the same cell is reused there.
std::shared_ptr<UpdateCell> UpdateCell::titleRow(TableView& tableView, const std::string& title) {
    auto cell = dequeue(tableView);
    cell->titleLabel->setText(title);
    cell->valueLabel->setHidden(true);
    cell->imageIcon->setHidden(true);
    return cell;
}

void UpdateCell::updateAvatar() {
    // The cell itself is the sheet's delegate, held weakly, so the sheet does not keep the cell
    // alive.
    auto sheet = std::make_shared<ActionSheet>("请选择", std::weak_ptr<ActionSheetDelegate>(
                                                             std::dynamic_pointer_cast<UpdateCell>(shared_from_this())),
                                               "取消", std::nullopt, std::vector<std::string>{"相册", "拍照"});
    auto root = rootScreen();
    // With no root screen the sheet is given a null view.
    sheet->showInView(root ? root->view() : nullptr);
}

// Any index other than the two source buttons, such as cancel, falls through and does nothing.
void UpdateCell::clickedButtonAtIndex(ActionSheet&, int buttonIndex) {
    if (buttonIndex == kAlbumButton) {
        if (!ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::PhotoLibrary)) {
            showCellAlert("您的手机不能打开相册!");
            return;
        }
        presentPicker(ImagePickerSourceType::PhotoLibrary);
    } else if (buttonIndex == kCameraButton) {
        if (!ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera)) {
            showCellAlert("您的手机没有可用的摄像头!");
            return;
        }
        presentPicker(ImagePickerSourceType::Camera);
    }
}

void UpdateCell::presentPicker(ImagePickerSourceType source) {
    auto picker = std::make_shared<ImagePickerController>();
    picker->setSourceType(source);
    picker->setAllowsEditing(true);
    picker->setDelegate(std::dynamic_pointer_cast<UpdateCell>(shared_from_this()));
    // Without a root screen the picker is created but never presented.
    if (auto root = rootScreen()) root->presentViewController(picker, true);
}

// The picture delivered here is used as it is and marked with flag false, so updateAction uploads
// it at quality 0.5.
void UpdateCell::didFinishPickingImage(ImagePickerController& picker, const std::shared_ptr<Image>& image,
                                       const Json&) {
    picker.dismissViewControllerAnimated(true);
    imageHead->setImage(image);
    flag = false;
    updateAction();
}

void UpdateCell::didFinishPickingMediaWithInfo(ImagePickerController& picker, const ImagePickerMediaInfo& info) {
    picker.dismissViewControllerAnimated(true);
    const auto& original = info.originalImage;
    Size half;
    // The picture is scaled to half its point size; for example, 1200×900 becomes 600×450. With no
    // original image, half stays empty and the head view is cleared, so the upload that follows
    // returns at once.
    if (original) half = {original->size().width / 2, original->size().height / 2};
    imageHead->setImage(original ? imageWithImage(original, half) : nullptr);
    flag = true;
    auto self = std::dynamic_pointer_cast<UpdateCell>(shared_from_this());
    // The upload runs 0.1 seconds later on the main run loop. The lambda holds a strong reference,
    // so the cell outlives the picker's dismissal until the upload has started.
    RunLoop::main().performAfterDelay(self, 0.1, [self] { self->updateAction(); });
}

void UpdateCell::imagePickerControllerDidCancel(ImagePickerController& picker) {
    picker.dismissViewControllerAnimated(true);
}

std::shared_ptr<Image> UpdateCell::imageWithImage(const std::shared_ptr<Image>& image, Size size) {
    if (!image) return nullptr;
    const long outW = std::lround(size.width);
    const long outH = std::lround(size.height);
    // Returns null for a target size that rounds to zero, a negative size or more than kMaxSide on
    // either side.
    if (outW <= 0 || outH <= 0 || outW > kMaxSide || outH > kMaxSide) return nullptr;
    const std::vector<std::uint8_t> source = image->renderedPixels();
    // The source width comes from the pixel buffer when there is one, and otherwise from points
    // times scale.
    const long srcW = image->hasPixels() ? image->pixelWidth() : std::lround(image->size().width * image->scale());
    // The height is derived from the buffer length at 4 bytes a pixel; for example, 480000 bytes
    // at width 400 give 300 rows. With no rows the output stays all zero, that is transparent
    // black.
    const long srcH = srcW > 0 ? static_cast<long>(source.size() / 4 / static_cast<size_t>(srcW)) : 0;
    std::vector<std::uint8_t> out(static_cast<size_t>(outW * outH * 4), 0);
    if (srcW > 0 && srcH > 0) {
        // The nearest source pixel under each target pixel's centre, stretched to the whole size.
        for (long y = 0; y < outH; ++y) {
            // Maps the centre of the target row back to the source; for example, srcH 100 to outH
            // 50 gives y 0 → 1 and y 49 → 99. The min keeps rounding from running past the last
            // row.
            const long sy = std::min(srcH - 1, static_cast<long>((y + 0.5) * srcH / outH));
            for (long x = 0; x < outW; ++x) {
                const long sx = std::min(srcW - 1, static_cast<long>((x + 0.5) * srcW / outW));
                const size_t from = static_cast<size_t>(sy * srcW + sx) * 4;
                const size_t to = static_cast<size_t>(y * outW + x) * 4;
                for (int c = 0; c < 4; ++c) out[to + c] = source[from + c];
            }
        }
    }
    return Image::fromPixels(static_cast<int>(outW), static_cast<int>(outH), std::move(out));
}

void UpdateCell::updateAction() {
    const auto image = imageHead ? imageHead->image() : nullptr;
    if (!image) return;
    // flag true (media callback) passes 0.0001 to jpegData, and flag false passes 0.5.
    const std::vector<std::uint8_t> jpeg = jpegData(*image, flag ? 0.0001 : 0.5);
    auto self = std::dynamic_pointer_cast<UpdateCell>(shared_from_this());
    APIClient::sharedClient().postAction(
        kUploadAction, AvatarUpload::parameters(jpeg),
        [self](const APIOperation&, const std::optional<Json>& answer) {
            // The screen may be gone by the time the answer arrives; the weak lock then skips the
            // loading view and the refresh.
            auto owner = self->delegate.lock();
            if (owner) owner->hideCellLoadingView();
            const Json body = answer.value_or(Json());
            // A missing answer is treated as an empty Json and goes through the same success
            // check.
            if (!ResponseState::responseStateWithDic(body)->success()) {
                AvatarUpload::showRefusal(body);
                return;
            }
            // The head view is refreshed only on success, and only through the screen, which
            // forwards it to its opener.
            if (owner) owner->updateHeadView();
        },
        [self](const APIOperation&, const APIError& error) {
            // On a transport error the spinner is hidden, the error is logged and a generic
            // failure text is shown.
            if (auto owner = self->delegate.lock()) owner->hideCellLoadingView();
            QLOG("Response error is %s", error.description.c_str());
            showCellAlert(AvatarUpload::kFailureText);
        });
    // The loading view is requested after postAction has returned, while the request runs.
    if (auto owner = self->delegate.lock()) owner->showCellLoadingViewWithMessage("上传中...");
}

// Title on the left, value and arrow on the right, a line along the bottom; the avatar picture
// sits before the arrow and shows on the avatar row only.
PLATFORM_LAYOUT(void, "UpdateCell", b) {
    // Coordinates fit the 45-point default row. For the 86-point avatar row, cellForRowAtIndexPath
    // moves the arrow, title and line down, and head and update start hidden.
    auto cell = b.top(std::make_shared<UpdateCell>());
    cell->setFrame({0, 0, 320, 45});
    auto title = std::make_shared<Label>(Rect{15, 12, 140, 21});
    title->setFont(Font::systemFont(15));
    auto value = std::make_shared<Label>(Rect{130, 12, 160, 21});
    value->setFont(Font::systemFont(14));
    value->setTextColor(Color::gray());
    value->setTextAlignment(TextAlignment::Right);
    auto arrow = std::make_shared<ImageView>(Image::named("arrow_right.png"));
    arrow->setFrame({296, 16, 9, 14});
    auto head = std::make_shared<ImageView>(Rect{220, 8, 70, 70});
    head->setHidden(true);
    auto line = std::make_shared<ImageView>(Image::named("line.png"));
    line->setFrame({0, 44, 320, 1});
    auto update = std::make_shared<Button>(Rect{220, 8, 70, 30});
    update->setHidden(true);
    for (const auto& view : std::vector<std::shared_ptr<View>>{title, value, arrow, head, line, update})
        cell->contentView()->addSubview(view);
    b.outlet(cell, "imageIcon", arrow);
    b.outlet(cell, "imageLine", line);
    b.outlet(cell, "imageHead", head);
    b.outlet(cell, "titleLabel", title);
    b.outlet(cell, "valueLabel", value);
    b.outlet(cell, "updateBtn", update);
}

}  // namespace quorvi
