#pragma once

#include <memory>

#include "platform/foundation/Json.h"
#include "platform/ui/Geometry.h"

namespace platform {
class View;
}

namespace quorvi {

class GeneralRatingView;

// The stars of the cinema rows: the share of good reviews out of five, shown in one star view a
// cell makes (its stars pulled together) on first use and refills at each configuration, so a
// reused row neither stacks star views nor crowds its stars.
class CinemaStars {
  public:
    // good ÷ all × 5 in floating point, or `whenNone` for a cinema without reviews.
    static double goodShare(int good, int all, double whenNone);
    // The same from a "PartnerScore" object ("goodcommentnum", "commentnum").
    static double goodShare(const platform::Json& partnerScore, double whenNone);
    // Shows `rating` in the cell's star view (made and kept in `starView` the first time), laid at `frame`.
    static void show(platform::View& cell, std::shared_ptr<GeneralRatingView>& starView, double rating,
                     const platform::Rect& frame);
};

}  // namespace quorvi
