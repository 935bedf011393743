#include "platform/testing/QRBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/kits/QRCodeReader.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// Grey level of a pixel, or -1 when it is neither near black nor near white (or not opaque
// grey): a photo or a coloured picture is refused at its first such pixel. A clear pixel shows
// the light page under it.
int qrBlockTone(const std::uint8_t* p) {
    if (p[3] == 0) return 255;
    if (p[3] != 255 || std::abs(p[0] - p[1]) > 32 || std::abs(p[1] - p[2]) > 32) return -1;
    const int grey = (p[0] + p[1] + p[2]) / 3;
    return grey <= 64 ? 0 : grey >= 192 ? 255 : -1;
}

// The 7 x 7 finder pattern at module (x, y): a dark ring, a light ring, a dark 3 x 3 centre.
bool qrBlockFinderAt(const QRBlock::Modules& m, int x0, int y0) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
            if (m.isDark(x0 + x, y0 + y) != (ring != 2)) return false;
        }
    return true;
}

}  // namespace

std::optional<QRBlock::Modules> QRBlock::modulesOf(const Image& picture) {
    if (!picture.hasPixels()) return std::nullopt;
    const int w = picture.pixelWidth();
    const int h = picture.pixelHeight();
    const std::uint8_t* px = picture.pixels().data();
    auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * w + x) * 4; };

    // The dark pixels' bounds are the symbol's: three corners hold finder patterns.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int tone = qrBlockTone(at(x, y));
            if (tone < 0) return std::nullopt;
            if (tone == 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    if (right < 0) return std::nullopt;
    const int side = right - left + 1;
    if (std::abs((bottom - top + 1) - side) > std::max(2, side / 50)) return std::nullopt;

    // The top edge of the top-left finder is seven dark modules, then a light one.
    int run = 0;
    while (left + run <= right && qrBlockTone(at(left + run, top)) == 0) ++run;
    if (run < 7) return std::nullopt;
    // Symbols are 21, 25, ... 177 modules a side.
    const int guess = static_cast<int>(std::lround(side / (run / 7.0)));
    const int width = std::clamp(21 + 4 * static_cast<int>(std::lround((guess - 21) / 4.0)), 21, 177);
    const double moduleX = static_cast<double>(side) / width;
    const double moduleY = static_cast<double>(bottom - top + 1) / width;
    if (moduleX < 1 || moduleY < 1) return std::nullopt;

    Modules modules;
    modules.width = width;
    modules.dark.resize(static_cast<size_t>(width) * width);
    for (int my = 0; my < width; ++my)
        for (int mx = 0; mx < width; ++mx) {
            const int x = left + static_cast<int>((mx + 0.5) * moduleX);
            const int y = top + static_cast<int>((my + 0.5) * moduleY);
            modules.dark[static_cast<size_t>(my) * width + mx] = qrBlockTone(at(x, y)) == 0;
        }
    if (!qrBlockFinderAt(modules, 0, 0) || !qrBlockFinderAt(modules, width - 7, 0) ||
        !qrBlockFinderAt(modules, 0, width - 7))
        return std::nullopt;
    // Only what scans is printed as a code.
    if (QRCodeReader::read(*QRBlock::picture(modules, 4)).empty()) return std::nullopt;
    return modules;
}

std::string QRBlock::text(const Modules& modules) {
    const int side = modules.width + 2 * kQuietModules;
    auto light = [&](int x, int y) {
        x -= kQuietModules, y -= kQuietModules;
        // Past the symbol, and the half row below an odd last one, is quiet zone.
        return x < 0 || y < 0 || x >= modules.width || y >= modules.width || !modules.isDark(x, y);
    };
    std::string out;
    for (int y = 0; y < side; y += 2) {
        for (int x = 0; x < side; ++x) {
            const bool upper = light(x, y);
            const bool lower = light(x, y + 1);
            out += upper && lower ? "█" : upper ? "▀" : lower ? "▄" : " ";
        }
        out += "\n";
    }
    return out;
}

std::shared_ptr<Image> QRBlock::picture(const Modules& modules, int pixelsPerModule) {
    const int side = (modules.width + 2 * kQuietModules) * pixelsPerModule;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(side) * side * 4, 0xFF);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int mx = x / pixelsPerModule - kQuietModules;
            const int my = y / pixelsPerModule - kQuietModules;
            if (mx < 0 || my < 0 || mx >= modules.width || my >= modules.width || !modules.isDark(mx, my)) continue;
            std::uint8_t* p = rgba.data() + (static_cast<size_t>(y) * side + x) * 4;
            p[0] = p[1] = p[2] = 0;
        }
    return Image::fromPixels(side, side, std::move(rgba));
}

}  // namespace platform
