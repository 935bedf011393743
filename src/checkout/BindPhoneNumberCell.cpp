/*
 * A table row showing a phone number beside a change button. A registered layout builds the row
 * and binds the label and the button as outlets by name, so configCell can reach the label once
 * the row is loaded from that layout.
 */
#include "checkout/BindPhoneNumberCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void BindPhoneNumberCell::bindings(LayoutBindings& b) {
    b.outlet("phoneNumberLabel", &BindPhoneNumberCell::phoneNumberLabel)
        .outlet("changeNumbtn", &BindPhoneNumberCell::changeNumbtn);
}

// With no number, the label keeps its current text. On a fresh row that is the "未绑定手机号"
// placeholder set in arrange; on a reused row it is whatever number was shown before.
void BindPhoneNumberCell::configCell(const std::optional<std::string>& phone) {
    if (phone) phoneNumberLabel->setText(*phone);
}

void BindPhoneNumberCell::arrange(LayoutBuilder& b, const std::shared_ptr<BindPhoneNumberCell>& cell) {
    cell->setFrame(Rect{0, 0, 320, 40});
    auto phone = std::make_shared<Label>(Rect{20, 10, 200, 20});
    phone->setFont(Font::systemFont(15));
    phone->setText("未绑定手机号");
    auto change = std::make_shared<Button>(Rect{240, 5, 60, 30});
    change->setTitle("更换");
    cell->contentView()->addSubview(phone);
    cell->contentView()->addSubview(change);
    b.outlet(cell, "phoneNumberLabel", phone);
    b.outlet(cell, "changeNumbtn", change);
}

// The number at the left, "更换" at the right.
PLATFORM_LAYOUT(void, "BindPhoneNumberCell", b) {
    auto cell = b.top(std::make_shared<BindPhoneNumberCell>());
    cell->setReuseIdentifier(BindPhoneNumberCell::kIdentifier);
    BindPhoneNumberCell::arrange(b, cell);
}

}  // namespace quorvi
