/*
 * Scales pictures by aspect-fill: the factor is the larger of the two target-to-source ratios, so
 * the picture covers the target and the overflowing side is centred and cut. Pixels are sampled
 * nearest-neighbour from the picture's rendered bytes, four per pixel, into a new image of one
 * pixel per point. The default-size helpers first bound the target by a height limit and a
 * 250-point width, then call the same routine.
 */
#include "shell/UIImageExt.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/ui/Image.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr long kMaxSide = 16384;  // as big as a decoded picture may be

}  // namespace

std::shared_ptr<Image> imageByScalingAndCroppingForSize(const std::shared_ptr<Image>& image, Size target) {
    if (!image) return nullptr;
    const Size size = image->size();
    if (size == target) return image;
    // A zero, negative or NaN side fails this test, so the ratios below never divide by zero.
    if (!(size.width > 0 && size.height > 0)) return image;

    double fw = target.width / size.width;
    double fh = target.height / size.height;
    // A 200x100 picture into 100x100 gives fw 0.5 and fh 1, so f is 1; scaled stays 200x100 and
    // offset.x is (100-200)/2 = -50, cutting 50 points from each side.
    double f = fw > fh ? fw : fh;
    Size scaled{size.width * f, size.height * f};
    Point offset;
    if (fw > fh) {
        offset.y = (target.height - scaled.height) / 2;
    } else if (fw < fh) {
        offset.x = (target.width - scaled.width) / 2;
    }

    long outW = std::lround(target.width);
    long outH = std::lround(target.height);
    // An output side that rounds to 0 or below, or that exceeds kMaxSide, returns the original
    // undrawn.
    if (outW <= 0 || outH <= 0 || outW > kMaxSide || outH > kMaxSide) return image;

    // Nearest source pixel under each target pixel's centre; outside the drawing stays clear.
    std::vector<std::uint8_t> source = image->renderedPixels();
    // The source width comes from the bitmap when there is one, else from points times scale; the
    // height then follows from the byte count, e.g. 8000 bytes at width 20 give 8000/4/20 = 100
    // rows.
    int srcW =
        image->hasPixels() ? image->pixelWidth() : static_cast<int>(std::lround(size.width * image->scale()));
    int srcH = srcW > 0 ? static_cast<int>(source.size() / 4 / static_cast<size_t>(srcW)) : 0;
    std::vector<std::uint8_t> out(static_cast<size_t>(outW) * outH * 4, 0);
    if (srcW > 0 && srcH > 0) {
        double pxPerPointX = srcW / size.width;
        double pxPerPointY = srcH / size.height;
        for (long y = 0; y < outH; ++y) {
            // Each output pixel centre loses the crop offset, is divided by f and converted to
            // source pixels: with f 1, offset.x -50 and one pixel per point, output x 0 samples
            // 50.5, column 50.
            double sy = (y + 0.5 - offset.y) / f * pxPerPointY;
            if (sy < 0 || sy >= srcH) continue;
            for (long x = 0; x < outW; ++x) {
                double sx = (x + 0.5 - offset.x) / f * pxPerPointX;
                if (sx < 0 || sx >= srcW) continue;
                size_t from = (static_cast<size_t>(sy) * srcW + static_cast<size_t>(sx)) * 4;
                size_t to = (static_cast<size_t>(y) * outW + x) * 4;
                for (int c = 0; c < 4; ++c) out[to + c] = source[from + c];
            }
        }
    }
    // Scale 1 makes one pixel per point; if the image cannot be built, the original is returned.
    auto drawn = Image::fromPixels(static_cast<int>(outW), static_cast<int>(outH), std::move(out), 1.0);
    return drawn ? drawn : image;
}

std::shared_ptr<Image> imageByScalingToDefaultSizeAccordingToHeight(const std::shared_ptr<Image>& image,
                                                                    float height) {
    if (!image) return nullptr;
    double limit = height > 0 ? height : 280;
    Size size = image->size();
    if (size.height > limit) {
        // Only taller pictures shrink, keeping their aspect: 500x560 with limit 280 becomes
        // 250x280.
        size.width = size.width * limit / size.height;
        size.height = limit;
    }
    // The width cap leaves the height alone, so a wide picture is cropped at its sides: 600x200
    // asks for 250x200.
    if (size.width > 250) size.width = 250;
    return imageByScalingAndCroppingForSize(image, size);
}

std::shared_ptr<Image> imageByScalingToDefaultSize(const std::shared_ptr<Image>& image) {
    return imageByScalingToDefaultSizeAccordingToHeight(image, 280);
}

}  // namespace quorvi
