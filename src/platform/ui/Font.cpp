/*
 * Builds fonts from names and formats their descriptions; line height comes from TextMeasure.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/ui/TextMeasure.h"

namespace platform {

Font Font::named(std::string fontName, double size) {
    std::string lower = fontName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Case-insensitive match anywhere in the name: "Helvetica-BoldOblique" is bold.
    bool isBold = lower.find("bold") != std::string::npos;
    return {size, isBold, std::move(fontName)};
}

double Font::lineHeight() const {
    return TextMeasure::lineHeight(*this);
}

std::string Font::description() const {
    char buf[32];
    // %g drops trailing zeros, so an unnamed 17-point bold font reads "boldSystem 17".
    std::snprintf(buf, sizeof buf, "%g", pointSize);
    std::string base = name.empty() ? (bold ? "boldSystem" : "system") : name;
    return base + " " + buf;
}

}  // namespace platform
