/*
 * Counts taps for a tap gesture, failing when the finger moves too far, or the next tap starts too
 * far away or too late. touchesEnded adds a tap and either ends the gesture or schedules a failure
 * after kTapInterval; touchesBegan cancels that pending failure, and reset clears the count and
 * any pending request.
 */
#include "platform/ui/TapGestureRecognizer.h"

#include <cmath>

#include "platform/foundation/RunLoop.h"

namespace platform {

namespace {
double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

void TapGestureRecognizer::touchesBegan(const Touches& touches) {
    if (touches.empty()) return;
    // A new touch cancels the timeout left by the previous tap.
    RunLoop::main().cancelPreviousPerformRequests(this);
    Point p = touches.front().location;
    // Later taps are measured against the first tap's start, not the previous tap.
    if (taps_ == 0) {
        start_ = p;
    } else if (distance(p, start_) > kTapDistance) {
        setState(GestureState::Failed);
    }
}

void TapGestureRecognizer::touchesMoved(const Touches& touches) {
    if (touches.empty() || state() != GestureState::Possible) return;
    // Movement counts from the first tap's start too.
    if (distance(touches.front().location, start_) > kAllowableMovement) setState(GestureState::Failed);
}

void TapGestureRecognizer::touchesEnded(const Touches& touches) {
    if (touches.empty() || state() != GestureState::Possible) return;
    if (++taps_ >= tapsRequired_) {
        setState(GestureState::Ended);
        return;
    }
    // Waiting for the next tap; without it in time the gesture has failed.
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    // The callback checks the weak pointer before reading state and fails only if no other
    // transition came first.
    RunLoop::main().performAfterDelay(shared_from_this(), kTapInterval, [this, weak] {
        if (weak.lock() && state() == GestureState::Possible) setState(GestureState::Failed);
    });
}

void TapGestureRecognizer::reset() {
    taps_ = 0;
    RunLoop::main().cancelPreviousPerformRequests(this);
}

}  // namespace platform
