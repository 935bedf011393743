#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/foundation/Json.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/View.h"
#include "shell/NewsCarouselViewDataSource.h"
#include "shell/NewsCarouselViewDelegate.h"

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class Timer;
}  // namespace platform

namespace quorvi {

class TKPageControl;

// An endless banner carousel of up to 8 pictures loaded from addresses, with page dots; it turns
// to the next picture every 5 s and reports taps. Three page buttons (previous, current, next)
// sit in a paging scroll view that is put back on the middle one after every turn.
class NewsCarouselView : public platform::View, public virtual platform::ScrollViewDelegate {
  public:
    static constexpr std::int32_t kMaxPages = 8;
    static constexpr double kTurnInterval = 5.0;

    // Builds the carousel and starts its timer.
    explicit NewsCarouselView(const platform::Rect& frame);
    ~NewsCarouselView() override;

    // Asks the data source for the pages and shows the first.
    void reloadData();
    // Stops the timer for good.
    void carouselViewStopAnimation();

    std::weak_ptr<NewsCarouselViewDataSource> carouselDataSource;
    std::weak_ptr<NewsCarouselViewDelegate> carouselDelegate;
    std::shared_ptr<platform::ImageView> titleView;
    std::shared_ptr<platform::Timer> carouselTimer;

    // What shows, for the owner and the tests.
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<platform::Label>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<TKPageControl>& pageControl() const { return pageControl_; }
    std::int32_t totalPages() const { return totalPages_; }
    std::int32_t currentPage() const { return curPage_; }
    // The infos of the previous, current and next page.
    const std::vector<platform::Json>& currentSource() const { return curSource_; }

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

  private:
    void loadData();
    void getDisplayImagesWithCurpage(std::int32_t page);
    std::int32_t validPageValue(std::int32_t value) const;
    void pageTurn();
    void carouselViewDidSelect(platform::Button& sender);
    void adoptScrollView();

    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::Label> descriptionLabel_;
    std::shared_ptr<TKPageControl> pageControl_;
    std::int32_t totalPages_ = 0;
    std::int32_t curPage_ = 0;
    std::vector<platform::Json> curSource_;
    // The timer's target: it goes with the carousel, so a carousel let go stops turning.
    std::shared_ptr<int> timerTarget_ = std::make_shared<int>(0);
};

}  // namespace quorvi
