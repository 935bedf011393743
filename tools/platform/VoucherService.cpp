/*
 * Registers four customer-host list actions and the order-host cancel action, and answers them
 * from customer_order, product, partner and voucher rows. Each list builds one SELECT from the
 * shared column and join texts plus its own filters. It passes its bindings in the order of the
 * "?" marks and hands both to ServicePage, which pages the rows and maps each one through
 * listedVoucher, unpaidItem or paidItem. cancelOrder reads and changes inside one transaction,
 * where cancelWaiting gives back coins, closes open payment trades and releases product counts for
 * each order still waiting for payment.
 */
#include "VoucherService.h"

#include <string>

#include "ActionTable.h"
#include "OrderService.h"
#include "PaymentService.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "WealthService.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// The columns every list reads: the order, its product and the product's merchant, and whether
// the customer has reviewed the product.
constexpr const char* kOrderColumns =
    "o.orderid, o.productid, o.count, o.unitfen, o.totalfen, o.paytype, o.orderstatus, o.addtime, "
    "p.productname, p.producttype, p.point, p.begindate, p.enddate AS productend, p.picture, p.couponvalue, "
    "r.partnerid, r.partnername, r.category, r.subcategory, "
    "EXISTS (SELECT 1 FROM review w WHERE w.customerid = o.customerid AND w.productid = o.productid) AS "
    "commented";
// These are inner joins, so an order whose product or merchant row is gone drops out of every list
// and out of its totalcount.
constexpr const char* kOrderJoins =
    "customer_order o JOIN product p ON p.productid = o.productid JOIN partner r ON r.partnerid = "
    "p.partnerid";
// "producttype" "0" lists every kind.
constexpr const char* kKindFilter = "(? = 0 OR p.producttype = ?)";
// The couponid tiebreak gives vouchers used at the same time a fixed order, so LIMIT and OFFSET
// neither repeat nor skip one between pages.
constexpr const char* kLastUsedFirst = "v.usedtime DESC, v.couponid DESC";

// Prices are kept as whole fen; 1250 fen answers as 12.5 yuan.
double yuanOf(const Json& fen) {
    return static_cast<double>(fen.get<long long>()) / 100;
}

// The kind goes in twice because kKindFilter has two "?". With 0 the first test holds and every
// kind passes; with 2 only products of type 2 do.
std::vector<Json> kindBindings(const ServiceCall& call) {
    const long long kind = call.integer("producttype");
    return {kind, kind};
}

// The seat tab ("seatselect" "true") lists the ticket orders made from a seat lock, the other
// tab the rest.
constexpr const char* kSeatTabFilter =
    "EXISTS (SELECT 1 FROM cinema_seat_lock l WHERE l.orderid = o.orderid) = ?";

// This is compared with the 0 or 1 that EXISTS yields in kSeatTabFilter; any text other than
// "true" picks the tab without seat orders.
long long asksSeatOrders(const ServiceCall& call) {
    return call.text("seatselect") == "true" ? 1 : 0;
}

