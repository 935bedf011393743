/*
 * Adds the hairdressing salons to the service: filter lists of categories, positions and price
 * bands, service and stylist listings, the salons offering a service, comments on a salon's
 * service, likes and comments on stylists, and booking a stylist. Several of these actions already
 * have handlers; salonChained wraps each so that calls its predicate picks go to the salon handler
 * and all others to the earlier one. createBooking checks the customer, stylist, salon, service
 * list and slot, then in one transaction prices the services, makes sure the stylist's slot is
 * free, places one order through OrderService and records the reservation under a new
 * ordergroupid. unpayableBooking tells whether an order's booked slot has passed, by the same
 * one-minute rule booking uses.
 */
#include "SalonService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ActionTable.h"
#include "OrderService.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"
#include "service/LocalCalendar.h"

namespace quorvi {

using platform::Json;

namespace {

// The producttype of salon services, both as a request filter and in each listed item.
constexpr long long kSalonServiceType = 3;
// The customertype value a stylist list asks for.
constexpr long long kStylistCustomerType = 2;
// The "iscomment" value that makes likeOrComment add a comment instead of changing a like.
constexpr long long kCommentRequest = 1;
// "commenttype" of the comments on a salon's service.
constexpr long long kServiceCommentType = 3;
// The "addtype" value that removes a like; any other value adds one.
constexpr long long kUnlike = 1;
// "ordertype" of the salon list: 3 most sold, 5 nearest, otherwise recommended.
constexpr long long kMostSold = 3;
constexpr long long kNearest = 5;

// Hands what the booking does not ask to the handler registered before for that action.
ActionTable::Handler salonChained(const ActionTable& table, std::string_view host, const char* action,
                                  std::function<bool(const ServiceCall&)> mine, ActionTable::Handler handler) {
    // The earlier handler is looked up now, at registration, and copied into the wrapper; a
    // handler added later for the same action is never reached through it.
    const ActionTable::Handler* found = table.find(host, action);
    ActionTable::Handler previous = found ? *found : ActionTable::Handler();
    return [previous, mine = std::move(mine), handler = std::move(handler)](const ServiceCall& call) {
        // With no earlier handler every call goes to the salon handler, whether the predicate
        // matches or not.
        if (mine(call) || !previous) return handler(call);
        return previous(call);
    };
}

// The grids offer a slot until its first second is over, and a request takes a moment to
// arrive: a slot is past a minute after it begins.
bool salonSlotPast(double start, double now) {
    // A slot starting at 10:00 is past from 10:01:00, so a request arriving at 10:00:59 can still
    // book it.
    return start + 60 <= now;
}

// "yyyy-M-d H:mm" as the booking sends it → "yyyy-MM-dd HH:mm" as bookings are kept, when it is
// a slot the booking grids offer, China time: a day that exists, from today to the grids' last
// day, a half hour from the first slot to the last, not yet past. Otherwise why it is refused.
std::variant<std::string, const char*> salonContractTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char rest = 0;
    // The trailing %c makes sscanf return 6 when anything but spaces follows the minutes, so only
    // exactly five fields pass; "2024-3-5 9:30" reads as 2024, 3, 5, 9, 30.
    if (std::sscanf(text.c_str(), " %4d-%2d-%2d %2d:%2d %c", &year, &month, &day, &hour, &minute, &rest) != 5)
        return SalonService::kBadTimeNotice;
    // daysInMonth turns away days that do not exist, such as the 29th of February in a common
    // year.
    if (year < 2000 || month < 1 || month > 12 || day < 1 || day > LocalCalendar::daysInMonth(year, month))
        return SalonService::kBadTimeNotice;
    const int minutes = hour * 60 + minute;
    // Only whole or slot-minute marks inside the first-to-last slot window are offered by the
    // grids.
    if ((minute != 0 && minute != SalonService::kSlotMinutes) || minutes < SalonService::kFirstSlotMinute ||
        minutes > SalonService::kLastSlotMinute)
        return SalonService::kBadTimeNotice;
    const double now = ServiceClock::now();
    // The past check comes before the far check, so a past time always gets the past notice.
    if (salonSlotPast(LocalCalendar::date(year, month, day, hour, minute), now)) return SalonService::kPastTimeNotice;
    const LocalCalendar::Fields today = LocalCalendar::fields(now);
    // Today counts as day 0; a day whose distance from today reaches kBookableDays is refused as
    // too far.
    if (LocalCalendar::dayNumber(year, month, day) - LocalCalendar::dayNumber(today.year, today.month, today.day) >=
        SalonService::kBookableDays)
        return SalonService::kFarTimeNotice;
    char out[32];
    // Zero-padding gives the stored form, "2024-3-5 9:30" becoming "2024-03-05 09:30"; the
    // taken-slot check in createBooking compares these texts exactly.
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d", year, month, day, hour, minute);
    return std::string(out);
}

// A salon's own booking asks for its services: category 3 of one partner.
bool isSalonServicesCall(const ServiceCall& call) {
    // Only an unset product type together with category 3 and a partner marks this call;
    // GetProductIndexList then answers with getSalonServices.
    return call.integer("producttype") == 0 && call.integer("category") == 3 && !call.text("partnerid").empty();
}

// "12,15" → {12, 15}; none when an entry is no id.
std::optional<std::vector<long long>> salonProductIds(const std::string& text) {
    std::vector<long long> ids;
    size_t start = 0;
    // Looping while start <= size parses the piece after the last comma too, so "12," and "" both
    // end on an empty piece and are refused; "12,15" gives {12, 15}.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        char* end = nullptr;
        const long long id = std::strtoll(part.c_str(), &end, 10);
        // strtoll must consume the whole piece and give a positive id: "12x" and "-3" fail.
        // Repeats pass, so "12,12" gives {12, 12} and the service is priced twice.
        if (part.empty() || *end != '\0' || id <= 0) return std::nullopt;
        ids.push_back(id);
        start = comma + 1;
    }
    return ids;
}

