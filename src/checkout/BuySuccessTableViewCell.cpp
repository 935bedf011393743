/*
 * A one-label table row. Its layout creates the label and binds it by name, so configCell can set
 * the text on any row loaded from that layout.
 */
#include "checkout/BuySuccessTableViewCell.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void BuySuccessTableViewCell::bindings(LayoutBindings& b) {
    b.outlet("label", &BuySuccessTableViewCell::label);
}

// Replaces the whole line of text. It relies on the label outlet the layout binds.
void BuySuccessTableViewCell::configCell(const std::string& text) {
    label->setText(text);
}

// One line of text across the row.
PLATFORM_LAYOUT(void, "BuySuccessTableViewCell", b) {
    auto cell = b.top(std::make_shared<BuySuccessTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 40});
    cell->setReuseIdentifier(BuySuccessTableViewCell::kIdentifier);
    auto text = std::make_shared<Label>(Rect{20, 10, 280, 20});
    text->setFont(Font::systemFont(14));
    cell->contentView()->addSubview(text);
    b.outlet(cell, "label", text);
}

}  // namespace quorvi
