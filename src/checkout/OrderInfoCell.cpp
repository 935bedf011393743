/*
 * Builds the reusable order-form row: a 320-by-34 cell with a 15-point caption label at the left
 * and a right-aligned value label beside it. Both labels are wired to the cell's fields through
 * layout outlets so that configCell can fill them.
 */
#include "checkout/OrderInfoCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

// configCell dereferences both labels, so these outlet names have to match the ones the layout
// binds.
void OrderInfoCell::bindings(LayoutBindings& b) {
    b.outlet("nameLabel", &OrderInfoCell::nameLabel).outlet("infoLabel", &OrderInfoCell::infoLabel);
}

void OrderInfoCell::configCell(const std::string& name, const std::string& info) {
    nameLabel->setText(name);
    infoLabel->setText(info);
}

// Caption at the left, value at the right.
PLATFORM_LAYOUT(void, "OrderInfoCell", b) {
    auto cell = b.top(std::make_shared<OrderInfoCell>());
    cell->setFrame(Rect{0, 0, 320, 34});
    cell->setReuseIdentifier(OrderInfoCell::kIdentifier);
    auto name = std::make_shared<Label>(Rect{20, 8, 100, 18});
    name->setFont(Font::systemFont(15));
    auto info = std::make_shared<Label>(Rect{120, 8, 180, 18});
    info->setFont(Font::systemFont(15));
    info->setTextAlignment(TextAlignment::Right);
    cell->contentView()->addSubview(name);
    cell->contentView()->addSubview(info);
    b.outlet(cell, "nameLabel", name);
    b.outlet(cell, "infoLabel", info);
}

}  // namespace quorvi
