#pragma once

#include <string>

namespace platform {

// Every font is drawn with the one bundled face. It has no bold cut, so bold text measures as
// regular text of the same size.
struct Font {
    double pointSize = 17;
    bool bold = false;
    // The name asked for (empty for the system font); kept for descriptions only.
    std::string name;

    bool operator==(const Font&) const = default;

    static Font systemFont(double size) { return {size, false, {}}; }
    static Font boldSystemFont(double size) { return {size, true, {}}; }
    static Font named(std::string fontName, double size);

    Font withSize(double size) const { return {size, bold, name}; }
    // Height of one line, from the face's metrics.
    double lineHeight() const;
    std::string description() const;
};

}  // namespace platform
