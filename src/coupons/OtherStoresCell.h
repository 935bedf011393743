#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}

namespace quorvi {

class PartnerInfo;

// One store in the list of other stores: name, address, distance and telephone number.
class OtherStoresCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(OtherStoresCell)

  public:
    static constexpr const char* kIdentifier = "OtherStoresCell";

    static void bindings(platform::LayoutBindings& b);

    // ">10km" above 10000 m, "%.1fkm" above 1000 m, else "%dm".
    static std::string distanceText(int metres);
    void configCell(const std::shared_ptr<PartnerInfo>& store);

    std::shared_ptr<platform::Label> partnerNameLabel;
    std::shared_ptr<platform::Label> partnerAddressLabel;
    std::shared_ptr<platform::Label> distanceLabel;
    std::shared_ptr<platform::Label> partnerPhoneLabel;
};

}  // namespace quorvi
