/*
 * Lists merchants for the partner pages: the category tree, a filtered, sorted and paged merchant
 * list, and the "shake" suggestions of the nearest merchants not yet shown. Both merchant actions
 * build a PartnerQuery on kPartnerSelect and read every matching row through candidatesOf, which
 * adds each row's distance from the caller and its good-review percentage. They then sort and cut
 * the list in memory and shape each item with partnerItem. Because the whole result is read before
 * sorting, "totalcount" and the pages cover every matching merchant.
 */
#include "PartnerService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ActionTable.h"
#include "GeoDistance.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// Null, text and any other non-number count as 0, so a missing column sorts as 0.
double real(const Json& value) {
    return value.is_number() ? value.get<double>() : 0;
}

// Caps the requested page so that (pageIndex - 1) * pageSize stays far from overflowing.
constexpr long long kMaxPartnerPageIndex = 1000000;

// One merchant row with the values computed once before sorting; distance is in whole metres and 0
// when the caller gave no position.
struct Candidate {
    Json row;
    int distance = 0;
    int goodRate = 0;
};

// The sort key of "ordertype": 1 recommended, 2 popular, 3 newest, 4 liked,
// 5 distance, 6 good reviews, 7 price per head; anything else keeps the id order.
double sortKey(const Candidate& candidate, long long orderType) {
    const Json& row = candidate.row;
    switch (orderType) {
        case 1:
            return real(row["recommendnum"]);
        case 2:
            return real(row["commentnum"]);
        case 3: {
            // "yyyy-MM-dd HH:mm:ss" orders as its digits.
            std::string digits;
            for (char c : columnText(row["addtime"])) {
                if (c >= '0' && c <= '9') digits.push_back(c);
            }
            // Fourteen digits stay exact in a double, so the key orders like the time itself; a
            // row without addtime gets 0 and sorts first when ascending.
            return digits.empty() ? 0 : std::stod(digits);
        }
        case 4:
            return real(row["likenum"]);
        case 5:
            return candidate.distance;
        case 6:
            return candidate.goodRate;
        case 7:
            return real(row["avgprice"]);
        default:
            return real(row["partnerid"]);
    }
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
    // kPartnerSelect ends in "WHERE 1", so every added clause can begin with " AND".
    std::string sql = kPartnerSelect;
    std::vector<Json> bindings;

    // Each "?" binds to the next value in bindings, so clauses and values must be added in the
    // same order, each clause with exactly one "?".
    void filter(const char* clause, Json value) {
        sql += clause;
        bindings.push_back(std::move(value));
    }
    // "citycode", "category", "minavgprice" and "maxavgprice"; "0", "" and 0 stand for all.
    void byCityCategoryAndPrice(const ServiceCall& call) {
        if (long long city = call.integer("citycode"); city != 0) filter(" AND p.citycode = ?", city);
        if (long long category = call.integer("category"); category != 0)
            filter(" AND p.category = ?", category);
        // Price bounds are inclusive; a bound of 0 or below adds no clause.
        if (double low = call.number("minavgprice"); low > 0) filter(" AND p.avgprice >= ?", low);
        if (double high = call.number("maxavgprice"); high > 0) filter(" AND p.avgprice <= ?", high);
    }
};

