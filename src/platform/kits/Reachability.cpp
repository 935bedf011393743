/*
 * Holds the process-wide network status under a mutex. A change notification is posted only when
 * setStatus actually changes the status.
 */
#include "platform/kits/Reachability.h"

#include "platform/foundation/NotificationCenter.h"

namespace platform {

Reachability& Reachability::shared() {
    static Reachability* reachability = new Reachability();
    return *reachability;
}

NetworkStatus Reachability::currentReachabilityStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void Reachability::setStatus(NetworkStatus status) {
    {
        std::lock_guard lock(mutex_);
        if (status_ == status) return;
        status_ = status;
    }
    // Posted after the lock is released, so observers can read the status again without blocking
    // on the non-recursive mutex.
    NotificationCenter::defaultCenter().postNotificationName(kReachabilityChangedNotification, nullptr,
                                                             Json{{"status", static_cast<int>(status)}});
}

void Reachability::reset() {
    std::lock_guard lock(mutex_);
    status_ = NetworkStatus::ReachableViaWiFi;
}

}  // namespace platform
