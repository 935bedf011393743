/*
 * Draws placeholder PNG pictures for request paths of the form prefix, kind, "/", name, ".png".
 * The kind fixes the size, and a hash of the path after the prefix seeds the colours, so one path
 * always yields the same picture. pngFor rejects paths without a known kind, a ".png" ending or a
 * name made only of letters, digits, "-" and "_". It then paints RGBA pixels with paint and
 * encodes them through platform::Image. addressOf builds the absolute address of such a path on
 * the image host.
 */
#include "PictureMaker.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/Image.h"
#include "service/Deployment.h"

namespace quorvi {

namespace {

struct Kind {
    std::string_view name;
    int width;
    int height;
};

// Sizes in pixels, as the screens show them at scale 2.
constexpr Kind kKinds[] = {
    {"welcome", 320, 480}, {"ad", 320, 140}, {"merchant", 120, 90}, {"deal", 240, 150}, {"coupon", 240, 150},
    {"avatar", 180, 180},
};

// Each byte is xored in and then multiplied. The seed depends on the whole text, so the same name
// under two kinds gives two colourings.
uint32_t fnv1a(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

bool isSafeName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// A diagonal blend of two colours with a pale band across the middle, so
// neighbouring pictures tell apart.
std::vector<uint8_t> paint(int width, int height, uint32_t seed) {
    const uint8_t from[3] = {static_cast<uint8_t>(seed), static_cast<uint8_t>(seed >> 8),
                             static_cast<uint8_t>(seed >> 16)};
    // The end colour rotates and inverts the start colour's channels, so the two ends of the blend
    // always differ.
    const uint8_t to[3] = {static_cast<uint8_t>(255 - from[1]), static_cast<uint8_t>(255 - from[2]),
                           static_cast<uint8_t>(255 - from[0])};
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    const int bandTop = height * 2 / 5;
    const int bandBottom = height * 3 / 5;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The value goes from 0 at the top-left toward 255 at the bottom-right. The largest x
            // + y is width + height - 2, so mix stays below 255.
            const int mix = (x + y) * 255 / (width + height);
            uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int channel = 0; channel < 3; ++channel) {
                int value = (from[channel] * (255 - mix) + to[channel] * mix) / 255;
                // Rows in the middle fifth move two thirds of the way to white. With height 150
                // that is rows 60 to 89, and a value of 0 becomes 170.
                if (y >= bandTop && y < bandBottom) value = (value + 255 * 2) / 3;
                pixel[channel] = static_cast<uint8_t>(value);
            }
            pixel[3] = 255;
        }
    }
    return rgba;
}

}  // namespace

std::string PictureMaker::host() {
    return "img." + std::string(deployment::kWebSiteDomain);
}

std::string PictureMaker::addressOf(std::string_view picturePath) {
    return "http://" + host() + std::string(kPathPrefix) + std::string(picturePath);
}

std::optional<std::vector<uint8_t>> PictureMaker::pngFor(std::string_view requestPath) {
    if (!requestPath.starts_with(kPathPrefix)) return std::nullopt;
    std::string_view rest = requestPath.substr(kPathPrefix.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos || !rest.ends_with(".png")) return std::nullopt;
    const std::string_view kindName = rest.substr(0, slash);
    // For the text "deal/abc.png", slash is 4 and the name's length is 12 - 4 - 1 - 4 = 3, which
    // gives "abc". Text such as "a/b/c.png" gives the name "b/c", which isSafeName rejects.
    const std::string_view name = rest.substr(slash + 1, rest.size() - slash - 1 - 4);
    if (!isSafeName(name)) return std::nullopt;
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](const Kind& candidate) { return candidate.name == kindName; });
    if (kind == std::end(kKinds)) return std::nullopt;
    auto image =
        platform::Image::fromPixels(kind->width, kind->height, paint(kind->width, kind->height, fnv1a(rest)));
    if (!image) return std::nullopt;
    return platform::pngData(*image);
}

}  // namespace quorvi
