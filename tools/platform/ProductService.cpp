#include "ProductService.h"

#include <algorithm>
#include <map>
#include <string>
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

constexpr long long kDeal = 2;
constexpr long long kGoodReview = 1;

double numberValue(const Json& value) {
    return value.is_number() ? value.get<double>() : 0;
}

// "【merchant】offer" describes itself by the offer text.
std::string offerText(const std::string& name) {
    const std::string mark = "】";
    const size_t at = name.find(mark);
    return at == std::string::npos ? name : name.substr(at + mark.size());
}

// Whole metres from the caller's position to a store; 0 when the caller sent none.
int distanceTo(const ServiceCall& call, const Json& row) {
    const double longitude = call.number("longitude");
    const double latitude = call.number("latitude");
    if (longitude == 0 && latitude == 0) return 0;
    return static_cast<int>(
        metresBetween(longitude, latitude, numberValue(row["longitude"]), numberValue(row["latitude"])));
}

// A code or id of "" or "0" stands for all.
bool narrowsBy(const ServiceCall& call, const char* key) {
    const std::string value = call.trimmedText(key);
    return !value.empty() && call.integer(key) != 0;
}

std::string pictureAddresses(const std::string& paths) {
    std::string addresses;
    size_t from = 0;
    while (from <= paths.size()) {
        const size_t to = std::min(paths.find(';', from), paths.size());
        if (to > from) {
            if (!addresses.empty()) addresses += ";";
            addresses += PictureMaker::addressOf(paths.substr(from, to - from));
        }
        from = to + 1;
    }
    return addresses;
}

struct Listed {
    Json row;
    int distance = 0;
};

// The order of "ordertype": 5 nearest, 6 cheapest, otherwise most sold; ties by id.
void sortListed(std::vector<Listed>& listed, long long orderType) {
    std::stable_sort(listed.begin(), listed.end(), [orderType](const Listed& a, const Listed& b) {
        if (orderType == 5 && a.distance != b.distance) return a.distance < b.distance;
        if (orderType == 6 && numberValue(a.row["onlineprice"]) != numberValue(b.row["onlineprice"]))
            return numberValue(a.row["onlineprice"]) < numberValue(b.row["onlineprice"]);
        if (numberValue(a.row["ordernumber"]) != numberValue(b.row["ordernumber"]))
            return numberValue(a.row["ordernumber"]) > numberValue(b.row["ordernumber"]);
        return numberValue(a.row["productid"]) < numberValue(b.row["productid"]);
    });
}

// The category deal list shows merchants with their deals under them.
bool groupsByMerchant(const ServiceCall& call) {
    return call.integer("producttype") == kDeal && !call.req.contains("keyword") && !call.req.contains("quantype") &&
           !call.req.contains("isshowpoint");
}

// A product row (with its merchant's name and address) as the lists send it.
Json productItem(const Json& row) {
    const std::string picture = PictureMaker::addressOf(columnText(row["picture"]));
    const std::string name = columnText(row["productname"]);
    return {{"productid", row["productid"]},
            {"producttype", row["producttype"]},
            {"productname", name},
            {"partnerid", row["partnerid"]},
            {"partnername", row["partnername"]},
            {"saleprice", row["onlineprice"]},
            {"onlineprice", row["onlineprice"]},
            {"primeprice", row["primeprice"]},
            {"ordernumber", row["ordernumber"]},
            {"address", row["address"]},
            {"distance", 0},
            {"summary", offerText(name)},
            {"iconurl", picture},
            {"imageurl", picture},
            {"allowpointbuy", row["allowpointbuy"].is_number() && row["allowpointbuy"].get<double>() != 0},
            {"point", row["point"]}};
}

}  // namespace

void ProductService::addActions(ActionTable& table) {
    table.add(deployment::kProductHost, "GetProductDetail", &ProductService::getProductDetail);
    table.add(deployment::kProductHost, "GetProductList", &ProductService::getProductList);
    table.add(deployment::kProductHost, "GetPartnerByProductID", &ProductService::getPartnerByProductID);
    table.add(deployment::kPartnerHost, "GetCommentList", &ProductService::getCommentList);
}

