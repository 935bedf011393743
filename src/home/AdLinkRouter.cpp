/*
 * Turns an advertisement into a screen and pushes it. linkType picks either the in-app browser on
 * linkUrl or a merchant, coupon or deal detail built from relationId. The result goes through
 * AppDelegate's pushController. An unknown type, a missing app delegate or a route that yields no
 * screen returns false and pushes nothing.
 */
#include "home/AdLinkRouter.h"

#include <memory>

#include "model/ADInfo.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/NewCouponDetailRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"

namespace quorvi {

bool AdLinkRouter::open(const ADInfo& ad) {
    std::shared_ptr<platform::ViewController> screen;
    // Compared unsigned: a negative type names nothing.
    switch (static_cast<unsigned>(ad.linkType)) {
        // Only the browser case reads the address; the three detail routes below use relationId
        // instead.
        case 0: {
            auto browser = std::make_shared<BrowserViewController>();
            browser->targetUrl = ad.linkUrl;
            screen = browser;
            break;
        }
        case 1:
            screen = Route<PartnerDetailsRoute>::make({.partnerId = ad.relationId});
            break;
        case 2:
            screen = Route<NewCouponDetailRoute>::make({.couponId = ad.relationId});
            break;
        case 3:
            screen = Route<GroupPurchaseDetailRoute>::make({.productId = ad.relationId});
            break;
        default:
            return false;
    }
    auto delegate = AppDelegate::shared();
    // A route can yield no screen, so both checks come before pushing.
    if (!delegate || !screen) return false;
    delegate->pushController(screen);
    return true;
}

}  // namespace quorvi
