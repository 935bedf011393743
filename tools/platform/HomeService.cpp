#include "HomeService.h"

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
    table.add(deployment::kBaseDataHost, "GetCityList", &HomeService::getCityList);
}

Json HomeService::getProductIndexList(const ServiceCall& call) {
    std::string sql =
        "SELECT p.productid, p.producttype, p.partnerid, p.productname, p.primeprice, p.onlineprice, "
        "p.ordernumber, p.allowpointbuy, p.point, p.picture, m.partnername, m.address "
        "FROM product p JOIN partner m ON m.partnerid = p.partnerid WHERE 1";
    std::vector<Json> bindings;
    if (long long city = call.integer("citycode"); city != 0) {
        sql += " AND m.citycode = ?";
        bindings.push_back(city);
    }
    if (long long type = call.integer("producttype"); type != 0) {
        sql += " AND p.producttype = ?";
        bindings.push_back(type);
    }
    sql += " ORDER BY p.ordernumber DESC, p.productid";

    return ServicePage::accepted(call, call.database.query(sql, bindings), &productItem);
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
