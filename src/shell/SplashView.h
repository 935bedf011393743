#pragma once

#include <memory>
#include <string>

#include "platform/kits/WebImageLoader.h"
#include "platform/ui/View.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace quorvi {

// The advertisement that covers the window for the first seconds of a start.
// It shows the picture kept from an earlier start (or a built-in one), asks for
// the current advertisement and downloads its picture for the next start. Its
// timers close it whether or not the network answers.
class SplashView : public platform::View, public platform::WebImageDownloadDelegate {
  public:
    static constexpr const char* kImageFileName = "welcome_image_path";
    static constexpr double kLoadCloseDelay = 3.0;
    static constexpr double kPictureCloseDelay = 2.0;
    static constexpr double kFadeDuration = 0.35;

    static std::shared_ptr<SplashView> initWithFrame(const platform::Rect& frame);
    explicit SplashView(const platform::Rect& frame);
    ~SplashView() override;

    std::string className() const override { return "SplashView"; }

    const std::shared_ptr<platform::Button>& splashImageView() const { return splashImageView_; }

    void loadSplash();
    void setWelcomeImage(const std::shared_ptr<platform::Image>& image);
    static void saveImage(const std::shared_ptr<platform::Image>& image);
    static std::shared_ptr<platform::Image> getPreviousImage();
    static std::string imagePath();
    // The picture shown when none was kept, by the screen's pixel size.
    static std::string builtInImageName();
    void dismissMySelf();

    // Download of the advertisement's picture (none for an empty address).
    void setImageWithURL(const std::string& url);
    void webImageDownloadDidFinish(const std::string& url,
                                   const std::shared_ptr<platform::Image>& image) override;
    void webImageDownloadDidFail(const std::string& url, const std::string& error) override;

    // Kept for a clickable splash; nothing uses them.
    void initCloseBtn();
    void splashClicked();
    void closeSplash();
    void cancelCurrentImageLoad();

  private:
    std::shared_ptr<SplashView> self();
    void showImage(const std::shared_ptr<platform::Image>& image);
    void fadeOut();

    std::shared_ptr<platform::Button> splashImageView_;
};

}  // namespace quorvi
