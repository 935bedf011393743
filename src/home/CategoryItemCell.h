/*
 * Declares the icon-and-name row; the layout sets its two outlets and the table's data source
 * fills them.
 */
#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// A top-category row: icon and name.
class CategoryItemCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CategoryItemCell)

  public:
    // Used both to dequeue reused rows and as the layout's reuse identifier.
    static constexpr const char* kIdentifier = "categoryItemCellIdentifier";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    std::shared_ptr<platform::ImageView> gImageView;
    std::shared_ptr<platform::Label> gLabel;
};

}  // namespace quorvi
