#include "PartnerService.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// The order of "ordertype": 1 recommended, 2 popular, 3 newest, 4 liked, 5 distance,
// 6 good reviews, 7 price per head; anything else keeps the id order. Ties go by id.
std::string orderOf(long long orderType, bool ascending) {
    const char* key;
    switch (orderType) {
        case 1:
            key = "recommendnum";
            break;
        case 2:
            key = "commentnum";
            break;
        case 3:
            key = "addtime";  // "yyyy-MM-dd HH:mm:ss" orders as text
            break;
        case 4:
            key = "likenum";
            break;
        case 5:
            key = "distance";
            break;
        case 6:
            key = "goodrate";
            break;
        case 7:
            key = "avgprice";
            break;
        default:
            key = "partnerid";
            break;
    }
    return std::string(" ORDER BY ") + key + (ascending ? " ASC" : " DESC") + ", partnerid";
}

// Every merchant with its coupon, coupon discount and number of deals; callers add filters.
constexpr const char* kPartnerSelect =
    "SELECT p.*, "
    "(SELECT productid FROM product WHERE partnerid = p.partnerid AND producttype = 1 "
    " ORDER BY productid LIMIT 1) AS couponid, "
    "(SELECT coupondiscount FROM product WHERE partnerid = p.partnerid AND producttype = 1 "
    " ORDER BY productid LIMIT 1) AS coupondiscount, "
    "(SELECT COUNT(*) FROM product WHERE partnerid = p.partnerid AND producttype = 2) AS dealcount "
    "FROM partner p WHERE 1";

// The merchant query of a request: kPartnerSelect narrowed clause by clause, each clause with
// its bound value.
struct PartnerQuery {
    std::string sql = kPartnerSelect;
    std::vector<Json> bindings;

    void filter(const char* clause, Json value) {
        sql += clause;
        bindings.push_back(std::move(value));
    }
    // "citycode", "category", "minavgprice" and "maxavgprice"; "0", "" and 0 stand for all.
    void byCityCategoryAndPrice(const ServiceCall& call) {
        if (long long city = call.integer("citycode"); city != 0) filter(" AND p.citycode = ?", city);
        if (long long category = call.integer("category"); category != 0)
            filter(" AND p.category = ?", category);
        if (double low = call.number("minavgprice"); low > 0) filter(" AND p.avgprice >= ?", low);
        if (double high = call.number("maxavgprice"); high > 0) filter(" AND p.avgprice <= ?", high);
    }
};

// The query's rows with their distance from the caller's position ("distance", 0 without
// one) and their share of good reviews in per cent ("goodrate"): the SQL and its bindings.
std::pair<std::string, std::vector<Json>> withDistance(const ServiceCall& call, const PartnerQuery& query) {
    const double longitude = call.number("longitude");
    const double latitude = call.number("latitude");
    const bool positioned = longitude != 0 && latitude != 0;
    std::vector<Json> bindings;
    std::string distance = "0";
    if (positioned) {
        distance = "CAST(ROUND(metres(?, ?, q.longitude, q.latitude)) AS INTEGER)";
        bindings = {longitude, latitude};
    }
    bindings.insert(bindings.end(), query.bindings.begin(), query.bindings.end());
    return {"SELECT q.*, " + distance +
                " AS distance, "
                "CASE WHEN q.commentnum > 0 THEN CAST(q.goodcommentnum * 100.0 / q.commentnum AS INTEGER) "
                "ELSE 0 END AS goodrate FROM (" +
                query.sql + ") q",
            std::move(bindings)};
}

Json partnerItem(const Json& row) {
    return {{"partnerid", row["partnerid"]},
            {"partnername", row["partnername"]},
            {"address", row["address"]},
            {"phone", row["phone"]},
            {"iconurl", PictureMaker::addressOf(columnText(row["picture"]))},
            {"longitude", row["longitude"]},
            {"latitude", row["latitude"]},
            {"distance", row["distance"]},
            {"category", columnText(row["category"])},
            {"subcategory", columnText(row["subcategory"])},
            {"districtcode", columnText(row["districtcode"])},
            {"bizzonecode", columnText(row["bizzonecode"])},
            {"partnerlevel", row["partnerlevel"]},
            {"groupid", row["groupid"]},
            {"couponid", row["couponid"].is_null() ? Json(0) : row["couponid"]},
            {"coupondiscount", row["coupondiscount"].is_null() ? Json(0) : row["coupondiscount"]},
            {"grouppurchase", columnNumber(row["dealcount"]) > 0 ? "1" : "0"},
            {"PartnerScore",
             {{"avgprice", row["avgprice"]},
              {"commentnum", row["commentnum"]},
              {"downloadnum", row["downloadnum"]},
              // The rows show the share of good reviews in per cent.
              {"goodcommentnum", row["goodrate"]},
              {"goodcommentrate", row["goodrate"]},
              {"likenum", row["likenum"]},
              {"score1", row["score1"]},
              {"score2", row["score2"]},
              {"score3", row["score3"]},
              {"score4", row["score4"]}}}};
}

}  // namespace

