/*
 * Implements a one-line editable field in which focus changes, edits, return and clear are each
 * first offered to the delegate, and happen only when it agrees. Every keyboard edit funnels into
 * change: the delegate is asked, the UTF-16 range is replaced, the caret moves behind the new
 * text, and then EditingChanged and a change notification go out. setText and setSelectedRange
 * skip the delegate and send nothing. The did-become and did-resign hooks own the editing flag and
 * announce begin and end editing to the delegate, control targets and the notification center, in
 * that order.
 */
#include "platform/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextMeasure.h"
#include "platform/foundation/Utf16.h"

namespace platform {

TextField::TextField() = default;

TextField::TextField(const Rect& frame) : Control(frame) {}

// Puts the caret at the end as an empty range, so the next typed text is appended.
void TextField::setText(std::string text) {
    text_ = std::move(text);
    selection_ = {Utf16::length(text_), 0};
    setNeedsDisplay();
}

// Empty text shows the placeholder even in secure mode. Secure text shows one bullet per item that
// Utf16::characters returns, so "abc" becomes three bullets.
std::string TextField::displayText() const {
    if (text_.empty()) return placeholder_;
    if (!secure_) return text_;
    std::string dots;
    for (size_t i = 0, n = Utf16::characters(text_).size(); i < n; ++i) dots += "\u2022";
    return dots;
}

// Reassigning the same view does nothing. The old view is removed only while it is still this
// field's subview, so a view that was moved elsewhere is left alone. A null view just empties the
// slot.
void TextField::setSideView(std::shared_ptr<View>& slot, std::shared_ptr<View> view) {
    if (slot == view) return;
    if (slot && slot->superview().get() == this) slot->removeFromSuperview();
    slot = std::move(view);
    if (slot) addSubview(slot);
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    setSideView(leftView_, std::move(view));
}

void TextField::setRightView(std::shared_ptr<View> view) {
    setSideView(rightView_, std::move(view));
}

// The location is clamped before the length, so n - location cannot wrap around. With a text 5
// units long, {7,3} becomes {5,0} and {2,10} becomes {2,3}.
void TextField::setSelectedRange(TextRange range) {
    size_t n = Utf16::length(text_);
    range.location = std::min(range.location, n);
    range.length = std::min(range.length, n - range.location);
    selection_ = range;
}

// An input view replaces the standard keyboard height, and an accessory view adds its own height
// on top. For example, with no input view and a 44-tall accessory, the result is Keyboard::height
// + 44.
double TextField::keyboardHeight() const {
    double h = inputView_ ? inputView_->frame().size.height : Keyboard::height;
    return h + (inputAccessoryView_ ? inputAccessoryView_->frame().size.height : 0);
}

// An existing first responder returns true without asking the delegate. The locked pointer keeps
// the field alive while the delegate callback runs.
bool TextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder() || !windowPtr()) return false;
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    return Control::becomeFirstResponder();
}

// When the field is not first responder there is nothing to end, so the delegate is not consulted.
bool TextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->textFieldShouldEndEditing(*this)) return false;
    return Control::resignFirstResponder();
}

void TextField::didBecomeFirstResponder() {
    editing_ = true;
    // The clear goes through setText, so the delegate is not asked and no change events fire.
    if (clearsOnBeginEditing_) setText("");
    selection_ = {Utf16::length(text_), 0};
    if (auto d = delegate()) d->textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(ControlEvents::EditingDidBegin);
    NotificationCenter::defaultCenter().postNotificationName(TextDidBeginEditingNotification,
                                                             shared_from_this());
}

void TextField::didResignFirstResponder() {
    editing_ = false;
    if (auto d = delegate()) d->textFieldDidEndEditing(*this);
    sendActionsForControlEvents(ControlEvents::EditingDidEnd);
    NotificationCenter::defaultCenter().postNotificationName(TextDidEndEditingNotification,
                                                             shared_from_this());
}

// Editing begins only when the touch ends inside the field.
void TextField::endTracking(const Touch&, bool inside) {
    if (inside) becomeFirstResponder();
}

// Returns false when the delegate refuses or when the range no longer fits the text; in both cases
// the text is unchanged. For example, "abcd" with {1,2} replaced by "X" becomes "aXd", and the
// caret moves to {2,0}.
bool TextField::change(TextRange range, const std::string& replacement) {
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->shouldChangeCharactersInRange(*this, range, replacement)) return false;
    // The delegate may have changed the text itself; offer nothing that no longer fits.
    auto next = Utf16::replace(text_, range, replacement);
    if (!next) return false;
    text_ = std::move(*next);
    selection_ = {range.location + Utf16::length(replacement), 0};
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEvents::EditingChanged);
    NotificationCenter::defaultCenter().postNotificationName(TextDidChangeNotification, shared_from_this());
    return true;
}

bool TextField::insertText(const std::string& text) {
    if (text.empty() || !isEnabled()) return false;
    // The stored selection is clamped again, in case it has gone stale, before it is used as the
    // range to replace.
    setSelectedRange(selection_);
    return change(selection_, text);
}

bool TextField::typeText(const std::string& text) {
    bool all = true;
    // insertText is evaluated before the && so that every character is still offered after an
    // earlier one was refused.
    for (const auto& ch : Utf16::characters(text)) all = insertText(ch) && all;
    return all;
}

bool TextField::deleteBackward() {
    if (!isEnabled()) return false;
    setSelectedRange(selection_);
    TextRange range = selection_.length > 0 ? selection_ : Utf16::characterBefore(text_, selection_.location);
    // An empty range means there is nothing to delete; it returns false without asking the
    // delegate.
    if (range.length == 0) return false;
    return change(range, "");
}

void TextField::pressReturn() {
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->textFieldShouldReturn(*this)) return;
    // Listeners are checked before the actions are sent, so a target that detaches itself while
    // handling the event still ends editing.
    bool listened = hasActions(ControlEvents::EditingDidEndOnExit);
    sendActionsForControlEvents(ControlEvents::EditingDidEndOnExit);
    if (listened) resignFirstResponder();
}

bool TextField::clear() {
    auto keep = weak_from_this().lock();
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this)) return false;
    // The delegate is asked even when the field is already empty; empty text then counts as
    // success and sends no events.
    if (text_.empty()) return true;
    text_.clear();
    selection_ = {0, 0};
    sendActionsForControlEvents(ControlEvents::EditingChanged);
    NotificationCenter::defaultCenter().postNotificationName(TextDidChangeNotification, shared_from_this());
    return true;
}

// The proposed size is ignored. The width is that of what is shown (text, bullets or placeholder),
// and both dimensions are rounded up to whole points.
Size TextField::sizeThatFits(Size) const {
    std::string shown = displayText();
    double w = shown.empty() ? 0 : TextMeasure::lineWidth(shown, font_);
    return {std::ceil(w), std::ceil(font_.lineHeight())};
}

}  // namespace platform
