#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// The one offer of a product pin's bubble, with the merchant's picture.
class MapProductWithImageCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(MapProductWithImageCell)

  public:
    static constexpr const char* kIdentifier = "MapProductWithImageCell";

    static void bindings(platform::LayoutBindings& b);

    void configCell(const std::string& iconUrl, const std::string& title, const std::string& price);

    std::shared_ptr<platform::ImageView> iconImageView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> priceLabel;
};

}  // namespace quorvi
