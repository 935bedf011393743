/*
 * Plain RGBA colour value: factories build it from unit components, 0–255 components or grey
 * levels, and every named colour is opaque except clear.
 */
#pragma once

#include <string>

namespace platform {

// Components in 0...1, not premultiplied.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;  // the default is clear

    // Equality compares the doubles exactly, so rgb255(128, 0, 0) does not equal rgba(0.5, 0, 0),
    // since 128/255 is about 0.502.
    bool operator==(const Color&) const = default;

    static Color rgba(double red, double green, double blue, double alpha = 1.0) {
        return {red, green, blue, alpha};
    }
    // Components 0...255, the way designers hand them over.
    static Color rgb255(int red, int green, int blue, double alpha = 1.0) {
        // Each component is divided by 255 with no clamping: rgb255(255, 51, 0) gives (1, 0.2, 0).
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }
    // 0xRRGGBB.
    static Color hex(unsigned rgb, double alpha = 1.0);
    static Color white(double level, double alpha) { return {level, level, level, alpha}; }
    static Color gray(double level) { return {level, level, level, 1}; }

    static Color clear() { return {}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color white() { return {1, 1, 1, 1}; }
    static Color darkGray() { return gray(1.0 / 3); }
    static Color gray() { return gray(0.5); }
    static Color lightGray() { return gray(2.0 / 3); }
    static Color red() { return {1, 0, 0, 1}; }
    static Color green() { return {0, 1, 0, 1}; }
    static Color blue() { return {0, 0, 1, 1}; }
    static Color yellow() { return {1, 1, 0, 1}; }
    static Color orange() { return {1, 0.5, 0, 1}; }
    static Color cyan() { return {0, 1, 1, 1}; }
    static Color magenta() { return {1, 0, 1, 1}; }
    static Color purple() { return {0.5, 0, 0.5, 1}; }
    static Color brown() { return {0.6, 0.4, 0.2, 1}; }

    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Only alpha decides: any colour with alpha at or below zero counts as clear, whatever its
    // red, green and blue.
    bool isClear() const { return a <= 0; }
    // "white", "clear", or "#RRGGBB" / "#RRGGBBAA" when not opaque.
    std::string description() const;
};

}  // namespace platform
