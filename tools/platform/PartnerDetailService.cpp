/*
 * Answers the merchant pages' three actions from the service database: one merchant in full, its
 * products page by page, and a salon's stylists with their works. Each action reads "partnerid"
 * and refuses with kUnknownPartnerNotice when no partner row has it. getPartnerDetail reads the
 * partner row with its facility flags and two counts in one query, then adds its products, its
 * reviews and coupons of other merchants in the same district. The detail answer and the paged
 * product list both read kProductRows, so they list the same items in the same order.
 */
#include "PartnerDetailService.h"

#include <string>
#include <vector>

#include "ActionTable.h"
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

// The merchant's page on the platform's web site, as shared links name it.
std::string pageAddress(long long partnerId) {
    // The id is written in decimal, so partner 12 gets a page named 12.html under the Partner
    // path.
    return "http://m.quorvi.test/Partner/" + std::to_string(partnerId) + ".html";
}

// Deals and coupons of one merchant, with the merchant's name and address joined in; the higher
// product type comes first, and ties are ordered by product id.
constexpr const char* kProductRows =
    "SELECT p.productid, p.producttype, p.partnerid, p.productname, p.primeprice, p.onlineprice, "
    "p.ordernumber, p.allowpointbuy, p.point, p.picture, m.partnername, m.address "
    "FROM product p JOIN partner m ON m.partnerid = p.partnerid "
    "WHERE p.partnerid = ? ORDER BY p.producttype DESC, p.productid";

// One entry per facility flag that is set, always in the order wifi, parking, card. A merchant
// without a partner_facility row gets zeros from the query's COALESCE and so an empty list.
Json facilities(const Json& row) {
    Json list = Json::array();
    if (columnNumber(row["wifi"]) != 0) list.push_back({{"property", "无线上网"}});
    if (columnNumber(row["parking"]) != 0) list.push_back({{"property", "免费停车"}});
    if (columnNumber(row["creditcard"]) != 0) list.push_back({{"property", "可以刷卡"}});
    return list;
}

// The merchant's reviews, newest first, once the review service keeps them.
Json reviewsOf(ServiceDatabase& database, long long partnerId) {
    Json list = Json::array();
    // The review table may be absent, so sqlite_master is checked first and the answer is then an
    // empty list rather than a failed query. Only merchant reviews (productid 0) are taken;
    // reviews with the same addtime put the higher comment id first.
    if (!database.queryRow("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'review'")) return list;
    for (Json& row : database.query("SELECT commentid, customerid, nickname, content, addtime FROM review "
                                    "WHERE partnerid = ? AND productid = 0 ORDER BY addtime DESC, commentid DESC",
                                    {partnerId})) {
        list.push_back({{"commentid", row["commentid"]},
                        {"customerid", row["customerid"]},
                        {"nickname", row["nickname"]},
                        {"content", row["content"]},
                        {"addtime", row["addtime"]}});
    }
    return list;
}

// Coupons of other merchants of the same district.
Json nearbyCoupons(ServiceDatabase& database, const Json& partner) {
    // Only coupons (producttype 1), at most kNearbyItems of them in product id order, from
    // merchants with the same districtcode other than this one; the product id is sent as text.
    Json list = Json::array();
    for (Json& row : database.query("SELECT p.productid, p.productname FROM product p "
                                    "JOIN partner m ON m.partnerid = p.partnerid "
                                    "WHERE p.producttype = 1 AND m.districtcode = ? AND m.partnerid <> ? "
                                    "ORDER BY p.productid LIMIT ?",
                                    {partner["districtcode"], partner["partnerid"], PartnerDetailService::kNearbyItems})) {
        list.push_back({{"title", row["productname"]}, {"productid", columnText(row["productid"])}});
    }
    return list;
}

}  // namespace

void PartnerDetailService::addActions(ActionTable& table) {
    // Each action is registered on the host whose pages call it: detail on the partner host,
    // products on the product host, stylists on the customer host.
    table.add(deployment::kPartnerHost, "GetPartnerDetail", &PartnerDetailService::getPartnerDetail);
    table.add(deployment::kProductHost, "GetPartnersAllProduct", &PartnerDetailService::getPartnersAllProduct);
    table.add(deployment::kCustomerHost, "GetPartnerCustomerList", &PartnerDetailService::getPartnerCustomerList);
}

