#pragma once

#include <memory>
#include <vector>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Label;
class NavigationController;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class CouponDetail;
class GeneralRatingView;

// A coupon's whole body in one cell: policy and validity, the merchant block, the review block
// and, past three reviews, an entry to the review list. No page shows it now.
class GouponDetailContentCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(GouponDetailContentCell)

  public:
    static constexpr const char* kIdentifier = "GouponDetailContentCell";
    static constexpr double kBlockExtraHeight = 80;

    static void bindings(platform::LayoutBindings& b);
    // Lays the cell out afresh from couponDetailInfo and commentList, set first.
    void configCouponView();
    // Opens the review list of the coupon on navigationController.
    void browseComment(platform::Button& sender);

    std::shared_ptr<platform::Label> policydetailLabel;
    std::shared_ptr<platform::View> partnerView;
    std::shared_ptr<platform::Label> partnerName;
    std::shared_ptr<platform::Label> partnerAddress;
    std::shared_ptr<platform::Label> partnerDistance;
    std::shared_ptr<platform::Button> partnerEnterBtn;
    std::shared_ptr<platform::Button> partnerPhoneCallBtn;
    std::shared_ptr<platform::View> commentView;
    std::shared_ptr<platform::View> commentContentView;
    std::weak_ptr<platform::NavigationController> navigationController;
    std::vector<std::shared_ptr<CommentInfo>> commentList;
    std::shared_ptr<platform::View> otherProductView;
    std::shared_ptr<CouponDetail> couponDetailInfo;

  private:
    std::shared_ptr<GeneralRatingView> ratingRow_;
};

}  // namespace quorvi
