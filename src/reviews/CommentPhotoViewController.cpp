/*
 * Collects up to three photos for a review and uploads them. A tap on an empty slot opens an
 * action sheet leading to the album or camera picker, and a tap on a filled slot opens the photo
 * book on that photo. addPicture puts each picked picture into the next slot and appends it to
 * commentPhotoArray, which is shared with the book. startSend uploads each picture in order as
 * base64 JPEG and records the replies in commentPhotoInfoArray, then calls the subclass's
 * sendCommentConent. limitNumber counts the held photos and is kept equal to commentPhotoArray's
 * size.
 */
#include "reviews/CommentPhotoViewController.h"

#include <algorithm>
#include <cmath>

#include "model/CommentPhotoInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutResource.h"
#include "reviews/CommentPhotoBookViewController.h"
#include "service/Base64.h"
#include "service/LoginSession.h"
#include "shell/ScreenRequest.h"

using namespace platform;

namespace quorvi {

namespace {

// Falls back to customer id 0 when no one is logged in.
std::string customerIdText() {
    auto login = LoginSession::loginInfo();
    return std::to_string(login ? login->customerId : 0);
}

}  // namespace

void CommentPhotoViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("imageBtnOne", &CommentPhotoViewController::imageBtnOne)
        .outlet("imageBtnTwo", &CommentPhotoViewController::imageBtnTwo)
        .outlet("imageBtnThree", &CommentPhotoViewController::imageBtnThree)
        .action("inputPhotoAction:", &CommentPhotoViewController::inputPhotoAction);
}

// Three 60×60 buttons at x = 10, 80 and 150, tagged 300 to 302 so inputPhotoAction can tell them
// apart, under the outlet names that bindings expects.
void CommentPhotoViewController::addPhotoSlots(LayoutBuilder& b, View& container, double y) {
    const char* slots[] = {"imageBtnOne", "imageBtnTwo", "imageBtnThree"};
    for (int i = 0; i < kMaxPhotos; ++i) {
        auto slot = std::make_shared<Button>(Rect{10.0 + 70 * i, y, 60, 60});
        slot->setTag(kFirstSlotTag + i);
        slot->setBackgroundImage(Image::named("btn_increase"));
        slot->setAccessibilityLabel("添加图片" + std::to_string(i + 1));
        container.addSubview(slot);
        b.outlet(slots[i], slot);
        b.action(slot, "inputPhotoAction:");
    }
}

void CommentPhotoViewController::viewDidLoad() {
    // Built from the outlets, which must already be bound. The photo list is cleared in place, so
    // the vector the photo book shares stays the same object.
    imageButtonArray = {imageBtnOne, imageBtnTwo, imageBtnThree};
    commentPhotoArray->clear();
    commentPhotoInfoArray.clear();
    limitNumber = 0;
    BaseViewController::viewDidLoad();
}

// ---- Picking ----

void CommentPhotoViewController::inputPhotoAction(Button& sender) {
    // A slot with no photo opens the sheet: tag 301 gives position 1, and with one photo held, 1 <
    // 2, so the sheet shows.
    const int position = sender.tag() - kFirstSlotTag;
    if (static_cast<int>(commentPhotoArray->size()) < position + 1) {
        auto sheet = std::make_shared<ActionSheet>(std::string("提示"), sharedAs<ActionSheetDelegate>(),
                                                   std::string("取消"), std::string("从相册选择"),
                                                   std::vector<std::string>{"拍照"});
        sheet->showInView(view());
        return;
    }
    // The book gets the same list, not a copy, and reports deletions through
    // commentPhothBookVCdidClickDel.
    auto book = std::make_shared<CommentPhotoBookViewController>();
    book->photoArray = commentPhotoArray;
    book->index = position;
    book->delegate = sharedAs<CommentPhotoBookViewControllerDelegate>();
    presentViewController(book, false);
}

