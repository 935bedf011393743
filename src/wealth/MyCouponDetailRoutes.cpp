#include "wealth/MyCouponDetailRoutes.h"

#include <any>
#include <memory>
#include <string>

#include "aroundme/PartnerMapViewController.h"
#include "shell/CouponActions.h"
#include "coupons/OtherStoresViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/CouponDetail.h"
#include "model/PartnerDetail.h"
#include "more/ShareViewController.h"
#include "platform/ui/NavigationController.h"
#include "reviews/CommentViewController.h"
#include "reviews/PreCommentViewController.h"

using namespace platform;

namespace quorvi {

namespace {

void pushOnCouponPage(ViewController& screen, const std::shared_ptr<ViewController>& next) {
    if (auto navigation = screen.navigationController()) navigation->pushViewController(next, true);
}

}  // namespace

void MyCouponDetailRoutes::openMap(ViewController& screen, const CouponDetail* coupon) {
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = false;
    auto partner = std::make_shared<PartnerDetail>();
    if (coupon) {
        partner->partnerId = std::to_string(coupon->partnerId);
        partner->partnerName = coupon->partnerName;
        partner->iconUrl = coupon->imageurl;
        partner->address = coupon->partnerAddress;
        partner->phoneNumber = coupon->partnerPhone;
        partner->longitude = coupon->longitude;
        partner->latitude = coupon->latitude;
    }
    map->partners = {std::any(partner)};
    map->hasMore = false;
    pushOnCouponPage(screen, map);
}

void MyCouponDetailRoutes::openOtherStores(ViewController& screen, const CouponDetail* coupon,
                                           int productId) {
    auto stores = std::make_shared<OtherStoresViewController>();
    stores->partnerId = coupon ? coupon->productId : productId;
    stores->source = kOtherStoresSource;
    stores->targetId = coupon ? coupon->partnerId : 0;
    pushOnCouponPage(screen, stores);
}

void MyCouponDetailRoutes::openComments(ViewController& screen, const CouponDetail* coupon, int productId) {
    auto list = std::make_shared<CommentViewController>();
    list->productId = coupon ? coupon->productId : productId;
    pushOnCouponPage(screen, list);
}

void MyCouponDetailRoutes::openMerchant(ViewController& screen, const CouponDetail* coupon) {
    auto partner = std::make_shared<PartnerDetailsViewController>();
    partner->setPartnerId(coupon ? coupon->partnerId : 0);
    pushOnCouponPage(screen, partner);
}

void MyCouponDetailRoutes::writeReview(ViewController& screen, const CouponDetail* coupon) {
    auto writer = std::make_shared<PreCommentViewController>();
    if (coupon) {
        writer->partnerId = coupon->partnerId;
        writer->partnerName = coupon->partnerName;
    }
    pushOnCouponPage(screen, writer);
}

void MyCouponDetailRoutes::share(ViewController& screen, const CouponDetail* coupon, int index) {
    auto composer = CouponActions::shareScreen(index, coupon, coupon ? coupon->couponName : std::nullopt);
    if (composer) pushOnCouponPage(screen, composer);
}

}  // namespace quorvi
