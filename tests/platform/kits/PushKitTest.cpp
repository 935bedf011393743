#include <vector>

#include "platform/kits/PushKit.h"
#include "support/QuorviTest.h"

using namespace platform;

class PushKitTest : public QuorviTest {
  protected:
    PushKit& kit = PushKit::shared();
};

TEST_F(PushKitTest, RegistrationIdNeedsSetupAndTokenAndFollowsTheToken) {
    EXPECT_EQ(kit.registrationID(), "");
    kit.registerDeviceToken({0x0a, 0xbc, 0x00, 0xff});
    EXPECT_EQ(kit.deviceTokenText(), "0abc00ff");
    EXPECT_EQ(kit.registrationID(), "") << "not set up yet";

    kit.setupWithOption(Json{{"Type", 2}});
    std::string id = kit.registrationID();
    EXPECT_EQ(id.size(), 18u);
    EXPECT_EQ(kit.registrationID(), id);
    kit.registerDeviceToken({0x0a, 0xbc, 0x00, 0xfe});
    EXPECT_NE(kit.registrationID(), id);
    EXPECT_EQ(kit.setupOptions(), (std::vector<Json>{Json{{"Type", 2}}}));
}

TEST_F(PushKitTest, DeliveredPushReachesTheReceiverFromTheMainLoop) {
    EXPECT_FALSE(kit.deliverRemoteNotification(Json{{"Type", 1}})) << "nobody listens";

    std::vector<Json> received;
    kit.setReceiver([&](const Json& userInfo) {
        received.push_back(userInfo);
        kit.handleRemoteNotification(userInfo);
    });
    EXPECT_TRUE(kit.deliverRemoteNotification(Json{{"Type", 3}, {"Id", "77"}}));
    EXPECT_TRUE(received.empty());
    pump();
    EXPECT_EQ(received, std::vector<Json>{Json({{"Type", 3}, {"Id", "77"}})});
    EXPECT_EQ(kit.handledNotifications(), received);
}

TEST_F(PushKitTest, RecordsTypesAndBadge) {
    kit.registerForRemoteNotificationTypes(kPushTypeBadge | kPushTypeSound | kPushTypeAlert);
    EXPECT_EQ(kit.registeredTypes(), std::vector<int>{7});
    kit.setBadge(5);
    EXPECT_EQ(kit.badge(), 5);
    kit.resetBadge();
    EXPECT_EQ(kit.badge(), 0);
}
