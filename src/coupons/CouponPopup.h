#pragma once

#include <memory>

#include "platform/foundation/RunLoop.h"

namespace platform {
class Label;
class View;
}  // namespace platform

namespace quorvi {

class CouponDetail;

// The download-success popup of the coupon pages: it slides up from below the page, swings on a
// point 45 % down its height and, when hidden, slides out above the page and waits there.
class CouponPopup {
  public:
    // The page hides a shown popup after this long.
    static constexpr double kHideDelay = 3.0;

    static void show(platform::View& pageView, const std::shared_ptr<platform::View>& popupView,
                     platform::Label& validateDateLabel, const CouponDetail* coupon);
    static void hide(const std::shared_ptr<platform::View>& popupView);

    // A coupon page's popup (popupView, validateDateLabel, couponDetailInfo), hidden again by the
    // page's hidePopUp() after kHideDelay unless the page cancels its delayed calls first.
    template <class Page>
    static void showOnPage(const std::shared_ptr<Page>& page) {
        show(*page->view(), page->popupView, *page->validateDateLabel, page->couponDetailInfo.get());
        std::weak_ptr<Page> weak = page;
        platform::RunLoop::main().performAfterDelay(page, kHideDelay, [weak] {
            if (auto shown = weak.lock()) shown->hidePopUp();
        });
    }
    // Cancels every delayed call of the page, the scheduled hide among them, and hides.
    template <class Page>
    static void hideOnPage(Page& page) {
        platform::RunLoop::main().cancelPreviousPerformRequests(&page);
        hide(page.popupView);
    }
};

}  // namespace quorvi
