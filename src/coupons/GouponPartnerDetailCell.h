#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class CouponDetail;

// The coupon's nearest merchant: name, address and distance, with the enter-shop and call
// buttons the page wires.
class GouponPartnerDetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(GouponPartnerDetailCell)

  public:
    static constexpr const char* kIdentifier = "GouponPartnerDetailCell";
    static constexpr double kHeight = 125;

    static void bindings(platform::LayoutBindings& b);
    // Fills the block from couponDetailInfo, which the page sets first.
    void configCouponView();

    std::shared_ptr<platform::View> partnerView;
    std::shared_ptr<platform::Label> partnerName;
    std::shared_ptr<platform::Label> partnerAddress;
    std::shared_ptr<platform::Label> partnerDistance;
    std::shared_ptr<platform::Button> partnerEnterBtn;
    std::shared_ptr<platform::Button> partnerPhoneCallBtn;
    std::shared_ptr<CouponDetail> couponDetailInfo;
};

}  // namespace quorvi