void PartnerService::addActions(ActionTable& table) {
    table.add(deployment::kPartnerHost, "GetCategoryList", &PartnerService::getCategoryList);
    table.add(deployment::kPartnerHost, "GetPartnerList", &PartnerService::getPartnerList);
    table.add(deployment::kPartnerHost, "OnShake", &PartnerService::onShake);
}

Json PartnerService::getCategoryList(const ServiceCall& call) {
    Json categories = Json::array();
    for (Json& row :
         call.database.query("SELECT c.id, c.name, c.ordernum, c.parentid FROM category c "
                             "LEFT JOIN category p ON p.id = c.parentid "
                             "ORDER BY COALESCE(p.ordernum, c.ordernum), c.parentid <> 0, c.ordernum")) {
        categories.push_back({{"id", columnText(row["id"])},
                              {"name", row["name"]},
                              {"ordernum", row["ordernum"]},
                              {"parentid", columnText(row["parentid"])}});
    }
    return ServiceAnswer::accepted({{"info", std::move(categories)}});
}

Json PartnerService::getPartnerList(const ServiceCall& call) {
    // Filters whose value stands for all: "0" or "" for codes and ids, 0 for bounds.
    PartnerQuery query;
    auto filter = [&](const char* clause, Json value) { query.filter(clause, std::move(value)); };
    query.byCityCategoryAndPrice(call);
    if (long long district = call.integer("districtcode"); district != 0)
        filter(" AND p.districtcode = ?", district);
    if (long long zone = call.integer("bizzonecode"); zone != 0) filter(" AND p.bizzonecode = ?", zone);
    if (long long sub = call.integer("subcategory"); sub != 0) filter(" AND p.subcategory = ?", sub);
    if (long long group = call.integer("groupid"); group != 0) filter(" AND p.groupid = ?", group);
    if (const std::string keyword = call.text("keyword"); !keyword.empty()) {
        const std::string pattern = likePattern(keyword);
        filter(" AND (p.partnername LIKE ? ESCAPE '\\'", pattern);
        filter(" OR p.address LIKE ? ESCAPE '\\')", pattern);
    }

    const long long orderType = call.integer("ordertype");
    const bool ascending = orderType == 0 || call.text("isasc") == "true";
    auto [sql, bindings] = withDistance(call, query);
    return ServicePage::accepted(call, sql + orderOf(orderType, ascending), bindings, &partnerItem);
}

Json PartnerService::onShake(const ServiceCall& call) {
    PartnerQuery query;
    auto filter = [&](const char* clause, Json value) { query.filter(clause, std::move(value)); };
    query.byCityCategoryAndPrice(call);
    // "excludeid": the ids already suggested, joined by commas.
    const std::string excluded = call.text("excludeid");
    size_t start = 0;
    while (start <= excluded.size()) {
        size_t comma = excluded.find(',', start);
        if (comma == std::string::npos) comma = excluded.size();
        const std::string id = excluded.substr(start, comma - start);
        if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 18)
            filter(" AND p.partnerid <> ?", std::stoll(id));
        start = comma + 1;
    }

    // The nearest merchants not suggested yet.
    auto [sql, bindings] = withDistance(call, query);
    const long long count = call.integer("pagesize", 2);
    bindings.emplace_back(std::clamp(count, 1LL, static_cast<long long>(ServicePage::kMaxPageSize)));
    Json items = Json::array();
    for (const Json& row : call.database.query(sql + " ORDER BY distance, partnerid LIMIT ?", bindings))
        items.push_back(partnerItem(row));
    return ServiceAnswer::accepted({{"info", std::move(items)}});
}

}  // namespace quorvi
