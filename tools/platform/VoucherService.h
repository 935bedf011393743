#pragma once

#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;
class ServiceDatabase;

// A customer's orders and vouchers as the My tab lists them, read from the rows checkout and the
// coupon download wrote (customer_order, voucher): the vouchers by state, the paid orders, the
// orders waiting for payment, and cancelling an unpaid order or salon booking. "producttype" "0"
// (or none) lists every kind, "1" coupons, "2" deals. Newest first.
class VoucherService {
  public:
    static void addActions(ActionTable& table);

    // Vouchers by "couponstatus": "0" unused, "1" used, "2" expired.
    static platform::Json getCouponList(const ServiceCall& call);
    // Used vouchers, last used first.
    static platform::Json getConsumeCouponList(const ServiceCall& call);
    // Orders waiting for payment, outside salon bookings; "seatselect" "true" asks for cinema
    // seat orders, which this platform does not sell.
    static platform::Json getOrderList(const ServiceCall& call);
    // Paid orders (online, at the shop or completed) with their voucher counts, outside salon
    // bookings; "seatselect" as above.
    static platform::Json getCouponNewInterfaceList(const ServiceCall& call);
    // Cancels "orderid", or every order of the booking "ordergroupid", of "customerid" while it waits
    // for payment: wealth coins it took go back and its open payment pages stop settling.
    static platform::Json cancelOrder(const ServiceCall& call);

    // What every order record of the lists carries, from a row with the order's orderid, productid,
    // count and addtime and its product's productname, producttype and picture.
    static platform::Json orderRecord(const platform::Json& row);

    // "couponstatus" of the voucher requests.
    static constexpr long long kUnusedRequest = 0;
    static constexpr long long kUsedRequest = 1;
    static constexpr long long kExpiredRequest = 2;
    // A payment page closed by a cancellation (payment_trade.state; 0 open, 1 settled).
    static constexpr long long kClosedTrade = 2;

    static constexpr const char* kLoginNotice = "请先登录";
    static constexpr const char* kCancelledNotice = "订单取消成功";
    static constexpr const char* kNotCancellableNotice = "该订单不能取消";
};

}  // namespace quorvi
