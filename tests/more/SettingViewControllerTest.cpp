/*
 * Tests the settings screen, whose section 0 holds the picture-on-Wi-Fi switch in row 0, the push
 * switch in row 1 and the cache-clearing row in row 2. The tests check the defaults after a new
 * install, that switch changes are stored at once and survive reopening, that the push switch
 * registers and unregisters remote notifications, and that clearing the cache asks first and then
 * removes only the downloaded pictures.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "more/MoreTest.h"
#include "more/SettingCell.h"
#include "more/SettingViewController.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "service/AppContext.h"
#include "service/CacheUtil.h"

using namespace platform;
using namespace quorvi;

namespace {

class SettingViewControllerTest : public MoreTest {
  protected:
    std::shared_ptr<SettingViewController> open() {
        auto screen = std::make_shared<SettingViewController>();
        show(screen);
        return screen;
    }
    static std::shared_ptr<SettingCell> row(SettingViewController& screen, int index) {
        // dynamic_pointer_cast gives null when the row is not a SettingCell, and the callers'
        // ASSERTs catch that.
        return std::dynamic_pointer_cast<SettingCell>(screen.tableview->cellForRowAtIndexPath(IndexPath{0, index}));
    }
};

TEST_F(SettingViewControllerTest, AFreshInstallationShowsPicturesOffAndPushesOn) {
    auto screen = open();
    auto image = row(*screen, 0);
    auto push = row(*screen, 1);
    auto cache = row(*screen, 2);
    ASSERT_TRUE(image && push && cache);
    EXPECT_EQ(image->labelOne->text(), "仅在wifi下显示图片");
    // With the switch off, the second label shows the "not displayed" text in red.
    EXPECT_FALSE(image->gswitch->isOn());
    EXPECT_EQ(image->labelTwo->text(), "不显示");
    EXPECT_EQ(image->labelTwo->textColor(), Color::red());
    EXPECT_EQ(push->labelOne->text(), "推送通知");
    EXPECT_TRUE(push->gswitch->isOn());
    EXPECT_EQ(cache->labelOne->text(), "清除缓存");
    // The cache row has no switch; it shows an image view in its place.
    EXPECT_TRUE(cache->gswitch->isHidden());
    EXPECT_FALSE(cache->gImageview->isHidden());
}

TEST_F(SettingViewControllerTest, TheSwitchesAreStoredAtOnceAndThePushSwitchRegistersOrUnregisters) {
    // With the Wi-Fi check returning false, switching pictures on stores the preference but
    // isDisplayImage stays false.
    AppContext::sharedContext()->setWifiStatusProvider([] { return false; });
    auto screen = open();
    driver->tap(row(*screen, 0)->gswitch);
    EXPECT_EQ(row(*screen, 0)->labelTwo->text(), "显示");
    // The value is written to user defaults under "isImageDisplay" right at the tap, before the
    // screen is left.
    EXPECT_EQ(UserDefaults::standardUserDefaults().boolForKey("isImageDisplay"), true);
    EXPECT_FALSE(AppContext::sharedContext()->isDisplayImage()) << "pictures wait for Wi-Fi";

    auto& app = Application::sharedApplication();
    driver->tap(row(*screen, 1)->gswitch);
    ASSERT_FALSE(app.remoteNotificationCalls().empty());
    // Turning the push switch off records an unregister call with registered false.
    EXPECT_FALSE(app.remoteNotificationCalls().back().registered);
    EXPECT_FALSE(AppContext::sharedContext()->isReceiveNotification());
    driver->tap(row(*screen, 1)->gswitch);
    EXPECT_TRUE(app.remoteNotificationCalls().back().registered);
    // Turning it back on registers again and sets the enabled notification types to 7.
    EXPECT_EQ(app.enabledRemoteNotificationTypes(), 7);
    EXPECT_TRUE(AppContext::sharedContext()->isReceiveNotification());

    // Reopening builds a new screen, so the switch states shown come from the stored settings and
    // not from the old screen.
    navigation->popViewControllerAnimated(false);
    auto again = open();
    EXPECT_TRUE(row(*again, 0)->gswitch->isOn());
    EXPECT_TRUE(row(*again, 1)->gswitch->isOn());
}

TEST_F(SettingViewControllerTest, ClearingTheCacheRemovesOnlyTheDownloadedPicturesBeforeSayingSo) {
    auto& pictures = WebImageCache::shared();
    const std::string address = "http://pictures.example/p.png";
    auto picture = Image::filled({4, 4}, Color::blue());
    // A downloaded picture, a cache file and a search-history default are all stored first, so the
    // test can show that only the picture goes away.
    pictures.storeImage(picture, pngData(*picture), address);
    CacheUtil::writeCache(Json{{"result", "1"}}, "cache_login_info.plist");
    UserDefaults::standardUserDefaults().setString("火锅", "search_history");
    auto screen = open();

    driver->chooseRow(IndexPath{0, 2});
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("您确定要清除缓存么？"));
    // Cancelling the confirm alert leaves the picture in the memory cache.
    answerAlert("取消");
    EXPECT_TRUE(pictures.imageFromMemoryCacheForKey(address));

    driver->chooseRow(IndexPath{0, 2});
    answerAlert("清理");
    // Clearing runs on the shared serial queue, so the test waits for it and pumps before it
    // expects the success alert.
    SerialQueue::waitUntilSharedIdle();
    pump();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("清理成功"));
    EXPECT_FALSE(pictures.imageFromMemoryCacheForKey(address));
    EXPECT_FALSE(pictures.imageFromDiskCacheForKey(address));
    // The login cache file and the search history are still there after clearing.
    EXPECT_TRUE(CacheUtil::readCacheOfType("cache_login_info.plist"));
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("search_history"), std::optional<std::string>("火锅"));
}

}  // namespace
