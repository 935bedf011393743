#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "home/CoverFlowViewDataSource.h"
#include "home/CoverFlowViewDelegate.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "shell/BaseViewController.h"

namespace platform {
class PageControl;
class ScrollView;
class View;
}  // namespace platform

namespace quorvi {

class ADInfo;
class CoverFlowView;
class TagTapGestureRecognizer;

// The activity advertisements of the chosen city in a cover flow turning like an endless ring;
// a tap on the centred picture opens what the advertisement links to. It also carries a paged
// picture strip with page dots, built only by reloadAd.
class ActivityViewController : public BaseViewController,
                               public CoverFlowViewDataSource,
                               public CoverFlowViewDelegate,
                               public virtual platform::ScrollViewDelegate {
    PLATFORM_CLASS(ActivityViewController)

  public:
    static constexpr const char* kAction = "GetNewADList";
    static constexpr const char* kAdArea = "103";
    // Turns of the ring: the virtual count is this many times the advertisements.
    static constexpr size_t kRingTurns = 1000000;

    using BaseViewController::BaseViewController;

    static void bindings(platform::LayoutBindings& b);

    static std::string iconImageName() { return "btn_aroundme_black.png"; }
    static std::string iconImageNameSelected() { return "btn_aroundme_pink.png"; }

    void viewDidLoad() override;
    void loadAd();
    void reloadAd();
    void tapPressed(TagTapGestureRecognizer& recognizer);
    void pageControlClicked(platform::PageControl& sender);

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::ScrollView& scrollView) override;

    void requestImageForItemAtIndex(CoverFlowView& coverFlow, size_t index) override;
    std::shared_ptr<platform::Image> defaultImage(CoverFlowView& coverFlow) override;
    void didSelectItemAtIndex(CoverFlowView& coverFlow, size_t index) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::View> bgview;
    std::shared_ptr<CoverFlowView> flowView;
    std::shared_ptr<platform::PageControl> pageControl;
    std::vector<std::shared_ptr<ADInfo>> adArray;

  private:
    void open(size_t index);
};

}  // namespace quorvi
