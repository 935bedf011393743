/*
 * Runs the QR scanner screen. viewDidLoad builds a hidden cover, hint text and scan line below a
 * 64-point bar, and starts the line timer. Each viewDidAppear opens the camera; once an input is
 * obtained, it restarts the timer, fades the views in and starts the session. A read code, or
 * leaving the screen, stops both session and timer. The read text is shown in an alert whose
 * answer can open it as a link and then pops the screen, while the line sweeps between y=50 and
 * y=330, one step per timer tick.
 */
#include "more/QRCodeScannerViewController.h"

#include "more/MoreLayout.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Timer.h"
#include "platform/kits/CaptureDevice.h"
#include "platform/kits/CaptureSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"

using namespace platform;

namespace quorvi {

namespace {

Rect scanLineFrame(int step) {
    return Rect{50, 50 + 2.0 * step, 220, 2};
}

}  // namespace

void QRCodeScannerViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("naviView", &QRCodeScannerViewController::naviView);
}

void QRCodeScannerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(Color::clear());

    // Sits under the 64-point bar set on naviView below; the camera views are placed inside it.
    contentView = std::make_shared<View>(Rect{0, 64, 320, 568});
    contentView->setBackgroundColor(Color::white());
    labIntroudction = std::make_shared<Label>(Rect{15, 390, 290, 50});
    labIntroudction->setBackgroundColor(Color::clear());
    labIntroudction->setNumberOfLines(2);
    labIntroudction->setTextColor(Color::black());
    labIntroudction->setText("将二维码图像置于矩形方框内，离手机摄像头10CM左右，系统会自动识别。");
    // The hint, the cover and the line stay invisible until animationWithView fades them in, after
    // a camera input is obtained.
    labIntroudction->setAlpha(0);
    imageView = std::make_shared<ImageView>(Rect{10, 40, 300, 300});
    imageView->setImage(Image::named("vec_cover.png"));
    imageView->setAlpha(0);
    line = std::make_shared<ImageView>(Rect{50, 60, 220, 2});
    line->setImage(Image::named("qrcode_scan_line.png"));
    line->setAlpha(0);
    contentView->addSubview(labIntroudction);
    contentView->addSubview(imageView);
    contentView->addSubview(line);
    // The line starts at the top, moving down.
    num = 0;
    upOrdown = false;

    // The line already moves here while it is still invisible; setupCamera restarts the timer.
    startLineTimer();
    // naviView is stretched to the view's width and 64 points high, matching contentView's top.
    naviView->setFrame(Rect{0, 0, view()->frame().size.width, 64});
    view()->addSubview(contentView);
}

void QRCodeScannerViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // This runs on every appearance, so the camera objects and the preview are rebuilt each time.
    setupCamera();
}

// Leaving by the back button stops the camera and the line too, not only a read or an alert.
void QRCodeScannerViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    stopScanning();
}

void QRCodeScannerViewController::setupCamera() {
    device = CaptureDevice::defaultVideoDevice();
    std::string error;
    input = CaptureDevice::deviceInputWithDevice(device, &error);
    // The error text is only logged; what happens next depends on whether an input was returned.
    if (!error.empty()) QLOG("%s", error.c_str());
    // Without an input, the permission alert shows and no session starts; its answer, like every
    // alert answer here, closes the screen through clickedButtonAtIndex.
    if (!input) {
        auto alert = std::make_shared<AlertView>(std::string("请在隐私-相机中打开权限设置"), std::nullopt,
                                                 sharedAs<QRCodeScannerViewController>(), std::string("确定"));
        alert->setTag(kPermissionAlertTag);
        alert->show();
        return;
    }
    output = std::make_shared<CaptureMetadataOutput>();
    output->setMetadataObjectsDelegate(sharedAs<QRCodeScannerViewController>());
    session = std::make_shared<CaptureSession>();
    session->setSessionPreset(CaptureSession::kPresetHigh);
    // An input or output that the session refuses is skipped without any report.
    if (session->canAddInput(input)) session->addInput(input);
    if (session->canAddOutput(output)) session->addOutput(output);
    output->setMetadataObjectTypes({MachineReadableCodeObject::kTypeQRCode});

    // The previous appearance's preview is removed so repeated appearances don't stack previews.
    if (preview) preview->removeFromSuperview();
    preview = std::make_shared<View>(Rect{20, 50, 280, 280});
    preview->setBackgroundColor(Color::black());
    // At index 0 the preview lies under the cover image and the scan line.
    contentView->insertSubview(preview, 0);

    startLineTimer();
    animationWithView();
    session->startRunning();
}

