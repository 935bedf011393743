#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class PartnerInfo;
class RatingView;

// The merchant row of a merchant pin's bubble: picture, stars of the good-review rate, address
// and the spend per person.
class MapPartnerCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(MapPartnerCell)

  public:
    static constexpr const char* kIdentifier = "MapPartnerCell";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override { awakeFromNib(); }
    void awakeFromNib();

    // Every view afresh from the record; none shows the placeholder and 人均: 0.00元.
    void configCell(const std::shared_ptr<PartnerInfo>& partner);
    // rate / 100 × 5 stars.
    void configStarView(int rate);
    static std::string averagePriceText(float averagePrice);

    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> partnerName;
    std::shared_ptr<RatingView> starView;
    std::shared_ptr<platform::Label> avgPrice;
};

}  // namespace quorvi
