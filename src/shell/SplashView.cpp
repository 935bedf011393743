/*
 * Covers the window at start with an advertisement picture and closes itself on timers. The
 * constructor shows the picture kept on disk from an earlier start; loadSplash falls back to the
 * built-in picture when none was kept, asks the server for this start's advertisement and starts a
 * 3-second close timer. The answer's picture URL feeds setImageWithURL, whose download lands in
 * setWelcomeImage, which starts a 2-second timer, and in saveImage, which keeps it for the next
 * start. dismissMySelf cancels pending timers, fades the view out and tells the app delegate.
 */
#include "shell/SplashView.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/CityInfo.h"
#include "model/WelcomeInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "service/APIClient.h"
#include "service/Area.h"
#include "service/Deployment.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"

namespace quorvi {

namespace {

// %f always prints six decimal places, e.g. 116.4 becomes "116.400000"; the server gets every
// number as such a string.
std::string sixDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

}  // namespace

std::shared_ptr<SplashView> SplashView::initWithFrame(const platform::Rect& frame) {
    return std::make_shared<SplashView>(frame);
}

SplashView::SplashView(const platform::Rect& frame) : View(frame) {
    setBackgroundColor(platform::Color::black());
    splashImageView_ =
        std::make_shared<platform::Button>(platform::Rect{0, 0, frame.size.width, frame.size.height});
    splashImageView_->setContentMode(platform::ContentMode::ScaleAspectFill);
    splashImageView_->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    addSubview(splashImageView_);
    // A kept picture shown here appears before loadSplash runs.
    if (auto previous = getPreviousImage()) showImage(previous);
}

SplashView::~SplashView() {
    // Stops any download still addressed to this view, so the loader does not report to a
    // destroyed delegate.
    platform::WebImageLoader::shared().cancelForDelegate(this);
}

std::shared_ptr<SplashView> SplashView::self() {
    // shared_from_this needs the view to be owned by a shared_ptr already, as initWithFrame makes
    // it.
    return std::static_pointer_cast<SplashView>(shared_from_this());
}

std::string SplashView::imagePath() {
    return platform::Paths::caches() + "/" + kImageFileName;
}

std::string SplashView::builtInImageName() {
    auto& device = platform::Device::current();
    auto size = device.screenSize();
    // Pixel sizes are rounded, so 320 by 568 points at scale 2 is 640 by 1136 and gets
    // default_load.png, as does 640 by 960; every other size gets the other name.
    long width = static_cast<long>(size.width * device.scale() + 0.5);
    long height = static_cast<long>(size.height * device.scale() + 0.5);
    if (width == 640 && (height == 960 || height == 1136)) return "default_load.png";
    return "defult_load.png";
}

void SplashView::showImage(const std::shared_ptr<platform::Image>& image) {
    splashImageView_->setImage(image, platform::ControlState::Normal);
    splashImageView_->setAlpha(1);
}

void SplashView::loadSplash() {
    auto picture = getPreviousImage();
    // A kept picture from an earlier start wins over the built-in one.
    if (!picture) picture = platform::Image::named(builtInImageName());
    splashImageView_->setImage(picture, platform::ControlState::Normal);

    auto location = TTLocationService::sharedService()->location();
    auto delegate = AppDelegate::shared();
    const auto area = delegate ? delegate->area() : nullptr;
    const std::string code = area && area->city() ? area->city()->cityCode().value_or("") : "";
    // No area, no city or an empty code all send citycode "0".
    const std::string cityCode = code.empty() ? "0" : code;
    auto screen = platform::Device::current().screenSize();
    platform::Rect windowFrame = delegate && delegate->window()
                                     ? delegate->window()->frame()
                                     : platform::Rect{0, 0, screen.width, screen.height};
    platform::Json parameters = platform::Json::object();
    parameters["longitude"] = sixDecimals(location.longitude);
    parameters["latitude"] = sixDecimals(location.latitude);
    parameters["citycode"] = cityCode;
    parameters["width"] = sixDecimals(windowFrame.size.width);
    parameters["height"] = sixDecimals(windowFrame.size.height);
    parameters["imei"] = platform::Device::current().identifier();

    auto splash = self();
    APIClient::sharedClient().postAction(
        "GetWelcome", parameters,
        [splash](const APIOperation&, const std::optional<platform::Json>& answer) {
            auto info = WelcomeInfo::welcomeInfoWithDic(answer.value_or(platform::Json()));
            // An answer without an image URL ends here with no setWelcomeImage call, so only the
            // 3-second timer closes the splash.
            std::string url = info && info->imageUrl ? *info->imageUrl : "";
            // Once the splash has gone, the picture of this start is no longer wanted.
            if (url.empty() || !splash->superview()) return;
            // Dropped from the cache first, so setImageWithURL fetches the picture afresh rather
            // than taking the cached one.
            platform::WebImageCache::shared().removeImageForKey(url);
            splash->setImageWithURL(url);
            QLOG("url:%s", url.c_str());
        },
        [splash](const APIOperation&, const APIError& error) {
            QLOG("error:%s", error.description.c_str());
            // A failed request still starts the 2-second timer through setWelcomeImage.
            splash->setWelcomeImage(nullptr);
        });

    // Raised above views added since, so the splash keeps covering the window.
    if (auto parent = superview()) parent->bringSubviewToFront(splash);
    // The block holds the view weakly, so a view already gone is left alone. Whichever timer fires
    // first dismisses, and dismissMySelf cancels the other: with an answer at 0.5 s and a download
    // at 1.2 s, the 3 s timer wins over the one due at 3.2 s.
    platform::RunLoop::main().performAfterDelay(splash, kLoadCloseDelay, [weak = std::weak_ptr(splash)] {
        if (auto s = weak.lock()) s->dismissMySelf();
    });
}

void SplashView::setWelcomeImage(const std::shared_ptr<platform::Image>& image) {
    auto splash = self();
    // Each call schedules its timer first, whether or not it then changes the picture.
    platform::RunLoop::main().performAfterDelay(splash, kPictureCloseDelay, [weak = std::weak_ptr(splash)] {
        if (auto s = weak.lock()) s->dismissMySelf();
    });
    // A picture already on the button, set by the constructor or loadSplash, stays, and a splash
    // already removed is left as it is. Otherwise the new picture, then the kept one, is shown;
    // with neither the splash closes at once.
    if (splashImageView_->imageForState(platform::ControlState::Normal) || !superview()) return;
    if (image) {
        showImage(image);
    } else if (auto previous = getPreviousImage()) {
        showImage(previous);
    } else {
        dismissMySelf();
    }
}

void SplashView::saveImage(const std::shared_ptr<platform::Image>& image) {
    if (!image) return;
    // Nothing is written for an image that gives no PNG bytes, so the last kept picture stays.
    auto data = platform::pngData(*image);
    if (data.empty()) return;
    // Written beside and renamed over, so a reader never sees half a picture.
    std::string path = imagePath();
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    // On a failed rename the temporary file is removed and the old picture left in place.
    if (error) std::filesystem::remove(temporary, error);
}

std::shared_ptr<platform::Image> SplashView::getPreviousImage() {
    std::ifstream in(imagePath(), std::ios::binary);
    if (!in) return nullptr;
    // Reads the whole file into memory before decoding it.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::Image::fromData(data);
}

void SplashView::fadeOut() {
    auto splash = self();
    // Alpha goes to 0 over 0.35 s and the view leaves its superview only when the animation
    // completes; both blocks hold it until then.
    platform::View::animate(
        kFadeDuration, [splash] { splash->setAlpha(0); }, [splash](bool) { splash->removeFromSuperview(); });
}

void SplashView::dismissMySelf() {
    // Cancels whichever close timer is still pending for this view, so its own timers do not
    // dismiss it a second time.
    platform::RunLoop::main().cancelPreviousPerformRequests(this);
    fadeOut();
    QLOG("关闭Splash广告!!!!");
    if (auto delegate = AppDelegate::shared()) delegate->splashViewDismissed();
}

void SplashView::setImageWithURL(const std::string& url) {
    auto& loader = platform::WebImageLoader::shared();
    // Cancelled first so that only the latest download reports back.
    loader.cancelForDelegate(this);
    if (url.empty()) return;
    // Passed weakly, so the loader does not keep the splash alive.
    loader.downloadWithURL(url, std::weak_ptr<platform::WebImageDownloadDelegate>(self()));
}

void SplashView::webImageDownloadDidFinish(const std::string&,
                                           const std::shared_ptr<platform::Image>& image) {
    // setWelcomeImage usually keeps the picture already shown, so this download mostly serves the
    // next start through saveImage.
    setWelcomeImage(image);
    saveImage(image);
}

void SplashView::webImageDownloadDidFail(const std::string&, const std::string&) {
    // A failed download is treated like an answer without a picture: the 2-second timer starts.
    setWelcomeImage(nullptr);
}

void SplashView::initCloseBtn() {
    auto size = bounds().size;
    auto close =
        std::make_shared<platform::Button>(platform::Rect{size.width - 50, size.height - 50, 50, 50});
    close->setImage(platform::Image::named("btn_close"), platform::ControlState::Normal);
    close->setBackgroundColor(platform::Color::red());
    // The target is held weakly; the lambda calls closeSplash on this view.
    close->addTarget(
        std::weak_ptr<View>(shared_from_this()), [this](platform::Control&) { closeSplash(); },
        platform::ControlEvents::TouchUpInside);
    addSubview(close);
}

void SplashView::splashClicked() {
    QLOG("点击了SplashImageView,跳转到广告连接");
    closeSplash();
    // Closes first, then opens the mobile site in a browser pushed on the app's navigation
    // controller, when there is one.
    auto browser = std::make_shared<BrowserViewController>();
    browser->targetUrl = std::string(deployment::kMobileSiteUrl);
    auto delegate = AppDelegate::shared();
    if (delegate && delegate->navigationController()) {
        delegate->navigationController()->pushViewController(browser, true);
    }
}

void SplashView::closeSplash() {
    // Unlike dismissMySelf, this only fades: timers stay pending and the app delegate is not told.
    fadeOut();
}

void SplashView::cancelCurrentImageLoad() {
    platform::WebImageLoader::shared().cancelForDelegate(this);
}

}  // namespace quorvi
