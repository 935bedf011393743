#pragma once

#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/TextStyle.h"

namespace quorvi {

// The text sizes the deal and coupon pages lay out by: a text drawn in a font within a box,
// cut to whole points the way the pages add them up.
class TextBox {
  public:
    // Height of the text wrapped within `width`, at most `maxHeight`; an empty text is 0.
    static double height(const std::string& text, const platform::Font& font, double width, double maxHeight,
                         platform::LineBreakMode mode = platform::LineBreakMode::WordWrap);
    // Width of the text on lines at most `maxWidth` wide, truncated to a whole number.
    static int width(const std::string& text, const platform::Font& font, double maxWidth = 400);
};

}  // namespace quorvi
