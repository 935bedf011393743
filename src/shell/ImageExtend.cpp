/*
 * Looks up pictures by name, preferring a "_os7" variant while drawing under the status bar, and
 * wraps them as stretchable or resizable images. Each resizing helper goes through imageWithName
 * and returns null when no picture is found.
 */
#include "shell/ImageExtend.h"


#include "platform/ui/Image.h"
#include "shell/StatusBar.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<Image> imageWithName(const std::string& name) {
    if (drawsUnderStatusBar()) {
        // The suffix goes after the whole name, so "bg.png" becomes "bg.png_os7".
        std::string variant = name + "_os7";
        if (Image::isRegistered(variant)) return Image::named(variant);
    }
    return Image::named(name);
}

std::shared_ptr<Image> resizedImageWithName(const std::string& name) {
    return resizedImageWithName(name, 0.5f, 0.5f);
}

std::shared_ptr<Image> resizedImageWithName(const std::string& name, float left, float top) {
    auto image = imageWithName(name);
    if (!image) return nullptr;
    // Cap sizes are truncated: a 21 x 11 picture with 0.5 and 0.5 gets caps of 10 and 5.
    return image->stretchableImage(static_cast<int>(image->size().width * left),
                                   static_cast<int>(image->size().height * top));
}

std::shared_ptr<Image> resizeImageWithName(const std::string& name, float top, float left, float bottom,
                                           float right) {
    auto image = imageWithName(name);
    if (!image) return nullptr;
    return image->resizableImage({top, left, bottom, right});
}

}  // namespace quorvi
