/*
 * Tests the application delegate's launch and lifecycle through AppLaunchTest's launch(), a
 * harness server that can answer, hold or refuse each action, virtual time, and the shared
 * platform kits. It covers the window and tab hierarchy, the splash covering the tabs, kit keys
 * and setup, push registration by stored setting, the order of start-up requests, restoring a
 * cached login with a delayed silent re-login, pushes at launch and on return, device
 * registration, lifecycle clean-up, and backup marking of map cache files. Tests that loop over
 * cases reset the shared application, and in places the push kit and service singletons, before
 * each launch, because launch writes into that shared state. The helpers tab and encrypted fetch a
 * tab's container and build the expected encrypted password.
 */
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "account/LoginViewController.h"
#include "account/MyViewController.h"
#include "aroundme/AroundMeViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "home/HomeViewController.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "more/PreferenceViewController.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/Analytics.h"
#include "platform/kits/ChatKit.h"
#include "platform/kits/LocationController.h"
#include "platform/kits/MapServicesController.h"
#include "platform/kits/PushKit.h"
#include "platform/kits/ShareKit.h"
#include "platform/testing/UiDriver.h"
#include "platform/testing/UiDriverError.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Window.h"
#include "service/Area.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "service/TTLocationService.h"
#include "shell/AppLaunchTest.h"
#include "shell/SplashView.h"

using namespace platform;
using namespace quorvi;

namespace {

namespace fs = std::filesystem;

using StartupTest = AppLaunchTest;

// Returns the tab's navigation controller. at() throws on a bad index, and the cast gives null if
// the tab holds another kind of controller.
std::shared_ptr<NavigationController> tab(const AppDelegate& app, int index) {
    return std::dynamic_pointer_cast<NavigationController>(
        app.tabbarController()->viewControllers().at(index));
}

// Uses the key the login request must use: the device identifier followed by the deployment's
// suffix.
std::string encrypted(const std::string& password) {
    return *EncryptUtil::encryptUseDES(
        password, Device::current().identifier() + std::string(deployment::kPasswordKeySuffix));
}

TEST_F(StartupTest, BuildsFourBarlessTabsUnderOneOuterContainer) {
    launch();

    ASSERT_TRUE(app->window());
    EXPECT_EQ(Window::keyWindow(), app->window());
    // The outer navigation controller is the window's root, and the tab bar controller is its only
    // child.
    ASSERT_EQ(app->window()->rootViewController(), app->navigationController());
    EXPECT_TRUE(app->navigationController()->isNavigationBarHidden());
    ASSERT_EQ(app->navigationController()->viewControllers().size(), 1u);
    EXPECT_EQ(app->navigationController()->viewControllers().front(), app->tabbarController());
    EXPECT_EQ(app->tabbarController()->delegate(), app);
    EXPECT_EQ(app->tabbarController()->selectedIndex(), 0);

    struct Tab {
        std::string screen, title, image, selectedImage;
    };
    // Only the My and More tabs have titles, and the Around Me tab has no selected image.
    const std::vector<Tab> tabs = {
        {"HomeViewController", "", "btn_home_black.png", "btn_home_pink.png"},
        {"AroundMeViewController", "", "btn_aroundme_black.png", ""},
        {"MyViewController", "我 的", "btn_mine_black.png", "btn_mine_pink.png"},
        {"PreferenceViewController", "更 多", "btn_more_black.png", "btn_more_pink.png"},
    };
    ASSERT_EQ(app->tabbarController()->viewControllers().size(), tabs.size());
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(tabs[i].screen);
        auto container = tab(*app, static_cast<int>(i));
        ASSERT_TRUE(container);
        EXPECT_TRUE(container->isNavigationBarHidden());
        ASSERT_EQ(container->viewControllers().size(), 1u);
        EXPECT_EQ(container->viewControllers().front()->className(), tabs[i].screen);
        EXPECT_EQ(container->tabBarItem()->title(), tabs[i].title);
        EXPECT_EQ(container->tabBarItem()->imageName(), tabs[i].image);
        EXPECT_EQ(container->tabBarItem()->selectedImageName(), tabs[i].selectedImage);
    }

