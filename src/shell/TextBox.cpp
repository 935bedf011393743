/*
 * Measures text through the platform's bounding-size call, giving an empty text 0 without
 * measuring; height is capped at maxHeight and width is truncated to whole points.
 */
#include "shell/TextBox.h"

#include <algorithm>

#include "platform/ui/TextMeasure.h"

using namespace platform;

namespace quorvi {

double TextBox::height(const std::string& text, const Font& font, double width, double maxHeight,
                       LineBreakMode mode) {
    if (text.empty()) return 0;
    return std::min(maxHeight, TextMeasure::boundingSize(text, font, width, mode).height);
}

int TextBox::width(const std::string& text, const Font& font, double maxWidth) {
    if (text.empty()) return 0;
    return static_cast<int>(TextMeasure::boundingSize(text, font, maxWidth).width);
}

}  // namespace quorvi
