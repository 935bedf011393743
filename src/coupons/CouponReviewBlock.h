#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class View;
}

namespace quorvi {

class CommentInfo;
class CommentView;
class GeneralRatingView;

// The review block of the coupon pages: the star row summing up the good reviews and the stack
// of up to three reviews. A block built again replaces what the earlier build added, so a
// reused cell never shows stale reviews or gathers views.
class CouponReviewBlock {
  public:
    static constexpr int kShownReviews = 3;
    static constexpr double kMoreRowHeight = 40;

    struct Options {
        // A fourth row in the no-review state when there are more than three reviews.
        bool moreRow = false;
        // The separator 5 points under each review view.
        bool separatorUnderReview = false;
        // Step down by each view's own height instead of the height reserved for its review.
        bool advanceByOwnHeight = false;
        // Called for each view made, the more row included (its review is none).
        std::function<void(CommentView&, bool isMoreRow)> decorate;
    };

    // Replaces `previous` (when still in the block) with a new star row at (16, 0).
    static std::shared_ptr<GeneralRatingView> addRatingRow(platform::View& commentView,
                                                           const std::shared_ptr<GeneralRatingView>& previous,
                                                           float rating, bool takesTouches);
    // Empties the container and stacks the reviews; answers their total reserved height.
    static double stackReviews(platform::View& container, const std::vector<std::shared_ptr<CommentInfo>>& list,
                               const Options& options);
    // The reserved height of the reviews shown, without the more row.
    static double reviewsHeight(const std::vector<std::shared_ptr<CommentInfo>>& list);
};

}  // namespace quorvi