    // The Home screen shows; the category screen and the salon list built beside the tabs never do.
    UiDriver driver;
    // The screen text is read after 3.5 s of virtual time.
    advance(3.5);
    const std::string screen = driver.screenText();
    EXPECT_NE(screen.find("HomeViewController"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("CategoryViewController"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("ReserveViewController"), std::string::npos) << screen;
}

TEST_F(StartupTest, TheSplashCoversTheTabsUntilItCloses) {
    server.hold("GetWelcome");  // only the splash's own timer closes it
    launch();
    auto splash = app->splashView();
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->superview(), app->window());

    UiDriver driver;
    // While the splash covers the tabs, choosing a tab throws.
    EXPECT_THROW(driver.chooseTab(1), UiDriverError);
    advance(3.0 + SplashView::kFadeDuration);
    EXPECT_FALSE(splash->superview());
    // The delegate keeps its pointer to the closed splash.
    EXPECT_EQ(app->splashView(), splash) << "kept after closing";
    driver.chooseTab(1);
    EXPECT_EQ(app->tabbarController()->selectedIndex(), 1);
    // Choosing a tab is also recorded as the delegate's last selected index.
    EXPECT_EQ(app->lastSelectedIndex(), 1);
}

TEST_F(StartupTest, StartsTheKitsWithTheirKeys) {
    // The options are expected to reach the push kit's setup unchanged.
    const Json options = {{"launchedBy", "test"}};
    launch(options);

    Application& application = Application::sharedApplication();
    EXPECT_EQ(application.statusBarStyle(), Application::StatusBarStyle::LightContent);

    // The system version is 8 or later, so both permissions are asked, "always" first.
    EXPECT_EQ(
        LocationController::authorizationRequests(),
        (std::vector<AuthorizationRequest>{AuthorizationRequest::Always, AuthorizationRequest::WhenInUse}));
    ASSERT_TRUE(app->locationManager());
    EXPECT_TRUE(app->locationManager()->isUpdatingLocation());
    // Location updates are started at the best accuracy.
    EXPECT_EQ(app->locationManager()->desiredAccuracy(), kLocationAccuracyBest);

    ShareKit& share = ShareKit::shared();
    EXPECT_EQ(share.appKey(), deployment::kShareAppKey);
    EXPECT_TRUE(share.logEnabled());
    EXPECT_TRUE(share.supportsWebView());
    // Both chat share platforms use the same chat app id, secret and mobile site URL.
    for (SharePlatform platform : {SharePlatform::ChatSession, SharePlatform::ChatTimeline}) {
        auto keys = share.platformKeys(platform);
        ASSERT_TRUE(keys);
        EXPECT_EQ(keys->appId, deployment::kChatAppId);
        EXPECT_EQ(keys->appSecret, deployment::kChatAppSecret);
        EXPECT_EQ(keys->url, deployment::kMobileSiteUrl);
    }
    auto messenger = share.platformKeys(SharePlatform::Messenger);
    ASSERT_TRUE(messenger);
    EXPECT_EQ(messenger->appId, deployment::kMessengerAppId);
    EXPECT_EQ(messenger->appSecret, deployment::kMessengerAppKey);
    // Launching alone counts as one become-active for the share kit; later in this file a return
    // from the background makes it 2.
    EXPECT_EQ(share.becomeActiveCount(), 1);

    auto starts = Analytics::shared().records();
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.front().kind, Analytics::Kind::Start);
    EXPECT_EQ(starts.front().name, deployment::kAnalyticsAppKey);
    // The first analytics record is a Start under the analytics key, with report policy 1 and
    // channel "203".
    EXPECT_EQ(starts.front().attributes["reportPolicy"], 1);
    EXPECT_EQ(starts.front().attributes["channelId"], "203");

    EXPECT_EQ(ChatKit::shared().registeredAppId(), deployment::kChatAppId);
    // The push kit is registered with type value 7, and its setup receives exactly the launch
    // options.
    EXPECT_EQ(PushKit::shared().registeredTypes(), std::vector<int>{7});
    EXPECT_EQ(PushKit::shared().setupOptions(), std::vector<Json>{options});

    // Becoming active asked the location service for a fix and ended the launch window.
    EXPECT_FALSE(app->becomeActiveFirst());
    // The location service is left updating after the launch.
    EXPECT_EQ(TTLocationService::sharedService()->state(), "Updating");
}