void CommentPhotoViewController::clickedButtonAtIndex(ActionSheet&, int buttonIndex) {
    // Index 0 opens the album and 1 the camera; any other index does nothing.
    if (buttonIndex == 0) {
        auto album = std::make_shared<AssetsPickerController>();
        // Only the free slots can be filled: with one photo held, the album allows two.
        album->setMaximumNumberOfSelection(kMaxPhotos - limitNumber);
        album->setPhotosOnly(true);
        album->setShowsEmptyGroups(false);
        album->setDelegate(sharedAs<AssetsPickerControllerDelegate>());
        presentViewController(album, true);
    } else if (buttonIndex == 1) {
        if (!ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera)) {
            showAlertWithTitle("提示", "此设备不能拍照");
            return;
        }
        auto camera = std::make_shared<ImagePickerController>();
        camera->setSourceType(ImagePickerSourceType::Camera);
        camera->setAllowsEditing(true);
        camera->setDelegate(sharedAs<ImagePickerControllerDelegate>());
        presentViewController(camera, true);
    }
}

void CommentPhotoViewController::didFinishPickingAssets(AssetsPickerController&,
                                                        const std::vector<PhotoAsset>& assets) {
    for (const PhotoAsset& asset : assets) {
        // Assets beyond the third photo are dropped.
        if (limitNumber >= kMaxPhotos) break;
        addPicture(asset.fullScreenImage);
    }
}

void CommentPhotoViewController::assetsPickerControllerDidCancel(AssetsPickerController&) {}

void CommentPhotoViewController::didFinishPickingMediaWithInfo(ImagePickerController& picker,
                                                               const ImagePickerMediaInfo& info) {
    // The camera picture is stretched to 800×800 and round-tripped through JPEG. If either step
    // yields nothing, no photo is added, but the picker still closes.
    auto scaled = scaleToSize(info.originalImage, kCameraSide, kCameraSide);
    auto kept = scaled ? Image::fromData(jpegBytes(*scaled)) : nullptr;
    if (kept && limitNumber < kMaxPhotos) addPicture(kept);
    picker.dismissViewControllerAnimated(true);
}

void CommentPhotoViewController::imagePickerControllerDidCancel(ImagePickerController& picker) {
    picker.dismissViewControllerAnimated(true);
}

void CommentPhotoViewController::addPicture(const std::shared_ptr<Image>& picture) {
    if (!picture) return;
    ++limitNumber;
    // limitNumber is already incremented, so the new picture lands in slot count − 1. Callers keep
    // the count below three beforehand, since at() would throw otherwise.
    const auto& slot = imageButtonArray.at(static_cast<size_t>(limitNumber - 1));
    if (slot) slot->setBackgroundImage(picture, ControlState::Normal);
    commentPhotoArray->push_back(picture);
}

void CommentPhotoViewController::commentPhothBookVCdidClickDel(CommentPhotoBookViewController& photoBook) {
    const int position = photoBook.delIndex;
    if (position < 0 || position >= static_cast<int>(commentPhotoArray->size())) return;
    commentPhotoArray->erase(commentPhotoArray->begin() + position);
    --limitNumber;
    // Redraws every slot so later photos shift left: deleting the first of [A, B, C] shows B, C
    // and the free-slot picture.
    showSlots();
}

void CommentPhotoViewController::showSlots() {
    for (size_t i = 0; i < imageButtonArray.size(); ++i) {
        if (!imageButtonArray[i]) continue;
        imageButtonArray[i]->setBackgroundImage(
            i < commentPhotoArray->size() ? (*commentPhotoArray)[i] : Image::named(kFreeSlotPicture),
            ControlState::Normal);
    }
}

