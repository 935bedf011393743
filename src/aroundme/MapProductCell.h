#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// A one-line row of a product pin's bubble: the merchant's name as header, or an offer's title
// and price.
class MapProductCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(MapProductCell)

  public:
    static constexpr const char* kIdentifier = "MapProductCell";

    static void bindings(platform::LayoutBindings& b);

    void configHeader(const std::string& partnerName);
    void configOffer(const std::string& title, const std::string& price);

    std::shared_ptr<platform::Label> showLabel;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::ImageView> separateImgView;
};

}  // namespace quorvi