void QRCodeScannerViewController::startLineTimer() {
    // Invalidating the old timer first keeps a single timer driving the line; two timers would
    // move it twice per tick.
    if (timer_) timer_->invalidate();
    std::weak_ptr<QRCodeScannerViewController> weak = sharedAs<QRCodeScannerViewController>();
    // With the weak capture, a tick that arrives after the screen is gone does nothing.
    timer_ = Timer::scheduledTimer(kLineInterval, true, weak, [weak](Timer&) {
        if (auto self = weak.lock()) self->animation1();
    });
}

bool QRCodeScannerViewController::isLineTimerRunning() const {
    return timer_ && timer_->isValid();
}

void QRCodeScannerViewController::animation1() {
    // Going down, num 139→140 puts the line at y=330 and turns it up; going up, num 1→0 puts it at
    // y=50 and turns it down. A full sweep takes 280 ticks, 5.6 s at 0.02 s per tick.
    if (!upOrdown) {
        ++num;
        line->setFrame(scanLineFrame(num));
        if (2 * num >= 2 * kLineSteps) upOrdown = true;
    } else {
        --num;
        line->setFrame(scanLineFrame(num));
        if (num <= 0) upOrdown = false;
    }
}

void QRCodeScannerViewController::animationWithView() {
    auto self = sharedAs<QRCodeScannerViewController>();
    // A half-second fade-in of all three overlays; the strong capture keeps the screen alive until
    // the fade ends.
    View::animate(0.5, [self] {
        self->line->setAlpha(1);
        self->imageView->setAlpha(1);
        self->labIntroudction->setAlpha(1);
    });
}

void QRCodeScannerViewController::captureOutput(CaptureMetadataOutput&,
                                                const std::vector<MachineReadableCodeObject>& metadataObjects) {
    // An empty list keeps the text of any earlier read.
    if (!metadataObjects.empty()) stringValue = metadataObjects.front().stringValue;
    // Session and line stop at the first read; only a new viewDidAppear starts them again.
    stopScanning();
    const std::string text = stringValue.value_or("");
    // Only text that starts with "http" (at == 0) counts as a link; a text with "http" further in
    // shows as plain text.
    const auto at = text.find("http");
    QLOG("%s %ld %d", text.c_str(), at == std::string::npos ? -1L : static_cast<long>(at),
         at == std::string::npos ? 0 : 4);
    const bool link = at == 0;
    std::vector<std::string> others;
    // A link alert gets a second button, at index 1, which clickedButtonAtIndex opens as a URL.
    if (link) others.push_back("打开链接");
    auto alert = std::make_shared<AlertView>(std::string("二维码的内容"), text, sharedAs<QRCodeScannerViewController>(),
                                             std::string("确定"), others);
    alert->setTag(link ? kLinkAlertTag : kTextAlertTag);
    alert->show();
}

void QRCodeScannerViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    QLOG("点击了alertView的按钮 %d", buttonIndex);
    // Index 1 exists only on the link alert; every alert's answer ends in close.
    if (buttonIndex == 1 && alertView.tag() == kLinkAlertTag)
        Application::sharedApplication().openURL(stringValue.value_or(""));
    if (buttonIndex == 0) alertView.dismissWithClickedButtonIndex(0, true);
    close();
}

void QRCodeScannerViewController::stopScanning() {
    // The null check covers a stop that comes before setupCamera built a session, such as after
    // the permission alert.
    if (session) session->stopRunning();
    if (timer_) timer_->invalidate();
}

void QRCodeScannerViewController::close() {
    stopScanning();
    // close stops the camera before popping, and viewWillDisappear then runs stopScanning a second
    // time.
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// The top bar with the back button; the camera views are made by the screen.
PLATFORM_LAYOUT(QRCodeScannerViewController, "QRCodeScannerViewController", b) {
    // The bar is bound as naviView, which viewDidLoad resizes to the view's width and 64 points.
    MoreLayout::withBar(b, "扫一扫", "backAction:", "naviView");
}

}  // namespace quorvi
