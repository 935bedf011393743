#include "coupons/CouponPopup.h"

#include <functional>
#include <vector>

#include "coupons/CouponDetailText.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

namespace {

// Each turn starts when the one before has ended.
void swing(const std::weak_ptr<View>& popup, std::vector<double> angles) {
    if (angles.empty()) return;
    const double angle = angles.front();
    angles.erase(angles.begin());
    View::animate(
        CouponPopup::kSwingStepDuration,
        [popup, angle] {
            if (auto view = popup.lock()) view->setTransform(Transform::rotate(angle));
        },
        [popup, angles = std::move(angles)](bool) { swing(popup, angles); });
}

}  // namespace

void CouponPopup::show(View& pageView, const std::shared_ptr<View>& popupView, Label& validateDateLabel,
                       const CouponDetail* coupon) {
    if (!popupView) return;
    pageView.bringSubviewToFront(popupView);
    validateDateLabel.setText(CouponDetailText::popupDateText(coupon));
    popupView->setHidden(false);
    popupView->setTransform(Transform::identity());
    Rect frame = popupView->frame();
    frame.origin.y = pageView.frame().size.height;
    popupView->setFrame(frame);
    // Set the frame again so the new anchor does not move the popup.
    popupView->setAnchorPoint({0.5, 0.45});
    popupView->setFrame(frame);
    std::weak_ptr<View> weak = popupView;
    View::animate(
        kSlideDuration,
        [weak] {
            if (auto view = weak.lock()) view->setOrigin({view->frame().origin.x, 0});
        },
        [weak](bool) { swing(weak, {kSwingAngle, -kSwingAngle, 0}); });
}

void CouponPopup::hide(const std::shared_ptr<View>& popupView) {
    if (!popupView) return;
    std::weak_ptr<View> weak = popupView;
    View::animate(kSlideDuration, [weak] {
        auto view = weak.lock();
        if (!view) return;
        // Measured unturned, so a hide during the swing leaves it fully above the page.
        const Size size = view->bounds().size;
        const Point anchor = view->anchorPoint();
        view->setCenter({view->center().x, -size.height + anchor.y * size.height});
    });
}

}  // namespace quorvi
