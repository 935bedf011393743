#pragma once

#include <optional>

#include "platform/foundation/Json.h"

namespace quorvi {

class NewsCarouselView;

// Where a carousel's pages come from.
class NewsCarouselViewDataSource {
  public:
    virtual ~NewsCarouselViewDataSource() = default;
    virtual int numberOfViewsInCarouselView(NewsCarouselView& carouselView) = 0;
    // The page's info, whose "imageUrl" is the address of its picture; none: not answered.
    virtual std::optional<platform::Json> infoForViewAtIndex(NewsCarouselView& carouselView, int index) {
        (void)carouselView;
        (void)index;
        return std::nullopt;
    }
};

}  // namespace quorvi
