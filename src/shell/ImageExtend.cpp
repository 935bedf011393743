#include "shell/ImageExtend.h"

#include <cstdlib>

#include "platform/foundation/Device.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace quorvi {

namespace {

// The major number of a version text, read as a number's integer value ("8.4" gives 8).
int majorVersion(const std::string& version) {
    return std::atoi(version.c_str());
}

}  // namespace

std::shared_ptr<Image> imageWithName(const std::string& name) {
    int v = majorVersion(Device::current().systemVersion());
    if (v > 6.1 && v < 8.5) {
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
