/*
 * Answers the product host's three actions from the database: one product in detail, a page of
 * products, and the stores that sell a product. listedProducts builds a single SELECT with a
 * distance column and optional filters, returning the bindings in the order of its "?" and the
 * ORDER BY separately. getProductList then pages that query as it is, or wraps it to group the
 * category deal list by merchant. Distances are computed in SQL through a metres() function for
 * lists, and in C++ with metresBetween for the single store of a detail. A caller position of 0,0
 * counts as no position and gives a distance of 0.
 */
#include "ProductService.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ActionTable.h"
#include "GeoDistance.h"
#include "HomeService.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// The producttype of deals, and the overallscore that counts as a good review.
constexpr long long kDeal = 2;
constexpr long long kGoodReview = 1;

// A null or text column reads as 0, so a store without coordinates is measured from 0,0.
double numberValue(const Json& value) {
    return value.is_number() ? value.get<double>() : 0;
}

// Whole metres from the caller's position to a store; 0 when the caller sent none.
int distanceTo(const ServiceCall& call, const Json& row) {
    const double longitude = call.number("longitude");
    const double latitude = call.number("latitude");
    // Only when both coordinates are 0 is the position treated as absent; a single zero coordinate
    // is still measured.
    if (longitude == 0 && latitude == 0) return 0;
    return static_cast<int>(
        metresBetween(longitude, latitude, numberValue(row["longitude"]), numberValue(row["latitude"])));
}

// Whole metres from the caller's position to the merchant "m" as an SQL column; "0" when the caller
// sent no position. Its bindings go first.
std::string distanceColumn(const ServiceCall& call, std::vector<Json>& bindings) {
    const double longitude = call.number("longitude");
    const double latitude = call.number("latitude");
    // The literal column adds no bindings, so every later "?" keeps its position.
    if (longitude == 0 && latitude == 0) return "0";
    // Pushed first, because this column sits in the SELECT list ahead of every WHERE placeholder.
    bindings.push_back(longitude);
    bindings.push_back(latitude);
    return "CAST(metres(?, ?, m.longitude, m.latitude) AS INTEGER)";
}

// The order of "ordertype": 5 nearest, 6 cheapest, otherwise most sold; ties by id.
std::string listOrder(long long orderType) {
    std::string order = " ORDER BY ";
    if (orderType == 5) order += "distance, ";
    if (orderType == 6) order += "onlineprice, ";
    return order + "ordernumber DESC, productid";
}

// A code or id of "" or "0" stands for all.
bool narrowsBy(const ServiceCall& call, const char* key) {
    // "0" is not empty but its integer is 0, so it narrows nothing, the same as "".
    const std::string value = call.trimmedText(key);
    return !value.empty() && call.integer(key) != 0;
}

// Turns a ";"-separated list of picture paths into a ";"-separated list of addresses, skipping
// empty pieces: "a.png;;b.png" gives the address of a.png, a ";" and the address of b.png, and ""
// gives "".
std::string pictureAddresses(const std::string& paths) {
    std::string addresses;
    size_t from = 0;
    // The loop runs while from is at most the size, so a last piece with no trailing ";" is still
    // taken.
    while (from <= paths.size()) {
        // When no ";" is left, find returns npos and min clamps it to the end of the string.
        const size_t to = std::min(paths.find(';', from), paths.size());
        if (to > from) {
            if (!addresses.empty()) addresses += ";";
            addresses += PictureMaker::addressOf(paths.substr(from, to - from));
        }
        from = to + 1;
    }
    return addresses;
}

// The category deal list shows merchants with their deals under them.
bool groupsByMerchant(const ServiceCall& call) {
    // contains tests only whether a key is present, so even an empty keyword stops the grouping.
    return call.integer("producttype") == kDeal && !call.req.contains("keyword") && !call.req.contains("quantype") &&
           !call.req.contains("isshowpoint");
}

}  // namespace

void ProductService::addActions(ActionTable& table) {
    // All three actions are answered only on the product host.
    table.add(deployment::kProductHost, "GetProductDetail", &ProductService::getProductDetail);
    table.add(deployment::kProductHost, "GetProductList", &ProductService::getProductList);
    table.add(deployment::kProductHost, "GetPartnerByProductID", &ProductService::getPartnerByProductID);
}

