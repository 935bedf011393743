#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/IndexPath.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class TravelInfo;

// A row of the travel list: picture, description, sale price, the struck-through regular
// price and the number of buyers.
class TravelCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(TravelCell)

  public:
    static constexpr const char* kIdentifier = "travelCellIdentifier";
    static constexpr const char* kLayout = "TravelCell";

    static void bindings(platform::LayoutBindings& b);

    // Fills the cell from the product at the row; none without products, index path or cell,
    // or for a row past the products.
    static std::shared_ptr<TravelCell> initCellData(const std::vector<std::shared_ptr<TravelInfo>>& products,
                                                    const std::optional<platform::IndexPath>& indexPath,
                                                    const std::shared_ptr<TravelCell>& cell);

    std::shared_ptr<platform::ImageView> gImageView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> personNumberLabel;
    std::shared_ptr<platform::Label> memberPriceLabel;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::ImageView> priceLineImageView;
};

}  // namespace quorvi
