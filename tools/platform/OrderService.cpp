/*
 * Places orders for products paid in money or in points, settles them and reports an order with
 * its vouchers. Each placement runs in one transaction: productOf reads the product with its sale
 * policy, unsellable checks it, insertOrder writes the order and returns its id, and takeStock
 * raises the sold count. Prices are kept as whole fen and turned back into decimal amounts only
 * when an order is reported. Vouchers, one per item, are issued by issueVouchers at most once per
 * order, when a coupon is settled or when an order is to be paid at the shop.
 */
#include "OrderService.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "service/Deployment.h"
#include "service/OsRandom.h"

namespace quorvi {

using platform::Json;

namespace {

// The producttype that placeOrder prices at zero and settles as soon as it is ordered.
constexpr long long kCouponType = 1;
// allowordertype of a product shown but not sold or downloaded.
constexpr long long kNotForSale = 8;
// One order buys at most this many items.
constexpr long long kMaxCount = 99;
// Lengths of the random voucher code and of its password, in digits.
constexpr size_t kVoucherCodeDigits = 12;
constexpr size_t kVoucherPasswordDigits = 6;

// Rounds to the nearest fen rather than truncating: 19.99 * 100 comes out just under 1999 as a
// double, and llround still gives 1999.
long long fenOf(double yuan) {
    return std::llround(yuan * 100);
}

// Both joins are LEFT joins, so a product with neither a detail row nor a coupon policy is still
// found; allowordertype comes from the detail row first, then the coupon policy, else 0.
std::optional<Json> productOf(ServiceDatabase& database, long long productId) {
    return database.queryRow(
        "SELECT p.productid, p.producttype, p.partnerid, p.productname, p.onlineprice, p.point, "
        "p.allowpointbuy, p.maxnumber, p.nownumber, p.begindate, p.enddate, p.picture, "
        "COALESCE(d.allowordertype, c.allowordertype, 0) AS allowordertype "
        "FROM product p LEFT JOIN product_detail d ON d.productid = p.productid "
        "LEFT JOIN coupon_policy c ON c.productid = p.productid WHERE p.productid = ?",
        {productId});
}

// Why the product cannot be sold count more now, or none.
std::optional<std::string> unsellable(const Json& product, long long count) {
    // Checks run in order: not for sale, not yet begun, not enough stock; the first that applies
    // gives the reason. begindate is compared as text with nowText, so both must share one format
    // that sorts by time.
    const bool coupon = product["producttype"].get<long long>() == kCouponType;
    if (product["allowordertype"].get<long long>() == kNotForSale) return coupon ? "该优惠券不可下载" : "该商品暂停销售";
    if (columnText(product["begindate"]) > ServiceClock::nowText()) return "该商品尚未开始销售";
    // nownumber counts the items already sold: with maxnumber 10 and nownumber 8, a count of 2
    // passes and a count of 3 is refused.
    if (product["nownumber"].get<long long>() + count > product["maxnumber"].get<long long>()) return "该商品已售完";
    return std::nullopt;
}

// The stock goes down as the order is made, in the order's transaction.
void takeStock(ServiceDatabase& database, long long productId, long long count) {
    // The sold count and ordernumber both go up by the items ordered.
    database.execute(
        "UPDATE product SET nownumber = nownumber + ?, ordernumber = ordernumber + ? WHERE productid = ?",
        {count, count, productId});
}

// The new order's id is read from its own statement.
long long insertOrder(ServiceDatabase& database, const std::vector<Json>& values) {
    // The values must follow the fourteen columns in this order; RETURNING gives the new id
    // without a second query.
    const std::optional<Json> row = database.queryRow(
        "INSERT INTO customer_order (customerid, productid, count, unitfen, totalfen, integral, paytype, "
        "orderstatus, addressid, buyname, buytel, sendaddr, addtime, ordergroupid) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING orderid",
        values);
    if (!row) throw std::runtime_error("the order was not written");
    return (*row)["orderid"].get<long long>();
}

void issueVouchers(ServiceDatabase& database, long long orderId) {
    // An order that already has vouchers gets no more, so settling an order that was paid at the
    // shop after its vouchers were issued does not issue them twice.
    if (database.queryRow("SELECT couponid FROM voucher WHERE orderid = ?", {orderId})) return;
    const std::optional<Json> found = database.queryRow(
        "SELECT o.customerid, o.count, p.enddate FROM customer_order o JOIN product p ON p.productid = "
        "o.productid "
        "WHERE o.orderid = ?",
        {orderId});
    if (!found) throw std::runtime_error("no order " + std::to_string(orderId));
    const Json& order = *found;
    // One voucher per item: an order of 3 gets three codes, each drawn again until no voucher uses
    // it, each with its own password, and each ending on the product's end date.
    for (long long item = 0; item < order["count"].get<long long>(); ++item) {
        // Whoever holds a code uses the voucher: codes are random, so no one reads another's from an order id.
        std::string code;
        do code = OsRandom::number(kVoucherCodeDigits);
        while (database.queryRow("SELECT couponid FROM voucher WHERE couponcode = ?", {code}));
        database.execute(
            "INSERT INTO voucher (orderid, customerid, couponcode, password, channelid, couponstatus, enddate) "
            "VALUES (?, ?, ?, ?, 0, ?, ?)",
            {orderId, order["customerid"], code, OsRandom::digits(kVoucherPasswordDigits), OrderService::kUnused,
             order["enddate"]});
    }
}

// A voucher is worth what one item of its order cost.
Json voucherItem(const Json& row, double balance) {
    // balance is given in yuan by the caller; the other fields come from the voucher row
    // unchanged.
    return Json{{"couponcode", row["couponcode"]},
                {"channelid", row["channelid"]},
                {"couponid", row["couponid"]},
                {"couponstatus", row["couponstatus"]},
                {"couponbalance", balance}};
}

}  // namespace

void OrderService::addActions(ActionTable& table) {
    table.add(deployment::kOrderHost, "CreateOrder", &OrderService::createOrder);
    table.add(deployment::kOrderHost, "GetOrderDetail", &OrderService::getOrderDetail);
    table.add(deployment::kCustomerHost, "CreateOrderUseIntegral", &OrderService::createOrderUseIntegral);
}

// The order must belong to the given customer, so one customer's order id read with another
// customer's id is not found.
std::optional<Json> OrderService::orderOf(ServiceDatabase& database, long long customerId,
                                          long long orderId) {
    return database.queryRow(
        "SELECT orderid, customerid, productid, count, unitfen, totalfen, paidfen, integral, paytype, "
        "orderstatus, "
        "addtime, paytime, ordergroupid "
        "FROM customer_order WHERE orderid = ? AND customerid = ?",
        {orderId, customerId});
}

// Marks the order paid in full, paidfen taking totalfen, stamps the pay time and issues its
// vouchers, all in one transaction.
void OrderService::settle(ServiceDatabase& database, long long orderId) {
    database.transaction([&] {
        database.execute(
            "UPDATE customer_order SET orderstatus = ?, paidfen = totalfen, paytime = ? WHERE orderid = ?",
            {kPaid, ServiceClock::nowText(), orderId});
        issueVouchers(database, orderId);
    });
}

Json OrderService::createOrder(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused("请先登录");
    // "isonline" false (number or text) is an order paid at the shop.
    const Json& online = call.req.contains("isonline") ? call.req["isonline"] : Json(true);
    const bool offline = online == Json(false) || online == Json("false") || online == Json(0) || online == Json("0");
    return placeOrder(call.database, Placement{.customerId = customerId,
                                               .productId = call.integer("productid"),
                                               .count = call.integer("count", 1),
                                               .atShop = offline});
}

// answer is set on every path inside the transaction and returned after it; a refusal returns from
// the lambda before anything is written.
Json OrderService::placeOrder(ServiceDatabase& database, const Placement& placement) {
    const long long count = placement.count;
    Json answer;
    // Stock and sale state are read and lowered with the order, so two buyers never take one item.
    database.transaction([&] {
        const std::optional<Json> product = productOf(database, placement.productId);
        if (!product) {
            answer = ServiceAnswer::refused("该商品不存在");
            return;
        }
        // The product is looked up before the count is checked, so an unknown product gets its own
        // notice even when the count is also wrong.
        if (count < 1 || count > kMaxCount) {
            answer = ServiceAnswer::refused("购买数量有误");
            return;
        }
        const Json& row = *product;
        if (const auto reason = unsellable(row, count)) {
            answer = ServiceAnswer::refused(*reason);
            return;
        }
        // A coupon costs nothing and is never paid at the shop, whatever the request asked.
        const bool coupon = row["producttype"].get<long long>() == kCouponType;
        const bool atShop = !coupon && placement.atShop;
        // A given total is split by integer division: 1000 fen over 3 items stores a unit of 333
        // and a total of 1000. Otherwise the unit is the online price in fen and the total is the
        // unit times the count.
        const long long unit = coupon ? 0 : placement.totalFen ? *placement.totalFen / count
                                                               : fenOf(row["onlineprice"].get<double>());
        const long long total = coupon ? 0 : placement.totalFen.value_or(unit * count);
        // A money order carries no points, address or buyer; one paid at the shop starts as
        // kNormal, the rest await payment.
        const long long orderId =
            insertOrder(database, {placement.customerId, row["productid"], count, unit, total, 0, kMoneyPayType,
                                   atShop ? kNormal : kAwaitingPayment, "", "", "", "", ServiceClock::nowText(), placement.groupId});
        takeStock(database, row["productid"].get<long long>(), count);
        // A free coupon is paid as it is taken; an order paid at the shop is used before it is paid.
        if (coupon) settle(database, orderId);
        if (atShop) issueVouchers(database, orderId);
        answer = ServiceAnswer::accepted({{"orderid", orderId}}, coupon ? "下载成功" : "下单成功");
    });
    return answer;
}

// Count and delivery details are checked before the transaction; trimmed checks refuse a name or
// address of spaces only.
Json OrderService::createOrderUseIntegral(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    if (!customerExists(database, customerId)) return ServiceAnswer::refused("请先登录");
    const long long count = call.integer("count", 1);
    if (count < 1 || count > kMaxCount) return ServiceAnswer::refused("购买数量有误");
    if (call.trimmedText("buyname").empty() || call.trimmedText("sendaddr").empty())
        return ServiceAnswer::refused("请选择收货地址");
    Json answer;
    database.transaction([&] {
        const std::optional<Json> product = productOf(database, call.integer("productid"));
        // A missing product and one that does not allow points get the same refusal.
        if (!product || !(*product)["allowpointbuy"].get<long long>()) {
            answer = ServiceAnswer::refused("该商品不支持积分兑换");
            return;
        }
        const Json& row = *product;
        if (const auto reason = unsellable(row, count)) {
            answer = ServiceAnswer::refused(*reason);
            return;
        }
        // The order records both the money total in fen and the points owed, point times count; it
        // awaits payment, has group 0 and gets no vouchers here.
        const long long unit = fenOf(row["onlineprice"].get<double>());
        const long long orderId =
            insertOrder(database, {customerId, row["productid"], count, unit, unit * count,
                                   row["point"].get<long long>() * count, kPointsPayType, kAwaitingPayment,
                                   call.text("addressid"), call.text("buyname"), call.text("buytel"),
                                   call.text("sendaddr"), ServiceClock::nowText(), 0});
        takeStock(database, row["productid"].get<long long>(), count);
        answer = ServiceAnswer::accepted({{"integralorderid", orderId}}, "下单成功");
    });
    return answer;
}

// orderOf matches the customer too, so an order of another customer answers as unknown.
Json OrderService::getOrderDetail(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const std::optional<Json> order = orderOf(database, call.integer("customerid"), call.integer("orderid"));
    if (!order) return ServiceAnswer::refused(kUnknownOrderNotice);
    return ServiceAnswer::accepted(detailOf(database, *order));
}

// A missing product or partner throws rather than answering, since an order should always point at
// an existing product joined to its partner.
Json OrderService::detailOf(ServiceDatabase& database, const Json& row) {
    const std::optional<Json> found = database.queryRow(
        "SELECT p.productid, p.producttype, p.partnerid, p.productname, p.enddate, p.picture, r.partnername "
        "FROM product p JOIN partner r ON r.partnerid = p.partnerid WHERE p.productid = ?",
        {row["productid"]});
    if (!found) throw std::runtime_error("no product " + columnText(row["productid"]));
    const Json& product = *found;
    Json vouchers = Json::array();
    for (const Json& voucher :
         database.query("SELECT couponid, couponcode, channelid, couponstatus FROM voucher WHERE orderid = ? "
                        "ORDER BY couponid",
                        {row["orderid"]}))
        vouchers.push_back(voucherItem(voucher, static_cast<double>(row["unitfen"].get<long long>()) / 100));
    // Refund flags, detail and movie information are always fixed values; the total is totalfen
    // turned into yuan.
    return Json{{"orderid", row["orderid"]},
                {"partnerid", product["partnerid"]},
                {"partnername", product["partnername"]},
                {"producttype", product["producttype"]},
                {"productid", product["productid"]},
                {"productname", product["productname"]},
                {"imageurl", PictureMaker::addressOf(product["picture"].get<std::string>())},
                {"detail", ""},
                {"count", row["count"]},
                {"totalprice", static_cast<double>(row["totalfen"].get<long long>()) / 100},
                {"enddate", product["enddate"]},
                {"addtime", row["addtime"]},
                {"paytime", row["paytime"]},
                {"orderstatus", row["orderstatus"]},
                {"isrefund", false},
                {"isexpiredrefund", false},
                {"ordermovieinfos", Json::array()},
                {"coupon", vouchers}};
}

}  // namespace quorvi