// The filter id sent, or 0 for "all" (also the empty text).
long long salonFilterId(const ServiceCall& call, std::string_view key) {
    return call.integer(key, 0);
}

// Where the salons' distances are measured from: the position the asking device last sent, else
// the centre of the city asked for; none when neither is known.
std::optional<std::pair<double, double>> salonOrigin(const ServiceCall& call) {
    // A device's last sent position wins over the city centre, but a stored 0,0 counts as unknown
    // and falls through to the centre.
    const std::string device = call.text("imei");
    if (!device.empty()) {
        const auto sent = call.database.queryRow(
            "SELECT longitude, latitude FROM device_registration WHERE deviceid = ? ORDER BY id DESC LIMIT 1",
            {device});
        if (sent) {
            // atof makes non-numeric text 0, which the 0,0 test then treats as unknown.
            const double longitude = std::atof(columnText((*sent)["longitude"]).c_str());
            const double latitude = std::atof(columnText((*sent)["latitude"]).c_str());
            if (longitude != 0 || latitude != 0) return std::pair{longitude, latitude};
        }
    }
    // Without a city_centre row for the requested citycode there is no origin, and getSalons
    // reports every distance as 0.
    const auto centre = call.database.queryRow("SELECT longitude, latitude FROM city_centre WHERE citycode = ?",
                                               {call.integer("citycode")});
    if (!centre) return std::nullopt;
    return std::pair{columnNumber((*centre)["longitude"]), columnNumber((*centre)["latitude"])};
}

