/*
 * Plays the position hardware for tests and the console. It copies the updating managers out of
 * the shared System list, then calls their private deliver or fail, and it reads the authorization
 * requests the app recorded or clears them all. Friendship gives it access to System; the mutex is
 * held only while state is copied or changed, never while delegates run.
 */
#include "platform/kits/LocationController.h"

#include <mutex>

#include "platform/foundation/RunLoop.h"

namespace platform {

// The copy is made under the lock and holds strong pointers, skipping expired and stopped
// managers. Callers then run delegates without the lock, so a delegate that calls start or stop
// does not try to lock the same mutex again.
std::vector<std::shared_ptr<LocationManager>> LocationController::runningManagers() {
    std::vector<std::shared_ptr<LocationManager>> managers;
    auto& system = LocationManager::system();
    std::lock_guard lock(system.mutex);
    for (const auto& weak : system.running) {
        if (auto manager = weak.lock(); manager && manager->isUpdatingLocation()) managers.push_back(manager);
    }
    return managers;
}

size_t LocationController::deliverLocation(const Location& fix) {
    size_t told = 0;
    // A delegate may stop or start managers while it is told: work on a snapshot
    // and skip those that stopped meanwhile.
    for (const auto& manager : runningManagers()) {
        if (!manager->isUpdatingLocation()) continue;
        manager->deliver(fix);
        ++told;
    }
    return told;
}

size_t LocationController::deliverLocation(double latitude, double longitude, double horizontalAccuracy,
                                           double age) {
    // The fix timestamp comes from the run-loop clock: with now() at 100 and age 5, the timestamp
    // is 95.
    return deliverLocation(Location{latitude, longitude, horizontalAccuracy, RunLoop::main().now() - age});
}

size_t LocationController::deliverError(int code) {
    size_t told = 0;
    for (const auto& manager : runningManagers()) {
        if (!manager->isUpdatingLocation()) continue;
        // Only kLocationErrorDenied gets the "denied" text; any other code, such as
        // kLocationErrorNetwork, reads "location unavailable".
        manager->fail(
            {code, code == kLocationErrorDenied ? "location access denied" : "location unavailable"});
        ++told;
    }
    return told;
}

std::vector<AuthorizationRequest> LocationController::authorizationRequests() {
    auto& system = LocationManager::system();
    std::lock_guard lock(system.mutex);
    return system.requests;
}

// Once the running list is cleared, managers that still have updating_ set are no longer reached
// by any delivery, because their own flag is not touched.
void LocationController::reset() {
    auto& system = LocationManager::system();
    std::lock_guard lock(system.mutex);
    system.servicesEnabled = true;
    system.status = AuthorizationStatus::NotDetermined;
    system.requests.clear();
    system.running.clear();
}

}  // namespace platform
