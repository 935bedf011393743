/*
 * Turns touch callbacks into a long press: the first touch's point is kept and a delayed Began is
 * queued on the main run loop. Moving farther than allowableMovement before then fails the press,
 * later moves report Changed, and lifting the finger ends or fails it.
 */
#include "platform/ui/LongPressGestureRecognizer.h"

#include <cmath>

#include "platform/foundation/RunLoop.h"

namespace platform {

void LongPressGestureRecognizer::touchesBegan(const Touches& touches) {
    if (touches.empty()) return;
    start_ = touches.front().location;
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    // The delayed block checks the weak pointer, so it does nothing once the recogniser is gone,
    // and it begins only if nothing has failed or ended the press meanwhile.
    RunLoop::main().performAfterDelay(shared_from_this(), minimumPressDuration_, [this, weak] {
        if (weak.lock() && state() == GestureState::Possible) setState(GestureState::Began);
    });
}

void LongPressGestureRecognizer::touchesMoved(const Touches& touches) {
    if (touches.empty()) return;
    Point p = touches.front().location;
    if (state() == GestureState::Possible) {
        if (std::hypot(p.x - start_.x, p.y - start_.y) > allowableMovement_) setState(GestureState::Failed);
    } else if (state() == GestureState::Began || state() == GestureState::Changed) {
        setState(GestureState::Changed);
    }
}

void LongPressGestureRecognizer::touchesEnded(const Touches&) {
    if (state() == GestureState::Possible)
        setState(GestureState::Failed);
    else if (state() == GestureState::Began || state() == GestureState::Changed)
        setState(GestureState::Ended);
}

void LongPressGestureRecognizer::reset() {
    RunLoop::main().cancelPreviousPerformRequests(this);
}

}  // namespace platform
