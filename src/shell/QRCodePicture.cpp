/*
 * Draws a string as a QR code image. symbolOf encodes it with libqrencode into a square grid of
 * dark and light modules. imageOf scales that grid, framed by kQuietModules light modules on each
 * side, onto an RGBA pixel buffer of the requested size.
 */
#include "shell/QRCodePicture.h"

#include <qrencode.h>

#include <cmath>
#include <cstdint>

#include "platform/foundation/Device.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace quorvi {

std::optional<QRCodePicture::Symbol> QRCodePicture::symbolOf(const std::string& code) {
    // Empty text gives no symbol, and so does a failed encode, such as text too long for any
    // version.
    if (code.empty()) return std::nullopt;
    // Version 0: the smallest symbol that holds the code.
    QRcode* encoded = QRcode_encodeString(code.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!encoded) return std::nullopt;
    Symbol symbol;
    symbol.width = encoded->width;
    symbol.dark.resize(static_cast<size_t>(encoded->width) * encoded->width);
    // Bit 0 of each byte is the module's colour; the other bits say what the module is part of.
    for (size_t i = 0; i < symbol.dark.size(); ++i) symbol.dark[i] = (encoded->data[i] & 1) != 0;
    // The module colours are copied out first, because the encoder's buffer is freed here.
    QRcode_free(encoded);
    return symbol;
}

std::shared_ptr<Image> QRCodePicture::imageOf(const std::string& code, double side, std::optional<double> scale,
                                              Ground ground) {
    const std::optional<Symbol> symbol = symbolOf(code);
    if (!symbol) return nullptr;
    const double pixelsPerPoint = scale.value_or(Device::current().scale());
    const int pixels = static_cast<int>(std::lround(side * pixelsPerPoint));
    const int modules = symbol->width + 2 * kQuietModules;
    // Below one pixel per module the code cannot be drawn.
    if (pixels < modules) return nullptr;

    const double module = static_cast<double>(pixels) / modules;
    // The module under each pixel's centre, so every module keeps its place at any size.
    std::vector<int> moduleAt(static_cast<size_t>(pixels));
    for (int p = 0; p < pixels; ++p)
        moduleAt[static_cast<size_t>(p)] = static_cast<int>(std::floor((p + 0.5) / module)) - kQuietModules;

    std::vector<std::uint8_t> rgba(static_cast<size_t>(pixels) * pixels * 4,
                                   ground == Ground::White ? 0xFF : 0x00);
    for (int y = 0; y < pixels; ++y) {
        const int my = moduleAt[static_cast<size_t>(y)];
        if (my < 0 || my >= symbol->width) continue;
        for (int x = 0; x < pixels; ++x) {
            const int mx = moduleAt[static_cast<size_t>(x)];
            if (mx < 0 || mx >= symbol->width || !symbol->isDark(mx, my)) continue;
            const size_t at = (static_cast<size_t>(y) * pixels + x) * 4;
            rgba[at] = rgba[at + 1] = rgba[at + 2] = 0;
            rgba[at + 3] = 0xFF;
        }
    }
    return Image::fromPixels(pixels, pixels, std::move(rgba), pixelsPerPoint);
}

}  // namespace quorvi
