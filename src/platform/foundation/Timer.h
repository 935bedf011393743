#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class RunLoop;

// A timer on the main run loop. The loop keeps a scheduled timer alive until it
// is invalidated, but holds its target only weakly: a timer whose target has
// gone invalidates itself instead of calling. Main thread only.
class Timer : public std::enable_shared_from_this<Timer> {
  public:
    using Block = std::function<void(Timer&)>;

    // An empty target means the timer belongs to nobody and only stops when
    // invalidated.
    static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, std::weak_ptr<void> target,
                                                 Block block);

    ~Timer();

    // Removes the timer from the loop and releases its block. Safe from inside
    // the block.
    void invalidate();
    bool isValid() const { return valid_; }

    // Fires now, outside the schedule. A one-shot timer is then invalidated;
    // a repeating one keeps its schedule.
    void fire();

    double timeInterval() const { return interval_; }
    bool repeats() const { return repeats_; }
    double fireDate() const { return fireDate_; }

    Timer(double interval, bool repeats, std::weak_ptr<void> target, Block block);

  private:
    friend class RunLoop;

    void fireScheduled();
    // True when the call may go ahead; invalidates when the target is gone.
    bool targetAlive(std::shared_ptr<void>* keep);

    double interval_;
    bool repeats_;
    std::weak_ptr<void> target_;
    bool hasTarget_;
    Block block_;
    bool valid_ = true;
    double fireDate_ = 0;
    uint64_t order_ = 0;
};

}  // namespace platform
