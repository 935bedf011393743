#pragma once

#include <functional>

namespace quorvi {

class OutsideWorld;

// The main run loop as the console runs it, on whichever clock the loop uses (the steady one
// in the application, the virtual one in tests), answering the outside world at every turn.
class ConsoleLoop {
  public:
    // A person's pause: once nothing is left to run and no work is in flight, a delayed call
    // or one-shot timer due within this many seconds is waited for, and again after whatever it
    // sets off (tap bursts of 0.2 s, the 0.9 s hand-off after a payment, a 1 s message).
    // Repeating timers and anything due later (a toast's 2 s, a 60 s countdown) are not.
    static constexpr double kPause = 1.5;
    // At start-up the pause is longer, so that the splash (3 s at most) has closed.
    static constexpr double kStartPause = 3.5;
    // However such calls chain, one settle waits for them at most this long on the loop's clock.
    static constexpr double kLongestPause = 10.0;

    explicit ConsoleLoop(OutsideWorld& world) : world_(world) {}

    // Runs the loop until it settles: nothing ready to run, no work in flight (transfers, answers
    // being decoded, pictures being decoded, other background queues) and nothing due
    // within `pause` seconds; for at most `limit` seconds of real time. True when it settled.
    // `beforeWaiting` runs each time the loop has gone quiet and is about to wait that many seconds
    // for a call.
    bool settle(double limit, double pause = kPause, const std::function<void(double)>& beforeWaiting = {});
    // Lets that much time pass on the loop's clock, running what comes due.
    void runFor(double seconds);
    // Runs the loop until something happens on it, `until` holds or `limit` seconds of real time
    // pass.
    void waitForActivity(double limit, const std::function<bool()>& until);

  private:
    // Nothing is in flight or waiting to run, and what has come back has been run.
    static bool quiet();
    // Runs the loop until nothing is ready or in flight, within `limit` seconds of real time.
    bool settleNow(double limit);

    OutsideWorld& world_;
};

}  // namespace quorvi
