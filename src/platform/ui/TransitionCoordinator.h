#pragma once

#include <functional>

namespace platform {

// Runs the end of controller transitions (the did-appear and did-disappear calls and the
// completion). Not animated: at once. Animated: kDuration seconds later on the main run loop's
// clock. At most one transition is pending: starting another finishes the pending one first, so
// every will-call is followed by its did-call in order.
class TransitionCoordinator {
  public:
    static constexpr double kDuration = 0.35;

    static void finishPending();
    static void run(bool animated, std::function<void()> finish);
    static bool hasPending();
};

}  // namespace platform
