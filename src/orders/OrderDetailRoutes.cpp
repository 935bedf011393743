/*
 * Holds the navigation steps of the order details as static functions that take the screen itself.
 * Each function first takes the screen's navigation container and does nothing when there is none.
 * Each target screen is built through a Route, and nothing is pushed or presented when the Route
 * cannot make it. For the merchant and the map, a missing model gives id 0 instead of stopping the
 * step.
 */
#include "orders/OrderDetailRoutes.h"

#include <string>

#include "model/GroupPurchaseDetailInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/PartnerDetail.h"
#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"
#include "shell/routes/GroupPurchaseDetailRoute.h"
#include "shell/routes/NewCouponDetailRoute.h"
#include "shell/routes/PartnerDetailsRoute.h"
#include "shell/routes/PartnerMapRoute.h"
#include "shell/routes/PreCommentRoute.h"

using namespace platform;

namespace quorvi {

void OrderDetailRoutes::back(ViewController& screen) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    // The stack is walked from the front, so the first deal detail found is the one popped to, and
    // every screen above it goes in one step.
    for (const auto& below : stack) {
        if (Route<GroupPurchaseDetailRoute>::shows(below)) {
            navigation->popToViewController(below, true);
            return;
        }
    }
    navigation->popViewControllerAnimated(true);
}

void OrderDetailRoutes::openMerchant(ViewController& screen, const std::shared_ptr<OrderDetailInfo>& order,
                                     const std::shared_ptr<GroupPurchaseDetailInfo>& product) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    const int ordered = order ? order->partnerId : 0;
    // For example, an order with partnerId 0 and a product with 57 gives 57; with neither model
    // present the id is 0.
    const int partnerId = ordered >= 1 ? ordered : (product ? product->partnerId : 0);
    QLOG("partnerid:%d", partnerId);
    auto merchant = Route<PartnerDetailsRoute>::make({.partnerId = partnerId});
    if (!merchant) return;
    navigation->pushViewController(merchant, true);
}

void OrderDetailRoutes::openStoreMap(ViewController& screen, const std::shared_ptr<GroupPurchaseDetailInfo>& product) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    auto store = std::make_shared<PartnerDetail>();
    // The product's nearest store id becomes text; with no product it reads "0", and the other
    // fields keep the values a fresh PartnerDetail has.
    store->partnerId = std::to_string(product ? product->nearestParterId : 0);
    if (product) {
        store->partnerName = product->partnerName;
        store->iconUrl = product->imageUrl;
        store->address = product->address;
        store->phoneNumber = product->phone;
        store->longitude = product->longitude;
        store->latitude = product->latitude;
    }
    // The map opens on this one store in map mode rather than list mode, with no further pages.
    auto map = Route<PartnerMapRoute>::make({.listMode = false, .partners = {store}, .hasMore = false});
    if (!map) return;
    navigation->pushViewController(map, true);
}

void OrderDetailRoutes::openProduct(ViewController& screen, const OrderDetailInfo& order) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    // Product type 1 opens the coupon detail by couponId; every other type, 0 included, opens the
    // deal detail with the same productId.
    if (order.productType == kCouponType) {
        auto coupon = Route<NewCouponDetailRoute>::make({.couponId = order.productId});
        if (!coupon) return;
        navigation->pushViewController(coupon, true);
        return;
    }
    auto deal = Route<GroupPurchaseDetailRoute>::make({.productId = order.productId, .isScoreCanBuy = false});
    if (!deal) return;
    navigation->pushViewController(deal, true);
}

PreCommentRoute OrderDetailRoutes::reviewOf(const std::shared_ptr<OrderDetailInfo>& order) {
    PreCommentRoute review;
    // A null order gives a default-constructed route with none of the four fields set.
    if (!order) return review;
    review.partnerId = order->partnerId;
    review.partnerName = order->partnerName;
    review.productId = order->productId;
    review.productName = order->productName;
    return review;
}

void OrderDetailRoutes::openReview(ViewController& screen, const PreCommentRoute& review) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    auto form = Route<PreCommentRoute>::make(review);
    if (!form) return;
    // The form is presented rather than pushed, with an empty completion.
    navigation->presentViewController(form, true, [] {});
}

}  // namespace quorvi
