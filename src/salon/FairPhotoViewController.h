#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ScrollViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class Label;
class ScrollView;
}  // namespace platform

namespace quorvi {

// Full-screen pager of a salon's or a stylist's work pictures, with the page as "2/5".
class FairPhotoViewController : public BaseViewController, public platform::ScrollViewDelegate {
    PLATFORM_CLASS(FairPhotoViewController)

  public:
    static constexpr double kPageWidth = 320;
    static constexpr int kPresented = 10;

    using BaseViewController::BaseViewController;
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    using BaseViewController::backAction;
    void backAction(platform::View& sender) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    std::vector<std::string> photoArrays;
    // The picture shown first.
    int showindex = 0;
    // 10: presented by the stylist page, which it dismisses to leave; otherwise pushed.
    int fromWhere = 0;

    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::Label> pageLabel;

  private:
    void showPage(int page);
};

}  // namespace quorvi
