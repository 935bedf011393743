/*
 * Shows a coupon's merchant as a framed block inside a table cell: the name and distance on one
 * line, the address under them on up to two lines, and two buttons side by side. The layout builds
 * the views and registers six outlets under the names that bindings maps onto the members. The
 * page then sets couponDetailInfo and calls configCouponView, which fills only the three labels.
 * The buttons get their targets from the page, not from this file.
 */
#include "coupons/GouponPartnerDetailCell.h"

#include "coupons/CouponDetailText.h"
#include "model/CouponDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void GouponPartnerDetailCell::bindings(LayoutBindings& b) {
    b.outlet("partnerView", &GouponPartnerDetailCell::partnerView)
        .outlet("partnerName", &GouponPartnerDetailCell::partnerName)
        .outlet("partnerAddress", &GouponPartnerDetailCell::partnerAddress)
        .outlet("partnerDistance", &GouponPartnerDetailCell::partnerDistance)
        .outlet("partnerEnterBtn", &GouponPartnerDetailCell::partnerEnterBtn)
        .outlet("partnerPhoneCallBtn", &GouponPartnerDetailCell::partnerPhoneCallBtn);
}

void GouponPartnerDetailCell::configCouponView() {
    // With no record set, the labels are read from this empty CouponDetail, so each one is cleared
    // to empty text and never keeps a reused cell's old merchant.
    const CouponDetail empty;
    const CouponDetail& coupon = couponDetailInfo ? *couponDetailInfo : empty;
    partnerName->setText(coupon.partnerName.value_or(""));
    partnerAddress->setText(coupon.partnerAddress.value_or(""));
    // The distance is formatted by CouponDetailText::distanceText, not here.
    partnerDistance->setText(CouponDetailText::distanceText(coupon.distance));
}

// A framed block: name and distance on the first line, the address under them, then the two
// buttons side by side.
PLATFORM_LAYOUT(void, "GouponPartnerDetailCell", b) {
    auto cell = b.top(std::make_shared<GouponPartnerDetailCell>());
    // kHeight of 125 is the block's top margin of 5, plus its height of 115, plus another 5 below
    // it.
    cell->setFrame({0, 0, 320, GouponPartnerDetailCell::kHeight});
    cell->setReuseIdentifier(GouponPartnerDetailCell::kIdentifier);
    auto block = std::make_shared<View>(Rect{10, 5, 300, 115});
    block->setBorderWidth(1);
    block->setBorderColor(Color::rgb255(220, 220, 220));
    // The name ends at x 220 and the distance starts at 225, so they share one line without
    // overlapping.
    auto name = std::make_shared<Label>(Rect{10, 8, 210, 20});
    name->setFont(Font::boldSystemFont(16));
    auto distance = std::make_shared<Label>(Rect{225, 8, 65, 20});
    // Right alignment keeps the distance flush with the block's inner edge at x 290 (225 + 65).
    distance->setTextAlignment(TextAlignment::Right);
    distance->setFont(Font::systemFont(13));
    // Two lines of 13-point text fit in the 36-point height, from y 32 down to 68, above the
    // buttons at 75.
    auto address = std::make_shared<Label>(Rect{10, 32, 280, 36});
    address->setFont(Font::systemFont(13));
    address->setNumberOfLines(2);
    auto enter = std::make_shared<Button>(Rect{10, 75, 135, 32});
    enter->setTitle(std::string("进入商户"));
    enter->setImage(Image::named("btn_enter_shop.png"));
    // Each button is 135 wide: 10 to 145 and 155 to 290. That leaves a gap of 10 between them and
    // a margin of 10 inside the 300-wide block.
    auto call = std::make_shared<Button>(Rect{155, 75, 135, 32});
    call->setTitle(std::string("拨打电话"));
    call->setImage(Image::named("btn_call.png"));
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{name, distance, address, enter, call})
        block->addSubview(view);
    // The block goes into contentView, not onto the cell itself, as the table cell expects its
    // content to be placed.
    cell->contentView()->addSubview(block);
    b.outlet(cell, "partnerView", block);
    b.outlet(cell, "partnerName", name);
    b.outlet(cell, "partnerAddress", address);
    b.outlet(cell, "partnerDistance", distance);
    b.outlet(cell, "partnerEnterBtn", enter);
    b.outlet(cell, "partnerPhoneCallBtn", call);
}

}  // namespace quorvi
