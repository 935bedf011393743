/*
 * Answers the Home tab's calls on the product and base-data hosts. The deal index gets its SQL,
 * order and bindings from ProductService::listedProducts and its paging from ServicePage. Cities
 * and advertisements are read straight from their tables. The version check compares dotted
 * numbers part by part through versionParts. productItem is the shared row shape that the
 * favourites list also uses.
 */
#include "HomeService.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ProductService.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

namespace {

// The advertisement type each area of the Home screen shows.
long long adTypeOfArea(const std::string& area) {
    // For example "104" gives type 1; any unlisted area gives 0, which getNewADList takes as no
    // advertisements.
    if (area == "104") return 1;
    if (area == "102") return 2;
    return 0;
}

// "1.10.2" after "1.9": dotted numbers compared part by part, missing parts 0.
std::vector<long long> versionParts(const std::string& version) {
    std::vector<long long> parts;
    long long part = 0;
    // The appended "." makes the last part get pushed too: "1.10.2" gives [1, 10, 2] and an empty
    // string gives [0].
    for (char c : version + ".") {
        if (c == '.') {
            parts.push_back(part);
            part = 0;
        } else if (c >= '0' && c <= '9' && part < 1000000) {
            part = part * 10 + (c - '0');
        }
    }
    while (parts.size() > 1 && parts.back() == 0) parts.pop_back();
    return parts;
}

}  // namespace

// saleprice and onlineprice both carry the onlineprice column, distance is always 0, and
// allowpointbuy is true only for a non-zero number, so a null or text column reads as false.
Json HomeService::productItem(const Json& row) {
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

void HomeService::addActions(ActionTable& table) {
    table.add(deployment::kProductHost, "GetProductIndexList", &HomeService::getProductIndexList);
    table.add(deployment::kBaseDataHost, "GetCityList", &HomeService::getCityList);
    table.add(deployment::kBaseDataHost, "GetNewADList", &HomeService::getNewADList);
    table.add(deployment::kBaseDataHost, "CheckClientVersion", &HomeService::checkClientVersion);
}

Json HomeService::getProductIndexList(const ServiceCall& call) {
    const ProductService::Query listed = ProductService::listedProducts(call);
    // The order clause goes after the filters that listedProducts built.
    return ServicePage::accepted(call, listed.sql + listed.order, listed.bindings, &ProductService::listedItem);
}

Json HomeService::getCityList(const ServiceCall& call) {
    Json cities = Json::array();
    for (Json& row : call.database.query(
             "SELECT citycode, cityname, citypinyin, type, ordernum FROM city ORDER BY ordernum")) {
        // citycode goes through columnText so it is sent as text, like the other codes.
        cities.push_back({{"citycode", columnText(row["citycode"])},
                          {"cityname", row["cityname"]},
                          {"citypinyin", row["citypinyin"]},
                          {"type", row["type"]},
                          {"ordernum", row["ordernum"]}});
    }
    return ServiceAnswer::accepted({{"info", std::move(cities)}});
}

Json HomeService::getNewADList(const ServiceCall& call) {
    Json ads = Json::array();
    // An unknown area skips the query and answers an empty "info" array.
    if (const long long type = adTypeOfArea(call.text("adarea")); type != 0) {
        for (Json& row : call.database.query(
                 "SELECT id, type, title, text, picture, linktype, relationid, linkurl FROM advertisement "
                 "WHERE type = ? AND citycode = ? ORDER BY ordernum, id",
                 {type, call.integer("citycode")})) {
            ads.push_back({{"id", row["id"]},
                           {"type", row["type"]},
                           {"title", row["title"]},
                           {"text", row["text"]},
                           {"imageurl", PictureMaker::addressOf(columnText(row["picture"]))},
                           {"linktype", row["linktype"]},
                           {"relationid", row["relationid"]},
                           {"linkurl", row["linkurl"]}});
        }
    }
    return ServiceAnswer::accepted({{"info", std::move(ads)}});
}

Json HomeService::checkClientVersion(const ServiceCall& call) {
    auto row = call.database.queryRow(
        "SELECT version, updateurl, updatenote FROM client_version WHERE devicetype = ?", {call.text("devicetype")});
    // A devicetype with no client_version row is refused instead of being answered as up to date.
    if (!row) return ServiceAnswer::refused("未知的客户端类型");
    // std::vector compares its parts in order, so "1.9" against a stored "1.10.2" compares [1, 9]
    // with [1, 10, 2] and is older; only a strictly older version sets "enable" to "1".
    const bool newer = versionParts(call.text("version")) < versionParts(columnText((*row)["version"]));
    return ServiceAnswer::accepted({{"info", Json::array({{{"enable", newer ? "1" : "0"},
                                                          {"version", (*row)["version"]},
                                                          {"updateurl", (*row)["updateurl"]},
                                                          {"updatenote", (*row)["updatenote"]}}})}});
}

}  // namespace quorvi