// Checks only the shape of each key: its length, lowercase hex for most of them, and digits only
// for the messenger id. The chat id's first two characters are not checked, and the messenger key
// is checked only for length.
TEST_F(StartupTest, KeyFormsAreThoseTheKitsExpect) {
    auto isHex = [](std::string_view text) {
        return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    };
    EXPECT_EQ(deployment::kShareAppKey.size(), 24u);
    EXPECT_TRUE(isHex(deployment::kShareAppKey));
    EXPECT_EQ(deployment::kAnalyticsAppKey.size(), 24u);
    EXPECT_TRUE(isHex(deployment::kAnalyticsAppKey));
    EXPECT_EQ(deployment::kChatAppId.size(), 18u);
    EXPECT_TRUE(isHex(deployment::kChatAppId.substr(2)));
    EXPECT_EQ(deployment::kChatAppSecret.size(), 32u);
    EXPECT_TRUE(isHex(deployment::kChatAppSecret));
    EXPECT_EQ(deployment::kMessengerAppId.size(), 10u);
    EXPECT_EQ(deployment::kMessengerAppId.find_first_not_of("0123456789"), std::string_view::npos);
    EXPECT_EQ(deployment::kMessengerAppKey.size(), 16u);
}

TEST_F(StartupTest, PushRegistrationFollowsTheStoredSetting) {
    struct Case {
        const char* name;
        std::optional<Json> stored;
        bool registers;
    };
    // An unset setting and true both register, while false does not. Each launch must make exactly
    // one remote-notification call.
    const Case cases[] = {
        {"never set", std::nullopt, true},
        {"true", Json(true), true},
        {"false", Json(false), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::sharedApplication().reset();
        PushKit::shared().reset();
        ServiceSingletons::reset();
        auto& defaults = UserDefaults::standardUserDefaults();
        // The key is removed first, so the "never set" case really starts without it.
        defaults.removeObjectForKey("isNotification");
        if (c.stored) defaults.setObject(*c.stored, "isNotification");

        launch();

        const auto& calls = Application::sharedApplication().remoteNotificationCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].registered, c.registers);
        if (c.registers) {
            // The type value is checked only when registration happens.
            EXPECT_EQ(calls[0].types, 7);
        }
        // The push kit is registered whatever the setting.
        EXPECT_EQ(PushKit::shared().registeredTypes(), std::vector<int>{7});
    }
}

TEST_F(StartupTest, FirstLaunchPostsTheTreeLoadsAndNoLogin) {
    launch();
    advance(1.0);
    EXPECT_FALSE(app->loginInfo());
    const std::vector<std::string> actions = postedActions();
    // The Home deal list asks at once, its advertisements, city list, points and version check
    // 0.1 s later.
    const std::vector<std::string> expected = {"GetProductIndexList", "GetDistrictList", "GetCategoryList",
                                               "GetWelcome",          "GetNewADList",    "GetNewADList",
                                               "GetCityList",         "GetIntegral",     "CheckClientVersion"};
    EXPECT_EQ(actions, expected);

    // All nine actions must reach the server before their bodies are checked.
    ASSERT_TRUE(server.waitForRequests(expected.size()));
    auto districts = server.lastRequest("GetDistrictList");
    ASSERT_TRUE(districts && districts->reqJson);
    ASSERT_TRUE(app->area() && app->area()->city());
    // The district request uses the city of the area restored at launch.
    EXPECT_EQ((*districts->reqJson)["citycode"], *app->area()->city()->cityCode())
        << "the restored area's city";
    settle();
    // With no cached login, no LoginClient is sent even after settling.
    EXPECT_TRUE(server.requests("LoginClient").empty());
    auto welcome = server.lastRequest("GetWelcome");
    ASSERT_TRUE(welcome && welcome->reqJson);
    // The welcome request carries the 320x568 launch window size and the device identifier.
    EXPECT_EQ((*welcome->reqJson)["width"], "320.000000");
    EXPECT_EQ((*welcome->reqJson)["height"], "568.000000");
    EXPECT_EQ((*welcome->reqJson)["imei"], Device::current().identifier());
}

