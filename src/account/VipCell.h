#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
}

namespace quorvi {

// The VIP banner row of the older My screen: the layout's picture with rounded corners.
class VipCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(VipCell)

  public:
    static constexpr const char* kIdentifier = "VipCell";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    std::shared_ptr<platform::ImageView> bgImageView;
};

}  // namespace quorvi
