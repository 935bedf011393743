/*
 * Binds the header's two outlets by name and builds its layout: a white bar 320 wide with the
 * offer label at the left and the download button at the right. configCouponView only puts the
 * coupon's policy brief into the offer label, or empty text when the brief is absent. The button
 * gets no target here; whoever shows the header adds it.
 */
#include "coupons/GouponDetailContentHeader.h"

#include "model/CouponDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

void GouponDetailContentHeader::bindings(LayoutBindings& b) {
    b.outlet("salePriceLabel", &GouponDetailContentHeader::salePriceLabel)
        .outlet("buyButton", &GouponDetailContentHeader::buyButton);
}

void GouponDetailContentHeader::configCouponView(const CouponDetail& coupon) {
    // An absent brief clears the label rather than keeping older text.
    salePriceLabel->setText(coupon.policybriefs.value_or(""));
}

// The offer in red at the left, the download button at the right.
PLATFORM_LAYOUT(void, "GouponDetailContentHeader", b) {
    auto header = b.top(std::make_shared<GouponDetailContentHeader>());
    // kHeight is also the height the page reports for this section's header, so the bar fills
    // exactly the space the table leaves for it.
    header->setFrame({0, 0, 320, GouponDetailContentHeader::kHeight});
    header->setBackgroundColor(Color::rgba(1, 1, 1));
    auto offer = std::make_shared<Label>(Rect{12, 7, 200, 40});
    offer->setFont(Font::boldSystemFont(17));
    offer->setTextColor(Color::rgb255(253, 98, 42));
    auto buy = std::make_shared<Button>(Rect{220, 9, 88, 36});
    buy->setImage(Image::named("btn_download.png"));
    buy->setTitle(std::string("免费下载"));
    header->addSubview(offer);
    header->addSubview(buy);
    // These names are the ones registered in bindings, which is how salePriceLabel and buyButton
    // come to point at these views.
    b.outlet(header, "salePriceLabel", offer);
    b.outlet(header, "buyButton", buy);
}

}  // namespace quorvi
