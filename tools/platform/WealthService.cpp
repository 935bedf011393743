/*
 * Registers three customer-host lists, of a customer's coin entries, points entries and liked
 * stylists, and writes the coin and points entries that other services record. Both writers use
 * INSERT … SELECT, so each entry copies its balance, product or points, in the same statement,
 * from rows already stored. Each list first refuses an unknown customer, then pages its table
 * newest first through ServicePage. Coin amounts are kept in fen and answered in yuan.
 */
#include "WealthService.h"

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// Amounts are stored as whole fen; 250 fen answers as 2.5 yuan.
double wealthYuan(const Json& fen) { return static_cast<double>(fen.get<long long>()) / 100; }

Json wealthEntryItem(const Json& row) {
    return Json{{"amount", wealthYuan(row["amountfen"])},
                {"balance", wealthYuan(row["balancefen"])},
                {"addtime", row["addtime"]},
                {"description", row["description"]}};
}

// Points answer as text, and the description takes the integral and the count: integral 300 with
// count 2 puts 300 and 2 into it.
Json wealthScoreItem(const Json& row) {
    const long long points = row["integral"].get<long long>();
    return Json{{"orderid", columnText(row["orderid"])},
                {"productid", columnText(row["productid"])},
                {"productname", row["productname"]},
                {"imageurl", PictureMaker::addressOf(row["picture"].get<std::string>())},
                {"integralamount", std::to_string(points)},
                {"addtime", row["paidat"]},
                {"description", "使用" + std::to_string(points) + "积分兑换" + columnText(row["count"]) + "件"}};
}

// Runs one more query for each listed stylist, reading their works by photoid. ServicePage maps
// rows after its transaction, so these reads see the data as it stands at that moment.
Json wealthStylistItem(ServiceDatabase& database, const Json& row) {
    Json works = Json::array();
    for (const Json& work :
         database.query("SELECT photoid, picture FROM stylist_work WHERE customerid = ? ORDER BY photoid",
                        {row["customerid"]}))
        works.push_back(Json{{"photoid", columnText(work["photoid"])},
                             {"photourl", PictureMaker::addressOf(work["picture"].get<std::string>())}});
    return Json{{"partnerid", row["customerid"]},
                {"partnercustomernickname", row["realname"]},
                {"positionname", row["positionname"]},
                {"description", row["description"]},
                {"likednum", columnText(row["likednum"])},
                {"photourl", PictureMaker::addressOf(row["picture"].get<std::string>())},
                {"photoid", columnText(row["photoid"])},
                {"title", row["realname"]},
                {"employeejobphotos", works},
                // The stylist's salon, where the favourites' booking goes.
                {"contractpartnerid", columnText(row["partnerid"])}};
}

}  // namespace

void WealthService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "GetCustomerWealthDetail", &WealthService::getCustomerWealthDetail);
    table.add(deployment::kCustomerHost, "GetIntegralDetail", &WealthService::getIntegralDetail);
    table.add(deployment::kCustomerHost, "getlikepartnercustomer", &WealthService::getLikePartnerCustomer);
}

// Writes one coin-history row from the customer's current wealth, so wealth 12.34 gives balancefen
// 1234. The description is the refund or spent prefix, chosen by the amount's sign, followed by
// the order's product name, or by nothing when the order has no product row. An unknown customer
// selects no row, so nothing is written.
void WealthService::recordCoins(ServiceDatabase& database, long long customerId, long long amountFen,
                                long long orderId) {
    // A zero amount writes no entry, so callers need not check for it.
    if (amountFen == 0) return;
    // The balance is read in the same statement, after the change it follows.
    database.execute(
        std::string("INSERT INTO wealth_entry (customerid, orderid, amountfen, balancefen, description, addtime) "
                    "SELECT c.customerid, ?, ?, CAST(ROUND(c.wealth * 100) AS INTEGER), "
                    "? || COALESCE((SELECT p.productname FROM customer_order o JOIN product p "
                    "ON p.productid = o.productid WHERE o.orderid = ?), ''), ? FROM customer c WHERE c.customerid = ?"),
        {orderId, amountFen, amountFen > 0 ? kRefundPrefix : kSpentPrefix, orderId, ServiceClock::nowText(), customerId});
}

Json WealthService::getCustomerWealthDetail(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    // kEarned keeps positive amounts and kSpent negative ones; any other type lists every entry.
    const long long type = call.integer("type");
    std::string sql =
        "SELECT amountfen, balancefen, addtime, description FROM wealth_entry WHERE customerid = ?";
    if (type == kEarned) sql += " AND amountfen > 0";
    if (type == kSpent) sql += " AND amountfen < 0";
    sql += " ORDER BY entryid DESC";
    Json answer = ServicePage::accepted(call, sql, {customerId}, &wealthEntryItem);
    // This answer spells its flag with a capital M.
    answer["hasMore"] = answer.value("hasmore", false);
    return answer;
}

Json WealthService::getIntegralDetail(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    // Points entries join their product, so an entry whose product row is gone is not listed;
    // e.addtime is read as paidat and answered as addtime.
    return ServicePage::accepted(
        call,
        "SELECT e.orderid, e.productid, e.count, e.integral, p.productname, p.picture, e.addtime AS paidat "
        "FROM integral_entry e JOIN product p ON p.productid = e.productid "
        "WHERE e.customerid = ? ORDER BY e.entryid DESC",
        {customerId}, &wealthScoreItem);
}

// Copies the order's customer, product, count and points into a points entry only when integral is
// above 0; an unknown order, or one without points, writes nothing.
void WealthService::recordPoints(ServiceDatabase& database, long long orderId) {
    database.execute(
        "INSERT INTO integral_entry (customerid, orderid, productid, count, integral, addtime) "
        "SELECT customerid, orderid, productid, count, integral, ? FROM customer_order WHERE orderid = ? AND integral > 0",
        {ServiceClock::nowText(), orderId});
}

Json WealthService::getLikePartnerCustomer(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    // The item function keeps a reference to the database for each row's works query.
    ServiceDatabase& database = call.database;
    return ServicePage::accepted(
        call,
        "SELECT s.customerid, s.partnerid, s.realname, s.positionname, s.description, s.picture, s.likednum, l.photoid "
        "FROM stylist_like l JOIN stylist s ON s.customerid = l.stylistid WHERE l.customerid = ? "
        "ORDER BY l.likeid DESC",
        {customerId}, [&database](const Json& row) { return wealthStylistItem(database, row); });
}


}  // namespace quorvi
