/*
 * Answers the coupon detail and the older coupon list by wrapping whatever handlers were already
 * registered for "GetProductDetail" and "GetProductList", so addActions must run after those
 * handlers are added. Each wrapper first asks a predicate whether the call is a coupon call and
 * otherwise forwards it. The detail joins one coupon with its partner and optional policy row,
 * then lists the partner's other coupons. The list builds its SQL in steps (an optional distance
 * column, the product type, optional filters, then an order), keeping the bindings in the same
 * order as the "?" marks, and hands both to ServicePage with a row mapper.
 */
#include "CouponService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ActionTable.h"
#include "GeoDistance.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// Product type of coupons in the product table; every query here filters on it.
constexpr long long kCoupon = 1;
// Product type the list predicate leaves to the earlier handler.
constexpr long long kDealType = 2;
constexpr const char* kCouponPagePrefix = "http://m.quorvi.test/youhui/";

// Metres from the caller's position; 0 when the caller sent none.
int distanceFrom(const ServiceCall& call, const Json& row) {
    const double longitude = call.number("longitude");
    const double latitude = call.number("latitude");
    // Only the exact pair 0,0 counts as no position; a caller at longitude 0 with a nonzero
    // latitude still gets a distance.
    if (longitude == 0 && latitude == 0) return 0;
    // std::lround rounds halves away from zero, so 1234.5 metres becomes 1235.
    return static_cast<int>(
        std::lround(metresBetween(longitude, latitude, columnNumber(row["longitude"]), columnNumber(row["latitude"]))));
}

// Passes what this service does not answer to the handler registered before it.
ActionTable::Handler chained(const ActionTable& table, const char* action,
                             std::function<bool(const ServiceCall&)> mine, ActionTable::Handler handler) {
    // The earlier handler is looked up once, when the wrapper is built, and copied into the
    // closure; a handler added later for the same action is not seen here.
    const ActionTable::Handler* found = table.find(deployment::kProductHost, action);
    ActionTable::Handler previous = found ? *found : ActionTable::Handler();
    return [previous, mine = std::move(mine), handler = std::move(handler)](const ServiceCall& call) {
        // With no earlier handler, every call comes here: a non-coupon product id then reaches
        // getCouponDetail and gets the unknown-coupon refusal.
        if (mine(call) || !previous) return handler(call);
        return previous(call);
    };
}

// An existence check only, costing one extra query before the detail query repeats the same test.
bool isCoupon(const ServiceCall& call) {
    return call.database
        .queryRow("SELECT productid FROM product WHERE productid = ? AND producttype = ?",
                  {call.integer("productid"), kCoupon})
        .has_value();
}

// The shown product is excluded by productid <> ?, so a partner with one coupon yields an empty
// array.
Json otherCoupons(ServiceDatabase& database, long long partnerId, long long productId) {
    Json others = Json::array();
    for (Json& row : database.query(
             "SELECT productid, productname FROM product WHERE partnerid = ? AND producttype = ? AND productid <> ? "
             "ORDER BY productid",
             {partnerId, kCoupon, productId}))
        others.push_back({{"productid", columnText(row["productid"])},
                          {"title", offerText(columnText(row["productname"]))}});
    return others;
}

// "ordertype": 1 recommended, 2 and 8 most bought, 3 newest, 5 nearest; anything else by id.
std::string orderOf(long long orderType) {
    // Example: ordertype 5 sorts by the distance column, which is the constant 0 on every row when
    // the caller sent no position, so the order falls back to productid.
    switch (orderType) {
        case 1:
            return " ORDER BY m.recommendnum DESC, p.productid";
        case 2:
        case 8:
            return " ORDER BY p.ordernumber DESC, p.productid";
        case 3:
            return " ORDER BY p.begindate DESC, p.productid";
        case 5:
            return " ORDER BY distance, p.productid";
        default:
            return " ORDER BY p.productid";
    }
}

}  // namespace

// Registers on the product host, replacing the earlier handlers with wrappers that still hold
// them.
void CouponService::addActions(ActionTable& table) {
    table.add(deployment::kProductHost, "GetProductDetail",
              chained(table, "GetProductDetail", &isCoupon, &CouponService::getCouponDetail));
    // Example: quantype 3 with producttype 0 is answered here; quantype 3 with producttype 2, or
    // any other quantype, goes to the earlier handler.
    table.add(deployment::kProductHost, "GetProductList",
              chained(
                  table, "GetProductList",
                  [](const ServiceCall& call) {
                      // The deal lists ask the same list type for deals only.
                      return call.integer("quantype") == kCouponListType && call.integer("producttype") != kDealType;
                  },
                  &CouponService::getCouponList));
}

