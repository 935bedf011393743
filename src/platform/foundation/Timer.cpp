#include "platform/foundation/Timer.h"

#include "platform/foundation/WeakTarget.h"

#include <cmath>

#include "platform/foundation/RunLoop.h"

namespace platform {

namespace {

// As on the phone: a non-positive interval becomes 0.1 ms, so a repeating
// timer can never fire twice at one instant.
constexpr double kMinimumInterval = 0.0001;

}  // namespace

Timer::Timer(double interval, bool repeats, std::weak_ptr<void> target, Block block)
    : interval_(interval > 0 ? interval : kMinimumInterval),
      repeats_(repeats),
      target_(std::move(target)),
      hasTarget_(!isUnset(target_)),
      block_(std::move(block)) {}

Timer::~Timer() = default;

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, std::weak_ptr<void> target,
                                             Block block) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(target), std::move(block));
    RunLoop& loop = RunLoop::main();
    timer->fireDate_ = loop.now() + timer->interval_;
    timer->order_ = loop.nextOrder();
    loop.scheduleTimer(timer, timer->fireDate_, timer->order_);
    return timer;
}

void Timer::invalidate() {
    if (!valid_) return;
    valid_ = false;
    auto keep = weak_from_this().lock();  // the loop may hold the last reference
    Block released = std::move(block_);
    block_ = nullptr;
    RunLoop::main().unscheduleTimer(this);
}

bool Timer::targetAlive(std::shared_ptr<void>* keep) {
    if (!hasTarget_) return true;
    *keep = target_.lock();
    if (*keep) return true;
    invalidate();
    return false;
}

void Timer::fire() {
    if (!valid_) return;
    auto self = shared_from_this();
    std::shared_ptr<void> keep;
    if (!targetAlive(&keep)) return;
    Block block = block_;  // the block may invalidate and release block_
    if (block) block(*this);
    if (!repeats_) invalidate();
}

void Timer::fireScheduled() {
    if (!valid_) return;
    auto self = shared_from_this();
    std::shared_ptr<void> keep;
    if (!targetAlive(&keep)) return;
    RunLoop& loop = RunLoop::main();
    if (repeats_) {
        // Missed firings are skipped rather than delivered in a burst.
        const double now = loop.now();
        double next = fireDate_ + interval_;
        if (next <= now) next = fireDate_ + (std::floor((now - fireDate_) / interval_) + 1) * interval_;
        fireDate_ = next;
        loop.scheduleTimer(self, fireDate_, order_);
    }
    Block block = block_;
    if (block) block(*this);
    if (!repeats_) invalidate();
}

}  // namespace platform
