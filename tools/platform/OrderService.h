#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;
class ServiceDatabase;

// The customers' orders and their vouchers (tables customer_order and voucher, seed/40-orders.sql).
// A deal's order waits for payment (4096); a free coupon's order is paid at once (8) and a
// pay-at-shop order is usable at once (1), both with their vouchers; a paid order has one voucher
// per item, each with its own code.
class OrderService {
  public:
    static void addActions(ActionTable& table);

    // "customerid", "productid", "count", "isonline" (false: paid at the shop) → "orderid".
    static platform::Json createOrder(const ServiceCall& call);

    // What one money order is made of. `totalFen` replaces the product's price × count (a booking
    // of several services); `groupId` joins the order to a salon booking.
    struct Placement {
        long long customerId = 0;
        long long productId = 0;
        long long count = 1;
        bool atShop = false;
        std::optional<long long> totalFen;
        long long groupId = 0;
    };
    // Makes the order and takes its stock in one transaction (or the caller's) and answers as
    // "CreateOrder" does; a refusal writes nothing, so a caller may write its own rows after.
    static platform::Json placeOrder(ServiceDatabase& database, const Placement& placement);
    // The points order of "productid" × "count" with the delivery address → "integralorderid".
    static platform::Json createOrderUseIntegral(const ServiceCall& call);
    // One order of "customerid" with its vouchers ("coupon") at the top level.
    static platform::Json getOrderDetail(const ServiceCall& call);
    // The members of an order's detail answer (its vouchers under "coupon") from its row as
    // orderOf reads it.
    static platform::Json detailOf(ServiceDatabase& database, const platform::Json& order);

    // "orderstatus" as the order answers carry it.
    static constexpr long long kNormal = 1;  // paid at the shop
    static constexpr long long kPaid = 8;
    static constexpr long long kCompleted = 64;
    static constexpr long long kCancelled = 256;
    static constexpr long long kAwaitingPayment = 4096;
    static constexpr long long kMoneyPayType = 1;
    static constexpr long long kPointsPayType = 2;
    // "couponstatus" of a voucher.
    static constexpr long long kUnused = 1;
    static constexpr long long kExpired = 2;
    static constexpr long long kUsed = 32;

    // The order row of that customer, or none.
    static std::optional<platform::Json> orderOf(ServiceDatabase& database, long long customerId, long long orderId);
    // Marks the order paid now and issues its vouchers (once).
    static void settle(ServiceDatabase& database, long long orderId);

    static constexpr const char* kUnknownOrderNotice = "订单不存在";
    static constexpr const char* kPaidOrderNotice = "该订单已支付";
};

}  // namespace quorvi
