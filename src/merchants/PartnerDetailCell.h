#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// The plain text row of the detail pages: contact rows, section titles, links and item rows.
// Its owners fill the outlets and give it its height.
class PartnerDetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(PartnerDetailCell)

  public:
    static constexpr const char* kIdentifier = "PartnerDetailCell";

    static void bindings(platform::LayoutBindings& b);

    std::shared_ptr<platform::ImageView> markImgView;
    std::shared_ptr<platform::Label> showLabel;
    std::shared_ptr<platform::ImageView> separateImgView;
    std::shared_ptr<platform::ImageView> arrowImgView;
};

}  // namespace quorvi
