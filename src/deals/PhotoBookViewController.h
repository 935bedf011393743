#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {
class Button;
class Label;
class ScrollView;
}  // namespace platform

namespace quorvi {

// A deal's pictures full screen on black, one a page, with the deal's name, a page counter and
// the description as a caption that its button slides away and back. A tap on a picture closes it.
class PhotoBookViewController : public platform::ViewController, public virtual platform::ScrollViewDelegate {
    PLATFORM_CLASS(PhotoBookViewController)

  public:
    static constexpr double kPageWidth = 320;
    static constexpr double kShortScreenLift = 85;
    static constexpr double kCaptionDuration = 0.789;
    static constexpr const char* kPlaceholderPicture = "partner_detail_pic@2x.png";

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    // Slides the caption down and away, or back up.
    void downTarget(platform::Button& sender);
    void backToMainViewController();
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // Set by the opener before the view loads.
    std::vector<std::string> array;
    std::string productsShow;
    std::string productName;
    // Which way the caption button moves the caption next: false down and away, true back up.
    bool flag = false;

    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> newsLabel;
    std::shared_ptr<platform::Label> noticePicLabel;
    std::shared_ptr<platform::Button> downButton;
};

}  // namespace quorvi
