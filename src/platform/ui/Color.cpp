/*
 * Builds colours from packed RGB values and describes a colour by a known name or as hex digits.
 */
#include "platform/ui/Color.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace platform {

Color Color::hex(unsigned rgb, double alpha) {
    // Bits 16-23 give red, 8-15 green and 0-7 blue, each from 0 to 255; alpha is passed
    // separately.
    return rgb255(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff),
                  static_cast<int>(rgb & 0xff), alpha);
}

std::string Color::description() const {
    // Any alpha of zero or less reads as "clear", whatever the channels.
    if (a <= 0) return "clear";
    static const std::pair<const char*, Color> named[] = {
        {"black", black()},         {"white", white()},   {"darkGray", darkGray()}, {"gray", gray()},
        {"lightGray", lightGray()}, {"red", red()},       {"green", green()},       {"blue", blue()},
        {"yellow", yellow()},       {"orange", orange()}, {"cyan", cyan()},         {"magenta", magenta()},
        {"purple", purple()},       {"brown", brown()}};
    for (const auto& [name, c] : named)
        if (c == *this) return name;
    auto byte = [](double v) {
        // Channels are clamped to 0..1 and rounded, so 0.5 gives 128, or 0x80.
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<unsigned>(std::lround(v * 255));
    };
    char buf[16];
    // Opaque colours print six digits; translucent ones add alpha as the last two.
    if (a >= 1)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(r), byte(g), byte(b));
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace platform
