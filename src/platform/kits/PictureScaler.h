#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Image;

// A size in pixels; an empty one (either side zero) asks for the whole picture.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

// Keeps a picture at the pixels the view showing it needs: a 4096 x 4096 picture in a 300 x 150
// point view at scale 2 needs 600 x 600 pixels (2.3 MB), not 64 MB.
class PictureScaler {
  public:
    // The smallest size of the full picture's proportions at least as wide and as high as
    // wanted, never above full; full itself when wanted is empty.
    static PixelSize coverSize(PixelSize full, PixelSize wanted);
    // Whether a picture of `kept` pixels, made from one of `full`, is sharp enough for `wanted`.
    static bool covers(PixelSize kept, PixelSize full, PixelSize wanted);
    // The picture averaged down to coverSize (alpha-weighted boxes); the same picture when it is
    // no larger. Its size in points stays that of the whole picture: its scale (pixels a point) drops.
    static std::shared_ptr<Image> downsampled(const std::shared_ptr<Image>& picture, PixelSize wanted);
    // Decodes PNG or JPEG bytes straight to the pixels that cover `wanted`, so the whole picture
    // is never held: a JPEG at an eighth, a quarter or half its size where that still covers them,
    // a PNG row by row into the averaged boxes (an interlaced one is decoded whole first). `whole`
    // gets the whole picture's size. None for anything Image::fromData refuses.
    static std::shared_ptr<Image> decode(const std::vector<std::uint8_t>& data, PixelSize wanted, PixelSize* whole);

  private:
    // Averaged down to exactly `to` (no larger than the picture).
    static std::shared_ptr<Image> averaged(const std::shared_ptr<Image>& picture, PixelSize to);
};

}  // namespace platform