// Builds one stylist entry: their profile under employeeprivatephoto, with the customer id also
// standing as its photoid, their works in photoid order, their comments newest first, and islike
// for the asking customer. Each stylist costs three queries.
Json salonStylistItem(ServiceDatabase& database, const Json& row, long long customerId) {
    Json works = Json::array();
    for (const Json& work : database.query(
             "SELECT photoid, picture FROM stylist_work WHERE customerid = ? ORDER BY photoid", {row["customerid"]}))
        works.push_back({{"photoid", columnText(work["photoid"])},
                         {"photourl", PictureMaker::addressOf(columnText(work["picture"]))}});
    Json comments = Json::array();
    for (const Json& comment : database.query(
             "SELECT username, description, addtime FROM stylist_comment WHERE stylistid = ? ORDER BY commentid DESC",
             {row["customerid"]}))
        comments.push_back({{"useurl", ""},
                            {"username", comment["username"]},
                            {"addtime", comment["addtime"]},
                            {"description", comment["description"]}});
    const bool liked =
        database.queryRow("SELECT 1 FROM stylist_like WHERE customerid = ? AND stylistid = ?",
                          {customerId, row["customerid"]})
            .has_value();
    return {{"customerid", columnText(row["customerid"])},
            {"realname", row["realname"]},
            {"partnerid", columnText(row["partnerid"])},
            {"partnername", row["partnername"]},
            {"employeeprivatephoto",
             {{"customerid", columnText(row["customerid"])},
              {"photoid", columnText(row["customerid"])},
              {"photourl", PictureMaker::addressOf(columnText(row["picture"]))},
              {"positionname", row["positionname"]},
              {"description", row["description"]},
              {"likednum", columnText(row["likednum"])},
              {"commentnum", columnText(row["commentnum"])},
              {"subscribenum", columnText(row["subscribenum"])},
              {"islike", liked ? 1 : 0}}},
            {"employeejobphotos", std::move(works)},
            {"dps", std::move(comments)}};
}

}  // namespace

// Four actions are salon-only; the other five wrap handlers already in the table, so this must run
// after the services that register those actions.
void SalonService::addActions(ActionTable& table) {
    table.add(deployment::kCustomerHost, "cogetcustomerzzmfcategory", &SalonService::getCategories);
    table.add(deployment::kCustomerHost, "cogetcustomerposition", &SalonService::getPositions);
    table.add(deployment::kCustomerHost, "cogetcustomerprice", &SalonService::getPrices);
    table.add(deployment::kCustomerHost, "likeartnercustomeradd", &SalonService::likeOrComment);
    table.add(deployment::kProductHost, "GetProductIndexList",
              salonChained(
                  table, deployment::kProductHost, "GetProductIndexList",
                  [](const ServiceCall& call) {
                      // Two kinds of product list are salon calls: the service catalogue
                      // (producttype 3, answered by getServices) and one salon's own services
                      // (answered by getSalonServices).
                      return call.integer("producttype") == kSalonServiceType || isSalonServicesCall(call);
                  },
                  [](const ServiceCall& call) {
                      return isSalonServicesCall(call) ? SalonService::getSalonServices(call)
                                                       : SalonService::getServices(call);
                  }));
    table.add(deployment::kCustomerHost, "GetPartnerCustomerList",
              salonChained(
                  table, deployment::kCustomerHost, "GetPartnerCustomerList",
                  [](const ServiceCall& call) {
                      // Only the stylist list without a partner is the salon's; a partner's own
                      // staff list stays with the earlier handler.
                      return call.integer("customertype") == kStylistCustomerType && call.text("partnerid").empty();
                  },
                  &SalonService::getStylists));
    table.add(deployment::kProductHost, "GetPartnerByProductID",
              salonChained(
                  table, deployment::kProductHost, "GetPartnerByProductID",
                  [](const ServiceCall& call) {
                      // A product with a salon_service row is a salon service, so its partner list
                      // comes from getSalons.
                      return call.database
                          .queryRow("SELECT productid FROM salon_service WHERE productid = ?",
                                    {call.integer("productid")})
                          .has_value();
                  },
                  &SalonService::getSalons));
    // GetCommentList is the action ReviewService registers, so this wrapper hands every non-salon
    // comment list to ReviewService::getCommentList when that registered first.
    table.add(deployment::kPartnerHost, "GetCommentList",
              salonChained(
                  table, deployment::kPartnerHost, "GetCommentList",
                  [](const ServiceCall& call) {
                      // Type 3 also lists reviews by merchant, product or writer: a service of
                      // the salon that offers it is the salon's own.
                      return call.integer("commenttype") == kServiceCommentType &&
                             call.database
                                 .queryRow("SELECT 1 FROM salon_offer WHERE productid = ? AND partnerid = ?",
                                           {call.integer("productid"), call.integer("partnerid")})
                                 .has_value();
                  },
                  &SalonService::getServiceComments));
    table.add(deployment::kOrderHost, "CreateOrder",
              salonChained(
                  table, deployment::kOrderHost, "CreateOrder",
                  [](const ServiceCall& call) { return call.req.contains("partnercustomerid"); },
                  &SalonService::createBooking));
}

