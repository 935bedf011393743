#pragma once

#include "platform/kits/Coordinate.h"

namespace platform {

// One position fix. A negative horizontal accuracy means the fix is not valid.
// The timestamp is in seconds of the main run loop's clock, so the age of a
// fix follows the virtual clock in tests.
struct Location {
    double latitude = 0;
    double longitude = 0;
    double horizontalAccuracy = 0;
    double timestamp = 0;

    Coordinate coordinate() const { return {latitude, longitude}; }
    bool operator==(const Location&) const = default;
};

}  // namespace platform
