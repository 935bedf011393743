#pragma once

#include <functional>

namespace quorvi {

class OutsideWorld;

// The main run loop as the console runs it, on whichever clock the loop uses (the steady one
// in the application, the virtual one in tests), answering the outside world at every turn.
class ConsoleLoop {
  public:
    explicit ConsoleLoop(OutsideWorld& world) : world_(world) {}

    // Runs the loop until it settles (nothing ready to run, no transfer in flight), for at most
    // `limit` seconds of real time. True when it settled.
    bool settle(double limit);
    // Lets that much time pass on the loop's clock, running what comes due.
    void runFor(double seconds);
    // Runs the loop until something happens on it, `until` holds or `limit` seconds of real time
    // pass.
    void waitForActivity(double limit, const std::function<bool()>& until);

  private:
    // Nothing is in flight, and what has come back has been run.
    static bool quiet();

    OutsideWorld& world_;
};

}  // namespace quorvi
