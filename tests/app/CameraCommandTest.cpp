/*
 * Runs console scripts against an in-process app to check that the camera command hands a picture
 * file to the QR scanner's camera. The output reports an error when no scanner is showing or the
 * file cannot be read, and otherwise prints the code found in the picture. writeCode renders a QR
 * code as a PNG file in the test's home directory and returns its path.
 */
#include <gtest/gtest.h>

#include "ConsoleTest.h"

#include <fstream>
#include <sstream>

#include "app/Console.h"
#include "more/QRCodeScannerViewController.h"
#include "platform/kits/CaptureDevice.h"
#include "platform/ui/Image.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/AppLaunchTest.h"
#include "shell/QRCodePicture.h"

using namespace quorvi;

namespace {

// The console in-process with the QR scanner, whose camera the `camera` command feeds.
class CameraCommandTest : public ConsoleTest {
  protected:
    // Resets the capture device before the console fixture starts, so no camera state carries over
    // from an earlier test.
    void SetUp() override {
        platform::CaptureDevice::reset();
        ConsoleTest::SetUp();
    }
    std::string writeCode(const std::string& name, const std::string& code) {
        const std::string path = home() + "/" + name;
        std::ofstream file(path, std::ios::binary);
        // A 150-point QR image at scale 2.0, written out as raw PNG bytes.
        const auto png = platform::pngData(*QRCodePicture::imageOf(code, 150, 2.0));
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path;
    }

};

TEST_F(CameraCommandTest, ThePictureFileReachesTheRunningCameraAndItsCodeIsShown) {
    const std::string path = writeCode("voucher.png", "8246135790");
    // Only waits past start-up; no scanner is showing yet, so the camera is reported as not
    // running.
    std::string output = run("wait 3.5\ncamera " + path + "\n");
    EXPECT_NE(output.find("! the camera is not running"), std::string::npos) << output;

    AppDelegate::shared()->pushController(std::make_shared<QRCodeScannerViewController>());
    output = run("wait 1\ncamera " + home() + "/missing.png\ncamera " + path + "\n");
    EXPECT_NE(output.find("! cannot read " + home() + "/missing.png"), std::string::npos) << output;
    // Reads only from the echo of the valid file onward, so the content checks apply to that
    // command's answer.
    const auto shown = output.substr(output.find("> camera " + path));
    EXPECT_NE(shown.find("二维码的内容"), std::string::npos) << output;
    EXPECT_NE(shown.find("8246135790"), std::string::npos) << output;
}

}  // namespace