TEST_F(StartupTest, RestoresTheCachedLoginWithTheStoredNameAndPassword) {
    // A cached login answer is stored with a name and password. LoginClient is held so the
    // re-login never finishes in this test.
    storeLogin(loginAnswer(), "13812345678", "secret 1");
    server.hold("LoginClient");
    launch();

    auto login = app->loginInfo();
    ASSERT_TRUE(login);
    // The login is restored from the cache during launch, before any request is answered.
    EXPECT_EQ(login->customerId, 5021);
    EXPECT_EQ(login->phonenum, "13812345678");
    EXPECT_EQ(login->passWord, "secret 1");

    // The silent re-login waits half a second.
    advance(0.4);
    // At 0.4 s the nine start-up actions have been posted but no LoginClient yet; at 0.5 s
    // LoginClient is the latest action.
    EXPECT_EQ(postedActions(),
              (std::vector<std::string>{"GetProductIndexList", "GetDistrictList", "GetCategoryList", "GetWelcome",
                                        "GetNewADList", "GetNewADList", "GetCityList", "GetIntegral",
                                        "CheckClientVersion"}));
    advance(0.1);
    EXPECT_EQ(postedActions().back(), "LoginClient");

    ASSERT_TRUE(pumpUntil([&] { return server.lastRequest("LoginClient").has_value(); }));
    auto request = server.lastRequest("LoginClient");
    ASSERT_TRUE(request->reqJson);
    // The password is sent DES-encrypted with the device-based key, along with the device
    // identifier, model and fixed client fields.
    const Json expected = {{"msisdn", "13812345678"},
                           {"password", encrypted("secret 1")},
                           {"imei", Device::current().identifier()},
                           {"ua", Device::current().model()},
                           {"version", "1.0.0"},
                           {"platform", "ios"},
                           {"source", "3"}};
    EXPECT_EQ(*request->reqJson, expected);
}

TEST_F(StartupTest, SilentReloginKeepsOrDropsTheRestoredLogin) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
        bool keeps;
    };
    // An accepted re-login keeps the restored login, while a refusal or a 500 answer drops it.
    const Case cases[] = {
        {"accepted", HarnessAnswer::json({{"result", "1"}, {"customerid", "1"}}), true},
        {"refused", HarnessAnswer::json({{"result", "0"}, {"notice", "密码错误"}}), false},
        {"broken", HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::sharedApplication().reset();
        ServiceSingletons::reset();
        storeLogin(loginAnswer(), "13812345678", "secret");
        server.answer("LoginClient", c.answer);
        // The count is taken first, so the wait below sees exactly one new LoginClient for this
        // case.
        const size_t before = server.requests("LoginClient").size();

        launch();
        auto restored = app->loginInfo();
        ASSERT_TRUE(restored);
        advance(0.5);
        ASSERT_TRUE(pumpUntil([&] { return server.requests("LoginClient").size() == before + 1; }));
        settle();

        if (c.keeps) {
            // The login is kept as the same object, not replaced by one built from the answer.
            EXPECT_EQ(app->loginInfo(), restored) << "the restored login stays as it was";
        } else {
            EXPECT_FALSE(app->loginInfo());
        }
        // Only memory forgets: the next launch restores the same login and tries again.
        EXPECT_TRUE(CacheUtil::readCacheOfType("cache_login_info.plist"));
        EXPECT_EQ(SavedPassword::stored(), "secret");
    }
}

TEST_F(StartupTest, ALateRefusalLeavesALoginMadeByHand) {
    storeLogin(loginAnswer(), "13812345678", "old");
    server.hold("LoginClient");
    launch();
    advance(0.5);
    ASSERT_TRUE(pumpUntil([&] { return server.lastRequest("LoginClient").has_value(); }));
    auto held = server.lastRequest("LoginClient");
    ASSERT_TRUE(held);

    auto byHand = LoginInfo::loginInfoWithdic(loginAnswer());
    byHand->phonenum = "13812345678";
    byHand->passWord = "new";
    // A login saved by hand while the re-login is still held must not be undone by the refusal
    // that comes later.
    app->saveUserLoginInfo(byHand);

    // The held re-login is answered with a refusal only now.
    server.respondJson(held->index, {{"result", "0"}, {"notice", "密码错误"}});
    settle();
    EXPECT_EQ(app->loginInfo(), byHand);
}

