#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class ReserveProductInfo;

// A service of the salon's own booking: picture, name, today's and the former price in whole
// yuan, and the mark shown while the service is chosen (the screen toggles it).
class ProductTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ProductTableViewCell)

  public:
    static constexpr const char* kIdentifier = "ProductTableViewCell";
    static constexpr double kRowWidth = 245;
    static constexpr double kRowHeight = 100;

    ProductTableViewCell();
    static void bindings(platform::LayoutBindings& b);

    // Fills every view afresh; the mark starts hidden.
    void setInfo(std::shared_ptr<ReserveProductInfo> record);
    bool isMarked() const;
    void setMarked(bool marked);
    // "%d元" with the whole yuan of the price.
    static std::string wholeYuanText(float price);

    std::shared_ptr<ReserveProductInfo> info;
    std::shared_ptr<platform::ImageView> icon;
    // The choice mark: alpha 1 shown, 0 hidden.
    std::shared_ptr<platform::ImageView> choseIcon;
    std::shared_ptr<platform::Label> title;
    std::shared_ptr<platform::Label> detail;
    std::shared_ptr<platform::Label> priceNow;
    std::shared_ptr<platform::Label> priceOld;
    std::shared_ptr<platform::ImageView> line;
};

}  // namespace quorvi