Json PartnerDetailService::getPartnerDetail(const ServiceCall& call) {
    // Besides the partner row, the query yields its facility flags (0 and an empty trade text when
    // no facility row exists), the count of type 1 favorites naming this partner, and the count of
    // partners sharing its groupid, which includes the merchant itself and is 0 when groupid is 0.
    const long long partnerId = call.integer("partnerid");
    auto found = call.database.queryRow(
        "SELECT p.*, COALESCE(f.wifi, 0) AS wifi, COALESCE(f.parking, 0) AS parking, "
        "COALESCE(f.creditcard, 0) AS creditcard, COALESCE(f.tradedetails, '') AS tradedetails, "
        "(SELECT COUNT(*) FROM favorite WHERE type = 1 AND itemid = p.partnerid) AS favorites, "
        "(SELECT COUNT(*) FROM partner g WHERE p.groupid <> 0 AND g.groupid = p.groupid) AS chainstores "
        "FROM partner p LEFT JOIN partner_facility f ON f.partnerid = p.partnerid WHERE p.partnerid = ?",
        {partnerId});
    if (!found) return ServiceAnswer::refused(kUnknownPartnerNotice);
    Json& row = *found;
    const double comments = columnNumber(row["commentnum"]);
    // A truncated percentage: 7 good reviews of 9 give 700 / 9 = 77. With no comments the share is
    // 0 and nothing is divided.
    const int goodRate = comments > 0 ? static_cast<int>(columnNumber(row["goodcommentnum"]) * 100 / comments) : 0;
    Json products = Json::array();
    for (const Json& product : call.database.query(kProductRows, {partnerId}))
        products.push_back(HomeService::productItem(product));
    // "likednum" adds the merchant's own likenum to its favorites, so 5 likes and 3 favorites give
    // 8.
    return ServiceAnswer::accepted({
        {"partnerid", columnText(row["partnerid"])},
        {"partnername", row["partnername"]},
        {"iconurl", PictureMaker::addressOf(columnText(row["picture"]))},
        {"address", row["address"]},
        {"phone", row["phone"]},
        {"longitude", row["longitude"]},
        {"latitude", row["latitude"]},
        {"category", columnText(row["category"])},
        {"subcategory", columnText(row["subcategory"])},
        {"districtcode", columnText(row["districtcode"])},
        {"bizzonecode", columnText(row["bizzonecode"])},
        {"partnerlevel", row["partnerlevel"]},
        {"groupid", row["groupid"]},
        {"chainstorecount", row["chainstores"]},
        {"description", row["description"]},
        {"others", row["tradedetails"]},
        {"partnershow", pageAddress(partnerId)},
        {"partnerscore",
         {{"avgprice", row["avgprice"]},
          {"commentnum", row["commentnum"]},
          {"downloadnum", row["downloadnum"]},
          // The pages show the share of good reviews in per cent.
          {"goodcommentnum", goodRate},
          {"goodcommentrate", goodRate},
          {"likednum", static_cast<long long>(columnNumber(row["likenum"]) + columnNumber(row["favorites"]))},
          {"score1", row["score1"]},
          {"score2", row["score2"]},
          {"score3", row["score3"]},
          {"score4", row["score4"]}}},
        {"property", facilities(row)},
        {"comment", reviewsOf(call.database, partnerId)},
        {"product", std::move(products)},
        {"recentproductlist", nearbyCoupons(call.database, row)},
    });
}

Json PartnerDetailService::getPartnersAllProduct(const ServiceCall& call) {
    const long long partnerId = call.integer("partnerid");
    // Only existence is checked here; ServicePage::accepted cuts the page from the call's paging
    // parameters over kProductRows and puts its items under "info".
    if (!call.database.queryRow("SELECT partnerid FROM partner WHERE partnerid = ?", {partnerId}))
        return ServiceAnswer::refused(kUnknownPartnerNotice);
    Json page = ServicePage::accepted(call, kProductRows, {partnerId}, &HomeService::productItem);
    // The merchant pages read this list under "products".
    page["products"] = std::move(page["info"]);
    // The moved-from "info" member is removed, so the list appears only under "products".
    page.erase("info");
    return page;
}

Json PartnerDetailService::getPartnerCustomerList(const ServiceCall& call) {
    const long long partnerId = call.integer("partnerid");
    if (!call.database.queryRow("SELECT partnerid FROM partner WHERE partnerid = ?", {partnerId}))
        return ServiceAnswer::refused(kUnknownPartnerNotice);
    Json stylists = Json::array();
    // Stylists in ordernum order, then by customer id; each stylist's works are read by a separate
    // query, ordered by photo id.
    for (Json& row : call.database.query("SELECT * FROM stylist WHERE partnerid = ? ORDER BY ordernum, customerid",
                                         {partnerId})) {
        Json works = Json::array();
        for (Json& work : call.database.query(
                 "SELECT photoid, picture FROM stylist_work WHERE customerid = ? ORDER BY photoid", {row["customerid"]}))
            works.push_back({{"photoid", columnText(work["photoid"])},
                             {"photourl", PictureMaker::addressOf(columnText(work["picture"]))}});
        // The private photo block reuses the stylist's customer id as its photoid; the counts are
        // sent as text and "dps" is always an empty array.
        stylists.push_back({
            {"customerid", columnText(row["customerid"])},
            {"realname", row["realname"]},
            {"partnerid", columnText(row["partnerid"])},
            {"employeeprivatephoto",
             {{"customerid", columnText(row["customerid"])},
              {"photoid", columnText(row["customerid"])},
              {"photourl", PictureMaker::addressOf(columnText(row["picture"]))},
              {"positionname", row["positionname"]},
              {"description", row["description"]},
              {"likednum", columnText(row["likednum"])},
              {"commentnum", columnText(row["commentnum"])},
              {"subscribenum", columnText(row["subscribenum"])},
              // Likes of stylists are not kept here.
              {"islike", 0}}},
            {"employeejobphotos", std::move(works)},
            {"dps", Json::array()},
        });
    }
    // Every stylist of the salon in one answer, without paging.
    return ServiceAnswer::accepted({{"info", std::move(stylists)}});
}

}  // namespace quorvi
