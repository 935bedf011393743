#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/kits/LocationManager.h"

namespace platform {

// The hand that plays the phone's position hardware: tests and the console
// deliver fixes and failures to the managers that are updating, and read what
// the app asked of the location system. Main thread only.
class LocationController {
  public:
    // Managers that are updating now, in the order they started.
    static std::vector<std::shared_ptr<LocationManager>> runningManagers();

    // Each returns how many managers were told.
    static size_t deliverLocation(const Location& fix);
    // A fix made `age` seconds before the current run-loop time.
    static size_t deliverLocation(double latitude, double longitude, double horizontalAccuracy,
                                  double age = 0);
    static size_t deliverError(int code);

    static std::vector<AuthorizationRequest> authorizationRequests();

    // Services on, authorisation not determined, no requests, no managers.
    static void reset();
};

}  // namespace platform
