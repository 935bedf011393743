/*
 * Tests the QR scanner screen with a simulated camera. SetUp resets CaptureDevice and pushes an
 * opener screen first, so a closing scanner can be checked by the opener becoming the top screen
 * again. TearDown resets CaptureDevice too, so a refused permission does not carry into the next
 * test. see() hands bytes to the capture session, waits for the shared serial queue and then pumps
 * the main loop, so a read made off the main thread reaches the screen before the checks run. The
 * tests cover link and text alerts, pictures with no code, going back, a refused camera and the
 * scan-line animation.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "more/MoreTest.h"
#include "more/QRCodeScannerViewController.h"
#include "platform/foundation/SerialQueue.h"
#include "platform/kits/CaptureDevice.h"
#include "platform/kits/CaptureSession.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "shell/QRCodePicture.h"

using namespace platform;
using namespace quorvi;

namespace {

class QRCodeScannerViewControllerTest : public MoreTest {
  protected:
    void SetUp() override {
        MoreTest::SetUp();
        CaptureDevice::reset();
        opener = std::make_shared<BaseViewController>();
        show(opener);
    }
    void TearDown() override {
        CaptureDevice::reset();
        MoreTest::TearDown();
    }
    std::shared_ptr<QRCodeScannerViewController> open() {
        auto screen = std::make_shared<QRCodeScannerViewController>();
        show(screen);
        return screen;
    }
    // The camera sees the picture; its codes are read and delivered.
    void see(const std::vector<std::uint8_t>& bytes) {
        // feedPicture reports whether a running session took the picture; the going-back test
        // depends on it returning false once the scanner has stopped.
        EXPECT_TRUE(CaptureSession::feedPicture(bytes));
        // The wait must come before pump: the read finishes on the shared queue first, and only
        // then does pumping run the delivery that shows the alert.
        SerialQueue::waitUntilSharedIdle();
        pump();
    }
    void seeCode(const std::string& text) { see(pngData(*QRCodePicture::imageOf(text, 150, 2.0))); }

    std::shared_ptr<BaseViewController> opener;
};

TEST_F(QRCodeScannerViewControllerTest, ALinkReadOffersToOpenItAndOpeningAlsoClosesTheScanner) {
    auto screen = open();
    ASSERT_TRUE(screen->session && screen->session->isRunning());
    EXPECT_EQ(screen->session->sessionPreset(), CaptureSession::kPresetHigh);
    // Half a second lets the scan line fade in to full alpha.
    advance(0.5);
    EXPECT_EQ(screen->line->alpha(), 1);

    seeCode("http://m.quorvi.example/coupon/501");
    // The session has already stopped when the alert is shown, so a second read cannot arrive
    // during the alert.
    EXPECT_FALSE(screen->session->isRunning()) << "the read stops the camera before the alert";
    EXPECT_FALSE(screen->isLineTimerRunning());
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->tag(), QRCodeScannerViewController::kLinkAlertTag);
    EXPECT_EQ(alert->title(), std::optional<std::string>("二维码的内容"));
    EXPECT_EQ(alert->message(), std::optional<std::string>("http://m.quorvi.example/coupon/501"));
    const size_t before = openedURLCount();
    answerAlert("打开链接");
    EXPECT_EQ(openedURLCount(), before + 1);
    EXPECT_EQ(lastOpenedURL(), "http://m.quorvi.example/coupon/501");
    // Answering with the open-link button both opens the URL and pops the scanner, leaving the
    // opener on top.
    EXPECT_EQ(driver->topScreen(), opener);
}

// Only an exact lowercase "http" prefix counts: "https" passes because it begins with "http",
// while upper case or "http" later in the text gives a text alert.
TEST_F(QRCodeScannerViewControllerTest, OnlyATextBeginningWithLowerCaseHttpCountsAsALink) {
    struct Case {
        std::string text;
        int tag;
    } cases[] = {
        {"https://www.quorvi.example/", QRCodeScannerViewController::kLinkAlertTag},
        {"HTTP://WWW.QUORVI.EXAMPLE/", QRCodeScannerViewController::kTextAlertTag},
        {"券码 8246 http://x", QRCodeScannerViewController::kTextAlertTag},
        {"8246135790", QRCodeScannerViewController::kTextAlertTag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case opens a new scanner, because answering the previous alert closed the last one.
        open();
        seeCode(c.text);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->tag(), c.tag);
        EXPECT_EQ(alert->message(), std::optional<std::string>(c.text));
        const size_t before = openedURLCount();
        answerAlert("确定");
        // The confirm button closes either kind of alert without opening a URL, so the count stays
        // the same.
        EXPECT_EQ(openedURLCount(), before);
        EXPECT_EQ(driver->topScreen(), opener);
    }
}

TEST_F(QRCodeScannerViewControllerTest, APictureWithoutACodeOrADamagedFileLeavesTheCameraScanning) {
    auto screen = open();
    // A blank image, a PNG cut off after its header bytes and non-image bytes are all misses, and
    // none of them may stop the camera or the line.
    see(pngData(*Image::filled({200, 200}, Color::white(), 2.0)));
    see({0x89, 'P', 'N', 'G', 0, 0, 0});
    const std::string words = "not a picture";
    see(std::vector<std::uint8_t>(words.begin(), words.end()));
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(screen->session->isRunning());
    EXPECT_TRUE(screen->isLineTimerRunning());

    seeCode("8246135790");
    ASSERT_TRUE(shownAlert()) << "still reading after the misses";
}

TEST_F(QRCodeScannerViewControllerTest, GoingBackStopsTheCameraAndTheLine) {
    auto screen = open();
    auto session = screen->session;
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_EQ(driver->topScreen(), opener);
    EXPECT_FALSE(session->isRunning());
    EXPECT_FALSE(screen->isLineTimerRunning());
    // After going back, the camera no longer accepts pictures.
    EXPECT_FALSE(CaptureSession::feedPicture(pngData(*QRCodePicture::imageOf("8246", 150, 2.0))));
}

TEST_F(QRCodeScannerViewControllerTest, ARefusedCameraShowsOnlyThePermissionAlertWhoseButtonCloses) {
    // Access is refused before the screen opens, so the scanner sees the refusal while it sets up.
    CaptureDevice::setAccessGranted(false);
    auto screen = open();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), std::optional<std::string>("请在隐私-相机中打开权限设置"));
    EXPECT_EQ(alert->tag(), QRCodeScannerViewController::kPermissionAlertTag);
    // Even a second later the line, image view and intro label stay at alpha 0, and no session was
    // ever created.
    advance(1);
    EXPECT_EQ(screen->line->alpha(), 0);
    EXPECT_EQ(screen->imageView->alpha(), 0);
    EXPECT_EQ(screen->labIntroudction->alpha(), 0);
    EXPECT_FALSE(screen->session);
    answerAlert("确定");
    EXPECT_EQ(driver->topScreen(), opener);
}

// Each tick lasts 0.02 s, and the line moves 2 points per tick: after 140 ticks down it goes from
// 50 to 50 + 140 × 2 = 330.
TEST_F(QRCodeScannerViewControllerTest, TheScanLineRunsDown140StepsThenBack) {
    auto screen = open();
    // The extra millisecond makes sure the 140th tick fires despite rounding in the floating-point
    // clock.
    advance(0.02 * 140 + 0.001);
    EXPECT_EQ(screen->num, 140);
    EXPECT_TRUE(screen->upOrdown);
    EXPECT_EQ(screen->line->frame().origin.y, 330);
    // Another 140 ticks bring num back to 0 and the line back to y 50, with upOrdown turned false
    // for the next downward run.
    advance(0.02 * 140);
    EXPECT_EQ(screen->num, 0);
    EXPECT_FALSE(screen->upOrdown);
    EXPECT_EQ(screen->line->frame().origin.y, 50);
}

}  // namespace
