/*
 * Drives the about page through the MoreTest harness: the version label shows the app version, the
 * web site row opens a browser at the site, and the phone row opens a sheet whose call button
 * dials the number with its dash removed. A device that cannot call gets a toast and no sheet.
 */
#include <memory>
#include <string>

#include "more/AboutUsViewController.h"
#include "more/MoreTest.h"
#include "platform/ui/Label.h"
#include "service/AppContext.h"
#include "shell/BrowserViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

using AboutUsViewControllerTest = MoreTest;

TEST_F(AboutUsViewControllerTest, ThePageShowsTheVersionAndOpensTheWebSite) {
    auto screen = std::make_shared<AboutUsViewController>();
    show(screen);
    EXPECT_EQ(screen->versionLabel->text(), "Quorvi " + AppContext::sharedContext()->appVersion());
    EXPECT_EQ(AboutUsViewController::versionText("1.0"), "Quorvi 1.0");

    driver->tap(By::textContaining("官方网站"));
    // advance moves the test clock on so the browser is on top before topScreen is read.
    advance(0.5);
    auto browser = driver->topScreen<BrowserViewController>();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->targetUrl, std::optional<std::string>("http://www.quorvi.example"));
}

TEST_F(AboutUsViewControllerTest, TheCallRowOffersTheNumberAndDialsItsDigitsUnlessTheDeviceCannotCall) {
    auto screen = std::make_shared<AboutUsViewController>();
    show(screen);
    driver->tap(By::textContaining("客服电话"));
    auto sheet = shownSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title(), std::optional<std::string>("电话：0371-65595888"));
    // Cancelling must open no URL, so the count taken before is compared after.
    const size_t before = openedURLCount();
    sheet->tapButtonTitled("取消");
    advance(0.5);
    EXPECT_EQ(openedURLCount(), before);
    driver->tap(By::textContaining("客服电话"));
    shownSheet()->tapButtonTitled("拨打电话");
    advance(0.5);
    EXPECT_EQ(lastOpenedURL(), "tel://037165595888");

    // With the model set to iPad the device cannot call, so the row shows a toast instead of the
    // sheet.
    Device::current().setModel("iPad");
    driver->tap(By::textContaining("客服电话"));
    advance(0.5);
    EXPECT_FALSE(shownSheet());
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"您的设备不能打电话"}));
}

}  // namespace
