/*
 * Keeps posted tasks in a FIFO, and delayed calls plus timers in one map keyed by due time and a
 * shared order counter, all behind one mutex; pump(), advance(), pumpUntil() and run() drain them
 * on the main thread. Each step takes its work out under the lock and runs it unlocked. A
 * generation counter and a condition variable let blocked waits notice new posts, a new earliest
 * deadline or a stop. Time is seconds since the first loop was built, or a virtual value that only
 * advance() moves.
 */
#include "platform/foundation/RunLoop.h"

#include "platform/foundation/WeakTarget.h"

#include <chrono>
#include <stdexcept>

#include "platform/foundation/Timer.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

SteadyClock::time_point steadyOrigin() {
    // Fixed on first call; the constructor calls it, so the clock reads near 0 when the first loop
    // is made.
    static const SteadyClock::time_point origin = SteadyClock::now();
    return origin;
}

SteadyClock::time_point steadyPointOf(double seconds) {
    return steadyOrigin() +
           std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

// Guards pump() against a task that posts itself forever.
constexpr int kMaxPumpRounds = 10000;

}  // namespace

RunLoop& RunLoop::main() {
    // Never destroyed: background threads may still post while the process exits.
    static RunLoop* loop = new RunLoop();
    return *loop;
}

RunLoop::RunLoop() {
    steadyOrigin();
}

RunLoop::~RunLoop() {
    reset();
}

void RunLoop::post(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
    }
    wake_.notify_all();
}

// Timers draw from the same counter as delayed calls, so entries with equal due times fire in the
// order they were scheduled.
uint64_t RunLoop::nextOrder() {
    std::lock_guard lock(mutex_);
    return ++order_;
}

void RunLoop::scheduleCall(const void* key, std::weak_ptr<void> target, double seconds,
                           std::function<void()> task) {
    if (!task) return;
    Entry entry;
    entry.targetKey = key;
    entry.hasTarget = !isUnset(target);
    entry.target = std::move(target);
    entry.task = std::move(task);
    // A zero or negative delay makes the call due now; it still waits for the next pump rather
    // than running here.
    double due = now() + (seconds > 0 ? seconds : 0);
    {
        std::lock_guard lock(mutex_);
        scheduled_.emplace(Key{due, ++order_}, std::move(entry));
        // Bumping the generation wakes run() or pumpUntil() so they recompute their wait against a
        // possibly earlier due time.
        ++generation_;
    }
    wake_.notify_all();
}

void RunLoop::scheduleTimer(const std::shared_ptr<Timer>& timer, double due, uint64_t order) {
    Entry entry;
    entry.timer = timer;
    {
        std::lock_guard lock(mutex_);
        scheduled_.emplace(Key{due, order}, std::move(entry));
        ++generation_;
    }
    wake_.notify_all();
}

