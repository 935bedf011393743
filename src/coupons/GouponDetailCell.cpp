/*
 * A cell with one label that shows a coupon's policy text. heightFor and configCell both take the
 * text and its height from CouponDetailText. Because of that, the row height the owner asks for
 * and the label height set here come from the same numbers. heightFor is static, so the owner can
 * size a row without a cell.
 */
#include "coupons/GouponDetailCell.h"

#include "coupons/CouponDetailText.h"
#include "model/CouponDetail.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void GouponDetailCell::bindings(LayoutBindings& b) {
    b.outlet("policydetailLabel", &GouponDetailCell::policydetailLabel);
}

double GouponDetailCell::heightFor(const CouponDetail& coupon) {
    // The 14 points match the label's 7-point top margin plus 7 points below it in the layout. For
    // example, text 40 points tall gives a 54-point row.
    return CouponDetailText::policyTextHeight(CouponDetailText::policyText(coupon)) + 14;
}

void GouponDetailCell::configCell(const CouponDetail& coupon) {
    const std::string text = CouponDetailText::policyText(coupon);
    policydetailLabel->setText(text);
    // Zero lines lets the label wrap onto as many lines as the text needs.
    policydetailLabel->setNumberOfLines(0);
    Rect frame = policydetailLabel->frame();
    frame.size.height = CouponDetailText::policyTextHeight(text);
    policydetailLabel->setFrame(frame);
}

// One grey text block with a margin around it.
PLATFORM_LAYOUT(void, "GouponDetailCell", b) {
    auto cell = b.top(std::make_shared<GouponDetailCell>());
    cell->setFrame({0, 0, 320, 60});
    cell->setReuseIdentifier(GouponDetailCell::kIdentifier);
    auto text = std::make_shared<Label>(Rect{15, 7, 290, 46});
    text->setFont(Font::systemFont(15));
    text->setTextColor(Color::rgb255(96, 96, 96));
    cell->contentView()->addSubview(text);
    b.outlet(cell, "policydetailLabel", text);
}

}  // namespace quorvi
