/*
 * Tests the shared AppContext singleton, which is reset before and after every test so each test
 * starts from a fresh context. It checks settings read from UserDefaults (pictures only on Wi-Fi,
 * notifications), and the points line the context pushes into every home screen its provider
 * returns. It also covers what `removeData` clears and keeps, cached values that must survive a
 * restart of the defaults, and the `updateDictionary` merge rule.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Device.h"
#include "platform/foundation/UserDefaults.h"
#include "service/AppContext.h"
#include "service/HomeScoreView.h"
#include "support/QuorviTest.h"

using namespace quorvi;
using platform::Json;
using platform::UserDefaults;

namespace {

// Keeps the last text and hidden flag it was given; "untouched" shows that the label was never
// set.
struct FakeHome : HomeScoreView {
    std::string scoreLabel = "untouched";
    bool loginLinkHidden = false;
    void setScoreLabelText(const std::string& text) override { scoreLabel = text; }
    void setLoginLinkHidden(bool hidden) override { loginLinkHidden = hidden; }
};

class AppContextTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // Reset first so a context left by an earlier test is not handed out again.
        AppContext::resetSharedContext();
        context = AppContext::sharedContext();
    }
    void TearDown() override {
        // The test's own reference is dropped before the reset, so no old context stays alive
        // afterwards.
        context.reset();
        AppContext::resetSharedContext();
        QuorviTest::TearDown();
    }
    std::shared_ptr<AppContext> context;
};

TEST_F(AppContextTest, OneContextAndNoSecondAllocation) {
    EXPECT_EQ(AppContext::sharedContext(), context);
    // Only `sharedContext` yields an instance; a second allocation gives null.
    EXPECT_EQ(AppContext::alloc(), nullptr);
    EXPECT_FALSE(context->isMobile());
    EXPECT_FALSE(context->scoreValue());
    EXPECT_FALSE(context->addressStr());
}

TEST_F(AppContextTest, PicturesFollowTheWifiOnlySetting) {
    struct Case {
        std::optional<bool> wifiOnly;
        bool onWifi;
        bool display;
    };
    // With no setting stored, pictures always show; with `true` stored, they show only on Wi-Fi.
    const Case cases[] = {
        {std::nullopt, false, true}, {std::nullopt, true, true}, {false, false, true},
        {true, false, false},        {true, true, true},
    };
    for (const Case& c : cases) {
        UserDefaults::standardUserDefaults().removeObjectForKey("isImageDisplay");
        if (c.wifiOnly) UserDefaults::standardUserDefaults().setBool(*c.wifiOnly, "isImageDisplay");
        // The provider captures the case by reference, which is safe only because it is used
        // within this iteration.
        context->setWifiStatusProvider([&] { return c.onWifi; });
        EXPECT_EQ(context->isDisplayImage(), c.display)
            << "wifi only " << (c.wifiOnly ? int(*c.wifiOnly) : -1) << ", on wifi " << c.onWifi;
    }
    // Without a way to ask the network, "Wi-Fi only" means no pictures.
    context->setWifiStatusProvider(nullptr);
    EXPECT_FALSE(context->isDisplayImage());
}

TEST_F(AppContextTest, NotificationsAreOnUntilSwitchedOff) {
    EXPECT_TRUE(context->isReceiveNotification());
    UserDefaults::standardUserDefaults().setBool(false, "isNotification");
    EXPECT_FALSE(context->isReceiveNotification());
    UserDefaults::standardUserDefaults().setBool(true, "isNotification");
    EXPECT_TRUE(context->isReceiveNotification());
}

TEST_F(AppContextTest, PointsLineOfTheHomeScreens) {
    auto first = std::make_shared<FakeHome>();
    auto second = std::make_shared<FakeHome>();
    // The provider is asked each time, and it returns both screens, so every update reaches both.
    context->setHomeScreensProvider([&] {
        return std::vector<std::shared_ptr<HomeScoreView>>{first, second};
    });

    // A customer outside the regional carrier: the link hides, the text stays.
    context->setScoreValue("1200");
    // Not on the mobile carrier: the label is left alone but the login link is still hidden.
    context->setHomeViewScoreValue(true);
    EXPECT_EQ(first->scoreLabel, "untouched");
    EXPECT_TRUE(first->loginLinkHidden);

    context->setIsMobile(true);
    context->setHomeViewScoreValue(true);
    // Formed as the fixed prefix followed by the score value.
    EXPECT_EQ(first->scoreLabel, "我的积分值/M值：1200");
    EXPECT_EQ(second->scoreLabel, "我的积分值/M值：1200");
    EXPECT_TRUE(second->loginLinkHidden);

    // Clears the score and the mobile flag, then resets every screen to the bare prefix with the
    // link shown again.
    context->removeData();
    EXPECT_FALSE(context->scoreValue());
    EXPECT_FALSE(context->isMobile());
    for (const auto& home : {first, second}) {
        EXPECT_EQ(home->scoreLabel, "我的积分值/M值：");
        EXPECT_FALSE(home->loginLinkHidden);
    }
}

TEST_F(AppContextTest, AddressOutlivesLogout) {
    context->setAddressStr("郑州市金水区花园路");
    context->removeData();
    EXPECT_EQ(context->addressStr(), "郑州市金水区花园路");
}

TEST_F(AppContextTest, CachedValuesSurviveARestart) {
    context->setCacheData(3, "alertCount");
    Json firstPage = Json::array({Json{{"orderid", "88"}, {"name", "双人套餐"}}});
    context->setObjectCacheData(firstPage, "my_coupon_undone");

    // Reloads the defaults from storage, and the reset forces a new context to read its caches
    // back from them.
    restartDefaults();
    AppContext::resetSharedContext();
    auto restarted = AppContext::sharedContext();
    EXPECT_EQ(restarted->getCacheDataByURLKey("alertCount"), Json(3));
    EXPECT_EQ(restarted->getObjectCacheDataByURLKey("my_coupon_undone"), firstPage);
    EXPECT_FALSE(restarted->getCacheDataByURLKey("never_set"));
    EXPECT_FALSE(restarted->getObjectCacheDataByURLKey("my_coupon_done"));
}

TEST_F(AppContextTest, AnObjectCacheKeyHoldingNoArchiveReadsAsNone) {
    // Both a plain string and bytes that are no archive read as none from the object cache.
    context->setCacheData("plain text", "my_coupon_overdue");
    EXPECT_FALSE(context->getObjectCacheDataByURLKey("my_coupon_overdue"));
    UserDefaults::standardUserDefaults().setData(std::string("{broken"), "my_coupon_overdue");
    EXPECT_FALSE(context->getObjectCacheDataByURLKey("my_coupon_overdue"));
}

TEST_F(AppContextTest, AppVersionFallsBackWhenTheBundleHasNone) {
    platform::Device::current().setBundleShortVersionString(std::nullopt);
    EXPECT_EQ(context->appVersion(), "1.0");
    platform::Device::current().setBundleShortVersionString("2.3.1");
    EXPECT_EQ(context->appVersion(), "2.3.1");
}

TEST_F(AppContextTest, UpdateDictionaryMergesNestedDictionariesAndSkipsNull) {
    // Nested objects merge key by key, a non-object is replaced outright (as with `flat`), null
    // leaves `a` at 1, and new keys like `b` are added.
    Json target = Json::parse(R"({"a":1,"nested":{"x":1,"y":2},"flat":"old"})");
    AppContext::updateDictionary(target,
                                 Json::parse(R"({"nested":{"y":3,"z":4},"flat":{"k":1},"a":null,"b":2})"));
    EXPECT_EQ(target, Json::parse(R"({"a":1,"nested":{"x":1,"y":3,"z":4},"flat":{"k":1},"b":2})"));
}

}  // namespace