void RunLoop::unscheduleTimer(const Timer* timer) {
    std::vector<Entry> dropped;  // destroyed after the lock is released
    {
        std::lock_guard lock(mutex_);
        for (auto it = scheduled_.begin(); it != scheduled_.end();) {
            if (it->second.timer.get() == timer) {
                dropped.push_back(std::move(it->second));
                it = scheduled_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void RunLoop::cancelPreviousPerformRequests(const void* target) {
    // Held past the lock, as in unscheduleTimer, so captured objects are destroyed without mutex_
    // held; only delayed calls match, and timer entries are skipped.
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(mutex_);
        for (auto it = scheduled_.begin(); it != scheduled_.end();) {
            if (!it->second.timer && it->second.targetKey == target) {
                dropped.push_back(std::move(it->second));
                it = scheduled_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

double RunLoop::now() const {
    if (virtual_.load()) return virtualNow_.load();
    return std::chrono::duration<double>(SteadyClock::now() - steadyOrigin()).count();
}

void RunLoop::useVirtualClock() {
    virtualNow_.store(0.0);
    virtual_.store(true);
}

void RunLoop::useSteadyClock() {
    virtual_.store(false);
}

bool RunLoop::nextDue(double* due) const {
    std::lock_guard lock(mutex_);
    if (scheduled_.empty()) return false;
    *due = scheduled_.begin()->first.first;
    return true;
}

// Swapping the whole queue out means tasks posted by this batch wait for the next round; returns
// whether any task ran.
bool RunLoop::runPostedBatch() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(posted_);
    }
    for (auto& task : batch) {
        task();
        task = nullptr;  // release captures before the next task runs
    }
    return !batch.empty();
}

bool RunLoop::fireNextDue(double limit) {
    Entry entry;
    {
        std::lock_guard lock(mutex_);
        // Only the earliest entry is taken, and only when it is due at or before limit; it is
        // removed before firing so the callback may reschedule or cancel freely.
        if (scheduled_.empty() || scheduled_.begin()->first.first > limit) return false;
        entry = std::move(scheduled_.begin()->second);
        scheduled_.erase(scheduled_.begin());
    }
    fire(std::move(entry));
    return true;
}

void RunLoop::fire(Entry entry) {
    if (entry.timer) {
        std::shared_ptr<Timer> timer = std::move(entry.timer);
        timer->fireScheduled();
        return;
    }
    std::shared_ptr<void> keep;  // the target stays alive while its call runs
    if (entry.hasTarget) {
        keep = entry.target.lock();
        // A delayed call whose target is gone is dropped silently; a call made without a target
        // always runs.
        if (!keep) return;
    }
    entry.task();
}

void RunLoop::pump() {
    // Only what is due when the pump starts: a repeating timer is rescheduled
    // past that point, so this always ends.
    const double limit = now();
    // Example: a task that re-posts itself runs once per round, so the loop ends after 10000
    // rounds instead of spinning.
    for (int round = 0; round < kMaxPumpRounds; ++round) {
        bool ran = runPostedBatch();
        while (fireNextDue(limit)) ran = true;
        if (!ran) break;
    }
}

void RunLoop::advance(double seconds) {
    if (!virtual_.load()) throw std::logic_error("RunLoop::advance needs the virtual clock");
    const double end = virtualNow_.load() + (seconds > 0 ? seconds : 0);
    pump();
    double due = 0;
    // Example from virtual time 0: advance(1) with a timer every 0.3 fires it at 0.3, 0.6 and 0.9,
    // pumping after each, then sets the clock to 1. Entries already overdue fire without moving
    // the clock back.
    while (nextDue(&due) && due <= end) {
        if (due > virtualNow_.load()) virtualNow_.store(due);
        fireNextDue(due);
        pump();
    }
    virtualNow_.store(end);
    pump();
}

bool RunLoop::pumpUntil(const std::function<bool()>& condition, double realTimeoutSeconds) {
    const auto deadline = SteadyClock::now() +
                          std::chrono::duration_cast<SteadyClock::duration>(
                              std::chrono::duration<double>(realTimeoutSeconds > 0 ? realTimeoutSeconds : 0));
    while (true) {
        if (condition()) return true;
        pump();
        if (condition()) return true;
        {
            std::unique_lock lock(mutex_);
            auto until = deadline;
            // On the virtual clock, scheduled entries never cut this wait short, because their
            // time moves only through advance().
            if (!virtual_.load() && !scheduled_.empty()) {
                until = std::min(until, steadyPointOf(scheduled_.begin()->first.first));
            }
            const uint64_t seen = generation_;
            wake_.wait_until(lock, until, [&] { return !posted_.empty() || generation_ != seen; });
        }
        // A condition that holds only once the time is up was not met in time: a test waiting
        // on it fails rather than pass on a last look. Whatever changes the condition from
        // another thread must post() to wake this wait.
        if (SteadyClock::now() >= deadline) {
            pump();
            return false;
        }
    }
}

void RunLoop::run() {
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stopRequested_) {
                stopRequested_ = false;
                return;
            }
        }
        pump();
        std::unique_lock lock(mutex_);
        // The wait is skipped when a stop or a task arrived during pump(), since its notify may
        // already have passed.
        if (stopRequested_ || !posted_.empty()) continue;
        const uint64_t seen = generation_;
        auto ready = [&] { return stopRequested_ || !posted_.empty() || generation_ != seen; };
        if (!virtual_.load() && !scheduled_.empty()) {
            wake_.wait_until(lock, steadyPointOf(scheduled_.begin()->first.first), ready);
        } else {
            wake_.wait(lock, ready);
        }
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
}

void RunLoop::reset() {
    std::deque<std::function<void()>> posted;
    std::map<Key, Entry> scheduled;
    {
        std::lock_guard lock(mutex_);
        posted.swap(posted_);
        scheduled.swap(scheduled_);
        stopRequested_ = false;
        ++generation_;
    }
    // Timers are invalidated only after the lock is released, because invalidate() unschedules
    // through mutex_; the swapped-out containers are destroyed at return, also unlocked.
    for (auto& [key, entry] : scheduled) {
        if (entry.timer) entry.timer->invalidate();
    }
}

bool RunLoop::hasPostedTasks() const {
    std::lock_guard lock(mutex_);
    return !posted_.empty();
}

size_t RunLoop::scheduledCount() const {
    std::lock_guard lock(mutex_);
    return scheduled_.size();
}

bool RunLoop::nextOneShotDue(double* due) const {
    std::lock_guard lock(mutex_);
    for (const auto& [key, entry] : scheduled_) {
        // Timers are judged only by repeats(); delayed calls are skipped when their target has
        // expired, and calls made without a target count.
        if (entry.timer ? entry.timer->repeats() : entry.hasTarget && entry.target.expired()) continue;
        *due = key.first;
        return true;
    }
    return false;
}

}  // namespace platform
