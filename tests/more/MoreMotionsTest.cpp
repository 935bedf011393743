/*
 * Checks the QR scanner screen's motions with the shared motion helpers. Three views fade from
 * alpha 0 to 1 over half a second once the camera starts, and the scan line moves in 2-point steps
 * every 0.02 s. The fixture resets the capture device before and after each test. openScanner()
 * builds a fresh scanner as each motion's start, so every motion begins from a newly shown screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "more/MoreTest.h"
#include "more/QRCodeScannerViewController.h"
#include "platform/kits/CaptureDevice.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "support/MotionReading.h"

using namespace platform;
using namespace quorvi;

namespace {

// What the More tab's screens show moving: a row per motion, read half-way, and a row per timed
// change.
class MoreMotionsTest : public MoreTest {
  protected:
    void SetUp() override {
        MoreTest::SetUp();
        // Resetting after the base set-up gives each test a capture device with no state left by
        // an earlier one.
        CaptureDevice::reset();
    }
    void TearDown() override {
        CaptureDevice::reset();
        MoreTest::TearDown();
    }
    // A scanner pushed and shown: its camera starts as it appears.
    void openScanner() {
        scanner = std::make_shared<QRCodeScannerViewController>();
        show(scanner);
    }

    std::shared_ptr<QRCodeScannerViewController> scanner;
};

TEST_F(MoreMotionsTest, TheScannerFadesInItsLineFrameAndHintAndStepsItsLine) {
    // Builds one fade motion; its view getter reads the current scanner when the motion is
    // checked, because each start replaces the scanner.
    auto fadeIn = [this](const std::string& what, const View& (*view)(const QRCodeScannerViewController&)) {
        return NamedMotion{.what = what + " fades in as the camera starts",
                           .start = [this] { openScanner(); },
                           .view = [this, view]() -> const View& { return view(*scanner); },
                           .read = Seen::alpha,
                           .from = 0,
                           .to = 1,
                           .duration = 0.5};
    };
    const std::vector<NamedMotion> motions = {
        fadeIn("the scan line", [](const QRCodeScannerViewController& s) -> const View& { return *s.line; }),
        fadeIn("the frame picture", [](const QRCodeScannerViewController& s) -> const View& { return *s.imageView; }),
        fadeIn("the hint", [](const QRCodeScannerViewController& s) -> const View& { return *s.labIntroudction; }),
    };
    for (const auto& motion : motions) expectMotion(motion);

    // The line's y is read as a whole-number string, so the steps compare text.
    auto lineTop = [this] { return std::to_string(static_cast<int>(scanner->line->frame().origin.y)); };
    // The first step starts a new scanner and expects 60 before and 52 at 0.02 s. The second step
    // has no start and continues from there, 52 to 54.
    const std::vector<TimedStep> steps = {
        {.what = "0.02 s after the camera starts the scan line's first step puts it 2 points into its run",
         .start = [this] { openScanner(); }, .seen = lineTop, .before = "60", .after = "52", .at = 0.02},
        {.what = "it steps 2 points down every 0.02 s", .seen = lineTop, .before = "52", .after = "54", .at = 0.02},
    };
    for (const auto& step : steps) expectTimedStep(step);
}

}  // namespace
