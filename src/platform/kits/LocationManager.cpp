/*
 * Holds one manager's delegate, settings and last fix, plus a process-wide System behind a mutex
 * with the service switches, authorization status, recorded requests and a list of weak pointers
 * to started managers. Starting adds the manager to that list and stopping takes it off;
 * LocationController walks the list to call deliver or fail. Fixes reach the delegate together
 * with the fix that came before.
 */
#include "platform/kits/LocationManager.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/foundation/RunLoop.h"

namespace platform {

LocationManager::System& LocationManager::system() {
    static System* shared = new System();  // outlives every manager at exit
    return *shared;
}

bool LocationManager::locationServicesEnabled() {
    std::lock_guard lock(system().mutex);
    return system().servicesEnabled;
}

void LocationManager::setLocationServicesEnabled(bool enabled) {
    std::lock_guard lock(system().mutex);
    system().servicesEnabled = enabled;
}

AuthorizationStatus LocationManager::authorizationStatus() {
    std::lock_guard lock(system().mutex);
    return system().status;
}

void LocationManager::setAuthorizationStatus(AuthorizationStatus status) {
    std::lock_guard lock(system().mutex);
    system().status = status;
}

void LocationManager::requestWhenInUseAuthorization() {
    std::lock_guard lock(system().mutex);
    system().requests.push_back(AuthorizationRequest::WhenInUse);
}

void LocationManager::requestAlwaysAuthorization() {
    std::lock_guard lock(system().mutex);
    system().requests.push_back(AuthorizationRequest::Always);
}

void LocationManager::startUpdatingLocation() {
    // weak_from_this is empty when the manager is not owned by a shared_ptr; self is then expired,
    // so the manager is never listed and never gets a fix.
    std::weak_ptr<LocationManager> self = weak_from_this();
    bool refused = false;
    {
        std::lock_guard lock(system().mutex);
        auto& running = system().running;
        // Entries are matched by address, so calling start twice does not list the manager twice.
        bool listed =
            std::any_of(running.begin(), running.end(),
                        [this](const std::weak_ptr<LocationManager>& m) { return m.lock().get() == this; });
        if (!listed && !self.expired()) running.push_back(self);
        refused = !system().servicesEnabled || system().status == AuthorizationStatus::Denied ||
                  system().status == AuthorizationStatus::Restricted;
    }
    // updating_ is set even when refused, so the posted failure below still finds the manager
    // updating and reports to it.
    updating_ = true;
    if (refused) {
        // The failure is posted rather than called, so the delegate hears of it on a later
        // main-loop turn. The lambda holds a weak pointer, so a manager that was released or
        // stopped before then gets nothing.
        RunLoop::main().post([self] {
            auto manager = self.lock();
            if (manager && manager->updating_)
                manager->fail({kLocationErrorDenied, "location access denied"});
        });
    }
}

void LocationManager::stopUpdatingLocation() {
    updating_ = false;
    std::lock_guard lock(system().mutex);
    auto& running = system().running;
    // The same pass removes this manager's entry and any expired entries.
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [this](const std::weak_ptr<LocationManager>& m) {
                                     auto manager = m.lock();
                                     return !manager || manager.get() == this;
                                 }),
                  running.end());
}

void LocationManager::deliver(const Location& fix) {
    // The old fix is taken before it is overwritten so the delegate gets both; the first delivery
    // passes nullopt.
    std::optional<Location> previous = location_;
    location_ = fix;
    if (auto delegate = delegate_.lock()) delegate->didUpdateToLocation(*this, fix, previous);
}

void LocationManager::fail(const LocationError& error) {
    if (auto delegate = delegate_.lock()) delegate->didFailWithError(*this, error);
}

}  // namespace platform
