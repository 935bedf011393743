/*
 * Moves the coupon pages' download popup in and out of view. show writes the coupon's date text
 * into the label, then slides the popup from the page's bottom edge up to y 0. hide slides it to
 * just above the page. Both do nothing when no popup view is bound.
 */
#include "coupons/CouponPopup.h"

#include "coupons/CouponDetailText.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "shell/PopupMotion.h"

using namespace platform;

namespace quorvi {

void CouponPopup::show(View& pageView, const std::shared_ptr<View>& popupView, Label& validateDateLabel,
                       const CouponDetail* coupon) {
    if (!popupView) return;
    validateDateLabel.setText(CouponDetailText::popupDateText(coupon));
    // Taking x from the unturned frame keeps the popup's horizontal place, even while it swings.
    const double x = PopupMotion::unturnedFrame(*popupView).origin.x;
    PopupMotion::slideIn(*popupView, {x, pageView.frame().size.height}, {x, 0});
}

void CouponPopup::hide(const std::shared_ptr<View>& popupView) {
    if (!popupView) return;
    // Measured unturned, so a hide during the swing leaves it fully above the page.
    const Rect frame = PopupMotion::unturnedFrame(*popupView);
    PopupMotion::slideOut(*popupView, {frame.origin.x, -frame.size.height});
}

}  // namespace quorvi
