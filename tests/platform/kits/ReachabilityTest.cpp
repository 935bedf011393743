/*
 * Tests that the shared Reachability starts reachable over WiFi. It posts
 * kReachabilityChangedNotification, with the new status as an int under "status", only when the
 * status really changes. Its flags follow the current status.
 */
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/Reachability.h"
#include "support/QuorviTest.h"

using namespace platform;

class ReachabilityTest : public QuorviTest {};

TEST_F(ReachabilityTest, ChangesArePostedWithTheirStatusAndRepeatsAreNot) {
    std::vector<int> heard;
    NotificationCenter::defaultCenter().addObserver(
        nullptr, Reachability::kReachabilityChangedNotification,
        [&](const Notification& n) { heard.push_back(n.userInfo["status"]); });
    Reachability& reachability = Reachability::shared();
    EXPECT_TRUE(reachability.isReachableViaWiFi());

    reachability.setStatus(NetworkStatus::ReachableViaWWAN);
    reachability.setStatus(NetworkStatus::ReachableViaWWAN);
    reachability.setStatus(NetworkStatus::NotReachable);
    reachability.setStatus(NetworkStatus::ReachableViaWiFi);

    // The repeated WWAN set posts nothing, so three changes arrive: WWAN as 2, NotReachable as 0
    // and WiFi as 1.
    EXPECT_EQ(heard, (std::vector{2, 0, 1}));
    reachability.setStatus(NetworkStatus::NotReachable);
    EXPECT_FALSE(reachability.isReachable());
    EXPECT_FALSE(reachability.isReachableViaWWAN());
}