// The whole category list in one answer, without paging.
Json SalonService::getCategories(const ServiceCall& call) {
    Json list = Json::array();
    for (const Json& row :
         call.database.query("SELECT zzmfcategoryid, zzmfcategoryname FROM salon_category ORDER BY zzmfcategoryid"))
        list.push_back({{"zzmfcategoryid", columnText(row["zzmfcategoryid"])},
                        {"zzmfcategoryname", row["zzmfcategoryname"]}});
    return ServiceAnswer::accepted({{"info", std::move(list)}});
}

Json SalonService::getPositions(const ServiceCall& call) {
    // 0 means every category: the same value is bound twice so "? = 0" lets all rows through, and
    // any other value must match.
    const long long category = salonFilterId(call, "zzmfcategoryid");
    Json list = Json::array();
    for (const Json& row : call.database.query(
             "SELECT positionid, positionname FROM salon_position WHERE ? = 0 OR zzmfcategoryid = ? "
             "ORDER BY positionid",
             {category, category}))
        list.push_back({{"positionid", row["positionid"]}, {"positionname", row["positionname"]}});
    return ServiceAnswer::accepted({{"info", std::move(list)}});
}

Json SalonService::getPrices(const ServiceCall& call) {
    const long long position = salonFilterId(call, "positionid");
    Json list = Json::array();
    for (const Json& row : call.database.query(
             "SELECT priceid, positionid, startprice, endprice FROM salon_price WHERE ? = 0 OR positionid = ? "
             "ORDER BY priceid",
             {position, position}))
        list.push_back({{"positionid", row["positionid"]},
                        {"priceid", row["priceid"]},
                        {"startprice", row["startprice"]},
                        {"endprice", row["endprice"]}});
    return ServiceAnswer::accepted({{"info", std::move(list)}});
}

// A paged catalogue of salon services, cheapest first; an empty category name and ids of 0 each
// leave their filter off.
Json SalonService::getServices(const ServiceCall& call) {
    const std::string categoryName = call.text("zzmfcategoryname");
    const long long position = salonFilterId(call, "positionid");
    const long long price = salonFilterId(call, "priceid");
    return ServicePage::accepted(
        call,
        "SELECT p.productid, p.productname, p.primeprice, p.onlineprice, p.picture, s.summary, s.positionid, "
        "s.priceid FROM salon_service s JOIN product p ON p.productid = s.productid "
        "JOIN salon_category c ON c.zzmfcategoryid = s.zzmfcategoryid "
        "WHERE (? = '' OR c.zzmfcategoryname = ?) AND (? = 0 OR s.positionid = ?) AND (? = 0 OR s.priceid = ?) "
        "ORDER BY p.onlineprice, p.productid",
        {categoryName, categoryName, position, position, price, price}, [](const Json& row) -> Json {
            return {{"productid", row["productid"]},
                    {"producttype", kSalonServiceType},
                    {"productname", row["productname"]},
                    {"saleprice", row["onlineprice"]},
                    {"primeprice", row["primeprice"]},
                    {"summary", row["summary"]},
                    {"iconurl", PictureMaker::addressOf(columnText(row["picture"]))},
                    {"positionid", row["positionid"]},
                    {"priceid", row["priceid"]}};
        });
}

