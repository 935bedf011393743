#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class CouponInfo;

// One coupon in a list: the merchant's picture and name, the coupon, the address, how many
// downloaded it and how far away the merchant is. The favourites fill the same outlets from
// their own records.
class CouponsListCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CouponsListCell)

  public:
    static constexpr const char* kIdentifier = "CouponsListCell";
    static constexpr double kHeight = 103;

    static void bindings(platform::LayoutBindings& b);
    // Above 20 km ">20km", above 1 km one decimal of km, above 0 whole metres; none at 0.
    static std::optional<std::string> distanceText(int metres);
    static std::string downloadText(int count);
    // Sets every outlet afresh, so a reused row keeps nothing of its last coupon.
    void configCell(const CouponInfo& coupon);

    std::shared_ptr<platform::ImageView> partnerImageView;
    std::shared_ptr<platform::Label> partnerNameLabel;
    std::shared_ptr<platform::Label> couponNameLael;
    std::shared_ptr<platform::Label> partnerAddressLabel;
    std::shared_ptr<platform::Label> downloadCount;
    std::shared_ptr<platform::ImageView> distanceImgView;
    std::shared_ptr<platform::Label> distanceLabel;
};

}  // namespace quorvi