// Read as a voucher record by the voucher lists and as an order by the coupon list's usable tab.
Json listedVoucher(const Json& row) {
    const std::string picture = PictureMaker::addressOf(row["picture"].get<std::string>());
    // isonlinpay below is false exactly when the order's status is kNormal.
    const bool atShop = row["orderstatus"].get<long long>() == OrderService::kNormal;
    // When usedpartnerid is 0, latestpartnerid falls back to the partnerid of the voucher
    // product's merchant.
    const long long usedPartner = row["usedpartnerid"].get<long long>();
    // Each voucher stands for one item: count is 1 and every price is the order's unit price, not
    // its total, while "status" repeats couponstatus as text.
    return Json{{"couponid", row["couponid"]},
                {"couponcode", row["couponcode"]},
                {"couponstatus", row["couponstatus"]},
                {"status", columnText(row["couponstatus"])},
                {"orderid", row["orderid"]},
                {"productid", row["productid"]},
                {"productname", row["productname"]},
                {"producttype", row["producttype"]},
                {"allowdes", offerText(row["productname"].get<std::string>())},
                {"begindate", row["begindate"]},
                {"enddate", row["enddate"]},
                {"latestusetime", row["usedtime"]},
                {"latestpartnerid", usedPartner != 0 ? usedPartner : row["partnerid"].get<long long>()},
                {"latestpartnername", row["partnername"]},
                {"category", row["category"]},
                {"subcategory", row["subcategory"]},
                {"commentstatus", row["commented"]},
                {"isonlinpay", !atShop},
                {"iconurl", picture},
                {"imageurl", picture},
                {"ordertime", row["addtime"]},
                {"count", 1},
                {"sellingprice", yuanOf(row["unitfen"])},
                {"payprice", yuanOf(row["unitfen"])},
                {"couponvalue", row["couponvalue"]},
                {"couponbalance", yuanOf(row["unitfen"])},
                {"usedcount", row["couponstatus"].get<long long>() == OrderService::kUsed ? 1 : 0}};
}

// Bindings follow the WHERE clause: customer, voucher state, then the kind twice for kKindFilter.
// order is one of the two constant orderings the callers below pass, never request input.
Json voucherPage(const ServiceCall& call, long long state, const std::string& order) {
    std::vector<Json> bindings{call.integer("customerid"), state};
    for (const Json& kind : kindBindings(call)) bindings.push_back(kind);
    return ServicePage::accepted(
        call,
        std::string(
            "SELECT v.couponid, v.couponcode, v.couponstatus, v.enddate, v.usedtime, v.usedpartnerid, ") +
            kOrderColumns + " FROM " + kOrderJoins +
            " JOIN voucher v ON v.orderid = o.orderid WHERE v.customerid = ? AND v.couponstatus = ? AND " +
            kKindFilter + " ORDER BY " + order,
        bindings, listedVoucher);
}

// An order waiting for payment, as the unpaid list pays it again.
Json unpaidItem(const Json& row, bool carrier) {
    // Starts from the shared order record; update() then adds the payment fields.
    Json item = VoucherService::orderRecord(row);
    // Phone-bill payment is offered only to carrier customers, and only while the order's total
    // stays below kPhoneBillLimitFen; a total equal to the limit is not offered it.
    item.update(Json{
        {"sellingprice", yuanOf(row["unitfen"])},
        {"point", row["point"]},
        {"ispointbuy", row["paytype"].get<long long>() == OrderService::kPointsPayType},
        {"isphonefeepay", carrier && row["totalfen"].get<long long>() < PaymentService::kPhoneBillLimitFen},
        {"phonefee", yuanOf(row["unitfen"])},
        {"seatselect", 0},
        {"isonlinpay", true},
        {"status", columnText(row["orderstatus"])}});
    return item;
}

// isonlinpay here is the number 0 or 1, not a boolean as in listedVoucher, and intcouponcount
// comes from the vouchers subquery of getCouponNewInterfaceList.
Json paidItem(const Json& row) {
    const std::string picture = PictureMaker::addressOf(row["picture"].get<std::string>());
    return Json{{"orderid", row["orderid"]},
                {"productname", row["productname"]},
                {"iconurl", picture},
                {"couponcount", row["count"]},
                {"intcouponcount", row["vouchers"]},
                {"ordertime", row["addtime"]},
                {"addtime", row["addtime"]},
                {"intproductid", row["productid"]},
                {"intproducttype", row["producttype"]},
                {"intcategory", row["category"]},
                {"intsubcategory", row["subcategory"]},
                {"isonlinpay", row["orderstatus"].get<long long>() == OrderService::kNormal ? 0 : 1},
                {"isevaluated", row["commented"]}};
}

