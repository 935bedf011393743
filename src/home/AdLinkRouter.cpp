#include "home/AdLinkRouter.h"

#include <memory>

#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/ADInfo.h"
#include "shell/AppDelegate.h"
#include "shell/BrowserViewController.h"

namespace quorvi {

bool AdLinkRouter::open(const ADInfo& ad) {
    std::shared_ptr<platform::ViewController> screen;
    // Compared unsigned: a negative type names nothing.
    switch (static_cast<unsigned>(ad.linkType)) {
        case 0: {
            auto browser = std::make_shared<BrowserViewController>();
            browser->targetUrl = ad.linkUrl;
            screen = browser;
            break;
        }
        case 1: {
            auto partner = std::make_shared<PartnerDetailsViewController>();
            partner->setPartnerId(ad.relationId);
            screen = partner;
            break;
        }
        case 2: {
            auto coupon = std::make_shared<NewCouponDetailViewController>();
            coupon->setCouponId(ad.relationId);
            screen = coupon;
            break;
        }
        case 3: {
            auto deal = std::make_shared<GroupPurchaseDetailViewController>();
            deal->setProductId(ad.relationId);
            screen = deal;
            break;
        }
        default:
            return false;
    }
    auto delegate = AppDelegate::shared();
    if (!delegate) return false;
    delegate->pushController(screen);
    return true;
}

}  // namespace quorvi