Json ProductService::getProductDetail(const ServiceCall& call) {
    // The LEFT JOIN with COALESCE supplies defaults when the product has no detail row;
    // kGoodReview is bound first because its "?" comes before the WHERE placeholder.
    auto found = call.database.queryRow(
        "SELECT p.*, m.partnername, m.address, m.phone, m.longitude, m.latitude, m.category, m.subcategory, "
        "m.groupid, COALESCE(d.channelid, 3000) AS channelid, COALESCE(d.allowofflinepay, 0) AS allowofflinepay, "
        "COALESCE(d.offlineprice, 0) AS offlineprice, COALESCE(d.allowordertype, 0) AS allowordertype, "
        "COALESCE(d.isrefund, 1) AS isrefund, COALESCE(d.isexpiredrefund, 1) AS isexpiredrefund, "
        "COALESCE(d.allowphonefeepay, 1) AS allowphonefeepay, "
        "COALESCE(d.imgdetail, '') AS imgdetail, COALESCE(d.detail, '') AS detail, COALESCE(d.tips, '') AS tips, "
        "(SELECT COUNT(*) FROM review c WHERE c.productid = p.productid) AS commentcount, "
        "(SELECT COUNT(*) FROM review c WHERE c.productid = p.productid AND c.overallscore = ?) "
        "AS goodcommentcount "
        "FROM product p JOIN partner m ON m.partnerid = p.partnerid "
        "LEFT JOIN product_detail d ON d.productid = p.productid WHERE p.productid = ?",
        {kGoodReview, call.integer("productid")});
    if (!found) return ServiceAnswer::refused(kUnknownProductNotice);
    const Json& row = *found;
    const long long productId = row["productid"].get<long long>();
    const bool deal = row["producttype"] == kDeal;
    std::string detail = columnText(row["detail"]);
    // With no stored detail, the text is made from the product name by offerText.
    if (detail.empty()) detail = offerText(columnText(row["productname"]));

    // Lists the merchant's other deals only, whatever this product's type is, excluding the
    // product itself.
    Json others = Json::array();
    for (const Json& other : call.database.query(
             "SELECT productid, productname FROM product WHERE partnerid = ? AND producttype = ? AND productid <> ? "
             "ORDER BY ordernumber DESC, productid",
             {row["partnerid"], kDeal, productId}))
        others.push_back({{"title", other["productname"]}, {"productid", other["productid"]}});

    // Product 2001 as a deal gives kMobileSiteUrl + "/tuan/2001.html"; as a coupon,
    // "/youhui/2001.html".
    const std::string page = std::string(deployment::kMobileSiteUrl) + (deal ? "/tuan/" : "/youhui/") +
                             std::to_string(productId) + ".html";
    // recentpartner always holds just the product's own merchant, with its distance from
    // distanceTo.
    return ServiceAnswer::accepted(
        {{"productid", productId},
         {"producttype", row["producttype"]},
         {"productname", row["productname"]},
         {"imageurl", PictureMaker::addressOf(columnText(row["picture"]))},
         {"imgdetailurl", pictureAddresses(columnText(row["imgdetail"]))},
         {"channelid", row["channelid"]},
         {"begindate", row["begindate"]},
         {"enddate", row["enddate"]},
         {"onlineprice", row["onlineprice"]},
         {"offlineprice", row["offlineprice"]},
         {"primeprice", row["primeprice"]},
         {"couponvalue", row["couponvalue"]},
         {"allowpointbuy", row["allowpointbuy"]},
         {"point", row["point"]},
         {"allowordertype", row["allowordertype"]},
         {"allowofflinepay", row["allowofflinepay"]},
         {"category", row["category"]},
         {"subcategory", row["subcategory"]},
         {"groupid", row["groupid"]},
         {"isrefund", row["isrefund"]},
         {"isexpiredrefund", row["isexpiredrefund"]},
         {"allowphonefeepay", row["allowphonefeepay"]},
         // The carrier bills the price itself: the phone-bill route charges what is due.
         {"phonefee", row["onlineprice"]},
         {"ordernumber", row["ordernumber"]},
         {"maxnumber", row["maxnumber"]},
         {"nownumber", row["nownumber"]},
         {"commentcount", row["commentcount"]},
         {"goodcommentcount", row["goodcommentcount"]},
         {"detail", detail},
         {"tips", row["tips"]},
         {"productshow", page},
         {"recentpartner", Json::array({{{"partnerid", row["partnerid"]},
                                         {"partnername", row["partnername"]},
                                         {"address", row["address"]},
                                         {"phone", row["phone"]},
                                         {"distance", distanceTo(call, row)},
                                         {"longitude", row["longitude"]},
                                         {"latitude", row["latitude"]}}})},
         {"otherproductlist", std::move(others)}});
}

