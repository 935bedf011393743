/*
 * Lays out the whole coupon detail inside one cell, moving down the page: policy text, merchant
 * block, then review block. A running y value carries each block's bottom edge to the next block.
 * A missing couponDetailInfo is replaced by a default CouponDetail. The review block's more row
 * opens the comment screen through the weakly held navigationController.
 */
#include "coupons/GouponDetailContentCell.h"

#include "coupons/CouponDetailText.h"
#include "coupons/CouponReviewBlock.h"
#include "model/CouponDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "shell/CommentView.h"
#include "shell/GeneralRatingView.h"
#include "shell/routes/CommentRoute.h"

using namespace platform;

namespace quorvi {

void GouponDetailContentCell::bindings(LayoutBindings& b) {
    b.outlet("policydetailLabel", &GouponDetailContentCell::policydetailLabel)
        .outlet("partnerView", &GouponDetailContentCell::partnerView)
        .outlet("partnerName", &GouponDetailContentCell::partnerName)
        .outlet("partnerAddress", &GouponDetailContentCell::partnerAddress)
        .outlet("partnerDistance", &GouponDetailContentCell::partnerDistance)
        .outlet("partnerEnterBtn", &GouponDetailContentCell::partnerEnterBtn)
        .outlet("partnerPhoneCallBtn", &GouponDetailContentCell::partnerPhoneCallBtn)
        .outlet("commentView", &GouponDetailContentCell::commentView)
        .outlet("commentContentView", &GouponDetailContentCell::commentContentView)
        .outlet("otherProductView", &GouponDetailContentCell::otherProductView);
}

void GouponDetailContentCell::configCouponView() {
    // The default detail lets every field below be read without null checks when couponDetailInfo
    // is unset.
    const CouponDetail empty;
    const CouponDetail& coupon = couponDetailInfo ? *couponDetailInfo : empty;

    const std::string policy = CouponDetailText::policyText(coupon);
    policydetailLabel->setText(policy);
    policydetailLabel->setNumberOfLines(0);
    Rect label = policydetailLabel->frame();
    label.size.height = CouponDetailText::policyTextHeight(policy);
    policydetailLabel->setFrame(label);
    // Worked numbers: a label at y 10 that is 40 points tall puts the merchant block at 60. That
    // block is 80 points tall, so the review block lands at 150, matching the layout.
    double y = label.origin.y + label.size.height + 10;

    partnerName->setText(coupon.partnerName.value_or(""));
    partnerAddress->setText(coupon.partnerAddress.value_or(""));
    partnerDistance->setText(CouponDetailText::distanceText(coupon.distance));
    // Only the origin moves; the merchant block keeps its size.
    partnerView->setOrigin({partnerView->frame().origin.x, y});
    y = partnerView->frame().maxY() + 10;

    ratingRow_ = CouponReviewBlock::addRatingRow(
        *commentView, ratingRow_, CouponDetailText::goodCommentRating(coupon.commentCount, coupon.goodcommentCount),
        true);
    commentView->setOrigin({commentView->frame().origin.x, y});

    // Without reviews, the old reviews are cleared and the block is hidden, though its origin has
    // already moved.
    if (commentList.empty()) {
        CouponReviewBlock::stackReviews(*commentContentView, {}, {});
        commentView->setHidden(true);
    } else {
        // The button handlers capture only this weak pointer, so a button does not keep the cell
        // alive.
        std::weak_ptr<GouponDetailContentCell> weak =
            std::static_pointer_cast<GouponDetailContentCell>(shared_from_this());
        CouponReviewBlock::Options options{
            .moreRow = true,
            .decorate =
                [this, weak](CommentView& view, bool isMoreRow) {
                    // Every stacked review view is colored; only the more row also gets its button
                    // wired.
                    view.setBackgroundColor(Color::rgb255(255, 255, 0));
                    if (!isMoreRow || !view.moreButton) return;
                    view.moreButton->addTarget(
                        weak,
                        [weak](Control& sender) {
                            // The handler does nothing once the cell is gone.
                            if (auto cell = weak.lock()) cell->browseComment(static_cast<Button&>(sender));
                        },
                        ControlEvents::TouchUpInside);
                    view.moreButton->setHidden(false);
                    view.moreButton->setEnabled(true);
                    view.moreButton->setBackgroundColor(Color::rgb255(255, 0, 0));
                    view.setUserInteractionEnabled(true);
                    // Interaction is enabled on the review view and both enclosing views, so a tap
                    // can reach the more button.
                    commentContentView->setUserInteractionEnabled(true);
                    commentView->setUserInteractionEnabled(true);
                },
        };
        const double reviews = CouponReviewBlock::stackReviews(*commentContentView, commentList, options);
        Rect block = commentView->frame();
        block.origin.y = y;
        // As in the review-only cell, the block is the stacked reviews' height plus
        // kBlockExtraHeight.
        block.size.height = reviews + kBlockExtraHeight;
        commentView->setFrame(block);
        Rect content = commentContentView->frame();
        content.size.height = reviews;
        commentContentView->setFrame(content);
        commentView->setHidden(false);
    }
    // The other-products block is hidden on every configure.
    otherProductView->setHidden(true);
}

void GouponDetailContentCell::browseComment(Button&) {
    auto navigation = navigationController.lock();
    // Nothing is pushed once the navigation controller is gone.
    if (!navigation) return;
    navigation->pushViewController(
        Route<CommentRoute>::make(
            {.productId = couponDetailInfo ? couponDetailInfo->productId : 0, .notAddComment = true}),
        true);
}

// Policy text, merchant block, review block and the hidden other-products block, top to bottom.
PLATFORM_LAYOUT(void, "GouponDetailContentCell", b) {
    auto cell = b.top(std::make_shared<GouponDetailContentCell>());
    // The 500-point frame and the frames below are only starting positions; configCouponView moves
    // the blocks to fit.
    cell->setFrame({0, 0, 320, 500});
    cell->setReuseIdentifier(GouponDetailContentCell::kIdentifier);
    auto content = cell->contentView();
    auto policy = std::make_shared<Label>(Rect{15, 10, 290, 40});
    policy->setFont(Font::systemFont(15));
    auto partner = std::make_shared<View>(Rect{10, 60, 300, 80});
    auto name = std::make_shared<Label>(Rect{10, 8, 210, 20});
    auto distance = std::make_shared<Label>(Rect{225, 8, 65, 20});
    auto address = std::make_shared<Label>(Rect{10, 32, 280, 20});
    auto enter = std::make_shared<Button>(Rect{10, 55, 135, 24});
    enter->setTitle(std::string("进入商户"));
    auto call = std::make_shared<Button>(Rect{155, 55, 135, 24});
    call->setTitle(std::string("拨打电话"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{name, distance, address, enter, call})
        partner->addSubview(view);
    auto comments = std::make_shared<View>(Rect{0, 150, 320, 120});
    auto reviews = std::make_shared<View>(Rect{10, 40, 300, 40});
    comments->addSubview(reviews);
    auto others = std::make_shared<View>(Rect{0, 280, 320, 44});
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{policy, partner, comments, others})
        content->addSubview(view);
    b.outlet(cell, "policydetailLabel", policy);
    b.outlet(cell, "partnerView", partner);
    b.outlet(cell, "partnerName", name);
    b.outlet(cell, "partnerAddress", address);
    b.outlet(cell, "partnerDistance", distance);
    b.outlet(cell, "partnerEnterBtn", enter);
    b.outlet(cell, "partnerPhoneCallBtn", call);
    b.outlet(cell, "commentView", comments);
    b.outlet(cell, "commentContentView", reviews);
    b.outlet(cell, "otherProductView", others);
}

}  // namespace quorvi
