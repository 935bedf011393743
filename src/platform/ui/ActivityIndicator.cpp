/*
 * Keeps the spinner's animating flag and its hidden state in step: while hidesWhenStopped is on,
 * starting shows the spinner and stopping hides it. Both constructors start it hidden and not
 * taking touches. Only the style constructor sizes it (37 square for WhiteLarge, 20 otherwise) and
 * sets gray for the Gray style.
 */
#include "platform/ui/ActivityIndicator.h"

namespace platform {

ActivityIndicator::ActivityIndicator(ActivityIndicatorStyle style) : style_(style) {
    setUserInteractionEnabled(false);
    setSize(sizeThatFits({}));
    if (style == ActivityIndicatorStyle::Gray) color_ = Color::gray();
    setHidden(true);
}

ActivityIndicator::ActivityIndicator(const Rect& frame) : View(frame), style_(ActivityIndicatorStyle::White) {
    setUserInteractionEnabled(false);
    setHidden(true);
}

void ActivityIndicator::startAnimating() {
    animating_ = true;
    if (hidesWhenStopped_) setHidden(false);
}

void ActivityIndicator::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) setHidden(true);
}

void ActivityIndicator::setHidesWhenStopped(bool on) {
    hidesWhenStopped_ = on;
    if (on && !animating_) setHidden(true);
}

Size ActivityIndicator::sizeThatFits(Size) const {
    return style_ == ActivityIndicatorStyle::WhiteLarge ? Size{37, 37} : Size{20, 20};
}

}  // namespace platform
