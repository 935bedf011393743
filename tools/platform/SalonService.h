#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;
class ServiceDatabase;

// The stand-in's actions of salon booking (seed/80-salon.sql): the filter lists of categories,
// positions and price bands, the bookable services, the stylists with their works, likes and
// comments, the salons offering a service, and the booking itself. The three lists that other
// screens ask for too ("GetProductIndexList", "GetPartnerCustomerList", "GetPartnerByProductID")
// "CreateOrder" and "GetCommentList" are answered here only for the booking and for the
// comments on a salon's service; the rest goes to the handlers registered before.
class SalonService {
  public:
    static void addActions(ActionTable& table);

    static platform::Json getCategories(const ServiceCall& call);
    // "zzmfcategoryid" "0": every position.
    static platform::Json getPositions(const ServiceCall& call);
    // "positionid" "0": every band.
    static platform::Json getPrices(const ServiceCall& call);
    // "producttype" 3: the services narrowed by "zzmfcategoryname", "positionid" and "priceid".
    static platform::Json getServices(const ServiceCall& call);
    // A salon's own booking ("category" 3, "producttype" 0, "partnerid"): the first ten services
    // it offers, with the server's "servicetime".
    static platform::Json getSalonServices(const ServiceCall& call);
    // "customertype" 2 without "partnerid": the stylists of "positionid" (or of "priceid"'s
    // position) working at a salon that offers a service of that position and band, with the
    // asking customer's likes and every comment.
    static platform::Json getStylists(const ServiceCall& call);
    // The salons offering a service, by "districtcode", "bizzonecode" and "ordertype"; each one's
    // distance from where the device ("imei") last said it was, else from the city's centre.
    static platform::Json getSalons(const ServiceCall& call);
    // "commenttype" 3 naming a salon service and a salon offering it: the comments on that
    // service there, newest first, each with its writer's nickname and picture.
    static platform::Json getServiceComments(const ServiceCall& call);
    // "iscomment" "1": a comment; otherwise a like ("addtype" "0") or un-like ("1").
    static platform::Json likeOrComment(const ServiceCall& call);
    // A booking: in one transaction the stylist's slot is claimed and one awaiting order for the
    // service (or the comma-listed services, at their summed price) is made in the booking →
    // "orderid". The salon ("contractpartnerid", else the stylist's) must be the stylist's own and
    // offer each service.
    // "contracttime" is a slot the booking grids offer: a half hour from 9:00 to 22:30 on one of
    // the five days from today, China time, not begun more than a minute ago.
    static platform::Json createBooking(const ServiceCall& call);

    // Why a booking's order cannot be paid now (its time has passed), or none; other orders are none.
    static std::optional<std::string> unpayableBooking(ServiceDatabase& database, long long orderId);

    static constexpr const char* kSlotTakenNotice = "该时段已被预约，请选择其他时间";
    static constexpr const char* kUnknownStylistNotice = "该美发师不存在";
    static constexpr const char* kUnknownSalonNotice = "该商户不存在";
    static constexpr const char* kStylistElsewhereNotice = "该美发师不在该商户，请选择其他美发师";
    static constexpr const char* kUnknownServiceNotice = "该服务不存在";
    static constexpr const char* kBadTimeNotice = "预约时间有误";
    static constexpr const char* kPastTimeNotice = "预约时间已过，请选择其他时间";
    static constexpr const char* kPastBookingNotice = "预约时间已过，请重新预约";
    static constexpr const char* kFarTimeNotice = "只能预约5天内的时间";
    static constexpr int kFirstSlotMinute = 9 * 60;
    static constexpr int kLastSlotMinute = 22 * 60 + 30;
    static constexpr int kSlotMinutes = 30;
    static constexpr int kBookableDays = 5;
    static constexpr const char* kLoginNotice = "请先登录";
    static constexpr int kMinCommentLength = 5;
    static constexpr int kMaxCommentLength = 200;
};

}  // namespace quorvi
