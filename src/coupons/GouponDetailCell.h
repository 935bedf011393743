#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}

namespace quorvi {

class CouponDetail;

// The coupon's use policy and validity period, as tall as the text needs.
class GouponDetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(GouponDetailCell)

  public:
    static constexpr const char* kIdentifier = "GouponDetailCell";

    static void bindings(platform::LayoutBindings& b);
    // The row: the text's height and 14 points.
    static double heightFor(const CouponDetail& coupon);
    void configCell(const CouponDetail& coupon);

    std::shared_ptr<platform::Label> policydetailLabel;
};

}  // namespace quorvi
