#include "platform/ui/TransitionCoordinator.h"

#include <memory>

#include "platform/foundation/RunLoop.h"

namespace platform {

namespace {

struct Pending {
    std::function<void()> finish;

    void runOnce() {
        auto f = std::move(finish);
        finish = nullptr;
        if (f) f();
    }
};

// The run loop holds the pending transition (and through it the controllers); this only
// watches it, so a reset run loop drops everything.
std::weak_ptr<Pending>& current() {
    static std::weak_ptr<Pending> pending;
    return pending;
}

}  // namespace

void TransitionCoordinator::finishPending() {
    if (auto p = current().lock()) {
        current().reset();
        p->runOnce();
    }
}

void TransitionCoordinator::run(bool animated, std::function<void()> finish) {
    finishPending();
    if (!animated) {
        if (finish) finish();
        return;
    }
    auto p = std::make_shared<Pending>();
    p->finish = std::move(finish);
    current() = p;
    RunLoop::main().performAfterDelay(p, kDuration, [p] {
        if (current().lock() == p) current().reset();
        p->runOnce();
    });
}

bool TransitionCoordinator::hasPending() {
    auto p = current().lock();
    return p && p->finish;
}

}  // namespace platform
