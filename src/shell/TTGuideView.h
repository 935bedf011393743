#pragma once

#include <memory>

#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {
class ScrollView;
}

namespace quorvi {

class TTPageControl;

// The first-run guide: four 320-point pictures on a paging strip, picture
// dots, and two ways in on the last page. Pulling past the last page also
// closes it.
class TTGuideView : public platform::View, public platform::ScrollViewDelegate {
  public:
    static constexpr int kPageCount = 4;
    static constexpr double kPageWidth = 320;
    // An offset beyond this (64 points into the last page) closes the guide.
    static constexpr double kCloseOffset = 1024;
    static constexpr double kFadeDuration = 0.35;

    static std::shared_ptr<TTGuideView> initWithFrame(const platform::Rect& frame);
    explicit TTGuideView(const platform::Rect& frame);

    std::string className() const override { return "TTGuideView"; }

    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<TTPageControl>& pageControl() const { return pageControl_; }
    bool pageControlUsed() const { return pageControlUsed_; }

    void enter();

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

  private:
    void build();

    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<TTPageControl> pageControl_;
    bool pageControlUsed_ = false;
};

}  // namespace quorvi