TEST_F(StartupTest, ARestoredLoginWithoutCredentialsIsDroppedWithoutAsking) {
    struct Case {
        const char* name;
        std::optional<std::string> phone, password;
    };
    // Each case lacks usable credentials: no phone, no password, an empty password, or a
    // 1024-character password. Each login is dropped at 0.5 s without any LoginClient.
    const Case cases[] = {
        {"no phone number", std::nullopt, "secret"},
        {"no password", "13812345678", std::nullopt},
        {"empty password", "13812345678", ""},
        {"password too long to encrypt", "13812345678", std::string(1024, 'p')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::sharedApplication().reset();
        ServiceSingletons::reset();
        // The stored name is removed so an earlier case's name cannot fill in a missing phone
        // number.
        UserDefaults::standardUserDefaults().removeObjectForKey("last_username");
        storeLogin(loginAnswer(), c.phone, c.password);
        log->clear();

        launch();
        EXPECT_TRUE(app->loginInfo());
        advance(0.5);
        EXPECT_FALSE(app->loginInfo());
        const auto actions = postedActions();
        EXPECT_EQ(std::count(actions.begin(), actions.end(), "LoginClient"), 0);
    }
}

TEST_F(StartupTest, ADamagedLoginCacheGivesNoLogin) {
    { std::ofstream(fs::path(Paths::documents()) / "cache_login_info.plist") << "{not json"; }
    UserDefaults::standardUserDefaults().setString("13812345678", "last_username");
    UserDefaults::standardUserDefaults().setString("secret", "last_password");
    launch();
    advance(1.0);
    EXPECT_FALSE(app->loginInfo());
    const auto actions = postedActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "LoginClient"), 0);
}

TEST_F(StartupTest, ALaunchPushOpensItsScreenAboveTheTabsOneSecondLater) {
    // A launch push of Type 2 with Id "123" opens a coupon detail above the tab bar controller at
    // 1.0 s, not at 0.9 s, and records one PushOpen event.
    launch({{"Type", 2}, {"Id", "123"}});
    advance(0.9);
    EXPECT_EQ(app->navigationController()->viewControllers().size(), 1u);
    advance(0.1);
    auto coupon = std::dynamic_pointer_cast<NewCouponDetailViewController>(
        app->navigationController()->topViewController());
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->couponId(), 123);
    EXPECT_EQ(app->navigationController()->viewControllers().front(), app->tabbarController());
    EXPECT_EQ(Analytics::shared().events("PushOpen").size(), 1u);
}

TEST_F(StartupTest, PushesOpenOnlyOnTheWayBackFromTheBackground) {
    launch();
    Application& application = Application::sharedApplication();
    const Json push = {{"Type", 3}, {"Id", "456"}};

    // A push received while active opens nothing, even after 1 s.
    application.receiveRemoteNotification(push);  // while active
    advance(1.0);
    EXPECT_EQ(app->navigationController()->viewControllers().size(), 1u);

    application.enterBackground();
    application.enterForeground();
    // A push received after returning to the foreground and before becomeActive opens a deal
    // detail for Type 3.
    application.receiveRemoteNotification(push);  // the user tapped it
    application.becomeActive();
    advance(1.0);
    auto deal = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(
        app->navigationController()->topViewController());
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->productId(), 456);
    // The push kit hears both pushes, whether or not a screen opened.
    EXPECT_EQ(PushKit::shared().handledNotifications().size(), 2u) << "the push kit hears both";
}

TEST_F(StartupTest, BecomingActiveRegistersTheDeviceOnceATokenAndAnAddressAreKnown) {
    MapServicesController::setScript([](const Coordinate&) {
        // The scripted reverse geocoder returns address parts; the request is expected to join
        // them with no separators.
        return ReverseGeocodeAnswer::address({"河南省", "郑州市", "金水区", "花园路", "8号"});
    });
    launch();
    // A delivered fix is turned into an address component, and the test waits for it before any
    // registration can happen.
    LocationController::deliverLocation(34.78, 113.66, 10);
    ASSERT_TRUE(pumpUntil([] { return TTLocationService::sharedService()->addressComponent().has_value(); }));

    // Without a push token nothing is sent.
    Application& application = Application::sharedApplication();
    application.enterBackground();
    application.enterForeground();
    application.becomeActive();
    auto actions = postedActions();
    // Becoming active without a push token sends no registration.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "CustomerLoginClient"), 0);

    application.answerRemoteNotificationRegistration(std::string("\x0a\xbc\x00\xff", 4));
    // The four token bytes come back as lowercase hex, two digits per byte, with the zero byte
    // kept.
    EXPECT_EQ(app->deviceToken(), "0abc00ff");
    application.enterBackground();
    application.enterForeground();
    application.becomeActive();
    actions = postedActions();
    // With both a token and an address, one return to active sends exactly one registration.
    ASSERT_EQ(std::count(actions.begin(), actions.end(), "CustomerLoginClient"), 1);

    ASSERT_TRUE(pumpUntil([&] { return server.lastRequest("CustomerLoginClient").has_value(); }));
    const Json sent = *server.lastRequest("CustomerLoginClient")->reqJson;
    EXPECT_EQ(sent["devicetoken"], "0abc00ff");
    EXPECT_EQ(sent["address"], "河南省郑州市金水区花园路8号");
    // A logged-out device registers with customer id 0.
    EXPECT_EQ(sent["customerid"], 0) << "logged out";
}

