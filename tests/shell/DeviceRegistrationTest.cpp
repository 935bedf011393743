/*
 * Tests the delegate's device registration with the "CustomerLoginClient" service, the stored
 * located city, and loading the customer's points for the Home screen, all on the AppLaunchTest
 * harness and its fake server. A registration goes out only when the app has a push token, or a
 * failed push registration, together with an address. It is triggered either by becoming active,
 * which uses the location service's address, or by a "postToken" notification, which uses the
 * address it carries. SetUp and TearDown reset the shared location service, and every reverse
 * geocode answers with kAddress. ScoreTest adds a way to reach the Home screen in the first tab.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "home/HomeViewController.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/GeoCodeSearch.h"
#include "platform/kits/MapServicesController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TabBarController.h"
#include "service/AppContext.h"
#include "service/DataSource.h"
#include "service/TTLocationService.h"
#include "shell/AppLaunchTest.h"
#include "shell/DeviceRegistration.h"

using namespace platform;
using namespace quorvi;

namespace {

const AddressComponent kAddress{"河南省", "郑州市", "金水区", "花园路", "1号"};
// The explicit length of 8 keeps the embedded zero byte; without it the string would stop after
// two bytes.
const std::string kToken("\x0a\xbc\x00\xff\x12\x34\x56\x78", 8);

// 'd' stands for any ASCII digit, every other character for itself.
bool hasShape(const std::string& text, const std::string& shape) {
    // Strings of different lengths never match.
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // For example, "12-34" matches "dd-dd", while "12:34" fails because ':' must equal '-'.
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return false;
    }
    return true;
}

class DeviceRegistrationTest : public AppLaunchTest {
  protected:
    void SetUp() override {
        AppLaunchTest::SetUp();
        TTLocationService::resetSharedService();
        // Every coordinate reverse geocodes to kAddress, so the registration's address fields are
        // fixed.
        MapServicesController::setScript(
            [](const Coordinate&) { return ReverseGeocodeAnswer::address(kAddress); });
    }
    void TearDown() override {
        AppLaunchTest::TearDown();
        TTLocationService::resetSharedService();
    }

    // Launched, past the splash, with the position of the ten-second fallback reverse geocoded.
    void launchAndLocate() {
        launch();
        // Runs the location timeout out, then pumps until the shared service holds an address, so
        // registrations from here on have one.
        advance(TTLocationService::kTimeOut);
        ASSERT_TRUE(
            pumpUntil([] { return TTLocationService::sharedService()->addressComponent().has_value(); }));
        settle();
    }

    void postTokenNotification(std::shared_ptr<AddressComponent> object) {
        NotificationCenter::defaultCenter().postNotificationName("postToken", object);
    }

    static void becomeActiveAgain() {
        auto& application = Application::sharedApplication();
        // Going to the background, back to the foreground, and active again repeats the
        // become-active registration.
        application.enterBackground();
        application.enterForeground();
        application.becomeActive();
    }

    // The registrations the server received, once everything sent has arrived.
    std::vector<HarnessRequest> registrations() {
        // Settles first so that requests already sent have reached the server before it is read.
        settle();
        return server.requests("CustomerLoginClient");
    }

    static std::shared_ptr<LoginInfo> login() {
        // The harness's login answer provides the customer; phone and password are set here
        // because the registration and the points request send the phone.
        auto info = LoginInfo::loginInfoWithdic(loginAnswer());
        info->phonenum = "13800000000";
        info->passWord = "secret";
        return info;
    }
};

TEST_F(DeviceRegistrationTest, BecomingActiveRegistersTheDeviceWithEveryField) {
    auto& device = Device::current();
    device.setBundleVersion("2.3.1");
    device.setSystemVersion("8.1");
    device.setModel("Phone");
    launchAndLocate();
    EXPECT_TRUE(registrations().empty()) << "no token yet when the application first became active";

    Application::sharedApplication().answerRemoteNotificationRegistration(kToken);
    becomeActiveAgain();
    auto sent = registrations();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].reqJson);
    Json req = *sent[0].reqJson;
    EXPECT_EQ(sent[0].serviceHost, "behaviour.quorvi.test");
    // The login time depends on the clock, so only its shape is checked, and the value itself is
    // copied into the expected object.
    ASSERT_TRUE(req.contains("logintime") && req["logintime"].is_string());
    EXPECT_TRUE(
        hasShape(req["logintime"].get<std::string>(), "dddd-dd-dd dd:dd"))
        << req["logintime"];

    // Coordinates are sent as strings with six decimals, the system as "IOS+" plus its version,
    // the screen size as numbers, and the address as its parts concatenated.
    Json expected = {
        {"customerid", 0},
        {"customerlevel", 0},
        {"devicetoken", "0abc00ff12345678"},
        {"mobile", ""},
        {"devicetype", 1},
        {"deviceid", device.identifier()},
        {"version", "1.0.0"},
        {"logintype", 1},
        {"source", 3},
        {"activityid", 203},
        {"baidulongitude", "116.374200"},
        {"baidulatitude", "39.907400"},
        {"operatesystem", "IOS+8.1"},
        {"screenx", 320.0},
        {"screeny", 568.0},
        {"logintime", req["logintime"]},
        {"citycode", ""},
        {"provincecode", ""},
        {"ua", "Phone"},
        {"address", "河南省郑州市金水区花园路1号"},
    };
    EXPECT_EQ(req, expected) << "texts and numbers as the service reads them, in this order";
}

TEST_F(DeviceRegistrationTest, TheHomeScreensAddressAndTheLoginFillTheirFields) {
    launchAndLocate();
    app->setLoginInfo(login());
    Application::sharedApplication().answerRemoteNotificationRegistration(kToken);
    // The notification's address replaces the located one, and the city and province codes are
    // derived from it.
    postTokenNotification(
        std::make_shared<AddressComponent>(AddressComponent{"河南省", "郑州市", "", "", ""}));

    auto sent = registrations();
    ASSERT_EQ(sent.size(), 1u);
    Json req = *sent[0].reqJson;
    EXPECT_EQ(req["customerid"], 5021);
    EXPECT_EQ(req["customerlevel"], 2);
    EXPECT_EQ(req["mobile"], "13800000000");
    EXPECT_EQ(req["citycode"], "122001");
    EXPECT_EQ(req["provincecode"], "122");
    EXPECT_EQ(req["address"], "河南省郑州市") << "parts joined without a space";
}

TEST_F(DeviceRegistrationTest, NothingIsSentWithoutATokenOrAnAddress) {
    launchAndLocate();
    // No token yet: neither way sends.
    becomeActiveAgain();
    postTokenNotification(std::make_shared<AddressComponent>(kAddress));
    EXPECT_TRUE(registrations().empty());

    Application::sharedApplication().answerRemoteNotificationRegistration(kToken);
    // The notification's own address counts, even when it has none and the service has one.
    postTokenNotification(nullptr);
    postTokenNotification(std::make_shared<AddressComponent>());
    EXPECT_TRUE(registrations().empty());

    // A failed push registration still registers, with an empty token.
    Application::sharedApplication().failRemoteNotificationRegistration("denied");
    postTokenNotification(std::make_shared<AddressComponent>(kAddress));
    auto sent = registrations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ((*sent[0].reqJson)["devicetoken"], "");
}

// A result of "1" or 1 counts as success; any other result, or none, is a server error; an HTTP
// failure is a network error. None of them shows a popup.
TEST_F(DeviceRegistrationTest, TheOutcomeIsOnlyLogged) {
    struct Case {
        HarnessAnswer answer;
        const char* line;
    } cases[] = {
        {HarnessAnswer::json({{"result", "1"}}), "设备令牌登记成功"},
        {HarnessAnswer::json({{"result", 1}}), "设备令牌登记成功"},
        {HarnessAnswer::json({{"result", "true"}}), "设备令牌登记失败，服务器错误"},
        {HarnessAnswer::json({{"notice", "x"}}), "设备令牌登记失败，服务器错误"},
        {HarnessAnswer{503, "text/plain", "busy", {}, {}}, "设备令牌登记失败，网络错误"},
    };
    launchAndLocate();
    Application::sharedApplication().answerRemoteNotificationRegistration(kToken);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        server.answer("CustomerLoginClient", c.answer);
        // Clearing the log each time keeps an earlier case's line from satisfying this one.
        log->clear();
        postTokenNotification(std::make_shared<AddressComponent>(kAddress));
        settle();
        EXPECT_TRUE(log->contains(c.line));
        EXPECT_TRUE(PopupRegistry::shown().empty()) << "the user hears nothing";
    }
}

TEST_F(DeviceRegistrationTest, TheLocatedCityIsKeptByItsCode) {
    launch();
    app->setLocatedCity(DataSource::sharedInstance()->getCityWithCityId("122003"));
    // City id "122003" is stored under "locatededcitycode" as "00122003".
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("locatededcitycode"), "00122003");

    // A restart finds it again in the local database.
    restart();
    launch();
    auto city = app->locatedCity();
    ASSERT_TRUE(city);
    EXPECT_EQ(city->cityName, "洛阳市");

    // Setting no city removes the key.
    app->setLocatedCity(nullptr);
    EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey("locatededcitycode"));
    EXPECT_FALSE(app->locatedCity());

    // A code the database does not know reads as none, every time.
    UserDefaults::standardUserDefaults().setString("99999999", "locatededcitycode");
    EXPECT_FALSE(app->locatedCity());
    EXPECT_FALSE(app->locatedCity());
}

class ScoreTest : public DeviceRegistrationTest {
  protected:
    std::shared_ptr<HomeViewController> home() {
        auto first =
            std::dynamic_pointer_cast<NavigationController>(app->tabbarController()->viewControllers()[0]);
        return std::dynamic_pointer_cast<HomeViewController>(first->viewControllers().front());
    }
};

TEST_F(ScoreTest, PointsLoadForTheLoggedInCustomerAndShowOnHome) {
    launch();
    // Lets launch finish, and the Home screen sends its own points request, which `before` counts
    // so that only loadScore's request is checked.
    advance(3.5);
    settle();
    app->setLoginInfo(login());
    server.answerJson("GetIntegral",
                      {{"result", "1"}, {"iscorviayidongmobile", "1"}, {"integralvalue", 860}});
    const size_t before = server.requests("GetIntegral").size();  // the Home screen's own
    app->loadScore();
    settle();

    auto sent = server.requests("GetIntegral");
    ASSERT_EQ(sent.size(), before + 1);
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    // Here `source` is the text "3", unlike the number sent by the registration.
    Json expected = {{"msisdn", "13800000000"},
                     {"imei", Device::current().identifier()},
                     {"version", "1.0.0"},
                     {"source", "3"},
                     {"customerid", 5021}};
    EXPECT_EQ(*sent[0].reqJson, expected);
    auto context = AppContext::sharedContext();
    EXPECT_TRUE(context->isMobile());
    EXPECT_EQ(context->scoreValue(), "860");
    // The Home label shows a fixed prefix followed by the points value.
    EXPECT_EQ(home()->scoreLabel->text(), "我的积分值/M值：860");

    // A failed load keeps what was shown.
    server.answer("GetIntegral", 500, "text/plain", "down");
    app->loadScore();
    settle();
    EXPECT_EQ(context->scoreValue(), "860");
    EXPECT_TRUE(context->isMobile());
}

TEST_F(ScoreTest, NoPointsForNobody) {
    launch();
    advance(3.5);
    settle();
    const size_t before = server.requests("GetIntegral").size();  // the Home screen's own
    app->loadScore();
    settle();
    // Without a login, loadScore sends no request.
    EXPECT_EQ(server.requests("GetIntegral").size(), before) << "nobody is logged in";

    // The customer logs out while the answer is on its way: it is dropped.
    server.hold("GetIntegral");
    app->setLoginInfo(login());
    const size_t sentSoFar = server.requestCount();
    app->loadScore();
    ASSERT_TRUE(server.waitForRequests(sentSoFar + 1));
    app->setLoginInfo(nullptr);
    server.respondJson(server.lastRequest("GetIntegral")->index,
                       {{"iscorviayidongmobile", "1"}, {"integralvalue", "860"}});
    settle();
    EXPECT_FALSE(AppContext::sharedContext()->scoreValue());
    EXPECT_FALSE(AppContext::sharedContext()->isMobile());
    EXPECT_NE(home()->scoreLabel->text(), "我的积分值/M值：860");
}

}  // namespace
