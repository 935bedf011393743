#include "platform/testing/ScreenPictures.h"

#include <cmath>
#include <cstdio>

#include "platform/kits/QRCodeReader.h"
#include "platform/testing/QRBlock.h"
#include "platform/testing/ScreenScope.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableViewCell.h"

namespace platform {

namespace {

std::string screenPicturesName(const Image& picture) {
    if (!picture.name().empty()) return ScreenScope::quote(picture.name());
    const std::string& source = picture.source();
    if (!source.empty()) return ScreenScope::quote(source.substr(source.find_last_of('/') + 1));
    char made[48];
    std::snprintf(made, sizeof made, "(%dx%d pixels)", picture.pixelWidth(), picture.pixelHeight());
    return made;
}

std::string screenPicturesSize(Size size) {
    char text[48];
    std::snprintf(text, sizeof text, "%gx%g", std::round(size.width * 10) / 10, std::round(size.height * 10) / 10);
    return text;
}

// A separator line, or a bundle icon inside a row (the row prints as its texts): left out, so
// that what prints is what a person looks at.
bool screenPicturesDecoration(const View& view, const Image& picture) {
    const Size size = view.bounds().size;
    if (size.width < 2 || size.height < 2) return true;
    if (picture.hasPixels()) return false;
    for (const View* up = view.superview().get(); up; up = up->superview().get())
        if (dynamic_cast<const TableViewCell*>(up) || dynamic_cast<const CollectionViewCell*>(up)) return true;
    return false;
}

}  // namespace

std::vector<ScreenPictures::Shown> ScreenPictures::list(const ScreenScope& scope) {
    std::vector<Shown> shown;
    scope.walk([&](const std::shared_ptr<View>& view) {
        // As the screen text walks: what is hidden, transparent or beneath the top screen hides
        // everything inside it; a view off screen may still hold some that show.
        if (view->isHidden() || view->alpha() < 0.01 || scope.beneathTopScreen(*view)) return false;
        // A button prints as its face ("button image ..."), tabs included: its picture is no
        // picture of its own.
        if (dynamic_cast<const Button*>(view.get())) return false;
        auto imageView = std::dynamic_pointer_cast<ImageView>(view);
        if (imageView && !scope.visibleRect(*view).isEmpty()) {
            auto picture = imageView->displayedImage();
            if (picture && !screenPicturesDecoration(*imageView, *picture))
                shown.push_back({picture, view->bounds().size, view});
        }
        return true;
    });
    return shown;
}

std::string ScreenPictures::sizeAndName(const Image& picture, Size viewSize) {
    return screenPicturesSize(viewSize) + " " + screenPicturesName(picture);
}

std::string ScreenPictures::describe(const ScreenScope& scope) {
    std::string out;
    const std::vector<Shown> shown = list(scope);
    for (size_t i = 0; i < shown.size(); ++i) {
        const Image& picture = *shown[i].picture;
        out += "picture " + std::to_string(i + 1) + ": " + screenPicturesSize(shown[i].viewSize) + " ";
        if (auto modules = QRBlock::modulesOf(picture)) {
            const std::vector<std::string> texts = QRCodeReader::read(*QRBlock::picture(*modules, 4));
            out += "QR " + ScreenScope::quote(texts.empty() ? "" : texts.front()) + "\n" + QRBlock::text(*modules);
        } else {
            out += screenPicturesName(picture) + "\n";
        }
    }
    return out;
}

}  // namespace platform
