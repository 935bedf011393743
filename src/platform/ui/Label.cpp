/*
 * Sizes label text and counts its lines through TextMeasure; text and font changes ask for a
 * redraw, while the other setters only store their value.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextMeasure.h"

namespace platform {

Label::Label() {
    setUserInteractionEnabled(false);
}

Label::Label(const Rect& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    setNeedsDisplay();
}

void Label::setFont(const Font& font) {
    font_ = font;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines) {
    // Negative counts clamp to 0, which means as many lines as the text needs.
    numberOfLines_ = std::max(0, lines);
}

Size Label::sizeThatFits(Size size) const {
    if (text_.empty()) return {};
    // One-line labels are measured with no width limit and word wrapping, ignoring both the
    // proposed width and the label's own break mode.
    Size s = numberOfLines_ == 1
                 ? TextMeasure::boundingSize(text_, font_, 0, LineBreakMode::WordWrap, 1)
                 : TextMeasure::boundingSize(text_, font_, size.width, lineBreakMode_, numberOfLines_);
    // Rounded up, so a measured width of 40.2 gives 41.
    return {std::ceil(s.width), std::ceil(s.height)};
}

int Label::displayedLineCount() const {
    if (text_.empty()) return 0;
    if (numberOfLines_ == 1) return 1;
    int n = TextMeasure::lineCount(text_, font_, bounds().size.width, lineBreakMode_);
    // Uses the bounds width, not a proposed size: text needing 5 lines gives 3 with numberOfLines
    // 3, and all 5 with 0.
    return numberOfLines_ > 0 ? std::min(n, numberOfLines_) : n;
}

}  // namespace platform