std::shared_ptr<Image> CommentPhotoViewController::scaleToSize(const std::shared_ptr<Image>& image, double width,
                                                               double height) {
    const int w = static_cast<int>(std::lround(width));
    const int h = static_cast<int>(std::lround(height));
    if (!image || w <= 0 || h <= 0) return nullptr;
    const std::vector<std::uint8_t> source = image->renderedPixels();
    const int sw = image->hasPixels() ? image->pixelWidth() : static_cast<int>(std::lround(image->size().width));
    const int sh = image->hasPixels() ? image->pixelHeight() : static_cast<int>(std::lround(image->size().height));
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * h * 4, 0);
    // When the rendered pixels don't match width × height × 4 bytes, the result is all zero bytes
    // at the target size.
    if (sw > 0 && sh > 0 && source.size() == static_cast<size_t>(sw) * sh * 4) {
        // Stretched: each target pixel takes the source pixel under its centre.
        for (int y = 0; y < h; ++y) {
            // Nearest-neighbour sampling: when halving a 1600-pixel side, target x 0 reads source
            // x 1 (0.5 × 1600 / 800).
            const int sy = std::min(sh - 1, static_cast<int>((y + 0.5) * sh / h));
            for (int x = 0; x < w; ++x) {
                const int sx = std::min(sw - 1, static_cast<int>((x + 0.5) * sw / w));
                std::copy_n(&source[(static_cast<size_t>(sy) * sw + sx) * 4], 4,
                            &pixels[(static_cast<size_t>(y) * w + x) * 4]);
            }
        }
    }
    return Image::fromPixels(w, h, std::move(pixels), 1.0);
}

std::vector<std::uint8_t> CommentPhotoViewController::jpegBytes(const Image& image) {
    return jpegData(image, kJpegQuality);
}

// ---- Sending ----

bool CommentPhotoViewController::startSend() {
    // A second send while one is running is refused.
    if (sending_) return false;
    sending_ = true;
    // Records of an earlier, interrupted send would name photos twice.
    commentPhotoInfoArray.clear();
    uploadImage(0);
    return true;
}

void CommentPhotoViewController::uploadImage(int position) {
    if (position < 0 || position >= static_cast<int>(commentPhotoArray->size())) {
        // Past the last picture, or with no pictures at all, the review request follows at once.
        // sending_ stays set here, so clearing it is left to the review's handling.
        sendCommentConent();
        return;
    }
    const std::vector<std::uint8_t> jpeg = jpegBytes(*(*commentPhotoArray)[static_cast<size_t>(position)]);
    Json parameters = Json::object();
    parameters["customerid"] = customerIdText();
    parameters["fileextension"] = "jpg";
    parameters["thumbtype"] = "14";
    parameters["thumbinfo"] = "23";
    parameters["files"] = base64StringFromData(std::span<const std::uint8_t>(jpeg), 0).value_or("");

    // Holding self keeps the controller alive until the request answers.
    auto self = sharedAs<CommentPhotoViewController>();
    ScreenRequest::send(
        *this, kUploadAction, parameters,
        ScreenRequest::Style{.overlayText = "上传中...",
                             .refusal = ScreenRequest::RefusalNotice::TextToast,
                             .refusalText = "上传失败",
                             .failure = ScreenRequest::FailureNotice::None},
        [self, position](const Json& reply) {
            auto photo = CommentPhotoInfo::initWithDic(reply);
            // An accepted answer that names no photo would send an empty entry with the review.
            if (photo && photo->photourl && !photo->photourl->empty()) {
                self->commentPhotoInfoArray.push_back(photo);
                // Each accepted upload starts the next one, so the pictures go strictly in order.
                self->uploadImage(position + 1);
                return;
            }
            // An accepted reply without a photo URL stops the chain: nothing further is uploaded
            // and the review is not sent.
            self->sendFinished();
            self->showToast("上传失败", 2.0f);
        },
        [self](const Json&) { self->sendFinished(); },
        [self] {
            // A failed request also stops the chain, with an alert. A refused reply gets its toast
            // from the Style instead.
            self->sendFinished();
            self->showAlertWithTitle("提示", "上传失败!");
        });
}

Json CommentPhotoViewController::commentPhotoList() const {
    Json list = Json::array();
    for (const auto& photo : commentPhotoInfoArray)
        list.push_back({{"photoid", photo->photoid.value_or("")}, {"photourl", photo->photourl.value_or("")}});
    return list;
}

}  // namespace quorvi