Json CouponService::getCouponDetail(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    // The partner is an inner join, so a coupon whose partner row is missing is refused like an
    // unknown one; the policy is a left join, so a coupon without policy still answers.
    auto row = database.queryRow(
        "SELECT p.productid, p.partnerid, p.productname, p.begindate, p.enddate, p.picture, p.ordernumber, "
        "m.partnername, m.address, m.phone, m.longitude, m.latitude, m.groupid, m.commentnum, m.goodcommentnum, "
        "c.detail, c.allowordertype "
        "FROM product p JOIN partner m ON m.partnerid = p.partnerid "
        "LEFT JOIN coupon_policy c ON c.productid = p.productid "
        "WHERE p.productid = ? AND p.producttype = ?",
        {call.integer("productid"), kCoupon});
    // No row: the id is unknown or is not a coupon.
    if (!row) return ServiceAnswer::refused(kUnknownCouponNotice);
    const Json& r = *row;
    const std::string id = columnText(r["productid"]);
    const long long partnerId = r["partnerid"].get<long long>();
    // The coupon's own partner, sent as the only entry of "recentpartner", with its distance from
    // the caller.
    const Json nearest = {{"partnerid", partnerId},
                          {"partnername", r["partnername"]},
                          {"address", r["address"]},
                          {"phone", r["phone"]},
                          {"distance", distanceFrom(call, r)},
                          {"longitude", r["longitude"]},
                          {"latitude", r["latitude"]}};
    // A missing policy row gives an empty detail and allowordertype 1.
    return ServiceAnswer::accepted({
        {"productid", r["productid"]},
        {"productname", r["productname"]},
        {"begindate", r["begindate"]},
        {"enddate", r["enddate"]},
        {"detail", r["detail"].is_null() ? Json("") : r["detail"]},
        {"imageurl", PictureMaker::addressOf(columnText(r["picture"]))},
        {"productshow", kCouponPagePrefix + id + ".html"},
        {"ordernumber", r["ordernumber"]},
        {"groupid", r["groupid"]},
        {"commentcount", r["commentnum"]},
        {"goodcommentcount", r["goodcommentnum"]},
        {"allowordertype", r["allowordertype"].is_null() ? Json(1) : r["allowordertype"]},
        {"recentpartner", Json::array({nearest})},
        {"otherproductlist", otherCoupons(database, partnerId, call.integer("productid"))},
    });
}

Json CouponService::getCouponList(const ServiceCall& call) {
    const double longitude = call.number("longitude");
    const double latitude = call.number("latitude");
    std::vector<Json> bindings;
    std::string distance = "0";
    // Same no-position rule as distanceFrom: the SQL metres function is used unless both
    // coordinates are exactly 0.
    if (longitude != 0 || latitude != 0) {
        distance = "CAST(ROUND(metres(?, ?, m.longitude, m.latitude)) AS INTEGER)";
        // The two position values are bound first because the distance expression comes before
        // every other "?" in the text.
        bindings = {longitude, latitude};
    }
    std::string sql =
        "SELECT p.productid, p.partnerid, p.productname, p.ordernumber, p.begindate, p.picture, "
        "m.address, m.longitude, m.latitude, m.recommendnum, " +
        distance +
        " AS distance "
        "FROM product p JOIN partner m ON m.partnerid = p.partnerid WHERE p.producttype = ?";
    // The product-type "?" follows the distance ones and precedes the filter ones.
    bindings.push_back(kCoupon);
    // Empty codes and ids of "0" stand for all.
    auto filterBy = [&](const char* key, const char* clause) {
        if (long long value = call.integer(key); value != 0) {
            sql += clause;
            bindings.push_back(value);
        }
    };
    filterBy("districtcode", " AND m.districtcode = ?");
    // The request key "bigzonecode" filters the column bizzonecode.
    filterBy("bigzonecode", " AND m.bizzonecode = ?");
    filterBy("category", " AND m.category = ?");
    filterBy("subcategory", " AND m.subcategory = ?");
    // The order clause goes last, after the WHERE filters.
    sql += orderOf(call.integer("ordertype"));

    return ServicePage::accepted(call, sql, bindings, [](const Json& row) {
        // One picture address serves as both icon and image.
        const std::string picture = PictureMaker::addressOf(columnText(row["picture"]));
        return Json{{"productid", row["productid"]},
                    {"producttype", kCoupon},
                    {"productname", row["productname"]},
                    {"partnerid", row["partnerid"]},
                    {"address", row["address"]},
                    {"ordernumber", row["ordernumber"]},
                    {"distance", row["distance"]},
                    {"iconurl", picture},
                    {"imageurl", picture},
                    {"longitude", row["longitude"]},
                    {"laitude", row["latitude"]}};
    });
}

}  // namespace quorvi