// At most ten services of one salon, cheapest first, unpaged, with the service's current time.
Json SalonService::getSalonServices(const ServiceCall& call) {
    Json list = Json::array();
    for (const Json& row : call.database.query(
             "SELECT p.productid, p.productname, p.primeprice, p.onlineprice, p.picture, s.summary, s.positionid, "
             "s.priceid FROM salon_offer o JOIN salon_service s ON s.productid = o.productid "
             "JOIN product p ON p.productid = o.productid WHERE o.partnerid = ? ORDER BY p.onlineprice, p.productid "
             "LIMIT 10",
             {call.integer("partnerid")}))
        list.push_back({{"productid", row["productid"]},
                        {"producttype", kSalonServiceType},
                        {"productname", row["productname"]},
                        {"saleprice", row["onlineprice"]},
                        {"primeprice", row["primeprice"]},
                        {"summary", row["summary"]},
                        {"iconurl", PictureMaker::addressOf(columnText(row["picture"]))},
                        {"positionid", row["positionid"]},
                        {"priceid", row["priceid"]}});
    return ServiceAnswer::accepted({{"servicetime", ServiceClock::nowText()}, {"info", std::move(list)}});
}

Json SalonService::getStylists(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    long long position = salonFilterId(call, "positionid");
    const long long price = salonFilterId(call, "priceid");
    // A price band alone also narrows the position: priceid 7 whose salon_price row names position
    // 2 lists only position-2 stylists. An unknown band leaves the position at 0.
    if (position == 0 && price != 0) {
        if (auto band = database.queryRow("SELECT positionid FROM salon_price WHERE priceid = ?", {price}))
            position = (*band)["positionid"].get<long long>();
    }
    // The asking customer only decides each entry's islike.
    const long long customerId = call.integer("customerid");
    return ServicePage::accepted(
        call,
        // Only those whose own salon offers a service of their position (and of the band asked
        // for): the salon a booking names is then one the stylist works at.
        "SELECT s.*, m.partnername FROM stylist s JOIN stylist_position sp ON sp.customerid = s.customerid "
        "JOIN partner m ON m.partnerid = s.partnerid WHERE (? = 0 OR sp.positionid = ?) "
        "AND EXISTS (SELECT 1 FROM salon_offer o JOIN salon_service v ON v.productid = o.productid "
        "WHERE o.partnerid = s.partnerid AND v.positionid = sp.positionid AND (? = 0 OR v.priceid = ?)) "
        "ORDER BY s.likednum DESC, s.customerid",
        {position, position, price, price},
        [&database, customerId](const Json& row) { return salonStylistItem(database, row, customerId); });
}

