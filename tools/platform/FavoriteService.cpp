/*
 * Lets a customer add or remove favourite merchants and products and list them a page at a time,
 * registering all three actions on the customer host. manageFavorites checks the customer, then
 * the type and operation, then whether the favourite row already exists, and only then changes the
 * favorite table. The two list actions build one SQL string and a matching list of bindings,
 * ordered newest first, and hand both to pageOrState. pageOrState either answers a one-item state
 * query itself or leaves the paging to ServicePage, with a function that shapes each row.
 */
#include "FavoriteService.h"

#include <string>
#include <vector>

#include "ActionTable.h"
#include "HomeService.h"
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

// "optype" is read with a default of -1, which matches neither value, so a call without it is
// refused as an unknown item.
constexpr long long kAdd = 1;
constexpr long long kRemove = 0;

// manageFavorites lets only types 1 and 2 reach here; any value other than kPartnerType looks in
// the product table.
bool itemExists(ServiceDatabase& database, long long type, long long id) {
    const char* sql = type == FavoriteService::kPartnerType ? "SELECT partnerid FROM partner WHERE partnerid = ?"
                                                            : "SELECT productid FROM product WHERE productid = ?";
    return database.queryRow(sql, {id}).has_value();
}

// A merchant as the favourites list reads it.
Json favoritePartnerItem(const Json& row) {
    // Ids and codes go through columnText, while names, prices and coordinates pass as stored; the
    // picture column becomes an address, and the avgprice, commentnum, likenum and score columns
    // are nested under "PartnerScore".
    return {{"partnerid", columnText(row["partnerid"])},
            {"partnername", row["partnername"]},
            {"address", row["address"]},
            {"phone", row["phone"]},
            {"iconurl", PictureMaker::addressOf(columnText(row["picture"]))},
            {"longitude", row["longitude"]},
            {"latitude", row["latitude"]},
            {"category", columnText(row["category"])},
            {"subcategory", columnText(row["subcategory"])},
            {"districtcode", columnText(row["districtcode"])},
            {"bizzonecode", columnText(row["bizzonecode"])},
            {"partnerlevel", row["partnerlevel"]},
            {"groupid", row["groupid"]},
            {"PartnerScore",
             {{"avgprice", row["avgprice"]},
              {"commentnum", row["commentnum"]},
              {"likenum", row["likenum"]},
              {"score1", row["score1"]},
              {"score2", row["score2"]},
              {"score3", row["score3"]},
              {"score4", row["score4"]}}}};
}

// A state query names one item: nothing found reads as no favourite ("info" null).
Json pageOrState(const ServiceCall& call, const std::string& sql, const std::vector<Json>& bindings,
                 bool stateQuery, const std::function<Json(const Json&)>& item) {
    // The state query is run once here only to see whether any row matches; when one does,
    // ServicePage runs the same SQL and bindings again for the page.
    if (stateQuery && !call.database.queryRow(sql, bindings))
        return ServiceAnswer::accepted({{"hasmore", false}, {"totalcount", 0}, {"info", nullptr}});
    return ServicePage::accepted(call, sql, bindings, item);
}

}  // namespace

void FavoriteService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "ManageFavorites", &FavoriteService::manageFavorites);
    table.add(deployment::kCustomerHost, "GetFavoritePartner", &FavoriteService::getFavoritePartner);
    table.add(deployment::kCustomerHost, "GetFavoriteProduct", &FavoriteService::getFavoriteProduct);
}

// The customer is checked first, so an unknown customer is reported even when type or optype is
// also invalid; for example type 3 with an unknown customer gets kUnknownCustomerNotice.
Json FavoriteService::manageFavorites(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    const long long id = call.integer("id");
    const long long type = call.integer("type");
    const long long operation = call.integer("optype", -1);
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    if ((type != kPartnerType && type != kProductType) || (operation != kAdd && operation != kRemove))
        return ServiceAnswer::refused(kUnknownItemNotice);
    // Looked up before branching because both remove and add depend on it.
    const bool favourite =
        call.database
            .queryRow("SELECT itemid FROM favorite WHERE customerid = ? AND type = ? AND itemid = ?",
                      {customerId, type, id})
            .has_value();
    // Removal does not check that the item still exists, so a favourite whose merchant or product
    // was deleted can still be removed.
    if (operation == kRemove) {
        if (!favourite) return ServiceAnswer::refused(kNotFavoriteNotice);
        call.database.execute("DELETE FROM favorite WHERE customerid = ? AND type = ? AND itemid = ?",
                              {customerId, type, id});
        return ServiceAnswer::accepted({}, "已取消收藏");
    }
    // Existence comes before the duplicate check, so an item that no longer exists is reported as
    // unknown even if it is still a favourite.
    if (!itemExists(call.database, type, id)) return ServiceAnswer::refused(kUnknownItemNotice);
    if (favourite) return ServiceAnswer::refused(kAlreadyFavoriteNotice);
    // addtime is what the list queries sort by, newest first.
    call.database.execute(
        "INSERT INTO favorite (customerid, type, itemid, addtime) "
        "VALUES (?, ?, ?, ?)",
        {customerId, type, id, ServiceClock::nowPreciseText()});
    return ServiceAnswer::accepted({}, "收藏成功");
}

Json FavoriteService::getFavoritePartner(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    std::string sql =
        "SELECT p.* FROM favorite f JOIN partner p ON p.partnerid = f.itemid "
        "WHERE f.customerid = ? AND f.type = 1";
    std::vector<Json> bindings{customerId};
    // The merchant page's state query spells its key with a capital I.
    const std::string named = call.firstPresent({"partnerId", "partnerid"});
    // A state query needs one of the two keys present with non-empty text; an empty value lists
    // the whole page instead.
    const bool stateQuery = !named.empty() && !call.text(named).empty();
    if (stateQuery) {
        sql += " AND f.itemid = ?";
        bindings.push_back(call.integer(named));
    }
    // itemid breaks ties between favourites with the same addtime, so the order stays fixed from
    // page to page.
    sql += " ORDER BY f.addtime DESC, f.itemid DESC";
    return pageOrState(call, sql, bindings, stateQuery, &favoritePartnerItem);
}

Json FavoriteService::getFavoriteProduct(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!customerExists(call.database, customerId)) return ServiceAnswer::refused(kUnknownCustomerNotice);
    std::string sql =
        "SELECT p.productid, p.producttype, p.partnerid, p.productname, p.primeprice, p.onlineprice, "
        "p.ordernumber, p.allowpointbuy, p.point, p.picture, m.partnername, m.address "
        "FROM favorite f JOIN product p ON p.productid = f.itemid JOIN partner m ON m.partnerid = p.partnerid "
        "WHERE f.customerid = ? AND f.type = 2";
    std::vector<Json> bindings{customerId};
    // A producttype of 0 adds no filter, so coupons and deals are both listed.
    if (const long long productType = call.integer("producttype"); productType != 0) {
        sql += " AND p.producttype = ?";
        bindings.push_back(productType);
    }
    const bool stateQuery = !call.text("productid").empty();
    if (stateQuery) {
        sql += " AND f.itemid = ?";
        bindings.push_back(call.integer("productid"));
    }
    sql += " ORDER BY f.addtime DESC, f.itemid DESC";
    // The columns selected above, including partnername and address from the merchant join, are
    // the ones productItem reads.
    return pageOrState(call, sql, bindings, stateQuery, &HomeService::productItem);
}

}  // namespace quorvi
