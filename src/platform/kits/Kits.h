#pragma once

namespace platform {

// The kits keep process-wide state (switches, recorded requests, held
// answers). resetAll() returns every kit to its first-use state, as a fresh
// process would have it; the test fixture calls it around each test.
class Kits {
  public:
    static void resetAll();
};

}  // namespace platform
