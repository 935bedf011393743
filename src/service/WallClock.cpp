/*
 * Gives the current date from the system clock, or, while the main run loop runs a virtual clock,
 * as the stored epoch plus that clock's time. The epoch is atomic, so it can be read and set
 * concurrently.
 */
#include "service/WallClock.h"

#include <atomic>
#include <chrono>

#include "platform/foundation/RunLoop.h"

namespace quorvi {

namespace {

// 2015-06-01 12:00:00 UTC.
std::atomic<double> epoch{1433160000.0};

}  // namespace

double WallClock::now() {
    platform::RunLoop& loop = platform::RunLoop::main();
    if (loop.usesVirtualClock()) return epoch.load() + loop.now();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double WallClock::virtualEpoch() {
    return epoch.load();
}

void WallClock::setVirtualEpoch(double date) {
    epoch.store(date);
}

}  // namespace quorvi
