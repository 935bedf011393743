/*
 * Builds the review block inside views that the caller owns. addRatingRow swaps in a fresh star
 * row loaded from the "GeneralRatingView" layout. stackReviews clears a container and stacks up to
 * kShownReviews comment views from the top down, returning their summed height. reviewsHeight sums
 * the reserved heights of the same reviews without building any view. A view that fails to load is
 * skipped and takes no height.
 */
#include "coupons/CouponReviewBlock.h"

#include <algorithm>

#include "model/CommentInfo.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CommentView.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<GeneralRatingView> CouponReviewBlock::addRatingRow(View& commentView,
                                                                   const std::shared_ptr<GeneralRatingView>& previous,
                                                                   float rating, bool takesTouches) {
    // The old row is removed only while it is still a child of this block, so a row already moved
    // elsewhere stays where it is.
    if (previous && previous->superview().get() == &commentView) previous->removeFromSuperview();
    auto row = LayoutResource::loadFirst<GeneralRatingView>("GeneralRatingView");
    // If loading fails the caller gets null, and the old row has already been removed.
    if (!row) return nullptr;
    row->ratingView->reduceDis(10);
    row->scoreNameLabel->setText("");
    if (!takesTouches) {
        row->setUserInteractionEnabled(false);
        row->ratingView->setUserInteractionEnabled(false);
    }
    row->setFrame({16, 0, row->frame().size.width, row->frame().size.height});
    commentView.addSubview(row);
    row->ratingView->displayRating(rating);
    return row;
}

double CouponReviewBlock::stackReviews(View& container, const std::vector<std::shared_ptr<CommentInfo>>& list,
                                       const Options& options) {
    // The subview list is copied first because each removal changes the live list.
    for (auto& old : std::vector<std::shared_ptr<View>>(container.subviews())) old->removeFromSuperview();
    const int reviews = std::min<int>(static_cast<int>(list.size()), kShownReviews);
    const bool moreRow = options.moreRow && static_cast<int>(list.size()) > kShownReviews;
    double total = 0;
    // With five reviews and moreRow set, i runs from 0 to 3. At i 3, which equals kShownReviews,
    // the view becomes the more row with a null review and adds 40 to the total.
    for (int i = 0; i < reviews + (moreRow ? 1 : 0); ++i) {
        const bool isMoreRow = i == kShownReviews;
        auto view = LayoutResource::loadFirst<CommentView>("CommentView");
        if (!view) continue;
        const std::shared_ptr<CommentInfo> info = isMoreRow ? nullptr : list[i];
        view->configCell(info, true);
        if (options.decorate) options.decorate(*view, isMoreRow);
        view->setFrame({0, total, view->frame().size.width, view->frame().size.height});
        if (options.separatorUnderReview && view->seperatorImgView) {
            Rect line = view->seperatorImgView->frame();
            line.origin.y = view->frame().size.height + 5;
            view->seperatorImgView->setFrame(line);
        }
        container.addSubview(view);
        if (isMoreRow)
            total += kMoreRowHeight;
        else
            total += options.advanceByOwnHeight ? view->frame().size.height : CommentView::heightForInfo(info, true);
    }
    return total;
}

// This matches stackReviews' total only when the more row is off, every view loads, and the views
// advance by their reserved heights.
double CouponReviewBlock::reviewsHeight(const std::vector<std::shared_ptr<CommentInfo>>& list) {
    double total = 0;
    const size_t shown = std::min<size_t>(list.size(), kShownReviews);
    for (size_t i = 0; i < shown; ++i) total += CommentView::heightForInfo(list[i], true);
    return total;
}

}  // namespace quorvi
