/*
 * Tests the launch splash: it asks the harness server for a welcome advertisement, shows a
 * built-in or stored picture, closes itself on timers, and stores a newly downloaded picture for
 * the next start. The fixture extends AppLaunchTest, gives the server the deployment's signing
 * salt, resets the location service singleton around each test, and provides a 320x568 key window.
 * Each show() builds a fresh splash that covers the window and calls loadSplash, which sends
 * GetWelcome. Each test then steers the answers with answer, hold and respond, and steers time
 * with advance and settle. The expected closes are 2 s after a failure or after the picture
 * arrives, and 3 s when the answer names no picture, each followed by kFadeDuration.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/CityInfo.h"
#include "platform/foundation/Device.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Window.h"
#include "service/Area.h"
#include "service/DataSource.h"
#include "service/Deployment.h"
#include "service/TTLocationService.h"
#include "shell/AppLaunchTest.h"
#include "shell/SplashView.h"

using namespace platform;
using namespace quorvi;

namespace {

// The tests count requests under the empty action name as downloads of this picture.
const std::string kPictureUrl = "http://img.quorvi.test/welcome/today.png";

// Fills an image of the given size and colour, encodes it as PNG, and returns the bytes as a
// string body for the server.
std::string png(Size size, const Color& color) {
    auto data = pngData(*Image::filled(size, color));
    return std::string(data.begin(), data.end());
}

// The splash over a window of its own, without the rest of start-up.
class SplashViewTest : public AppLaunchTest {
  protected:
    void SetUp() override {
        AppLaunchTest::SetUp();
        server.setSigningSalt(std::string(deployment::kSigningSalt));
        // Reset here so every test's first request carries the location service's starting
        // coordinate.
        TTLocationService::resetSharedService();
        window = std::make_shared<Window>(Rect{0, 0, 320, 568});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        splash.reset();
        window.reset();
        TTLocationService::resetSharedService();
        AppLaunchTest::TearDown();
    }

    // A splash over the window, as start-up shows it.
    void show() {
        splash = SplashView::initWithFrame(window->frame());
        window->addSubview(splash);
        // loadSplash is called only after the splash is in the window's view tree.
        splash->loadSplash();
    }

    // A fading splash already reads alpha 0, so this turns false as soon as the fade begins, not
    // only once the splash is removed.
    bool onScreen() const { return splash->superview() != nullptr && splash->alpha() == 1; }
    std::string shownPicture() const {
        // The description is the built-in file name for a built-in picture and "WxH" for a stored
        // one, for example "12x8".
        auto image = splash->splashImageView()->imageForState(ControlState::Normal);
        return image ? image->description() : "(none)";
    }
    // Whether a picture is stored is judged only by a file existing at the splash's image path.
    static bool pictureStored() { return std::filesystem::exists(SplashView::imagePath()); }

    std::shared_ptr<Window> window;
    std::shared_ptr<SplashView> splash;
};

TEST_F(SplashViewTest, AsksForTheAdvertisementOfTheChosenCityAndWindow) {
    // The request is held so it stays unanswered and can be inspected.
    server.hold("GetWelcome");
    show();
    ASSERT_TRUE(server.waitForRequests(1));
    Json first = *server.lastRequest("GetWelcome")->reqJson;
    // With no application delegate set, the request uses the default coordinate, city code "0" and
    // the fixture window's size, each number written with six decimals.
    EXPECT_EQ(first, (Json{{"longitude", "116.374200"},
                           {"latitude", "39.907400"},
                           {"citycode", "0"},
                           {"width", "320.000000"},
                           {"height", "568.000000"},
                           {"imei", Device::current().identifier()},
                           {"version", "1.0.0"}}));
    EXPECT_EQ(server.lastRequest("GetWelcome")->serviceHost, "base.quorvi.test");

    // Through the application delegate: its chosen city and its window.
    auto delegate = std::make_shared<AppDelegate>();
    // The second show goes through this delegate. City id 122003 is expected to be sent as
    // "00122003", and the size is taken from the delegate's 375x667 window, not from the fixture
    // window.
    Application::sharedApplication().setDelegate(delegate);
    auto area = Area::areaInfo();
    area->setCity(DataSource::sharedInstance()->getCityWithCityId("122003"));
    delegate->setArea(area);
    delegate->setWindow(std::make_shared<Window>(Rect{0, 0, 375, 667}));
    show();
    ASSERT_TRUE(server.waitForRequests(2));
    Json second = *server.lastRequest("GetWelcome")->reqJson;
    EXPECT_EQ(second["citycode"], "00122003");
    EXPECT_EQ(second["width"], "375.000000");
    EXPECT_EQ(second["height"], "667.000000");
}

TEST_F(SplashViewTest, WithoutNetworkTheBuiltInPictureClosesTwoSecondsAfterTheFailure) {
    server.answer("GetWelcome", 503, "text/plain", "unavailable");
    show();
    EXPECT_EQ(shownPicture(), "default_load.png");
    EXPECT_EQ(window->subviews().back(), splash) << "in front";
    // Settling lets the failure arrive, and the two-second close is timed from that moment.
    settle();

    advance(1.99);
    EXPECT_TRUE(onScreen());
    advance(0.01);
    // Exactly 2.00 s after the failure the alpha already reads 0, but the splash stays attached
    // until kFadeDuration has passed.
    EXPECT_EQ(splash->alpha(), 0) << "fading";
    EXPECT_TRUE(splash->superview());
    advance(SplashView::kFadeDuration);
    EXPECT_FALSE(splash->superview());
    // A failed request stores nothing.
    EXPECT_FALSE(pictureStored());
}

TEST_F(SplashViewTest, AnAnswerWithoutAPictureLeavesTheThreeSecondClose) {
    // Two answers count as no picture: result 1 with an empty url, and result 0 with no url. Both
    // keep the three-second close, with 2.99 + 0.01 = 3.00 s.
    for (Json answer : {Json{{"result", "1"}, {"imageurl", ""}}, Json{{"result", "0"}}}) {
        SCOPED_TRACE(answer.dump());
        server.answerJson("GetWelcome", answer);
        show();
        settle();
        advance(2.99);
        EXPECT_TRUE(onScreen());
        advance(0.01 + SplashView::kFadeDuration);
        EXPECT_FALSE(splash->superview());
    }
    settle();
    EXPECT_EQ(server.requests("").size(), 0u) << "no picture asked for";
}

TEST_F(SplashViewTest, TheNewPictureIsKeptForTheNextStart) {
    server.answerJson("GetWelcome", {{"result", "1"}, {"imageurl", kPictureUrl}});
    server.answer("", 200, "image/png", png({12, 8}, Color::red()));
    // An old copy in the loader's cache does not stand in for the new picture.
    WebImageCache::shared().storeImage(Image::filled({3, 3}, Color::blue()), {}, kPictureUrl);

    show();
    // This waits up to 10 for the picture file to appear.
    ASSERT_TRUE(pumpUntil([] { return pictureStored(); }, 10));
    EXPECT_EQ(server.requests("").size(), 1u);
    // The running splash keeps its built-in picture; the new one appears only on the next start.
    EXPECT_EQ(shownPicture(), "default_load.png") << "this start keeps its picture";
    advance(1.99);
    EXPECT_TRUE(onScreen());
    advance(0.01 + SplashView::kFadeDuration);
    EXPECT_FALSE(splash->superview()) << "closed two seconds after the picture arrived";

    auto stored = SplashView::getPreviousImage();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->pixelWidth(), 12);
    EXPECT_EQ(stored->pixelColor(0, 0), Color::red());

    // The next start shows it from the first moment.
    show();
    // The stored picture is on screen as soon as the second show returns.
    EXPECT_EQ(shownPicture(), "12x8");
}

TEST_F(SplashViewTest, LateAnswersAfterTheClose) {
    // An answer after the close fetches nothing.
    server.hold("GetWelcome");
    show();
    ASSERT_TRUE(server.waitForRequests(1));
    // Advancing by kLoadCloseDelay plus kFadeDuration closes the splash while its request is still
    // held.
    advance(SplashView::kLoadCloseDelay + SplashView::kFadeDuration);
    EXPECT_FALSE(splash->superview());
    server.respondJson(server.lastRequest("GetWelcome")->index, {{"result", "1"}, {"imageurl", kPictureUrl}});
    // Stopping the hold lets later GetWelcome requests be answered at once.
    server.stopHolding("GetWelcome");
    settle();
    EXPECT_EQ(server.requests("").size(), 0u);

    // A picture that arrives after the close is still kept.
    server.answerJson("GetWelcome", {{"result", "1"}, {"imageurl", kPictureUrl}});
    // Picture downloads are held, so the wait expects two new requests: the advertisement, then
    // its picture.
    server.hold("");
    size_t before = server.requestCount();
    show();
    ASSERT_TRUE(server.waitForRequests(before + 2, 10)) << "the advertisement, then its picture";
    advance(SplashView::kLoadCloseDelay + SplashView::kFadeDuration);
    EXPECT_FALSE(splash->superview());
    // The held download is answered only after the splash has gone, and the 5x5 picture is still
    // stored.
    server.respond(server.requests("")[0].index, 200, "image/png", png({5, 5}, Color::green()));
    ASSERT_TRUE(pumpUntil([] { return pictureStored(); }, 10));
    EXPECT_EQ(SplashView::getPreviousImage()->pixelWidth(), 5);
}

TEST_F(SplashViewTest, AFailedDownloadClosesSoonAndKeepsTheStoredPicture) {
    // A 7x7 picture is stored first. The splash shows it at once, and the failed 404 download must
    // leave it in place.
    SplashView::saveImage(Image::filled({7, 7}, Color::blue()));
    server.answerJson("GetWelcome", {{"result", "1"}, {"imageurl", kPictureUrl}});
    server.answer("", 404, "text/plain", "gone");
    show();
    EXPECT_EQ(shownPicture(), "7x7");
    ASSERT_TRUE(server.waitForRequests(2, 10)) << "the advertisement, then its picture";
    settle();
    advance(1.99);
    EXPECT_TRUE(onScreen());
    advance(0.01 + SplashView::kFadeDuration);
    EXPECT_FALSE(splash->superview());
    EXPECT_EQ(SplashView::getPreviousImage()->pixelWidth(), 7);
}

// The built-in name depends on screen size and scale: 320x480@2 and 320x568@2 give one name, while
// 375x667@2 and 320x480@1 give the other.
TEST_F(SplashViewTest, TheBuiltInPictureFollowsTheScreensPixels) {
    struct Case {
        double width, height, scale;
        const char* picture;
    } cases[] = {
        {320, 480, 2, "default_load.png"},
        {320, 568, 2, "default_load.png"},
        {375, 667, 2, "defult_load.png"},
        {320, 480, 1, "defult_load.png"},
    };
    for (const auto& c : cases) {
        Device::current().setScreenSize(c.width, c.height);
        Device::current().setScale(c.scale);
        EXPECT_EQ(SplashView::builtInImageName(), c.picture) << c.width << "x" << c.height << "@" << c.scale;
    }
    // A damaged stored picture counts as none.
    std::filesystem::create_directories(std::filesystem::path(SplashView::imagePath()).parent_path());
    // Text that is not an image is written at the picture's path, creating its folder first.
    FILE* file = std::fopen(SplashView::imagePath().c_str(), "wb");
    ASSERT_TRUE(file);
    std::fputs("not a picture", file);
    std::fclose(file);
    EXPECT_FALSE(SplashView::getPreviousImage());
}

}  // namespace