// The orders cancelled, all waiting for payment; run in a transaction.
void cancelWaiting(ServiceDatabase& database, long long customerId, const std::vector<Json>& orders) {
    // Every order's steps run in the caller's transaction, so a failure part way rolls back every
    // order of the call.
    for (const Json& order : orders) {
        const long long paid = order["paidfen"].get<long long>();
        if (paid > 0) {
            // The wealth column holds yuan, so 250 paid fen adds 2.5. This must come before
            // recordCoins, whose entry reads the balance after the credit.
            database.execute("UPDATE customer SET wealth = wealth + ? WHERE customerid = ?",
                             {static_cast<double>(paid) / 100, customerId});
            // The coin history's line of the coins given back.
            WealthService::recordCoins(database, customerId, paid, order["orderid"].get<long long>());
        }
        // Zeroing paidfen keeps the coins from being given back a second time.
        database.execute("UPDATE customer_order SET orderstatus = ?, paidfen = 0 WHERE orderid = ?",
                         {OrderService::kCancelled, order["orderid"]});
        // Only trades still open (state 0) close; a trade already settled keeps its state.
        database.execute("UPDATE payment_trade SET state = ? WHERE orderid = ? AND state = 0",
                         {VoucherService::kClosedTrade, order["orderid"]});
        // The items it held go back on sale.
        database.execute(
            "UPDATE product SET nownumber = MAX(nownumber - ?, 0), ordernumber = MAX(ordernumber - ?, 0) "
            "WHERE productid = ?",
            {order["count"], order["count"], order["productid"]});
    }
}

}  // namespace

// Each field is copied from the row, except imageurl, which comes from PictureMaker::addressOf of
// the stored picture.
Json VoucherService::orderRecord(const Json& row) {
    return Json{{"orderid", row["orderid"]},
                {"productid", row["productid"]},
                {"productname", row["productname"]},
                {"producttype", row["producttype"]},
                {"imageurl", PictureMaker::addressOf(row["picture"].get<std::string>())},
                {"ordertime", row["addtime"]},
                {"count", row["count"]}};
}

void VoucherService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "GetCouponList", &VoucherService::getCouponList);
    table.add(deployment::kCustomerHost, "GetConsumeCouponList", &VoucherService::getConsumeCouponList);
    table.add(deployment::kCustomerHost, "GetOrderList", &VoucherService::getOrderList);
    table.add(deployment::kCustomerHost, "GetCouponNewInterfaceList",
              &VoucherService::getCouponNewInterfaceList);
    table.add(deployment::kOrderHost, "CancelOrder", &VoucherService::cancelOrder);
}

Json VoucherService::getCouponList(const ServiceCall& call) {
    if (!customerExists(call.database, call.integer("customerid")))
        return ServiceAnswer::refused(kLoginNotice);
    // couponstatus defaults to kUnusedRequest, and any value other than 1 or 2 also lists unused
    // vouchers.
    const long long asked = call.integer("couponstatus", kUnusedRequest);
    const long long state = asked == kUsedRequest      ? OrderService::kUsed
                            : asked == kExpiredRequest ? OrderService::kExpired
                                                       : OrderService::kUnused;
    // Used vouchers come last used first; unused and expired ones come highest couponid first.
    return voucherPage(call, state, state == OrderService::kUsed ? kLastUsedFirst : "v.couponid DESC");
}

Json VoucherService::getConsumeCouponList(const ServiceCall& call) {
    if (!customerExists(call.database, call.integer("customerid")))
        return ServiceAnswer::refused(kLoginNotice);
    return voucherPage(call, OrderService::kUsed, kLastUsedFirst);
}