// The distance column is built here: with an origin it is the whole metres from it to each salon,
// else the constant 0, which leaves the nearest order falling back to partnerid.
Json SalonService::getSalons(const ServiceCall& call) {
    std::vector<Json> bindings;
    std::string distance = "0";
    if (const auto origin = salonOrigin(call)) {
        distance = "CAST(metres(?, ?, m.longitude, m.latitude) AS INTEGER)";
        // The origin is bound first because its placeholders appear in the SELECT list, before
        // those of the WHERE clause.
        bindings.push_back(origin->first);
        bindings.push_back(origin->second);
    }
    const long long district = call.integer("districtcode");
    const long long zone = call.integer("bizzonecode");
    // Bound in placeholder order: the product, then district and zone twice each for their "? = 0
    // OR" tests.
    bindings.insert(bindings.end(), {call.integer("productid"), district, district, zone, zone});
    const long long order = call.integer("ordertype");
    // ordertype 5 sorts nearest first, 3 by downloadnum; any other value sorts by recommendnum.
    const std::string orderBy = order == kNearest    ? "distance, m.partnerid"
                                : order == kMostSold ? "m.downloadnum DESC, m.partnerid"
                                                     : "m.recommendnum DESC, m.partnerid";
    return ServicePage::accepted(
        call,
        "SELECT m.*, " + distance +
            " AS distance, "
            "(SELECT COUNT(*) FROM product d WHERE d.partnerid = m.partnerid AND d.producttype = 2) AS deals, "
            "(SELECT productid FROM product c WHERE c.partnerid = m.partnerid AND c.producttype = 1 "
            "ORDER BY c.productid LIMIT 1) AS coupon "
            "FROM salon_offer o JOIN partner m ON m.partnerid = o.partnerid WHERE o.productid = ? "
            "AND (? = 0 OR m.districtcode = ?) AND (? = 0 OR m.bizzonecode = ?) ORDER BY " +
            orderBy,
        bindings, [](const Json& row) -> Json {
            // goodcommentnum in the answer is a whole percentage, not a count: 7 good of 9
            // comments gives 77, truncated, and a salon with no comments gives 0.
            const double comments = columnNumber(row["commentnum"]);
            const long long goodRate =
                comments > 0 ? static_cast<long long>(columnNumber(row["goodcommentnum"]) * 100 / comments) : 0;
            return {{"partnerid", columnText(row["partnerid"])},
                    {"partnername", row["partnername"]},
                    {"address", row["address"]},
                    {"phone", row["phone"]},
                    {"iconurl", PictureMaker::addressOf(columnText(row["picture"]))},
                    {"longitude", row["longitude"]},
                    {"latitude", row["latitude"]},
                    {"distance", row["distance"]},
                    {"districtcode", columnText(row["districtcode"])},
                    {"bizzonecode", columnText(row["bizzonecode"])},
                    {"partnerlevel", row["partnerlevel"]},
                    {"grouppurchase", columnNumber(row["deals"]) > 0},
                    {"couponid", row["coupon"].is_null() ? Json(0) : row["coupon"]},
                    {"PartnerScore",
                     {{"avgprice", row["avgprice"]},
                      {"commentnum", row["commentnum"]},
                      {"downloadnum", row["downloadnum"]},
                      {"goodcommentnum", goodRate},
                      {"likenum", row["likenum"]}}}};
        });
}

// Comments on one salon's service, newest first; the wrapper sends only calls whose product that
// salon offers.
Json SalonService::getServiceComments(const ServiceCall& call) {
    return ServicePage::accepted(
        call,
        "SELECT commentid, productid, partnerid, customerid, nickname, content, picture, addtime "
        "FROM salon_service_comment WHERE productid = ? AND partnerid = ? ORDER BY addtime DESC, commentid DESC",
        {call.integer("productid"), call.integer("partnerid")}, [](const Json& row) -> Json {
            // A comment without a picture answers an empty imageurl instead of a picture address.
            const std::string picture = columnText(row["picture"]);
            return {{"commentid", row["commentid"]},
                    {"customerid", columnText(row["customerid"])},
                    {"customernickname", row["nickname"]},
                    {"commenttext", row["content"]},
                    {"addtime", row["addtime"]},
                    {"imageurl", picture.empty() ? std::string() : PictureMaker::addressOf(picture)},
                    {"productid", columnText(row["productid"])},
                    {"partnerid", columnText(row["partnerid"])},
                    {"commenttype", kServiceCommentType}};
        });
}

