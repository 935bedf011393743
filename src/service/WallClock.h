#pragma once

namespace quorvi {

// The date now, in seconds since 1970 UTC. Under the main run loop's virtual
// clock (tests) it is a fixed start date plus the virtual time, so rules about
// the age of stored dates follow advance() like every timer does.
class WallClock {
  public:
    static double now();
    // The date the virtual clock's 0 stands for.
    static double virtualEpoch();
    static void setVirtualEpoch(double date);
};

}  // namespace quorvi
