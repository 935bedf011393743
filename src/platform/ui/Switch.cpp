#include "platform/ui/Switch.h"

namespace platform {

Switch::Switch() : Switch(Rect{0, 0, kSize.width, kSize.height}) {}

// The phone's switch has one size whatever the frame asked for.
Switch::Switch(const Rect& frame) : Control(Rect{frame.origin, kSize}) {}

void Switch::setOn(bool on, bool) {
    if (on_ == on) return;
    on_ = on;
    setNeedsDisplay();
}

void Switch::endTracking(const Touch&, bool inside) {
    if (!inside) return;
    on_ = !on_;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEvents::ValueChanged);
}

}  // namespace platform