Json ProductService::getProductDetail(const ServiceCall& call) {
    auto found = call.database.queryRow(
        "SELECT p.*, m.partnername, m.address, m.phone, m.longitude, m.latitude, m.category, m.subcategory, "
        "m.groupid, COALESCE(d.channelid, 3000) AS channelid, COALESCE(d.allowofflinepay, 0) AS allowofflinepay, "
        "COALESCE(d.offlineprice, 0) AS offlineprice, COALESCE(d.allowordertype, 0) AS allowordertype, "
        "COALESCE(d.isrefund, 1) AS isrefund, COALESCE(d.isexpiredrefund, 1) AS isexpiredrefund, "
        "COALESCE(d.imgdetail, '') AS imgdetail, COALESCE(d.detail, '') AS detail, COALESCE(d.tips, '') AS tips, "
        "(SELECT COUNT(*) FROM deal_comment c WHERE c.productid = p.productid) AS commentcount, "
        "(SELECT COUNT(*) FROM deal_comment c WHERE c.productid = p.productid AND c.overallscore = ?) "
        "AS goodcommentcount "
        "FROM product p JOIN partner m ON m.partnerid = p.partnerid "
        "LEFT JOIN product_detail d ON d.productid = p.productid WHERE p.productid = ?",
        {kGoodReview, call.integer("productid")});
    if (!found) return ServiceAnswer::refused(kUnknownProductNotice);
    const Json& row = *found;
    const long long productId = row["productid"].get<long long>();
    const bool deal = row["producttype"] == kDeal;
    std::string detail = columnText(row["detail"]);
    if (detail.empty()) detail = offerText(columnText(row["productname"]));

    Json others = Json::array();
    for (const Json& other : call.database.query(
             "SELECT productid, productname FROM product WHERE partnerid = ? AND producttype = ? AND productid <> ? "
             "ORDER BY ordernumber DESC, productid",
             {row["partnerid"], kDeal, productId}))
        others.push_back({{"title", other["productname"]}, {"productid", other["productid"]}});

    const std::string page = std::string(deployment::kMobileSiteUrl) + (deal ? "/tuan/" : "/youhui/") +
                             std::to_string(productId) + ".html";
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

std::vector<Json> ProductService::listedProducts(const ServiceCall& call) {
    std::string sql =
        "SELECT p.productid, p.producttype, p.partnerid, p.productname, p.primeprice, p.onlineprice, "
        "p.ordernumber, p.allowpointbuy, p.point, p.picture, m.partnername, m.address, m.longitude, m.latitude "
        "FROM product p JOIN partner m ON m.partnerid = p.partnerid WHERE 1";
    std::vector<Json> bindings;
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
    if (const std::string keyword = call.text("keyword"); !keyword.empty()) {
        const std::string pattern = likePattern(keyword);
        sql += " AND (p.productname LIKE ? ESCAPE '\\' OR m.partnername LIKE ? ESCAPE '\\')";
        bindings.push_back(pattern);
        bindings.push_back(pattern);
    }
    std::vector<Listed> listed;
    for (Json& row : call.database.query(sql, bindings)) {
        const int distance = distanceTo(call, row);
        listed.push_back({std::move(row), distance});
    }
    sortListed(listed, call.integer("ordertype"));
    std::vector<Json> items;
    for (const Listed& entry : listed) {
        Json item = productItem(entry.row);
        item["distance"] = entry.distance;
        items.push_back(std::move(item));
    }
    return items;
}

Json ProductService::getProductList(const ServiceCall& call) {
    std::vector<Json> items = listedProducts(call);
    auto asSent = [](const Json& item) { return item; };
    if (!groupsByMerchant(call)) return ServicePage::accepted(call, items, asSent);
    // Merchants in the order of their first deal; each carries its deals in list order.
    std::vector<Json> merchants;
    std::map<long long, size_t> merchantRow;
    for (Json& item : items) {
        const long long partnerId = item["partnerid"].get<long long>();
        auto [at, added] = merchantRow.emplace(partnerId, merchants.size());
        if (added)
            merchants.push_back({{"partnerid", partnerId},
                                 {"partnername", item["partnername"]},
                                 {"distance", item["distance"]},
                                 {"partnerproductlist", Json::array()}});
        merchants[at->second]["partnerproductlist"].push_back(std::move(item));
    }
    return ServicePage::accepted(call, merchants, asSent);
}

Json ProductService::getPartnerByProductID(const ServiceCall& call) {
    auto product = call.database.queryRow(
        "SELECT m.partnerid, m.groupid FROM product p JOIN partner m ON m.partnerid = p.partnerid "
        "WHERE p.productid = ?",
        {call.integer("productid")});
    if (!product) return ServiceAnswer::refused(kUnknownProductNotice);
    std::vector<Listed> stores;
    for (Json& row : call.database.query(
             "SELECT partnerid, partnername, address, phone, longitude, latitude FROM partner "
             "WHERE partnerid = ? OR (groupid <> 0 AND groupid = ?) ORDER BY partnerid",
             {(*product)["partnerid"], (*product)["groupid"]})) {
        const int distance = distanceTo(call, row);
        stores.push_back({std::move(row), distance});
    }
    std::stable_sort(stores.begin(), stores.end(),
                     [](const Listed& a, const Listed& b) { return a.distance < b.distance; });
    std::vector<Json> rows;
    for (const Listed& store : stores)
        rows.push_back({{"partnerid", columnText(store.row["partnerid"])},
                        {"partnername", store.row["partnername"]},
                        {"address", store.row["address"]},
                        {"phone", store.row["phone"]},
                        {"distance", store.distance},
                        {"longitude", store.row["longitude"]},
                        {"latitude", store.row["latitude"]}});
    return ServicePage::accepted(call, rows, [](const Json& made) { return made; });
}

Json ProductService::getCommentList(const ServiceCall& call) {
    auto rows = call.database.query(
        "SELECT commentid, nickname, commenttext, overallscore, overallassess, avgprice, addtime FROM deal_comment "
        "WHERE productid = ? ORDER BY addtime DESC, commentid DESC",
        {call.integer("productid")});
    return ServicePage::accepted(call, rows, [](const Json& row) -> Json {
        return {{"commentid", row["commentid"]},
                {"customernickname", row["nickname"]},
                {"commenttext", row["commenttext"]},
                {"overallscore", row["overallscore"]},
                {"overallassess", row["overallassess"]},
                {"avgprice", row["avgprice"]},
                {"commenttype", 2},
                {"addtime", row["addtime"]}};
    });
}

}  // namespace quorvi
