/*
 * Builds the top-category row from the CategoryItemCell layout: an icon and a name label, bound to
 * gImageView and gLabel, which the controller fills for each row.
 */
#include "home/CategoryItemCell.h"

#include "home/CategoryBackground.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void CategoryItemCell::bindings(LayoutBindings& b) {
    b.outlet("gImageView", &CategoryItemCell::gImageView).outlet("gLabel", &CategoryItemCell::gLabel);
}

void CategoryItemCell::awakeFromLayout() {
    applyCategoryBackgroundOnOldSystems(*this);
}

PLATFORM_LAYOUT(void, "CategoryItemCell", b) {
    auto cell = b.top(std::make_shared<CategoryItemCell>());
    // 33 points high, the same height the controller reports for these rows.
    cell->setFrame(Rect{0, 0, 320, 33});
    cell->setReuseIdentifier(CategoryItemCell::kIdentifier);
    auto icon = std::make_shared<ImageView>(Rect{12, 5, 23, 23});
    auto name = std::make_shared<Label>(Rect{45, 6, 200, 21});
    name->setFont(Font::systemFont(15));
    cell->contentView()->addSubview(icon);
    cell->contentView()->addSubview(name);
    // Bound by name, matching the names registered in bindings.
    b.outlet(cell, "gImageView", icon);
    b.outlet(cell, "gLabel", name);
}

}  // namespace quorvi