Json VoucherService::getOrderList(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    // One query both checks that the customer exists and reads carriermobile for the phone-bill
    // flag; no row refuses with the login notice.
    const std::optional<Json> customer =
        call.database.queryRow("SELECT carriermobile FROM customer WHERE customerid = ?", {customerId});
    if (!customer) return ServiceAnswer::refused(kLoginNotice);
    const bool carrier = (*customer)["carriermobile"].get<long long>() != 0;
    // Bindings follow the WHERE clause: customer, awaiting-payment status, seat flag, then the
    // kind twice. The clause ordergroupid = 0 keeps grouped booking orders out.
    std::vector<Json> bindings{customerId, OrderService::kAwaitingPayment, asksSeatOrders(call)};
    for (const Json& kind : kindBindings(call)) bindings.push_back(kind);
    return ServicePage::accepted(
        call,
        std::string("SELECT ") + kOrderColumns + " FROM " + kOrderJoins +
            " WHERE o.customerid = ? AND o.orderstatus = ? AND o.ordergroupid = 0 AND " + kSeatTabFilter + " AND " +
            kKindFilter + " ORDER BY o.orderid DESC",
        bindings, [carrier](const Json& row) { return unpaidItem(row, carrier); });
}

Json VoucherService::getCouponNewInterfaceList(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kLoginNotice);
    // Paid means the platform took the money: an order paid at the shop is listed with its vouchers
    // ("到店支付"), not here.
    std::vector<Json> bindings{customerId, OrderService::kPaid, OrderService::kCompleted, asksSeatOrders(call)};
    for (const Json& kind : kindBindings(call)) bindings.push_back(kind);
    // The two statuses fill the IN (?, ?), so paid and completed orders both list; the vouchers
    // subquery counts each order's voucher rows, giving 0 when there are none.
    return ServicePage::accepted(
        call,
        std::string("SELECT ") + kOrderColumns +
            ", (SELECT COUNT(*) FROM voucher v WHERE v.orderid = o.orderid) AS vouchers FROM " + kOrderJoins +
            " WHERE o.customerid = ? AND o.orderstatus IN (?, ?) AND o.ordergroupid = 0 AND " + kSeatTabFilter +
            " AND " + kKindFilter + " ORDER BY o.orderid DESC",
        bindings, paidItem);
}

Json VoucherService::cancelOrder(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    if (!customerExists(database, customerId)) return ServiceAnswer::refused(kLoginNotice);
    // A nonzero ordergroupid cancels every order of that booking in orderid order; 0 falls back to
    // the single "orderid".
    const long long group = call.integer("ordergroupid");
    Json answer;
    // Read and change in one step, so a payment cannot settle an order half cancelled.
    database.transaction([&] {
        // customerid is in both WHERE clauses, so another customer's order reads as unknown.
        const std::vector<Json> orders =
            group != 0 ? database.query(
                             "SELECT orderid, orderstatus, paidfen, productid, count FROM customer_order "
                             "WHERE ordergroupid = ? AND customerid = ? ORDER BY orderid",
                             {group, customerId})
                       : database.query(
                             "SELECT orderid, orderstatus, paidfen, productid, count FROM customer_order "
                             "WHERE orderid = ? AND customerid = ?",
                             {call.integer("orderid"), customerId});
        // Only orders still awaiting payment are cancelled; in a booking, orders in any other
        // state are left as they are.
        std::vector<Json> waiting;
        for (const Json& order : orders)
            if (order["orderstatus"].get<long long>() == OrderService::kAwaitingPayment)
                waiting.push_back(order);
        // No matching order gives the unknown-order notice, and matches none of which is waiting
        // give the not-cancellable notice. An exception rolls the changes back and reaches the
        // caller in place of an answer.
        if (orders.empty()) {
            answer = ServiceAnswer::refused(OrderService::kUnknownOrderNotice);
        } else if (waiting.empty()) {
            answer = ServiceAnswer::refused(kNotCancellableNotice);
        } else {
            cancelWaiting(database, customerId, waiting);
            answer = ServiceAnswer::accepted(Json::object(), kCancelledNotice);
        }
    });
    return answer;
}

}  // namespace quorvi
