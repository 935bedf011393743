/*
 * Builds the route for each place the coupon page leads to, and pushes it through one helper.
 * Every function takes the coupon record as a pointer that may be null. When the record is
 * missing, it falls back to the page's own product id, or to 0 for the merchant, so a tap before
 * the record arrives still opens a screen. Nothing opens when the screen has no navigation
 * container.
 */
#include "wealth/MyCouponDetailRoutes.h"

#include <any>
#include <memory>
#include <string>

#include "model/CouponDetail.h"
#include "model/PartnerDetail.h"
#include "platform/ui/NavigationController.h"
#include "shell/CouponActions.h"
#include "shell/Route.h"
#include "shell/routes/CommentRoute.h"
#include "shell/routes/OtherStoresRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/PartnerMapRoute.h"
#include "shell/routes/PreCommentRoute.h"

using namespace platform;

namespace quorvi {

namespace {

// A screen without a navigation container gets nothing pushed, and the call returns without any
// notice.
void pushOnCouponPage(ViewController& screen, const std::shared_ptr<ViewController>& next) {
    if (auto navigation = screen.navigationController()) navigation->pushViewController(next, true);
}

}  // namespace

void MyCouponDetailRoutes::openMap(ViewController& screen, const CouponDetail* coupon) {
    // Without a record, the partner keeps its default-built fields and none of the coupon's data
    // is copied.
    auto partner = std::make_shared<PartnerDetail>();
    if (coupon) {
        // The record's numeric merchant id becomes text here, e.g. 42 → "42".
        partner->partnerId = std::to_string(coupon->partnerId);
        partner->partnerName = coupon->partnerName;
        partner->iconUrl = coupon->imageurl;
        partner->address = coupon->partnerAddress;
        partner->phoneNumber = coupon->partnerPhone;
        partner->longitude = coupon->longitude;
        partner->latitude = coupon->latitude;
    }
    // A single partner, wrapped in std::any as the route's list holds it, with the list mode off
    // and no further pages.
    pushOnCouponPage(screen, Route<PartnerMapRoute>::make({.listMode = false, .partners = {std::any(partner)}, .hasMore = false}));
}

void MyCouponDetailRoutes::openOtherStores(ViewController& screen, const CouponDetail* coupon,
                                           int productId) {
    // The route's partnerId takes the product's id and targetId the merchant's. Without a record,
    // these are the page's productId and 0.
    pushOnCouponPage(screen, Route<OtherStoresRoute>::make({
                                 .source = kOtherStoresSource,
                                 .partnerId = coupon ? coupon->productId : productId,
                                 .targetId = coupon ? coupon->partnerId : 0,
                             }));
}

void MyCouponDetailRoutes::openComments(ViewController& screen, const CouponDetail* coupon, int productId) {
    pushOnCouponPage(screen, Route<CommentRoute>::make({.productId = coupon ? coupon->productId : productId}));
}

void MyCouponDetailRoutes::openMerchant(ViewController& screen, const CouponDetail* coupon) {
    pushOnCouponPage(screen, Route<PartnerDetailsRoute>::make({.partnerId = coupon ? coupon->partnerId : 0}));
}

void MyCouponDetailRoutes::writeReview(ViewController& screen, const CouponDetail* coupon) {
    // Left default-built when there is no record, so the review writer opens without a merchant.
    PreCommentRoute review;
    if (coupon) {
        review.partnerId = coupon->partnerId;
        review.partnerName = coupon->partnerName;
    }
    pushOnCouponPage(screen, Route<PreCommentRoute>::make(review));
}

void MyCouponDetailRoutes::share(ViewController& screen, const CouponDetail* coupon, int index) {
    // `index` is the share sheet's button index, passed on as given. When shareScreen returns
    // nothing, no screen opens.
    auto composer = CouponActions::shareScreen(index, coupon, coupon ? coupon->couponName : std::nullopt);
    if (composer) pushOnCouponPage(screen, composer);
}

}  // namespace quorvi
