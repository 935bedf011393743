/*
 * Shows a delivery address row. The layout starts with the name, telephone and address hidden and
 * the "请选择收货地址" prompt visible, so a cell that was never configured shows the prompt.
 * configCellWith reveals the three address lines and hides the prompt. Nothing here shows the
 * prompt again once a cell has been configured.
 */
#include "checkout/OrderAddressDetailCell.h"

#include "model/AddressInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void OrderAddressDetailCell::bindings(LayoutBindings& b) {
    b.outlet("nameLabel", &OrderAddressDetailCell::nameLabel)
        .outlet("addressLabel", &OrderAddressDetailCell::addressLabel)
        .outlet("telLabel", &OrderAddressDetailCell::telLabel)
        .outlet("noAddressLabel", &OrderAddressDetailCell::noAddressLabel)
        .outlet("leftSignLabel", &OrderAddressDetailCell::leftSignLabel)
        .outlet("editBtn", &OrderAddressDetailCell::editBtn)
        .outlet("setAddressBtn", &OrderAddressDetailCell::setAddressBtn);
}

void OrderAddressDetailCell::configCellWith(const AddressInfo& address) {
    nameLabel->setHidden(false);
    addressLabel->setHidden(false);
    telLabel->setHidden(false);
    noAddressLabel->setHidden(true);
    // Missing fields show as empty text rather than leaving the previous row's text.
    nameLabel->setText(address.consigneeName.value_or(""));
    addressLabel->setText(address.addressDetail.value_or(""));
    telLabel->setText(address.telNum.value_or(""));
}

// Name and telephone on the first line, the address below; the no-address text in their place.
PLATFORM_LAYOUT(void, "OrderAddressDetailCell", b) {
    auto cell = b.top(std::make_shared<OrderAddressDetailCell>());
    // The row is 71 high; the address line at 36+28=64 stays inside it.
    cell->setFrame(Rect{0, 0, 320, 71});
    cell->setReuseIdentifier(OrderAddressDetailCell::kIdentifier);
    // Every label is 14-point system text added to the content view and bound as an outlet of the
    // cell.
    auto label = [&](Rect frame, const char* outlet, bool hidden, const char* text = "") {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(14));
        made->setHidden(hidden);
        made->setText(text);
        cell->contentView()->addSubview(made);
        b.outlet(cell, outlet, made);
    };
    label(Rect{20, 8, 130, 20}, "nameLabel", true);
    label(Rect{160, 8, 140, 20}, "telLabel", true);
    label(Rect{20, 36, 280, 28}, "addressLabel", true);
    label(Rect{20, 25, 280, 20}, "noAddressLabel", false, "请选择收货地址");
    label(Rect{300, 25, 12, 20}, "leftSignLabel", false, ">");
    // Both buttons are bound as outlets but have empty frames.
    auto edit = std::make_shared<Button>(Rect{0, 0, 0, 0});
    auto set = std::make_shared<Button>(Rect{0, 0, 0, 0});
    cell->contentView()->addSubview(edit);
    cell->contentView()->addSubview(set);
    b.outlet(cell, "editBtn", edit);
    b.outlet(cell, "setAddressBtn", set);
}

}  // namespace quorvi
