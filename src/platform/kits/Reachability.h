#pragma once

#include <mutex>
#include <string>

namespace platform {

// The values match what network-status notifications carry under "status".
enum class NetworkStatus { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };

// The phone's network status, one for the process. Tests and the console set
// it; a change is posted on the default notification centre as
// kReachabilityChangedNotification with userInfo {"status": <0, 1 or 2>}.
class Reachability {
  public:
    static constexpr const char* kReachabilityChangedNotification = "NetworkStatusChanged";

    static Reachability& shared();

    NetworkStatus currentReachabilityStatus() const;
    bool isReachable() const { return currentReachabilityStatus() != NetworkStatus::NotReachable; }
    bool isReachableViaWiFi() const { return currentReachabilityStatus() == NetworkStatus::ReachableViaWiFi; }
    bool isReachableViaWWAN() const { return currentReachabilityStatus() == NetworkStatus::ReachableViaWWAN; }

    // Posts the notification (on the calling thread) only when the status changes.
    void setStatus(NetworkStatus status);

    // Back to Wi-Fi, without a notification.
    void reset();

  private:
    Reachability() = default;

    mutable std::mutex mutex_;
    NetworkStatus status_ = NetworkStatus::ReachableViaWiFi;
};

}  // namespace platform
