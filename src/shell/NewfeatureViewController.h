#pragma once

#include <memory>

#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {
class Button;
class ImageView;
class PageControl;
}  // namespace platform

namespace quorvi {

// Four full-screen pictures of what is new, with a start button on the last
// one; leaving them records that they were seen and shows the application.
class NewfeatureViewController : public platform::ViewController, public platform::ScrollViewDelegate {
    PLATFORM_CLASS(NewfeatureViewController)

  public:
    static constexpr int kPageCount = 4;

    void viewDidLoad() override;

    void setupScrollView();
    void setupPageControl();
    void setupLastImageView(const std::shared_ptr<platform::ImageView>& imageView);
    void start();
    void checkboxClick(platform::Button& sender);

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    std::shared_ptr<platform::PageControl> pageControl() const { return pageControl_.lock(); }

  private:
    std::weak_ptr<platform::PageControl> pageControl_;
};

}  // namespace quorvi