Json SalonService::likeOrComment(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    // The customer is checked before the stylist, so an unknown customer gets the login notice
    // even for an unknown stylist.
    if (!customerExists(database, customerId)) return ServiceAnswer::refused(kLoginNotice);
    const long long stylistId = call.integer("partnercustomerid");
    if (!database.queryRow("SELECT customerid FROM stylist WHERE customerid = ?", {stylistId}))
        return ServiceAnswer::refused(kUnknownStylistNotice);

    if (call.integer("iscomment") == kCommentRequest) {
        const std::string text = call.trimmedText("comment");
        std::u16string_view::size_type units = 0;
        // Counts UTF-16 units from UTF-8 bytes: continuation bytes count 0, lead bytes of
        // four-byte sequences count 2 as surrogate pairs, and others 1. "你好" counts 2, and one
        // four-byte emoji also 2.
        for (unsigned char byte : text) units += (byte & 0xC0) != 0x80 ? ((byte >= 0xF0) ? 2 : 1) : 0;
        if (units < static_cast<size_t>(kMinCommentLength)) return ServiceAnswer::refused("评论内容有点少,至少5个字哟");
        if (units > static_cast<size_t>(kMaxCommentLength))
            return ServiceAnswer::refused("评论内容有点多啦,不能超过200字哟");
        // With no name sent, the nickname is read inside the transaction; the row exists because
        // the customer was checked above.
        std::string name = call.trimmedText("customername");
        database.transaction([&] {
            if (name.empty()) {
                auto customer = database.queryRow("SELECT nickname FROM customer WHERE customerid = ?", {customerId});
                name = columnText((*customer)["nickname"]);
            }
            database.execute(
                "INSERT INTO stylist_comment (stylistid, customerid, username, description, addtime) "
                "VALUES (?, ?, ?, ?, ?)",
                {stylistId, customerId, name, text, ServiceClock::nowText()});
            // The comment and the stylist's counter change together, so commentnum tracks the
            // stylist_comment rows.
            database.execute("UPDATE stylist SET commentnum = commentnum + 1 WHERE customerid = ?", {stylistId});
        });
        return ServiceAnswer::accepted({}, "评论成功");
    }

    // Likes change only when their state does: liking twice keeps one row and one count, unliking
    // without a like changes nothing, and both answer success.
    const bool unlike = call.integer("addtype") == kUnlike;
    database.transaction([&] {
        const bool liked = database.queryRow("SELECT 1 FROM stylist_like WHERE customerid = ? AND stylistid = ?",
                                             {customerId, stylistId})
                               .has_value();
        if (unlike && liked) {
            database.execute("DELETE FROM stylist_like WHERE customerid = ? AND stylistid = ?", {customerId, stylistId});
            // MAX keeps likednum from going below 0.
            database.execute("UPDATE stylist SET likednum = MAX(likednum - 1, 0) WHERE customerid = ?", {stylistId});
        } else if (!unlike && !liked) {
            database.execute(
                "INSERT INTO stylist_like (customerid, stylistid, photoid, addtime) VALUES (?, ?, ?, ?)",
                {customerId, stylistId, call.integer("photoid"), ServiceClock::nowText()});
            database.execute("UPDATE stylist SET likednum = likednum + 1 WHERE customerid = ?", {stylistId});
        }
    });
    return ServiceAnswer::accepted({}, unlike ? "取消喜欢成功" : "添加喜欢成功");
}

std::optional<std::string> SalonService::unpayableBooking(ServiceDatabase& database, long long orderId) {
    const std::optional<Json> booking = database.queryRow(
        "SELECT r.contracttime FROM customer_order o JOIN reservation r ON r.ordergroupid = o.ordergroupid "
        "AND r.customerid = o.customerid WHERE o.orderid = ?",
        {orderId});
    // An order with no reservation in its group is no booking and is never refused here.
    if (!booking) return std::nullopt;
    // Stored times lack seconds, so ":00" is added before parsing; a time that does not parse
    // leaves the order payable.
    const std::optional<double> start = LocalCalendar::parse(columnText((*booking)["contracttime"]) + ":00", true);
    if (start && salonSlotPast(*start, ServiceClock::now())) return std::string(kPastBookingNotice);
    return std::nullopt;
}

