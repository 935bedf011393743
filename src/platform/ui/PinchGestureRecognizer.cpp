/*
 * Runs a whole pinch through the recognizer's states in one call, and fails any one-finger touch
 * sequence.
 */
#include "platform/ui/PinchGestureRecognizer.h"

namespace platform {

void PinchGestureRecognizer::pinch(Point rootLocation, double scale) {
    if (!isEnabled() || state() != GestureState::Possible) return;
    setLocation(rootLocation);
    scale_ = 1;
    setState(GestureState::Began);
    // If the state did not become Began, the pinch stops here with the scale left at 1.
    if (state() != GestureState::Began) return;
    scale_ = scale;
    setState(GestureState::Changed);
    setState(GestureState::Ended);
}

void PinchGestureRecognizer::touchesBegan(const Touches&) {
    // A finger touch is never a pinch, so the sequence fails at once.
    setState(GestureState::Failed);
}

}  // namespace platform
