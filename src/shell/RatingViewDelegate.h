#pragma once

namespace quorvi {

class RatingView;

// Told when a rating row shows a new rating.
class RatingViewDelegate {
  public:
    virtual ~RatingViewDelegate() = default;
    // stars: the rating shown, cut to whole stars.
    virtual void valueChanged(RatingView& ratingView, int stars) {
        (void)ratingView;
        (void)stars;
    }
};

}  // namespace quorvi