Json SalonService::createBooking(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long customerId = call.integer("customerid");
    if (!customerExists(database, customerId)) return ServiceAnswer::refused(kLoginNotice);
    const long long stylistId = call.integer("partnercustomerid");
    if (!database.queryRow("SELECT customerid FROM stylist WHERE customerid = ?", {stylistId}))
        return ServiceAnswer::refused(kUnknownStylistNotice);
    // A salon's own booking names no salon: the stylist's.
    long long partnerId = call.integer("contractpartnerid");
    if (partnerId == 0)
        partnerId = (*database.queryRow("SELECT partnerid FROM stylist WHERE customerid = ?", {stylistId}))["partnerid"]
                        .get<long long>();
    if (!database.queryRow("SELECT partnerid FROM partner WHERE partnerid = ?", {partnerId}))
        return ServiceAnswer::refused(kUnknownSalonNotice);
    // A stylist is booked only where they work.
    if (!database.queryRow("SELECT 1 FROM stylist WHERE customerid = ? AND partnerid = ?", {stylistId, partnerId}))
        return ServiceAnswer::refused(kStylistElsewhereNotice);
    // The list is parsed before the slot; whether each service is the salon's is checked only in
    // the transaction.
    const std::optional<std::vector<long long>> products = salonProductIds(call.text("productid"));
    if (!products) return ServiceAnswer::refused(kUnknownServiceNotice);
    const std::variant<std::string, const char*> slot = salonContractTime(call.text("contracttime"));
    if (const char* const* refusal = std::get_if<const char*>(&slot)) return ServiceAnswer::refused(*refusal);
    // Not null: the variant holds a string whenever no refusal was returned above.
    const std::string* time = std::get_if<std::string>(&slot);

    // The slot, the order at its summed price and the booking holding it are one change: a
    // payment or a crash never meets a booking without its order, nor an order at part price.
    Json answer;
    database.transaction([&] {
        long long sumFen = 0;
        for (long long product : *products) {
            // Only the salon's own services are booked there.
            const auto row = database.queryRow(
                "SELECT p.onlineprice FROM salon_offer o JOIN product p ON p.productid = o.productid "
                "WHERE o.productid = ? AND o.partnerid = ?",
                {product, partnerId});
            if (!row) {
                answer = ServiceAnswer::refused(kUnknownServiceNotice);
                return;
            }
            // Prices are held as decimal currency units and summed in hundredths, each rounded:
            // 38.5 and 12.25 give 3850 + 1225 = 5075.
            sumFen += std::llround((*row)["onlineprice"].get<double>() * 100);
        }
        // A reservation at the same stylist and exact slot text blocks the slot unless some order
        // of its group is cancelled or in state 1024.
        const bool taken =
            database
                .queryRow(
                    "SELECT r.ordergroupid FROM reservation r WHERE r.stylistid = ? AND r.contracttime = ? "
                    "AND NOT EXISTS (SELECT 1 FROM customer_order o WHERE o.ordergroupid = r.ordergroupid "
                    "AND o.orderstatus IN (?, ?))",
                    {stylistId, *time, OrderService::kCancelled, 1024})
                .has_value();
        if (taken) {
            answer = ServiceAnswer::refused(kSlotTakenNotice);
            return;
        }
        // The next group id is one above the largest reservation's, 900001 when there is none; it
        // is taken inside the transaction that inserts the reservation.
        const long long group =
            (*database.queryRow("SELECT COALESCE(MAX(ordergroupid), 900000) + 1 AS next FROM reservation"))["next"]
                .get<long long>();
        // Several services are one order of their summed price, paid whole.
        const Json made = OrderService::placeOrder(database, OrderService::Placement{.customerId = customerId,
                                                                                     .productId = products->front(),
                                                                                     .count = 1,
                                                                                     .totalFen = sumFen,
                                                                                     .groupId = group});
        // A refused or incomplete placement is answered as placeOrder gave it, and no reservation
        // is written.
        if (!ServiceAnswer::isAccepted(made) || !made.contains("orderid")) {
            answer = made;
            return;
        }
        // The reservation is written after its order, under the same group id, which joins the two
        // for the taken-slot check and for unpayableBooking.
        database.execute(
            "INSERT INTO reservation (ordergroupid, customerid, partnerid, stylistid, contracttime, addtime) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {group, customerId, partnerId, stylistId, *time, ServiceClock::nowText()});
        answer = ServiceAnswer::accepted({{"orderid", made["orderid"]}, {"ordergroupid", group}}, "预约成功");
    });
    // Every path through the transaction sets the answer: a refusal, placeOrder's own reply, or
    // the new order and group ids.
    return answer;
}

}  // namespace quorvi
