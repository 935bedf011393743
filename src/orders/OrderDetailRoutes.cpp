#include "orders/OrderDetailRoutes.h"

#include <string>

#include "aroundme/PartnerMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/PartnerDetail.h"
#include "platform/foundation/Log.h"
#include "platform/ui/NavigationController.h"

using namespace platform;

namespace quorvi {

void OrderDetailRoutes::back(ViewController& screen) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    for (const auto& below : stack) {
        if (std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(below)) {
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
    const int partnerId = ordered >= 1 ? ordered : (product ? product->partnerId : 0);
    QLOG("partnerid:%d", partnerId);
    auto merchant = std::make_shared<PartnerDetailsViewController>("PartnerDetailsViewController");
    merchant->setPartnerId(partnerId);
    navigation->pushViewController(merchant, true);
}

void OrderDetailRoutes::openStoreMap(ViewController& screen, const std::shared_ptr<GroupPurchaseDetailInfo>& product) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    auto store = std::make_shared<PartnerDetail>();
    store->partnerId = std::to_string(product ? product->nearestParterId : 0);
    if (product) {
        store->partnerName = product->partnerName;
        store->iconUrl = product->imageUrl;
        store->address = product->address;
        store->phoneNumber = product->phone;
        store->longitude = product->longitude;
        store->latitude = product->latitude;
    }
    auto map = std::make_shared<PartnerMapViewController>();
    map->listMode = false;
    map->partners = {store};
    map->hasMore = false;
    navigation->pushViewController(map, true);
}

void OrderDetailRoutes::openProduct(ViewController& screen, const OrderDetailInfo& order) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    if (order.productType == kCouponType) {
        auto coupon = std::make_shared<NewCouponDetailViewController>();
        coupon->setCouponId(order.productId);
        navigation->pushViewController(coupon, true);
        return;
    }
    auto deal = std::make_shared<GroupPurchaseDetailViewController>();
    deal->setProductId(order.productId);
    deal->setIsScoreCanBuy(false);
    navigation->pushViewController(deal, true);
}

}  // namespace quorvi
