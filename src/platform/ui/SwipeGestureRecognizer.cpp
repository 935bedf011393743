#include "platform/ui/SwipeGestureRecognizer.h"

#include <cmath>

namespace platform {

void SwipeGestureRecognizer::touchesBegan(const Touches& touches) {
    if (touches.empty()) return;
    start_ = touches.front().location;
    startTime_ = touches.front().timestamp;
}

void SwipeGestureRecognizer::touchesMoved(const Touches& touches) {
    if (!touches.empty()) evaluate(touches.front(), false);
}

void SwipeGestureRecognizer::touchesEnded(const Touches& touches) {
    if (!touches.empty()) evaluate(touches.front(), true);
}

void SwipeGestureRecognizer::evaluate(const Touch& touch, bool final) {
    if (state() != GestureState::Possible) return;
    if (touch.timestamp - startTime_ > kMaximumDuration) {
        setState(GestureState::Failed);
        return;
    }
    double dx = touch.location.x - start_.x;
    double dy = touch.location.y - start_.y;
    struct Way {
        unsigned bit;
        double along;
        double across;
    } ways[] = {{SwipeDirectionRight, dx, std::abs(dy)},
                {SwipeDirectionLeft, -dx, std::abs(dy)},
                {SwipeDirectionUp, -dy, std::abs(dx)},
                {SwipeDirectionDown, dy, std::abs(dx)}};
    for (const auto& w : ways) {
        // Mostly straight: the sideways drift stays under half the distance travelled.
        if ((direction_ & w.bit) && w.along >= kMinimumDistance && w.across <= w.along / 2) {
            setState(GestureState::Ended);
            return;
        }
    }
    // Far enough to be a stroke that is not ours, or the finger lifted short of one.
    if (final || std::hypot(dx, dy) >= kMinimumDistance) setState(GestureState::Failed);
}

}  // namespace platform
