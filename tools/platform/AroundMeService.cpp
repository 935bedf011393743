/*
 * Answers GetPartnerProduct with a page of merchants, each with its products. One SQL statement
 * joins partner to product, narrows it by the optional list filters, groups by merchant to get the
 * cheapest online price and the total sold, and sorts by "ordertype". ServicePage pages that
 * statement and calls the item builder for each row; the builder runs a second query for that
 * merchant's offers under the same product-type filter. Distance comes from the database function
 * metres when the caller sends a position, and is 0 otherwise.
 */
#include "AroundMeService.h"

#include <string>
#include <vector>

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// A code or id of "" or "0" stands for all.
bool aroundMeNarrowsBy(const ServiceCall& call, const char* key) {
    const std::string value = call.trimmedText(key);
    // For example, an absent key, "0", or " 0 " after trimming leaves the filter off, while "12"
    // applies it.
    return !value.empty() && value != "0";
}

// The order of "ordertype": 5 nearest, 6 cheapest offer, otherwise most sold; ties by id.
std::string aroundMeOrder(long long orderType) {
    std::string order = " ORDER BY ";
    // Distance and price sort ascending, then fall back to sold. With no position every distance
    // is 0, so ordertype 5 sorts exactly as the default does.
    if (orderType == 5) order += "distance, ";
    if (orderType == 6) order += "cheapest, ";
    return order + "sold DESC, m.partnerid";
}

}  // namespace

void AroundMeService::addActions(ActionTable& table) {
    table.add(deployment::kProductHost, "GetPartnerProduct", &AroundMeService::getPartnerProduct);
}

Json AroundMeService::getPartnerProduct(const ServiceCall& call) {
    std::vector<Json> bindings;
    std::string distance = "0";
    const double longitude = call.number("longitude");
    const double latitude = call.number("latitude");
    // Only both coordinates at 0 counts as no position. The two bindings go first because the
    // distance placeholders come before the WHERE placeholders in the SQL.
    if (longitude != 0 || latitude != 0) {
        distance = "CAST(metres(?, ?, m.longitude, m.latitude) AS INTEGER)";
        bindings.push_back(longitude);
        bindings.push_back(latitude);
    }
    std::string sql =
        "SELECT m.partnerid, m.partnername, m.address, m.picture, m.longitude, m.latitude, m.category, "
        "m.subcategory, m.phone, " +
        distance +
        " AS distance, MIN(p.onlineprice) AS cheapest, SUM(p.ordernumber) AS sold "
        "FROM partner m JOIN product p ON p.partnerid = m.partnerid WHERE 1";
    // These are kept apart so that each merchant's offer query repeats the list's product-type
    // filter.
    std::string productFilter;
    std::vector<Json> productBindings;
    // The clause and its binding are added together, so placeholders and bindings stay in the same
    // order.
    auto filterBy = [&](const char* key, const char* clause) {
        if (!aroundMeNarrowsBy(call, key)) return;
        sql += clause;
        bindings.push_back(call.integer(key));
    };
    filterBy("citycode", " AND m.citycode = ?");
    filterBy("districtcode", " AND m.districtcode = ?");
    // "bigzonecode" and "bizzonecode" both filter m.bizzonecode; when both are sent, a merchant
    // must match both values.
    filterBy("bigzonecode", " AND m.bizzonecode = ?");
    filterBy("bizzonecode", " AND m.bizzonecode = ?");
    filterBy("category", " AND m.category = ?");
    filterBy("subcategory", " AND m.subcategory = ?");
    if (aroundMeNarrowsBy(call, "producttype")) {
        sql += " AND p.producttype = ?";
        bindings.push_back(call.integer("producttype"));
        productFilter = " AND producttype = ?";
        productBindings.push_back(call.integer("producttype"));
    }
    // GROUP BY collapses the joined rows to one per merchant, so MIN and SUM cover only its
    // products that passed the filters.
    sql += " GROUP BY m.partnerid" + aroundMeOrder(call.integer("ordertype"));

    ServiceDatabase& database = call.database;
    return ServicePage::accepted(call, sql, bindings, [&database, &productFilter, &productBindings](const Json& row) {
        // partnerid binds first, then the product type if it is filtered, in placeholder order.
        std::vector<Json> offerBindings{row["partnerid"]};
        offerBindings.insert(offerBindings.end(), productBindings.begin(), productBindings.end());
        Json offers = Json::array();
        for (const Json& offer : database.query("SELECT productid, producttype, productname, onlineprice FROM product "
                                                "WHERE partnerid = ?" +
                                                    productFilter + " ORDER BY producttype, productid",
                                                offerBindings)) {
            offers.push_back({{"producttype", offer["producttype"]},
                              {"productid", offer["productid"]},
                              {"productname", offer["productname"]},
                              {"sellingvalueonline", offer["onlineprice"]}});
        }
        // productid and productname come from the first offer in producttype-then-productid order,
        // and are empty when the merchant has no offers.
        const Json first = offers.empty() ? Json::object() : offers.front();
        return Json{{"partnerid", columnText(row["partnerid"])},
                    {"partnername", row["partnername"]},
                    {"productid", first.contains("productid") ? columnText(first["productid"]) : std::string()},
                    {"productname", first.contains("productname") ? first["productname"] : Json("")},
                    {"address", row["address"]},
                    {"phone", row["phone"]},
                    {"iconurl", PictureMaker::addressOf(columnText(row["picture"]))},
                    {"longitude", row["longitude"]},
                    {"latitude", row["latitude"]},
                    {"distance", row["distance"]},
                    {"category", columnText(row["category"])},
                    {"subcategory", columnText(row["subcategory"])},
                    {"productlist", std::move(offers)}};
    });
}

}  // namespace quorvi