ProductService::Query ProductService::listedProducts(const ServiceCall& call) {
    std::vector<Json> bindings;
    const std::string distance = distanceColumn(call, bindings);
    // "WHERE 1" lets every filter append its clause with a uniform " AND".
    std::string sql =
        "SELECT p.productid, p.producttype, p.partnerid, p.productname, p.primeprice, p.onlineprice, "
        "p.ordernumber, p.allowpointbuy, p.point, p.picture, m.partnername, m.address, m.longitude, m.latitude, " +
        distance +
        " AS distance FROM product p JOIN partner m ON m.partnerid = p.partnerid WHERE 1";
    // Each clause and its binding are appended together, so the bindings stay in the order of the
    // "?" placeholders; the request key "bigzonecode" filters the column m.bizzonecode.
    auto filterBy = [&](const char* key, const char* clause) {
        if (!narrowsBy(call, key)) return;
        sql += clause;
        bindings.push_back(call.integer(key));
    };
    filterBy("citycode", " AND m.citycode = ?");
    filterBy("producttype", " AND p.producttype = ?");
    filterBy("districtcode", " AND m.districtcode = ?");
    filterBy("bigzonecode", " AND m.bizzonecode = ?");
    filterBy("category", " AND m.category = ?");
    filterBy("subcategory", " AND m.subcategory = ?");
    // The untrimmed keyword is bound twice, once for each LIKE, with backslash as the escape
    // character that likePattern's escapes rely on.
    if (const std::string keyword = call.text("keyword"); !keyword.empty()) {
        const std::string pattern = likePattern(keyword);
        sql += " AND (p.productname LIKE ? ESCAPE '\\' OR m.partnername LIKE ? ESCAPE '\\')";
        bindings.push_back(pattern);
        bindings.push_back(pattern);
    }
    // The ORDER BY is kept apart so it can be reused inside ROW_NUMBER and the per-merchant query.
    return {sql, std::move(bindings), listOrder(call.integer("ordertype"))};
}

Json ProductService::listedItem(const Json& row) {
    Json item = HomeService::productItem(row);
    item["distance"] = row["distance"];
    return item;
}

Json ProductService::getProductList(const ServiceCall& call) {
    const Query listed = listedProducts(call);
    // Ungrouped lists page the query with its order directly.
    if (!groupsByMerchant(call)) return ServicePage::accepted(call, listed.sql + listed.order, listed.bindings, &listedItem);
    // Merchants in the order of their first deal; each carries its deals in list order.
    const std::string merchants =
        "SELECT partnerid, partnername, MIN(distance) AS distance, MIN(position) AS firstposition FROM "
        "(SELECT q.*, ROW_NUMBER() OVER (" +
        listed.order + ") AS position FROM (" + listed.sql +
        ") q) GROUP BY partnerid, partnername ORDER BY firstposition";
    ServiceDatabase& database = call.database;
    // The item function holds references to database and listed, so it must only be called while
    // getProductList is running.
    return ServicePage::accepted(call, merchants, listed.bindings, [&database, &listed](const Json& merchant) {
        // Each merchant gets its own copy of the bindings, with partnerid appended last because
        // its "?" follows the wrapped query's placeholders.
        std::vector<Json> bindings = listed.bindings;
        bindings.push_back(merchant["partnerid"]);
        Json deals = Json::array();
        for (const Json& row :
             database.query("SELECT * FROM (" + listed.sql + ") WHERE partnerid = ?" + listed.order, bindings))
            deals.push_back(listedItem(row));
        return Json{{"partnerid", merchant["partnerid"]},
                    {"partnername", merchant["partnername"]},
                    {"distance", merchant["distance"]},
                    {"partnerproductlist", std::move(deals)}};
    });
}

Json ProductService::getPartnerByProductID(const ServiceCall& call) {
    auto product = call.database.queryRow(
        "SELECT m.partnerid, m.groupid FROM product p JOIN partner m ON m.partnerid = p.partnerid "
        "WHERE p.productid = ?",
        {call.integer("productid")});
    // An unknown product is refused before any store is listed.
    if (!product) return ServiceAnswer::refused(kUnknownProductNotice);
    std::vector<Json> bindings;
    // The distance bindings go first, then partnerid and groupid, in the order of the "?" in the
    // SQL.
    const std::string distance = distanceColumn(call, bindings);
    bindings.push_back((*product)["partnerid"]);
    bindings.push_back((*product)["groupid"]);
    // "groupid <> 0" keeps merchants with no chain (group 0) from all matching one another.
    const std::string sql = "SELECT partnerid, partnername, address, phone, longitude, latitude, " + distance +
                            " AS distance FROM partner m WHERE partnerid = ? OR (groupid <> 0 AND groupid = ?) "
                            "ORDER BY distance, partnerid";
    return ServicePage::accepted(call, sql, bindings, [](const Json& row) -> Json {
        // partnerid is sent as text, unlike the other members.
        return {{"partnerid", columnText(row["partnerid"])},
                {"partnername", row["partnername"]},
                {"address", row["address"]},
                {"phone", row["phone"]},
                {"distance", row["distance"]},
                {"longitude", row["longitude"]},
                {"latitude", row["latitude"]}};
    });
}

}  // namespace quorvi
