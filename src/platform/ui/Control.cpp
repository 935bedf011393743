/*
 * Turns a view's touch callbacks into highlight state and control events, and sends those events
 * to the actions stored in actions_ under their bit masks. A touch sequence counts only once
 * touchesBegan has set tracking_ on an enabled control; the moved, ended and cancelled handlers do
 * nothing otherwise.
 */
#include "platform/ui/Control.h"

namespace platform {

namespace {
std::uint32_t bits(ControlEvents e) {
    return static_cast<std::uint32_t>(e);
}
}  // namespace

Control::Control() = default;

Control::Control(const Rect& frame) : View(frame) {}

void Control::addTarget(std::weak_ptr<void> target, Action action, ControlEvents events) {
    actions_.add(std::move(target), std::move(action), bits(events));
}

void Control::removeTarget(const std::weak_ptr<void>& target, ControlEvents events) {
    actions_.remove(target, bits(events));
}

bool Control::hasActions(ControlEvents events) const {
    return actions_.hasActions(bits(events));
}

void Control::sendActionsForControlEvents(ControlEvents events) {
    // Holds a shared reference while the actions run, so an action that releases the last owner of
    // the control does not destroy it mid-call.
    auto keep = weak_from_this().lock();
    actions_.send(*this, bits(events));
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Assigned directly rather than through setHighlighted, so disabling a highlighted control
    // calls stateDidChange once, not twice.
    if (!enabled) highlighted_ = false;
    stateDidChange();
}

void Control::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
}

ControlState Control::state() const {
    // Bits are OR-ed together: a highlighted, selected control gives 1 | 4 = 5.
    unsigned s = 0;
    if (highlighted_) s |= static_cast<unsigned>(ControlState::Highlighted);
    if (!enabled_) s |= static_cast<unsigned>(ControlState::Disabled);
    if (selected_) s |= static_cast<unsigned>(ControlState::Selected);
    return static_cast<ControlState>(s);
}

// A control takes the touches it gets; it never passes them on to its superview.
void Control::touchesBegan(const Touches& touches) {
    if (!enabled_ || touches.empty()) return;
    auto keep = weak_from_this().lock();
    tracking_ = true;
    touchInside_ = true;
    setHighlighted(true);
    ControlEvents events = ControlEvents::TouchDown;
    // Only the first touch is read; a second tap (tapCount 2) sends TouchDown and TouchDownRepeat
    // together in one call.
    if (touches.front().tapCount > 1) events = events | ControlEvents::TouchDownRepeat;
    sendActionsForControlEvents(events);
}

void Control::touchesMoved(const Touches& touches) {
    if (!tracking_ || touches.empty()) return;
    auto keep = weak_from_this().lock();
    bool inside = pointInside(touches.front().locationInView(this));
    bool wasInside = touchInside_;
    touchInside_ = inside;
    setHighlighted(inside);
    ControlEvents events = inside ? ControlEvents::TouchDragInside : ControlEvents::TouchDragOutside;
    // Enter or Exit is added only on the move that crosses the edge: going from inside to outside
    // sends TouchDragOutside | TouchDragExit, and later outside moves send only TouchDragOutside.
    if (inside != wasInside)
        events = events | (inside ? ControlEvents::TouchDragEnter : ControlEvents::TouchDragExit);
    sendActionsForControlEvents(events);
}

void Control::touchesEnded(const Touches& touches) {
    if (!tracking_ || touches.empty()) return;
    auto keep = weak_from_this().lock();
    // Tracking ends and the highlight clears before endTracking and the touch-up actions, so both
    // see isTracking and isHighlighted false.
    tracking_ = false;
    bool inside = pointInside(touches.front().locationInView(this));
    setHighlighted(false);
    endTracking(touches.front(), inside);
    sendActionsForControlEvents(inside ? ControlEvents::TouchUpInside : ControlEvents::TouchUpOutside);
}

void Control::touchesCancelled(const Touches&) {
    if (!tracking_) return;
    auto keep = weak_from_this().lock();
    tracking_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvents::TouchCancel);
}

}  // namespace platform
