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

class PartnerInfo;

// One merchant suggested by shaking: name, spend per head, share of good reviews, address,
// and the distance with its map marker below 10 km.
class ShakeMePartnerCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ShakeMePartnerCell)

  public:
    static constexpr const char* kIdentifier = "ShakeMePartnerCell";

    static void bindings(platform::LayoutBindings& b);

    void setPartner(const std::shared_ptr<PartnerInfo>& partner);
    // The suggestion shown; the screen's list owns it.
    std::shared_ptr<PartnerInfo> partner() const { return partner_.lock(); }

    // "%dm" below 1000 m, "%.1fkm" up to 10 km; none at 0 and from 10 km on.
    static std::optional<std::string> distanceText(int metres);

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> consumptionLabel;
    std::shared_ptr<platform::Label> reviewLabel;
    std::shared_ptr<platform::Label> addressLabel;
    std::shared_ptr<platform::Label> distanceLabel;
    std::shared_ptr<platform::ImageView> couponIndicator;
    std::shared_ptr<platform::ImageView> groupIndicator;
    std::shared_ptr<platform::ImageView> mapIndicator;

  private:
    std::weak_ptr<PartnerInfo> partner_;
};

}  // namespace quorvi
