#pragma once

namespace quorvi {

class NewsCarouselView;

// Told which page a finger tapped.
class NewsCarouselViewDelegate {
  public:
    virtual ~NewsCarouselViewDelegate() = default;
    virtual void didSelectedViewAtIndex(NewsCarouselView& carouselView, int index) {
        (void)carouselView;
        (void)index;
    }
};

}  // namespace quorvi
