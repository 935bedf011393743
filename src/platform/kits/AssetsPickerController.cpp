/*
 * Implements a headless photo picker that a test or the console answers on the user's behalf.
 * Every picker registers itself in a process-wide list from its constructor to its destructor;
 * openPickers and reset work through that list. finishPicking and cancel first claim the single
 * answer through answer(), then call the delegate, then dismiss the picker if it was presented.
 * Pictures handed to finishPicking are wrapped as PhotoAssets whose full-screen version is scaled
 * down to the device screen when larger.
 */
#include "platform/kits/AssetsPickerController.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace platform {

namespace {

// Never destroyed: a picker still presented at exit goes after the statics, and leaves it then.
std::vector<AssetsPickerController*>& livePickers() {
    // Holds raw pointers, kept in construction order. The destructor removes each entry, so the
    // list holds only pickers not yet destroyed.
    static auto* live = new std::vector<AssetsPickerController*>();
    return *live;
}

// Nearest-pixel reduction; enough for a stand-in library.
std::shared_ptr<Image> fittedToScreen(const std::shared_ptr<Image>& picture) {
    // Example: a 375×667 screen at scale 2 allows 750×1334 pixels. A 3000×2000 picture gives
    // factor min(1, 0.25, 0.667) = 0.25, so the result is 750×500, and each target pixel copies
    // source pixel (4x, 4y).
    if (!picture) return nullptr;
    const ScreenSize screen = Device::current().screenSize();
    const double maxWidth = screen.width * Device::current().scale();
    const double maxHeight = screen.height * Device::current().scale();
    const std::vector<std::uint8_t> source = picture->renderedPixels();
    const int width = picture->pixelWidth() > 0 ? picture->pixelWidth() : static_cast<int>(picture->size().width);
    const int height =
        picture->pixelHeight() > 0 ? picture->pixelHeight() : static_cast<int>(picture->size().height);
    // A picture whose pixel buffer is not 4 bytes per pixel of its size is returned unscaled.
    if (width <= 0 || height <= 0 || source.size() != static_cast<size_t>(width) * height * 4) return picture;
    const double factor = std::min({1.0, maxWidth / width, maxHeight / height});
    // A picture already within the screen is returned as the same object, not a copy.
    if (factor >= 1.0) return picture;
    const int w = std::max(1, static_cast<int>(std::lround(width * factor)));
    const int h = std::max(1, static_cast<int>(std::lround(height * factor)));
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const int sy = std::min(height - 1, static_cast<int>(y / factor));
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(width - 1, static_cast<int>(x / factor));
            std::copy_n(&source[(static_cast<size_t>(sy) * width + sx) * 4], 4,
                        &pixels[(static_cast<size_t>(y) * w + x) * 4]);
        }
    }
    return Image::fromPixels(w, h, std::move(pixels));
}

}  // namespace

PhotoAsset PhotoAsset::withPicture(const std::shared_ptr<Image>& picture) {
    return PhotoAsset{picture, fittedToScreen(picture)};
}

AssetsPickerController::AssetsPickerController() {
    livePickers().push_back(this);
}

AssetsPickerController::~AssetsPickerController() {
    auto& live = livePickers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool AssetsPickerController::answer() {
    // Answering is one-shot and is claimed before the delegate runs, so a second finishPicking or
    // cancel, even from inside the delegate, returns false. With no live delegate, nothing is
    // claimed.
    if (answered_ || !delegate()) return false;
    answered_ = true;
    return true;
}

void AssetsPickerController::close() {
    if (presentingViewController()) dismissViewControllerAnimated(true);
}

bool AssetsPickerController::finishPicking(const std::vector<std::shared_ptr<Image>>& pictures) {
    // These checks run before answer(), so a refused selection leaves the picker open for another
    // try.
    if (pictures.empty() || static_cast<int>(pictures.size()) > maximumNumberOfSelection_) return false;
    if (std::any_of(pictures.begin(), pictures.end(), [](const auto& p) { return !p; })) return false;
    if (!answer()) return false;
    // Held until return, so the picker stays owned through the delegate call and close().
    auto keep = sharedAs<AssetsPickerController>();
    std::vector<PhotoAsset> assets;
    for (const auto& picture : pictures) assets.push_back(PhotoAsset::withPicture(picture));
    delegate()->didFinishPickingAssets(*this, assets);
    close();
    return true;
}

bool AssetsPickerController::cancel() {
    if (!answer()) return false;
    auto keep = sharedAs<AssetsPickerController>();
    delegate()->assetsPickerControllerDidCancel(*this);
    close();
    return true;
}

std::vector<std::shared_ptr<AssetsPickerController>> AssetsPickerController::openPickers() {
    std::vector<std::shared_ptr<AssetsPickerController>> open;
    for (AssetsPickerController* picker : livePickers()) {
        // Answered pickers are skipped. A picker not owned by a shared_ptr, or already being
        // released, fails lock() and is skipped too.
        if (picker->answered_) continue;
        if (auto shared = std::dynamic_pointer_cast<AssetsPickerController>(picker->weak_from_this().lock()))
            open.push_back(shared);
    }
    return open;
}

void AssetsPickerController::reset() {
    // Marks each live picker answered without telling any delegate, so each later finishPicking or
    // cancel is refused.
    for (AssetsPickerController* picker : livePickers()) picker->answered_ = true;
}

// A plain screen naming what is open and how many photos may be ticked.
void AssetsPickerController::loadView() {
    const ScreenSize screen = Device::current().screenSize();
    auto root = std::make_shared<View>(Rect{0, 0, screen.width, screen.height});
    auto title = std::make_shared<Label>(Rect{0, 20, screen.width, 44});
    // The title shows the current maximum, for example 9.
    title->setText("相册 (最多" + std::to_string(maximumNumberOfSelection_) + "张)");
    title->setTextAlignment(TextAlignment::Center);
    root->addSubview(title);
    setView(root);
}

}  // namespace platform
