/*
 * Answers the booking actions: a customer's list of bookings and the detail of one booking order.
 * A booking is a reservation row keyed by ordergroupid, and its orders are the customer_order rows
 * of that group. Both actions show order state through kStateOfOrder, which shows 4096 as 1. The
 * detail reuses OrderService's order lookup and detail members, then adds voucher members and,
 * when a reservation exists, the booking's store, time and stylist name.
 */
#include "ReservationService.h"

#include <optional>
#include <string>
#include <vector>

#include "ActionTable.h"
#include "OrderService.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "VoucherService.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// An order's state as the booking lists show it.
constexpr const char* kStateOfOrder = "CASE o.orderstatus WHEN 4096 THEN 1 ELSE o.orderstatus END";

// The group's orders in orderid order, each with the code of its lowest-couponid voucher, or null
// when it has none.
std::vector<Json> ordersOf(ServiceDatabase& database, const Json& group) {
    return database.query(
        std::string("SELECT o.orderid, o.productid, o.count, o.totalfen, o.addtime, ") + kStateOfOrder +
            " AS state, p.productname, p.producttype, p.enddate, p.picture, "
            "(SELECT v.couponcode FROM voucher v WHERE v.orderid = o.orderid ORDER BY v.couponid LIMIT 1) AS "
            "code "
            "FROM customer_order o JOIN product p ON p.productid = o.productid WHERE o.ordergroupid = ? "
            "ORDER BY o.orderid",
        {group});
}

// The price goes from fen to yuan, so a totalfen of 1990 becomes 19.9; get<long long> requires
// totalfen to be stored as an integer.
Json orderItem(const Json& row) {
    Json item = VoucherService::orderRecord(row);
    item.update(Json{{"sellingprice", static_cast<double>(row["totalfen"].get<long long>()) / 100},
                     {"status", columnText(row["state"])},
                     {"couponcode", columnText(row["code"])},
                     {"enddate", row["enddate"]},
                     {"isonlinpay", true}});
    return item;
}

// The booking of that customer that holds the order or is the group asked for.
std::optional<Json> bookingOf(ServiceDatabase& database, long long customerId, long long group) {
    // Both the group and the customer must match, so another customer's group yields no booking.
    return database.queryRow(
        "SELECT r.ordergroupid, r.partnerid, r.contracttime, s.realname FROM reservation r "
        "JOIN stylist s ON s.customerid = r.stylistid WHERE r.ordergroupid = ? AND r.customerid = ?",
        {group, customerId});
}

}  // namespace

void ReservationService::addActions(ActionTable& table) {
    // The list is answered on the customer host, the detail on the order host.
    table.add(deployment::kCustomerHost, "GetSubscribeOrderlist", &ReservationService::getSubscribeOrderlist);
    table.add(deployment::kOrderHost, "getyudingorderdetail", &ReservationService::getYudingOrderDetail);
}

Json ReservationService::getSubscribeOrderlist(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    // An unknown customer is refused with the login notice.
    if (!customerExists(database, customerId)) return ServiceAnswer::refused(VoucherService::kLoginNotice);
    const long long state = call.integer("status");
    // The inner query gives each booking its first order's id and state; the outer WHERE binds
    // status twice, so status 0 lists every booking and any other value keeps only bookings in
    // that state.
    return ServicePage::accepted(
        call,
        std::string("SELECT * FROM (SELECT r.ordergroupid, r.contracttime, t.partnername, s.realname, "
                    "(SELECT o.orderid FROM customer_order o WHERE o.ordergroupid = r.ordergroupid "
                    "ORDER BY o.orderid LIMIT 1) AS firstorder, "
                    "(SELECT ") +
            kStateOfOrder +
            " FROM customer_order o WHERE o.ordergroupid = r.ordergroupid ORDER BY o.orderid LIMIT 1) AS "
            "state "
            "FROM reservation r JOIN partner t ON t.partnerid = r.partnerid "
            "JOIN stylist s ON s.customerid = r.stylistid WHERE r.customerid = ?) "
            "WHERE ? = 0 OR state = ? ORDER BY ordergroupid DESC",
        {customerId, state, state}, [&database](const Json& row) {
            Json orders = Json::array();
            for (const Json& order : ordersOf(database, row["ordergroupid"]))
                orders.push_back(orderItem(order));
            return Json{{"ordergroupid", columnText(row["ordergroupid"])},
                        {"orderid", columnText(row["firstorder"])},
                        {"contracttime", row["contracttime"]},
                        {"partnercustomername", row["realname"]},
                        {"partnername", row["partnername"]},
                        {"orderlist", std::move(orders)}};
        });
}

Json ReservationService::getYudingOrderDetail(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    std::optional<Json> order;
    const long long group = call.integer("ordergroupid");
    // Given a group, the detail is that of the customer's first order in it; a group with no such
    // order is refused below. Without a group, orderid is used instead.
    if (group != 0) {
        const std::optional<Json> first = database.queryRow(
            "SELECT orderid FROM customer_order WHERE ordergroupid = ? AND customerid = ? ORDER BY orderid "
            "LIMIT 1",
            {group, customerId});
        if (first) order = OrderService::orderOf(database, customerId, (*first)["orderid"].get<long long>());
    } else {
        order = OrderService::orderOf(database, customerId, call.integer("orderid"));
    }
    if (!order) return ServiceAnswer::refused(OrderService::kUnknownOrderNotice);

    Json members = OrderService::detailOf(database, *order);
    const Json& vouchers = members["coupon"];
    const long long state = (*order)["orderstatus"].get<long long>();
    // An order awaiting payment is shown as kAwaitingState; every other state is shown as stored.
    const long long shownState = state == OrderService::kAwaitingPayment ? kAwaitingState : state;
    // tdcode is the first voucher's code, or "" when there are no vouchers.
    members["tdcode"] = vouchers.empty() ? "" : columnText(vouchers[0]["couponcode"]);
    // quanstatus is the first voucher's status, or the shown order state when there are no
    // vouchers.
    members["quanstatus"] = columnText(vouchers.empty() ? Json(shownState) : vouchers[0]["couponstatus"]);
    // The order's own partner is the default, replaced by the booking's partner when a reservation
    // exists.
    members["contractpartnerid"] = columnText(members["partnerid"]);
    if (const std::optional<Json> booking =
            bookingOf(database, customerId, (*order)["ordergroupid"].get<long long>())) {
        members["ordergroupid"] = columnText((*booking)["ordergroupid"]);
        members["contractpartnerid"] = columnText((*booking)["partnerid"]);
        members["contracttime"] = (*booking)["contracttime"];
        members["partnercustomername"] = (*booking)["realname"];
    }
    return ServiceAnswer::accepted(members);
}

}  // namespace quorvi
