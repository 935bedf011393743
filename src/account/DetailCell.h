#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

// An older counter row (name, count, exposures) that no screen shows; it highlights as MenuCell.
class DetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(DetailCell)

  public:
    static constexpr const char* kIdentifier = "DetailCell";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;
    void setHighlighted(bool highlighted, bool animated = false) override;

    std::shared_ptr<platform::Label> itemNameLabel;
    std::shared_ptr<platform::Label> itemCountLabel;
    std::shared_ptr<platform::Label> exposeNumLabel;
    std::shared_ptr<platform::ImageView> bgImageView;
};

}  // namespace quorvi
