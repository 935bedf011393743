#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/CaptureMetadataOutput.h"
#include "platform/ui/AlertView.h"
#include "shell/BaseViewController.h"

namespace platform {
class CaptureDevice;
class CaptureSession;
class ImageView;
class Label;
class Timer;
class View;
struct CaptureDeviceInput;
}  // namespace platform

namespace quorvi {

// The QR scanner: the camera's picture in a frame with a moving scan line; a read code shows its
// text, and a text that begins with "http" can be opened in the system's browser. Any answer,
// and going back, closes the scanner and stops the camera.
class QRCodeScannerViewController : public BaseViewController,
                                    public platform::CaptureMetadataOutputDelegate,
                                    public platform::AlertViewDelegate {
    PLATFORM_CLASS(QRCodeScannerViewController)

  public:
    static constexpr int kPermissionAlertTag = 1;
    static constexpr int kLinkAlertTag = 2;
    static constexpr int kTextAlertTag = 3;
    static constexpr double kLineInterval = 0.02;
    static constexpr int kLineSteps = 140;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    // The base screen's appear step is left out: no page count, no swipe-back.
    void viewWillAppear(bool) override {}
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setupCamera();
    void animation1();
    void animationWithView();
    void captureOutput(platform::CaptureMetadataOutput& output,
                       const std::vector<platform::MachineReadableCodeObject>& metadataObjects) override;
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    bool isLineTimerRunning() const;

    std::shared_ptr<platform::View> naviView;
    std::shared_ptr<platform::View> contentView;
    std::shared_ptr<platform::Label> labIntroudction;
    std::shared_ptr<platform::ImageView> imageView;
    std::shared_ptr<platform::ImageView> line;
    std::shared_ptr<platform::View> preview;

    std::shared_ptr<platform::CaptureDevice> device;
    std::shared_ptr<platform::CaptureDeviceInput> input;
    std::shared_ptr<platform::CaptureMetadataOutput> output;
    std::shared_ptr<platform::CaptureSession> session;

    int num = 0;
    bool upOrdown = false;
    std::optional<std::string> stringValue;

  private:
    void startLineTimer();
    void stopScanning();
    void close();

    std::shared_ptr<platform::Timer> timer_;
};

}  // namespace quorvi
