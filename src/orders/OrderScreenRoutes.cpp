// The screens of this folder that other subsystems open, registered for their routes.

#include "orders/MyShopingVoucherViewController.h"
#include "orders/MyWaitingVoucherViewController.h"
#include "orders/NewOnlineOrderDetailViewController.h"
#include "orders/OrderListViewController.h"
#include "orders/ReserveOrderListController.h"
#include "orders/ThumbCouponViewController.h"
#include "shell/routes/MyShopingVoucherRoute.h"
#include "shell/routes/MyWaitingVoucherRoute.h"
#include "shell/routes/NewOnlineOrderDetailRoute.h"
#include "shell/routes/OrderListRoute.h"
#include "shell/routes/ReserveOrderListRoute.h"
#include "shell/routes/ThumbCouponRoute.h"

namespace quorvi {

namespace {

// Each registration pairs a factory, which builds the screen from the route's data, with isScreen
// for the same screen type. This factory only copies fromType into the new screen.
const Route<MyShopingVoucherRoute>::Registration myShopingVoucherRoute{
    [](const MyShopingVoucherRoute& d) -> Route<MyShopingVoucherRoute>::Screen {
        auto s = std::make_shared<MyShopingVoucherViewController>();
        s->fromType = d.fromType;
        return s;
    },
    isScreen<MyShopingVoucherViewController>};

// Same shape as the voucher route above, for the waiting-voucher screen; fromType is the only
// field passed on.
const Route<MyWaitingVoucherRoute>::Registration myWaitingVoucherRoute{
    [](const MyWaitingVoucherRoute& d) -> Route<MyWaitingVoucherRoute>::Screen {
        auto s = std::make_shared<MyWaitingVoucherViewController>();
        s->fromType = d.fromType;
        return s;
    },
    isScreen<MyWaitingVoucherViewController>};

// All five fields of the route data are copied into the detail screen, including any detailInfo
// that is already loaded.
const Route<NewOnlineOrderDetailRoute>::Registration newOnlineOrderDetailRoute{
    [](const NewOnlineOrderDetailRoute& d) -> Route<NewOnlineOrderDetailRoute>::Screen {
        auto s = std::make_shared<NewOnlineOrderDetailViewController>();
        s->iconUrl = d.iconUrl;
        s->orderId = d.orderId;
        s->productId = d.productId;
        s->isOnlinePay = d.isOnlinePay;
        s->detailInfo = d.detailInfo;
        return s;
    },
    isScreen<NewOnlineOrderDetailViewController>};

// The route carries nothing used here; the screen always opens on page 1 of the ordinary-order
// tab.
const Route<OrderListRoute>::Registration orderListRoute{
    [](const OrderListRoute&) -> Route<OrderListRoute>::Screen { return std::make_shared<OrderListViewController>(); },
    isScreen<OrderListViewController>};

// The reservation list and the thumb coupon screen below take no route data either.
const Route<ReserveOrderListRoute>::Registration reserveOrderListRoute{
    [](const ReserveOrderListRoute&) -> Route<ReserveOrderListRoute>::Screen { return std::make_shared<ReserveOrderListController>(); },
    isScreen<ReserveOrderListController>};

const Route<ThumbCouponRoute>::Registration thumbCouponRoute{
    [](const ThumbCouponRoute&) -> Route<ThumbCouponRoute>::Screen { return std::make_shared<ThumbCouponViewController>(); },
    isScreen<ThumbCouponViewController>};

}  // namespace

}  // namespace quorvi
