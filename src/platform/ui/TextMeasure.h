#pragma once

#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/TextStyle.h"

namespace platform {

// Measures text with the bundled face through a private font configuration, so results
// depend on nothing but the text, the font and the box. Main thread only.
class TextMeasure {
  public:
    // Width of the text on one line (line breaks in the text are kept as breaks: the widest line).
    static double lineWidth(const std::string& text, const Font& font);
    // Size of the text laid out in a box `width` wide (0 or less: no limit), wrapping by word or
    // by character, at most `maxLines` lines (0: no limit). Sizes are exact, not rounded.
    static Size boundingSize(const std::string& text, const Font& font, double width,
                             LineBreakMode mode = LineBreakMode::WordWrap, int maxLines = 0);
    static double lineHeight(const Font& font);
    // Number of lines the text takes in the box (ignoring any line limit).
    static int lineCount(const std::string& text, const Font& font, double width,
                         LineBreakMode mode = LineBreakMode::WordWrap);
    // The face file in use; empty if it could not be loaded (measurement then returns zeros).
    static std::string fontFile();
};

}  // namespace platform
