/*
 * Rebuilds the coupon page's review block each time configCouponView runs. First the star row is
 * computed from the good and total review counts. Then CouponReviewBlock stacks the reviews into
 * commentContentView, and both views are resized to fit. The layout supplies the two views under
 * the outlet names that bindings maps to the members.
 */
#include "coupons/GouponCommentContentCell.h"

#include "coupons/CouponDetailText.h"
#include "coupons/CouponReviewBlock.h"
#include "model/CouponDetail.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/GeneralRatingView.h"

using namespace platform;

namespace quorvi {

void GouponCommentContentCell::bindings(LayoutBindings& b) {
    b.outlet("commentView", &GouponCommentContentCell::commentView)
        .outlet("commentContentView", &GouponCommentContentCell::commentContentView);
}

void GouponCommentContentCell::configCouponView() {
    // The rating is 0 when no detail has been set.
    const float rating = couponDetailInfo ? CouponDetailText::goodCommentRating(couponDetailInfo->commentCount,
                                                                               couponDetailInfo->goodcommentCount)
                                          : 0;
    // The previous star row is passed back in so the helper can reuse or replace it; the result is
    // kept for the next call.
    ratingRow_ = CouponReviewBlock::addRatingRow(*commentView, ratingRow_, rating, false);
    Rect block = commentView->frame();
    // The block is pinned to the top of the cell.
    block.origin.y = 0;
    commentView->setFrame(block);
    if (commentList.empty()) {
        // Stacking an empty list removes reviews left from an earlier use before the block is
        // hidden.
        CouponReviewBlock::stackReviews(*commentContentView, {}, {});
        commentView->setHidden(true);
        return;
    }
    const double reviews =
        CouponReviewBlock::stackReviews(*commentContentView, commentList, {.separatorUnderReview = true});
    // For example, reviews 150 points tall give a block 230 points tall and a content view 150
    // points tall.
    block.size.height = reviews + kBlockExtraHeight;
    commentView->setFrame(block);
    Rect content = commentContentView->frame();
    content.size.height = reviews;
    commentContentView->setFrame(content);
    commentView->setHidden(false);
}

// The star row at the top of the block, the reviews under a title line.
PLATFORM_LAYOUT(void, "GouponCommentContentCell", b) {
    auto cell = b.top(std::make_shared<GouponCommentContentCell>());
    cell->setFrame({0, 0, 320, 120});
    cell->setReuseIdentifier(GouponCommentContentCell::kIdentifier);
    auto block = std::make_shared<View>(Rect{0, 0, 320, 120});
    auto title = std::make_shared<Label>(Rect{200, 6, 110, 20});
    title->setText("网友点评");
    title->setFont(Font::systemFont(14));
    title->setTextColor(Color::rgb255(128, 128, 128));
    auto reviews = std::make_shared<View>(Rect{10, 40, 300, 40});
    block->addSubview(title);
    block->addSubview(reviews);
    cell->contentView()->addSubview(block);
    b.outlet(cell, "commentView", block);
    b.outlet(cell, "commentContentView", reviews);
}

}  // namespace quorvi
