/*
 * Implements a multi-line editable text area with the same editing pipeline as the one-line field,
 * except that editable_ gates both focus and edits. Edits from insertText, typeText and
 * deleteBackward pass through change: the delegate may veto, then the UTF-16 range is replaced,
 * the caret moves behind the new text, the delegate hears textViewDidChange, and a change
 * notification is posted. No control events are sent. Focus changes ask the delegate before
 * calling the base class, and the did-hooks keep the editing flag and send the begin and end
 * announcements. sizeThatFits adds the fixed insets around the measured text.
 */
#include "platform/ui/TextView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextMeasure.h"
#include "platform/foundation/Utf16.h"

namespace platform {

TextView::TextView() {
    setBackgroundColor(Color::white());
}

TextView::TextView(const Rect& frame) : View(frame) {
    setBackgroundColor(Color::white());
}

void TextView::setText(std::string text) {
    text_ = std::move(text);
    selection_ = {Utf16::length(text_), 0};
    setNeedsDisplay();
}

// Turning editing off tries to end editing. The delegate can refuse this, leaving the view first
// responder while it is not editable.
void TextView::setEditable(bool on) {
    editable_ = on;
    if (!on && isFirstResponder()) resignFirstResponder();
}

void TextView::setSelectedRange(TextRange range) {
    size_t n = Utf16::length(text_);
    range.location = std::min(range.location, n);
    range.length = std::min(range.length, n - range.location);
    selection_ = range;
}

double TextView::keyboardHeight() const {
    double h = inputView_ ? inputView_->frame().size.height : Keyboard::height;
    return h + (inputAccessoryView_ ? inputAccessoryView_->frame().size.height : 0);
}

bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder() || !windowPtr()) return false;
    // Holds the view alive while the delegate callback runs.
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->textViewShouldBeginEditing(*this)) return false;
    return View::becomeFirstResponder();
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->textViewShouldEndEditing(*this)) return false;
    return View::resignFirstResponder();
}

void TextView::didBecomeFirstResponder() {
    editing_ = true;
    // There is no clear-on-begin here: the existing text is kept and the caret goes to its end.
    selection_ = {Utf16::length(text_), 0};
    if (auto d = delegate()) d->textViewDidBeginEditing(*this);
    NotificationCenter::defaultCenter().postNotificationName(TextDidBeginEditingNotification,
                                                             shared_from_this());
}

void TextView::didResignFirstResponder() {
    editing_ = false;
    if (auto d = delegate()) d->textViewDidEndEditing(*this);
    NotificationCenter::defaultCenter().postNotificationName(TextDidEndEditingNotification,
                                                             shared_from_this());
}

void TextView::touchesEnded(const Touches& touches) {
    // Only the first touch counts, tested in the view's own coordinates.
    if (!touches.empty() && pointInside(touches.front().locationInView(this))) becomeFirstResponder();
}

bool TextView::change(TextRange range, const std::string& replacement) {
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->shouldChangeTextInRange(*this, range, replacement)) return false;
    auto next = Utf16::replace(text_, range, replacement);
    if (!next) return false;
    text_ = std::move(*next);
    selection_ = {range.location + Utf16::length(replacement), 0};
    setNeedsDisplay();
    // The delegate is fetched again, so a delegate that was replaced or released during the change
    // is honoured.
    if (auto d = delegate()) d->textViewDidChange(*this);
    NotificationCenter::defaultCenter().postNotificationName(TextDidChangeNotification, shared_from_this());
    return true;
}

bool TextView::insertText(const std::string& text) {
    // This is gated by editable_ rather than an enabled flag; empty text is rejected without
    // asking the delegate.
    if (text.empty() || !editable_) return false;
    setSelectedRange(selection_);
    return change(selection_, text);
}

bool TextView::typeText(const std::string& text) {
    bool all = true;
    // insertText runs before the && so every character is offered even after a refusal.
    for (const auto& ch : Utf16::characters(text)) all = insertText(ch) && all;
    return all;
}

bool TextView::deleteBackward() {
    if (!editable_) return false;
    setSelectedRange(selection_);
    TextRange range = selection_.length > 0 ? selection_ : Utf16::characterBefore(text_, selection_.location);
    if (range.length == 0) return false;
    return change(range, "");
}

// The text wraps inside the width minus the padding on both sides. At width 100, it is measured 90
// wide, and the height is the text height plus 16. A width of 0 leaves it unbounded, with the
// width being the text width plus 10. Empty text still reserves one line height.
Size TextView::sizeThatFits(Size size) const {
    double inner = size.width > 0 ? std::max(0.0, size.width - 2 * kLinePadding) : 0;
    Size t = text_.empty() ? Size{0, font_.lineHeight()}
                           : TextMeasure::boundingSize(text_, font_, inner, LineBreakMode::WordWrap, 0);
    double w = size.width > 0 ? size.width : t.width + 2 * kLinePadding;
    return {std::ceil(w), std::ceil(t.height + kInsetTop + kInsetBottom)};
}

}  // namespace platform
