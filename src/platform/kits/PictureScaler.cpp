#include "platform/kits/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/ui/Image.h"

namespace platform {

PixelSize PictureScaler::coverSize(PixelSize full, PixelSize wanted) {
    if (wanted.isEmpty() || full.isEmpty()) return full;
    const double factor = std::max(static_cast<double>(wanted.width) / full.width,
                                   static_cast<double>(wanted.height) / full.height);
    if (factor >= 1) return full;
    // Rounded up, so the side that sets the factor comes out at least as wanted.
    auto side = [factor](int whole) {
        return std::clamp(static_cast<int>(std::ceil(whole * factor - 1e-9)), 1, whole);
    };
    return {side(full.width), side(full.height)};
}

bool PictureScaler::covers(PixelSize kept, PixelSize full, PixelSize wanted) {
    if (kept == full) return true;
    if (wanted.isEmpty()) return false;
    const PixelSize needed = coverSize(full, wanted);
    return kept.width >= needed.width && kept.height >= needed.height;
}

std::shared_ptr<Image> PictureScaler::downsampled(const std::shared_ptr<Image>& picture, PixelSize wanted) {
    if (!picture || !picture->hasPixels()) return picture;
    const PixelSize full{picture->pixelWidth(), picture->pixelHeight()};
    const PixelSize to = coverSize(full, wanted);
    if (to == full) return picture;

    // Source columns and rows that fall in each target pixel, [begin, end).
    auto spans = [](int from, int count) {
        std::vector<int> edges(static_cast<size_t>(count) + 1);
        for (int i = 0; i <= count; ++i)
            edges[static_cast<size_t>(i)] = static_cast<int>(static_cast<int64_t>(i) * from / count);
        return edges;
    };
    const std::vector<int> xs = spans(full.width, to.width);
    const std::vector<int> ys = spans(full.height, to.height);
    const std::vector<std::uint8_t>& in = picture->pixels();
    std::vector<std::uint8_t> out(static_cast<size_t>(to.width) * to.height * 4);
    // Running sums of one target row: colour weighted by alpha, alpha, pixel count.
    std::vector<uint64_t> sums(static_cast<size_t>(to.width) * 5);
    for (int ty = 0; ty < to.height; ++ty) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = ys[static_cast<size_t>(ty)]; y < ys[static_cast<size_t>(ty) + 1]; ++y) {
            const std::uint8_t* row = in.data() + static_cast<size_t>(y) * full.width * 4;
            for (int tx = 0; tx < to.width; ++tx) {
                uint64_t* s = &sums[static_cast<size_t>(tx) * 5];
                for (int x = xs[static_cast<size_t>(tx)]; x < xs[static_cast<size_t>(tx) + 1]; ++x) {
                    const std::uint8_t* p = row + static_cast<size_t>(x) * 4;
                    s[0] += uint64_t{p[0]} * p[3];
                    s[1] += uint64_t{p[1]} * p[3];
                    s[2] += uint64_t{p[2]} * p[3];
                    s[3] += p[3];
                    s[4] += 1;
                }
            }
        }
        for (int tx = 0; tx < to.width; ++tx) {
            const uint64_t* s = &sums[static_cast<size_t>(tx) * 5];
            std::uint8_t* p = out.data() + (static_cast<size_t>(ty) * to.width + tx) * 4;
            for (int c = 0; c < 3; ++c) p[c] = s[3] ? static_cast<std::uint8_t>((s[c] + s[3] / 2) / s[3]) : 0;
            p[3] = static_cast<std::uint8_t>((s[3] + s[4] / 2) / s[4]);
        }
    }
    const double scale = picture->scale() * to.width / full.width;
    auto smaller = Image::fromPixels(to.width, to.height, std::move(out), scale);
    if (smaller) smaller->setSource(picture->source());
    return smaller;
}

}  // namespace platform
