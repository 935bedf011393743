#pragma once

#include <memory>

#include "platform/ui/Geometry.h"

namespace platform {
class Image;
}

namespace quorvi {

// The picture scaled to fill the size and cut equally on the side that overflows, drawn one pixel
// per point; the picture itself when it already has that size or cannot be drawn.
std::shared_ptr<platform::Image> imageByScalingAndCroppingForSize(
    const std::shared_ptr<platform::Image>& image, platform::Size targetSize);
// Scaled down to at most `height` (280 when not above 0), then cut to at most 250 wide.
std::shared_ptr<platform::Image> imageByScalingToDefaultSizeAccordingToHeight(
    const std::shared_ptr<platform::Image>& image, float height);
std::shared_ptr<platform::Image> imageByScalingToDefaultSize(const std::shared_ptr<platform::Image>& image);

}  // namespace quorvi
