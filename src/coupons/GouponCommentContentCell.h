#pragma once

#include <memory>
#include <vector>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class NavigationController;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class CouponDetail;
class GeneralRatingView;

// The coupon page's review block: a star row summing up the good reviews and up to three
// reviews under it; hidden without reviews. A tap on the row is the owner's business.
class GouponCommentContentCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(GouponCommentContentCell)

  public:
    static constexpr const char* kIdentifier = "GouponCommentContentCell";
    // The block beyond its reviews: the star row above and space below.
    static constexpr double kBlockExtraHeight = 80;

    static void bindings(platform::LayoutBindings& b);
    // Builds the block afresh from couponDetailInfo and commentList, set first.
    void configCouponView();

    std::shared_ptr<platform::View> commentView;
    std::shared_ptr<platform::View> commentContentView;
    // Kept for the owner; the cell never reads it.
    std::weak_ptr<platform::NavigationController> navigationController;
    std::vector<std::shared_ptr<CommentInfo>> commentList;
    std::shared_ptr<CouponDetail> couponDetailInfo;

  private:
    std::shared_ptr<GeneralRatingView> ratingRow_;
};

}  // namespace quorvi
