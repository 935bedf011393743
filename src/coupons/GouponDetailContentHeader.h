#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/View.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace quorvi {

class CouponDetail;

// The coupon section's header: the offer text and the download button, which the page wires.
class GouponDetailContentHeader : public platform::View, public platform::LayoutOwner {
    PLATFORM_CLASS(GouponDetailContentHeader)

  public:
    static constexpr const char* kLayout = "GouponDetailContentHeader";
    static constexpr double kHeight = 54;

    static void bindings(platform::LayoutBindings& b);
    void configCouponView(const CouponDetail& coupon);

    std::shared_ptr<platform::Label> salePriceLabel;
    std::shared_ptr<platform::Button> buyButton;
};

}  // namespace quorvi
