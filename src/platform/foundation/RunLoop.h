#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Timer;

// The main thread's loop: posted tasks, delayed calls and timers, over an
// injectable clock. The app runs it on the steady clock; tests switch it to a
// virtual clock and move time with advance().
//
// Only post(), stop() and now() may be called from other threads; everything
// else belongs to the main thread. Callbacks run with no lock held, so they may
// post, schedule, cancel or invalidate freely.
class RunLoop {
  public:
    static RunLoop& main();

    RunLoop();
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // Thread-safe; tasks run in posting order on the main thread.
    void post(std::function<void()> task);

    // Calls task after `seconds` unless the target has gone by then. The
    // target is held weakly; its address (the most derived object for
    // polymorphic types) is the identity cancelPreviousPerformRequests uses.
    template <class T>
    void performAfterDelay(const std::shared_ptr<T>& target, double seconds, std::function<void()> task) {
        scheduleCall(identityOf(target.get()), std::weak_ptr<void>(target), seconds, std::move(task));
    }
    // Cancels every pending delayed call of that target (timers are not touched).
    void cancelPreviousPerformRequests(const void* target);
    template <class T>
    void cancelPreviousPerformRequests(const T* target) {
        cancelPreviousPerformRequests(identityOf(target));
    }

    // Seconds on the current clock.
    double now() const;
    // Pending work keeps its due times across a switch: reset() first.
    void useVirtualClock();  // starts at 0
    void useSteadyClock();
    bool usesVirtualClock() const { return virtual_.load(); }

    // Virtual clock only: fires due timers and delayed calls in time order
    // (ties in scheduling order), moving the clock to each due time, runs
    // posted tasks along the way and ends at now + seconds.
    void advance(double seconds);

    // Runs what is ready without moving time: posted tasks (including those
    // they post) and delayed calls or timers already due.
    void pump();

    // Runs posted tasks, blocking while there are none, until condition holds.
    // False when realTimeoutSeconds of real time pass first.
    bool pumpUntil(const std::function<bool()>& condition, double realTimeoutSeconds = 5.0);

    // The app's loop on the steady clock; returns after stop().
    void run();
    void stop();  // thread-safe

    // Drops every pending task, delayed call and timer (timers become invalid).
    void reset();

    // A task posted and not yet run. Thread-safe.
    bool hasPostedTasks() const;

    // Number of pending delayed calls and scheduled timers (for tests).
    size_t scheduledCount() const;
    // The due time of the earliest pending delayed call or one-shot timer whose target is still
    // there; repeating timers are left out, as they never run out. False when there is none.
    bool nextOneShotDue(double* due) const;

    template <class T>
    static const void* identityOf(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return object ? dynamic_cast<const void*>(object) : nullptr;
        } else {
            return static_cast<const void*>(object);
        }
    }

  private:
    friend class Timer;

    struct Entry {
        const void* targetKey = nullptr;
        std::weak_ptr<void> target;
        bool hasTarget = false;
        std::function<void()> task;    // delayed call
        std::shared_ptr<Timer> timer;  // or a timer
    };
    using Key = std::pair<double, uint64_t>;  // due time, scheduling order

    void scheduleCall(const void* key, std::weak_ptr<void> target, double seconds,
                      std::function<void()> task);
    void scheduleTimer(const std::shared_ptr<Timer>& timer, double due, uint64_t order);
    void unscheduleTimer(const Timer* timer);
    uint64_t nextOrder();

    bool runPostedBatch();
    bool fireNextDue(double limit);
    void fire(Entry entry);
    bool nextDue(double* due) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> posted_;
    std::map<Key, Entry> scheduled_;
    uint64_t order_ = 0;
    uint64_t generation_ = 0;  // bumped when the schedule changes
    bool stopRequested_ = false;

    std::atomic<bool> virtual_{false};
    std::atomic<double> virtualNow_{0.0};
};

}  // namespace platform
