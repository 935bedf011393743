/*
 * Tests the shared push kit. A registration id exists only after both setup and a device token,
 * and it changes with the token. Remote notifications sent through the kit reach the application
 * delegate only on the next main-loop pump. The kit records the notification types registered and
 * the badge.
 */
#include <memory>
#include <vector>

#include "platform/kits/PushKit.h"
#include "platform/ui/Application.h"
#include "support/QuorviTest.h"

using namespace platform;

namespace {

struct App : ApplicationDelegate {
    std::vector<Json> received;
    void didReceiveRemoteNotification(Application&, const Json& userInfo) override {
        received.push_back(userInfo);
        // Forwarding here is what fills handledNotifications, which is checked against received
        // below.
        PushKit::shared().handleRemoteNotification(userInfo);
    }
};

class PushKitTest : public QuorviTest {
  protected:
    PushKit& kit = PushKit::shared();
};

TEST_F(PushKitTest, RegistrationIdNeedsSetupAndTokenAndFollowsTheToken) {
    EXPECT_EQ(kit.registrationID(), "");
    kit.registerDeviceToken("0abc00ff");
    // A token alone gives no id while the kit is not set up.
    EXPECT_EQ(kit.registrationID(), "") << "not set up yet";

    kit.setupWithOption(Json{{"Type", 2}});
    std::string id = kit.registrationID();
    // The id is 18 characters long, is the same on repeat calls and changes when a different token
    // is registered.
    EXPECT_EQ(id.size(), 18u);
    EXPECT_EQ(kit.registrationID(), id);
    kit.registerDeviceToken("0abc00fe");
    EXPECT_NE(kit.registrationID(), id);
    EXPECT_EQ(kit.setupOptions(), (std::vector<Json>{Json{{"Type", 2}}}));
}

TEST_F(PushKitTest, SentPushReachesTheApplicationFromTheMainLoop) {
    auto app = std::make_shared<App>();
    Application::sharedApplication().setDelegate(app);

    kit.deliverRemoteNotification(Json{{"Type", 3}, {"Id", "77"}});
    EXPECT_TRUE(app->received.empty());
    // Nothing arrives until the main loop is pumped.
    pump();
    EXPECT_EQ(app->received, std::vector<Json>{Json({{"Type", 3}, {"Id", "77"}})});
    EXPECT_EQ(kit.handledNotifications(), app->received);
}

TEST_F(PushKitTest, RecordsTypesAndBadge) {
    kit.registerForRemoteNotificationTypes(kPushTypeBadge | kPushTypeSound | kPushTypeAlert);
    // One call is recorded as a single combined mask.
    EXPECT_EQ(kit.registeredTypes(), std::vector<int>{7});
    kit.setBadge(5);
    EXPECT_EQ(kit.badge(), 5);
    kit.resetBadge();
    EXPECT_EQ(kit.badge(), 0);
}

}  // namespace