// The rows the query finds, with their distance from the caller's position (0 without one)
// and their share of good reviews.
std::vector<Candidate> candidatesOf(const ServiceCall& call, const std::string& sql,
                                    const std::vector<Json>& bindings) {
    const double longitude = call.number("longitude");
    const double latitude = call.number("latitude");
    // A position counts only when both coordinates are nonzero; otherwise every distance stays 0,
    // and sorting by distance falls back to id order.
    const bool positioned = longitude != 0 && latitude != 0;
    std::vector<Candidate> candidates;
    for (Json& row : call.database.query(sql, bindings)) {
        Candidate candidate;
        if (positioned) {
            // The distance from metresBetween is rounded to the nearest metre.
            candidate.distance = static_cast<int>(std::lround(
                metresBetween(longitude, latitude, real(row["longitude"]), real(row["latitude"]))));
        }
        const double comments = real(row["commentnum"]);
        // Truncated percentage, as in the detail answer: 3 good of 4 comments gives 75, and no
        // comments gives 0.
        candidate.goodRate =
            comments > 0 ? static_cast<int>(real(row["goodcommentnum"]) * 100 / comments) : 0;
        // The row is moved only after its distance and share have been read from it.
        candidate.row = std::move(row);
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

// "couponid" and "coupondiscount" come from the merchant's first coupon by product id and are 0
// without one; "grouppurchase" is "1" when it has any deal (product type 2).
Json partnerItem(const Candidate& candidate) {
    const Json& row = candidate.row;
    return {{"partnerid", row["partnerid"]},
            {"partnername", row["partnername"]},
            {"address", row["address"]},
            {"phone", row["phone"]},
            {"iconurl", PictureMaker::addressOf(columnText(row["picture"]))},
            {"longitude", row["longitude"]},
            {"latitude", row["latitude"]},
            {"distance", candidate.distance},
            {"category", columnText(row["category"])},
            {"subcategory", columnText(row["subcategory"])},
            {"districtcode", columnText(row["districtcode"])},
            {"bizzonecode", columnText(row["bizzonecode"])},
            {"partnerlevel", row["partnerlevel"]},
            {"groupid", row["groupid"]},
            {"couponid", row["couponid"].is_null() ? Json(0) : row["couponid"]},
            {"coupondiscount", row["coupondiscount"].is_null() ? Json(0) : row["coupondiscount"]},
            {"grouppurchase", real(row["dealcount"]) > 0 ? "1" : "0"},
            {"PartnerScore",
             {{"avgprice", row["avgprice"]},
              {"commentnum", row["commentnum"]},
              {"downloadnum", row["downloadnum"]},
              // The rows show the share of good reviews in per cent.
              {"goodcommentnum", candidate.goodRate},
              {"goodcommentrate", candidate.goodRate},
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
    // Each top-level category is placed just before its children: children sort under their
    // parent's ordernum, top-level rows (no parent found) under their own, then the parent comes
    // first because parentid <> 0 is false for it, and children follow by ordernum.
    for (Json& row :
         call.database.query("SELECT c.id, c.name, c.ordernum, c.parentid FROM category c "
                             "LEFT JOIN category p ON p.id = c.parentid "
                             "ORDER BY COALESCE(p.ordernum, c.ordernum), c.parentid <> 0, c.ordernum")) {
        // Ids are sent as text, ordernum as stored.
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
    // The keyword matches name or address: the first clause opens the parenthesised OR and the
    // second closes it, each binding the same pattern, with backslash as the LIKE escape
    // character.
    if (const std::string keyword = call.text("keyword"); !keyword.empty()) {
        const std::string pattern = likePattern(keyword);
        filter(" AND (p.partnername LIKE ? ESCAPE '\\'", pattern);
        filter(" OR p.address LIKE ? ESCAPE '\\')", pattern);
    }

    std::vector<Candidate> candidates = candidatesOf(call, query.sql, query.bindings);

    const long long orderType = call.integer("ordertype");
    // Without an ordertype the list runs by ascending partnerid; with one it is ascending only
    // when "isasc" is exactly "true", so the most recommended, most commented and so on come first
    // by default.
    const bool ascending = orderType == 0 || call.text("isasc") == "true";
    // The stable sort and the ascending-id tie-break, also used when descending, fix one order for
    // equal keys, so consecutive pages neither repeat nor skip a merchant.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        const double keyA = sortKey(a, orderType);
        const double keyB = sortKey(b, orderType);
        if (keyA != keyB) return ascending ? keyA < keyB : keyA > keyB;
        return real(a.row["partnerid"]) < real(b.row["partnerid"]);
    });

    // Either spelling of the paging names is accepted; the page defaults to 1 and is kept within 1
    // to kMaxPartnerPageIndex, the size defaults to kDefaultPageSize and is kept within 1 to
    // kMaxPageSize.
    const long long pageIndex =
        std::clamp(call.integer(call.firstPresent({"pageindex", "pageIndex"}), 1), 1LL, kMaxPartnerPageIndex);
    const long long pageSize =
        std::clamp(call.integer(call.firstPresent({"pagesize", "pageSize"}), kDefaultPageSize), 1LL,
                   static_cast<long long>(kMaxPageSize));
    const long long total = static_cast<long long>(candidates.size());
    // With 25 merchants and page size 10, page 3 gives first 20 and end 25 with "hasmore" false;
    // page 4 gives first 25 and an empty list.
    const long long first = std::min(total, (pageIndex - 1) * pageSize);
    const long long end = std::min(total, first + pageSize);
    Json items = Json::array();
    for (long long i = first; i < end; ++i) items.push_back(partnerItem(candidates[static_cast<size_t>(i)]));
    return ServiceAnswer::accepted(
        {{"hasmore", end < total}, {"totalcount", total}, {"info", std::move(items)}});
}

Json PartnerService::onShake(const ServiceCall& call) {
    PartnerQuery query;
    auto filter = [&](const char* clause, Json value) { query.filter(clause, std::move(value)); };
    query.byCityCategoryAndPrice(call);
    // "excludeid": the ids already suggested, joined by commas.
    const std::string excluded = call.text("excludeid");
    size_t start = 0;
    // Running while start <= size also visits the last piece, even an empty one. Pieces that are
    // empty, hold a non-digit or have 18 or more digits are skipped, so stoll neither throws nor
    // overflows: "1,x,,3" excludes 1 and 3.
    while (start <= excluded.size()) {
        size_t comma = excluded.find(',', start);
        if (comma == std::string::npos) comma = excluded.size();
        const std::string id = excluded.substr(start, comma - start);
        if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 18)
            filter(" AND p.partnerid <> ?", std::stoll(id));
        // After the last piece comma equals the size, so start passes it and the loop ends.
        start = comma + 1;
    }

    std::vector<Candidate> candidates = candidatesOf(call, query.sql, query.bindings);
    // The nearest merchants not suggested yet.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Ascending distance with id ties; without a position every distance is 0, so this is id
        // order.
        if (a.distance != b.distance) return a.distance < b.distance;
        return real(a.row["partnerid"]) < real(b.row["partnerid"]);
    });
    // Two suggestions by default, kept within 1 to kMaxPageSize; only the lowercase "pagesize" is
    // read here.
    const long long pageSize =
        std::clamp(call.integer("pagesize", 2), 1LL, static_cast<long long>(kMaxPageSize));
    Json items = Json::array();
    // There is no page index: the answer is always the first pageSize remaining merchants, and
    // further suggestions come from the caller adding the shown ids to "excludeid".
    for (size_t i = 0; i < candidates.size() && static_cast<long long>(i) < pageSize; ++i)
        items.push_back(partnerItem(candidates[i]));
    return ServiceAnswer::accepted({{"info", std::move(items)}});
}

}  // namespace quorvi
