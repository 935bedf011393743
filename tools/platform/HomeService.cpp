#include "HomeService.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

constexpr long long kMaxPageIndex = 1000000;

// "【merchant】offer" describes itself by the offer text.
std::string offerText(const std::string& name) {
    const std::string mark = "】";
    const size_t at = name.find(mark);
    return at == std::string::npos ? name : name.substr(at + mark.size());
}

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

void HomeService::addActions(ActionTable& table) {
    table.add(deployment::kProductHost, "GetProductIndexList", &HomeService::getProductIndexList);
    table.add(deployment::kProductHost, "GetProductList", &HomeService::getProductIndexList);
    table.add(deployment::kBaseDataHost, "GetCityList", &HomeService::getCityList);
}

Json HomeService::getProductIndexList(const ServiceCall& call) {
    std::string sql =
        "SELECT p.productid, p.producttype, p.partnerid, p.productname, p.primeprice, p.onlineprice, "
        "p.ordernumber, p.allowpointbuy, p.point, p.picture, m.partnername, m.address "
        "FROM product p JOIN partner m ON m.partnerid = p.partnerid WHERE 1";
    std::vector<Json> bindings;
    // Codes and ids of "0" stand for all.
    auto filterBy = [&](const char* key, const char* clause) {
        if (long long value = call.integer(key); value != 0) {
            sql += clause;
            bindings.push_back(value);
        }
    };
    filterBy("citycode", " AND m.citycode = ?");
    filterBy("producttype", " AND p.producttype = ?");
    filterBy("category", " AND m.category = ?");
    filterBy("subcategory", " AND m.subcategory = ?");
    if (const std::string keyword = call.text("keyword"); !keyword.empty()) {
        const std::string pattern = likePattern(keyword);
        sql += " AND (p.productname LIKE ? ESCAPE '\\' OR m.partnername LIKE ? ESCAPE '\\')";
        bindings.push_back(pattern);
        bindings.push_back(pattern);
    }
    sql += " ORDER BY p.ordernumber DESC, p.productid";

    const long long pageIndex = std::clamp(call.integer("pageindex", 1), 1LL, kMaxPageIndex);
    const long long pageSize =
        std::clamp(call.integer("pagesize", kDefaultPageSize), 1LL, static_cast<long long>(kMaxPageSize));
    const std::vector<Json> rows = call.database.query(sql, bindings);
    const long long total = static_cast<long long>(rows.size());
    const long long first = std::min(total, (pageIndex - 1) * pageSize);
    const long long end = std::min(total, first + pageSize);
    Json items = Json::array();
    for (long long i = first; i < end; ++i) items.push_back(productItem(rows[static_cast<size_t>(i)]));
    return ServiceAnswer::accepted(
        {{"hasmore", end < total}, {"totalcount", total}, {"info", std::move(items)}});
}

Json HomeService::getCityList(const ServiceCall& call) {
    Json cities = Json::array();
    for (Json& row : call.database.query(
             "SELECT citycode, cityname, citypinyin, type, ordernum FROM city ORDER BY ordernum")) {
        cities.push_back({{"citycode", columnText(row["citycode"])},
                          {"cityname", row["cityname"]},
                          {"citypinyin", row["citypinyin"]},
                          {"type", row["type"]},
                          {"ordernum", row["ordernum"]}});
    }
    return ServiceAnswer::accepted({{"info", std::move(cities)}});
}

}  // namespace quorvi
