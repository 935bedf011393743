/*
 * Tracks every live picker and per-source availability overrides in a never-freed registry.
 * Pickers join it on construction and leave on destruction. The finishing and cancel calls go
 * through answer(), which lets a picker answer its delegate once. openPickers hands out unanswered
 * pickers owned by a shared_ptr, and reset clears overrides and marks every live picker answered.
 */
#include "platform/kits/ImagePickerController.h"

#include <algorithm>
#include <map>

#include "platform/foundation/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace platform {

namespace {

struct PickerState {
    std::map<ImagePickerSourceType, bool> available;
    std::vector<ImagePickerController*> live;  // made and not yet destroyed
};

// Never destroyed: a picker still presented at exit goes after the statics, and leaves it then.
PickerState& state() {
    static auto* s = new PickerState();
    return *s;
}

}  // namespace

ImagePickerController::ImagePickerController() {
    state().live.push_back(this);
}

ImagePickerController::~ImagePickerController() {
    auto& live = state().live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType type) {
    auto found = state().available.find(type);
    // A source never set counts as available, which is also its state after reset.
    return found == state().available.end() || found->second;
}

void ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType type, bool available) {
    state().available[type] = available;
}

bool ImagePickerController::answer() {
    // A picker without a delegate doesn't spend its one answer, so it can still answer once a
    // delegate is set.
    if (answered_ || !delegate()) return false;
    answered_ = true;
    return true;
}

bool ImagePickerController::finishPickingImage(const std::shared_ptr<Image>& image) {
    if (!answer()) return false;
    auto keep = sharedAs<ImagePickerController>();
    // This path passes an empty Json object as the info.
    delegate()->didFinishPickingImage(*this, image, Json::object());
    return true;
}

bool ImagePickerController::finishPickingMedia(const ImagePickerMediaInfo& info) {
    if (!answer()) return false;
    auto keep = sharedAs<ImagePickerController>();
    delegate()->didFinishPickingMediaWithInfo(*this, info);
    return true;
}

bool ImagePickerController::cancel() {
    if (!answer()) return false;
    auto keep = sharedAs<ImagePickerController>();
    delegate()->imagePickerControllerDidCancel(*this);
    return true;
}

std::vector<std::shared_ptr<ImagePickerController>> ImagePickerController::openPickers() {
    std::vector<std::shared_ptr<ImagePickerController>> open;
    for (ImagePickerController* picker : state().live) {
        // Pickers answered, or live at the last reset, are skipped.
        if (picker->answered_) continue;
        // Only pickers owned by a shared pointer can be handed out.
        if (auto shared = std::dynamic_pointer_cast<ImagePickerController>(picker->weak_from_this().lock()))
            open.push_back(shared);
    }
    return open;
}

void ImagePickerController::reset() {
    state().available.clear();
    // Pickers are marked answered, not removed; they leave the list only when destroyed.
    for (ImagePickerController* picker : state().live) picker->answered_ = true;
}

// A plain screen naming the source, so the screen text shows what is open.
void ImagePickerController::loadView() {
    const ScreenSize screen = Device::current().screenSize();
    auto root = std::make_shared<View>(Rect{0, 0, screen.width, screen.height});
    // The title spans the screen width as a band 44 high, 20 down from the top.
    auto title = std::make_shared<Label>(Rect{0, 20, screen.width, 44});
    // The camera source gets one title; every other source gets the other.
    title->setText(sourceType_ == ImagePickerSourceType::Camera ? "相机" : "照片");
    title->setTextAlignment(TextAlignment::Center);
    root->addSubview(title);
    setView(root);
}

}  // namespace platform
