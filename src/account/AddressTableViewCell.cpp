/*
 * An address row that shows the consignee, phone and address with a default marker, and forwards
 * its edit, set-default and delete taps to its delegate, which acts on the cell's info. The layout
 * below builds the 320 by 100 cell that the list loads when it has none to reuse.
 */
#include "account/AddressTableViewCell.h"

#include "model/AddressInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void AddressTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("nameLabel", &AddressTableViewCell::nameLabel)
        .outlet("addressLabel", &AddressTableViewCell::addressLabel)
        .outlet("telLabel", &AddressTableViewCell::telLabel)
        .outlet("leftSignLabel", &AddressTableViewCell::leftSignLabel)
        .outlet("editBtn", &AddressTableViewCell::editBtn)
        .outlet("setAddressBtn", &AddressTableViewCell::setAddressBtn)
        .outlet("delBtn", &AddressTableViewCell::delBtn)
        .action("editBtnAction:", &AddressTableViewCell::editBtnAction)
        .action("setAddressBtnAction:", &AddressTableViewCell::setAddressBtnAction)
        .action("delBtnAction:", &AddressTableViewCell::delBtnAction);
}

void AddressTableViewCell::configCellWith(const std::shared_ptr<AddressInfo>& address) {
    // A null address leaves the labels as they were.
    if (!address) return;
    nameLabel->setText(address->consigneeName.value_or(""));
    addressLabel->setText(address->addressDetail.value_or(""));
    telLabel->setText(address->telNum.value_or(""));
    // The default address cannot be made the default again: its button is transparent, so it
    // can neither be seen nor tapped.
    const bool isDefault = address->status == 2;
    leftSignLabel->setHidden(!isDefault);
    setAddressBtn->setAlpha(isDefault ? 0 : 1);
}

void AddressTableViewCell::editBtnAction(Button&) {
    // The delegate is held weakly, so a tap after its owner is gone does nothing.
    if (auto owner = delegate.lock()) owner->addressTableViewEditBtnAction(*this);
}

void AddressTableViewCell::setAddressBtnAction(Button&) {
    if (auto owner = delegate.lock()) owner->addressTableViewSetAddressBtnAction(*this);
}

void AddressTableViewCell::delBtnAction(Button&) {
    if (auto owner = delegate.lock()) owner->addressTableViewSetdelBtnAction(*this);
}

// Name and phone on the first line, the address below, the marker at the left edge and the
// three buttons along the bottom.
PLATFORM_LAYOUT(void, "AddressTableViewCell", b) {
    auto cell = b.top(std::make_shared<AddressTableViewCell>());
    // The height matches the list's 100-high rows.
    cell->setFrame(Rect{0, 0, 320, 100});
    // The identifier lets the list dequeue this cell and cast it back to AddressTableViewCell.
    cell->setReuseIdentifier(AddressTableViewCell::kIdentifier);
    auto content = cell->contentView();
    const Color grey = Color::rgb255(111, 111, 111);
    const Color accent = Color::rgb255(253, 98, 42);

    auto sign = std::make_shared<Label>(Rect{10, 10, 36, 18});
    sign->setText("默认");
    sign->setFont(Font::systemFont(11));
    sign->setTextColor(Color::white());
    sign->setBackgroundColor(accent);
    sign->setTextAlignment(TextAlignment::Center);
    auto name = std::make_shared<Label>(Rect{50, 8, 120, 22});
    name->setFont(Font::systemFont(15));
    auto tel = std::make_shared<Label>(Rect{180, 8, 130, 22});
    tel->setFont(Font::systemFont(14));
    tel->setTextAlignment(TextAlignment::Right);
    auto address = std::make_shared<Label>(Rect{10, 32, 300, 34});
    address->setFont(Font::systemFont(13));
    address->setTextColor(grey);
    address->setNumberOfLines(2);

    // The three buttons share one row at y 68: 90 wide, starting 105 apart at x 10, 115 and 220,
    // the last ending at 310.
    auto button = [&](double x, const char* title) {
        auto made = std::make_shared<Button>(Rect{x, 68, 90, 26});
        made->setTitle(std::string(title));
        made->setTitleColor(accent);
        made->titleLabel()->setFont(Font::systemFont(13));
        return made;
    };
    auto edit = button(10, "编辑");
    auto setDefault = button(115, "设为默认");
    auto remove = button(220, "删除");

    for (const auto& view : std::vector<std::shared_ptr<View>>{sign, name, tel, address, edit, setDefault, remove})
        content->addSubview(view);

    // The outlet names match the bindings above, which is how the labels and buttons reach the
    // cell's fields.
    b.outlet(cell, "leftSignLabel", sign);
    b.outlet(cell, "nameLabel", name);
    b.outlet(cell, "telLabel", tel);
    b.outlet(cell, "addressLabel", address);
    b.outlet(cell, "editBtn", edit);
    b.outlet(cell, "setAddressBtn", setDefault);
    b.outlet(cell, "delBtn", remove);
    b.action(cell, edit, "editBtnAction:");
    b.action(cell, setDefault, "setAddressBtnAction:");
    b.action(cell, remove, "delBtnAction:");
}

}  // namespace quorvi