TEST_F(StartupTest, LifecycleClearsTheBadgeAndTheShakeListAndReopensTheLaunchWindow) {
    launch();
    Application& application = Application::sharedApplication();
    auto& defaults = UserDefaults::standardUserDefaults();
    defaults.setObject(Json::array({12, 40}), "excludeIdArray");
    // The shake list is stored and synchronized before the lifecycle steps run.
    defaults.synchronize();

    application.setApplicationIconBadgeNumber(5);
    application.resignActive();
    // Resigning active clears the badge, and entering the background clears it again and removes
    // the shake list.
    EXPECT_EQ(application.applicationIconBadgeNumber(), 0);

    application.setApplicationIconBadgeNumber(3);
    application.enterBackground();
    EXPECT_EQ(application.applicationIconBadgeNumber(), 0);
    EXPECT_FALSE(defaults.hasKey("excludeIdArray"));
    restartDefaults();
    // Restarting the defaults shows that the removal was saved, not only changed in memory.
    EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey("excludeIdArray")) << "the removal was saved";

    application.enterForeground();
    // Entering the foreground reopens the launch window, and becoming active closes it again.
    EXPECT_TRUE(app->becomeActiveFirst());

    auto previousFix = TTLocationService::sharedService()->locationManager();
    application.becomeActive();
    EXPECT_FALSE(app->becomeActiveFirst());
    // Becoming active asks for a new fix, and the location service ends up with a different
    // manager object.
    EXPECT_NE(TTLocationService::sharedService()->locationManager(), previousFix) << "a new fix was asked";
    EXPECT_EQ(ShareKit::shared().becomeActiveCount(), 2);
}

TEST_F(StartupTest, MarksTheMapCacheFilesFiveSecondsAfterLaunch) {
    const fs::path documents = Paths::documents();
    fs::create_directories(documents);
    { std::ofstream(documents / "cfg") << "kept"; }
    launch();
    advance(4.9);
    // At 4.9 s nothing has been created yet; at 5.0 s the map directory and three empty files
    // exist.
    EXPECT_FALSE(fs::exists(documents / "nmap"));
    EXPECT_FALSE(fs::exists(documents / "HCI_AUTH"));

    advance(0.1);
    EXPECT_TRUE(fs::is_directory(documents / "nmap"));
    for (const char* name : {"HCI_AUTH", "HCI_USER_INFO", "KNormalPoiFileName.plist"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(documents / name));
        EXPECT_EQ(fs::file_size(documents / name), 0u);
    }
    std::ifstream cfg(documents / "cfg");
    std::stringstream content;
    content << cfg.rdbuf();
    // A file that already existed keeps its contents.
    EXPECT_EQ(content.str(), "kept");

    // Where the file system keeps user attributes, each path carries the mark.
    for (const char* name : {"nmap", "HCI_AUTH", "HCI_USER_INFO", "KNormalPoiFileName.plist", "cfg"}) {
        SCOPED_TRACE(name);
        unsigned char value = 0;
        // Reads one byte of the backup attribute; the mark is expected to have size 1 and value 1.
        const ssize_t size = ::getxattr((documents / name).c_str(), "user.com.apple.MobileBackup", &value, 1);
        // File systems without user attributes report ENOTSUP or EOPNOTSUPP, and those paths are
        // skipped.
        if (size < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP)) continue;
        EXPECT_EQ(size, 1);
        EXPECT_EQ(value, 1);
    }
}

TEST_F(StartupTest, MarkingAMissingPathFailsQuietly) {
    launch();
    // Marking a path that does not exist returns a non-zero result.
    EXPECT_NE(app->addFileSkipBackupAttribute((fs::path(home()) / "missing").string()), 0);
}

}  // namespace
