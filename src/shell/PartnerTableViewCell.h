#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"
#include "shell/RatingViewDelegate.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class PartnerInfo;
class RatingView;

// The row of a merchant wherever merchants are listed: picture, name, alliance logo, deal and
// coupon badges, stars from the share of good reviews, spend per head, address and distance.
// Owners give it its height (100 points in the merchant list).
class PartnerTableViewCell : public platform::TableViewCell,
                             public platform::LayoutOwner,
                             public RatingViewDelegate {
    PLATFORM_CLASS(PartnerTableViewCell)

  public:
    static constexpr const char* kIdentifier = "PartnerTableViewCell";
    // The deal badge stands this far left of a shown coupon badge.
    static constexpr double kBadgeShift = 44;

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override { awakeFromNib(); }
    void awakeFromNib();
    void initRatingView();

    // Fills every part afresh; a missing merchant leaves the row as it is.
    void configCell(const std::shared_ptr<PartnerInfo>& info);
    // Whole stars of the share of good reviews (per cent).
    void configStar(float value);
    void configImage(const std::string& url);

    // ">10km", whole or one-decimal kilometres above 1000 m, "%dm" above 0; none otherwise.
    static std::optional<std::string> distanceText(int metres);

    std::shared_ptr<platform::ImageView> partnerImage;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::ImageView> allianceLogoImageView;
    std::shared_ptr<platform::ImageView> groupBuyImage;
    std::shared_ptr<platform::ImageView> coupouBackgroundImage;
    std::shared_ptr<platform::Label> coupouLabel;
    std::shared_ptr<RatingView> ratingView;
    std::shared_ptr<platform::Label> favourableCommentLabel;
    std::shared_ptr<platform::Label> averageLabel;
    std::shared_ptr<platform::Label> addressLabel;
    std::shared_ptr<platform::ImageView> distanceImage;
    std::shared_ptr<platform::Label> distanceLabel;
    std::shared_ptr<platform::View> bgView;
};

}  // namespace quorvi
