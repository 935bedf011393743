/*
 * Serves the cinema actions over the play, film, partner and seat tables: listings of films,
 * showtimes and nearby cinemas, the seat-choosing HTML page, and seat locks. A play row is turned
 * into a concrete showing from the current time, and seat rows and taken counts are keyed by that
 * showing rather than by the row. lockseat writes a lock with a random code, together with its
 * seat rows, in one transaction. CreateOrder is wrapped around the existing order handler and
 * claims that lock by code, then binds it to the new order. Further wrappers refuse ticket
 * products outside that path and add seat details to order answers, and unpayableTicket reports a
 * lock that no longer holds.
 */
#include "CinemaService.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "ServicePage.h"
#include "service/Deployment.h"
#include "service/OsRandom.h"
#include "service/SeatPageHosts.h"

namespace quorvi {

using platform::Json;

namespace {

// "yyyy-MM-dd HH:mm:ss" (or its first `length` characters) of a moment, China time.
std::string cinemaChinaText(long long seconds, size_t length = 19) {
    return ServiceClock::text(static_cast<double>(seconds)).substr(0, length);
}

// The yuan of a price column as the client shows it: "35.5", "65".
std::string cinemaYuanText(double yuan) {
    // Rounding to whole fen first keeps float error out of the digits: 35.5 gives 3550 and prints
    // "35.5", 65 gives 6500 and prints "65", and 35.25 gives 3525 and prints "35.25".
    const long long fen = std::llround(yuan * 100);
    char text[32];
    if (fen % 100 == 0) {
        std::snprintf(text, sizeof text, "%lld", fen / 100);
    } else if (fen % 10 == 0) {
        std::snprintf(text, sizeof text, "%lld.%lld", fen / 100, (fen % 100) / 10);
    } else {
        std::snprintf(text, sizeof text, "%lld.%02lld", fen / 100, fen % 100);
    }
    return text;
}

// Shared select of a play row with its film, product price and cinema name, to which callers
// append their own WHERE and ORDER BY. Because these are inner joins, a play whose film, product
// or partner row is missing yields no row.
constexpr const char* kCinemaPlayColumns =
    "SELECT c.playid, c.partnerid, c.movienum, c.productid, c.dayoffset, c.starts, c.minutes, c.hallid, "
    "c.hallname, c.marketprice, c.buypoint, c.moviedimensional, c.moviesize, m.moviesname, m.picture, "
    "p.onlineprice, r.partnername FROM cinema_play c JOIN cinema_movie m ON m.movienum = c.movienum "
    "JOIN product p ON p.productid = c.productid JOIN partner r ON r.partnerid = c.partnerid";

// The showing a play row names at a moment: its cinema, hall, day and start. A row names a day
// counted from today, so at midnight tomorrow's row moves on a day and today's row names what
// tomorrow's named: seats belong to the showing, never to the row.
struct CinemaShowing {
    long long partnerId = 0;
    long long hallId = 0;
    std::string date;    // yyyy-MM-dd, China time
    std::string starts;  // HH:mm
    // Derived from the current time, so the same play row gives a different start on a different
    // day.
    long long start = 0;  // seconds since 1970
};

CinemaShowing cinemaShowingOf(const Json& play, long long now) {
    const std::string starts = play["starts"].get<std::string>();
    // starts is read as "HH:mm" by position, so "19:30" gives 19*60+30 = 1170 minutes; stoll
    // throws when those positions are not digits.
    const long long minutes = std::stoll(starts.substr(0, 2)) * 60 + std::stoll(starts.substr(3, 2));
    // The start is the midnight ServiceClock::midnight gives for now and the row's dayoffset, plus
    // those minutes. A "19:30" row therefore starts 70200 seconds after that midnight, and the
    // date field is taken from this start, not from the row.
    const long long start =
        ServiceClock::midnight(static_cast<double>(now), static_cast<int>(play["dayoffset"].get<long long>())) +
        minutes * 60;
    return CinemaShowing{.partnerId = play["partnerid"].get<long long>(),
                         .hallId = play["hallid"].get<long long>(),
                         .date = cinemaChinaText(start, 10),
                         .starts = starts,
                         .start = start};
}

std::optional<Json> cinemaPlayOf(ServiceDatabase& database, long long playId) {
    return database.queryRow(std::string(kCinemaPlayColumns) + " WHERE c.playid = ?", {playId});
}

// The showing's seats held now: sold, or locked and not lapsed.
std::set<std::string> cinemaTakenSeats(ServiceDatabase& database, const CinemaShowing& showing, long long now) {
    // A seat row counts only through its lock, so rows of unsold locks whose expiresat is at or
    // before now are ignored here even while they remain in the table.
    std::set<std::string> taken;
    for (const Json& row : database.query(
             "SELECT s.seat FROM cinema_seat s JOIN cinema_seat_lock l ON l.lockid = s.lockid "
             "WHERE s.partnerid = ? AND s.hallid = ? AND s.playdate = ? AND s.starts = ? "
             "AND (l.sold = 1 OR l.expiresat > ?)",
             {showing.partnerId, showing.hallId, showing.date, showing.starts, now}))
        taken.insert(row["seat"].get<std::string>());
    return taken;
}

int cinemaSeatsFree(ServiceDatabase& database, const CinemaShowing& showing, long long now) {
    // Every hall is taken as kSeatRows by kSeatsPerRow, 6 by 8 = 48 seats, so three held seats
    // leave 45.
    return CinemaService::kSeatRows * CinemaService::kSeatsPerRow -
           static_cast<int>(cinemaTakenSeats(database, showing, now).size());
}

// "r-s" of a real seat, else nothing.
std::optional<std::pair<int, int>> cinemaSeatOf(const std::string& seat) {
    int row = 0, number = 0;
    char dash = 0;
    char rest = 0;
    // Exactly three conversions means a number, one character, a number and nothing after it;
    // trailing text such as "1-2x" makes a fourth conversion and is rejected.
    if (std::sscanf(seat.c_str(), "%d%c%d%c", &row, &dash, &number, &rest) != 3 || dash != '-') return std::nullopt;
    if (row < 1 || row > CinemaService::kSeatRows || number < 1 || number > CinemaService::kSeatsPerRow)
        return std::nullopt;
    // Round-tripping through to_string rejects spellings sscanf accepts, such as " 1-2", "01-2" or
    // "+1-2". Each seat therefore has one spelling, which keeps the set lookups and SQL
    // comparisons exact.
    if (std::to_string(row) + "-" + std::to_string(number) != seat) return std::nullopt;
    return std::make_pair(row, number);
}

// The seats of a "r-s,r-s" text, none when any is not a seat or one repeats.
std::optional<std::vector<std::string>> cinemaSeatList(const std::string& text) {
    std::vector<std::string> seats;
    std::set<std::string> seen;
    size_t start = 0;
    // The <= bound lets an empty text or a trailing comma produce an empty piece, which fails as a
    // seat, so "" and "1-1," both give none rather than a shorter list.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string seat = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // A repeat such as "1-1,1-1" rejects the whole list instead of dropping the copy.
        if (!cinemaSeatOf(seat) || !seen.insert(seat).second) return std::nullopt;
        seats.push_back(seat);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return seats;
}

std::string cinemaSeatName(const std::string& seat) {
    const auto parts = cinemaSeatOf(seat);
    // Text that is not a seat is shown as given; "3-5" becomes row 3 and seat 5, each followed by
    // its suffix.
    if (!parts) return seat;
    return std::to_string(parts->first) + "排" + std::to_string(parts->second) + "座";
}

// One showing as the client's PlayInfo reads it.
Json cinemaPlayItem(ServiceDatabase& database, const Json& play, long long now) {
    const CinemaShowing showing = cinemaShowingOf(play, now);
    const long long start = showing.start;
    const long long end = start + play["minutes"].get<long long>() * 60;
    // Free seats are counted per showing, so each play item costs one seat query.
    const int free = cinemaSeatsFree(database, showing, now);
    return Json{{"playid", columnText(play["playid"])},
                {"moviename", play["moviesname"]},
                {"starttime", cinemaChinaText(start)},
                {"endtime", cinemaChinaText(end)},
                {"hallid", columnText(play["hallid"])},
                {"hallname", play["hallname"]},
                {"price", cinemaYuanText(play["onlineprice"].get<double>())},
                {"marketprice", cinemaYuanText(play["marketprice"].get<double>())},
                {"lowestprice", cinemaYuanText(play["onlineprice"].get<double>())},
                {"buypoint", columnText(play["buypoint"])},
                {"moviedimensional", play["moviedimensional"]},
                {"moviesize", play["moviesize"]},
                {"movielanguage", "国语"},
                {"allowbook", "1"},
                {"seatavailablenum", std::to_string(free)},
                {"seattotalnum", std::to_string(CinemaService::kSeatRows * CinemaService::kSeatsPerRow)}};
}

// "GetMoviePlays": the films of "partnerid" (only "moviesid" when given) with today's and
// tomorrow's showings, in start order.
Json cinemaMoviePlays(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long now = ServiceClock::seconds();
    // An empty moviesid makes the "? = ''" test true, so every film of the cinema is listed.
    const std::string moviesId = call.text("moviesid");
    Json movies = Json::array();
    for (const Json& movie : database.query(
             "SELECT DISTINCT m.movienum, m.moviesid, m.moviesname, m.picture, m.ordernum FROM cinema_play c "
             "JOIN cinema_movie m ON m.movienum = c.movienum WHERE c.partnerid = ? AND (? = '' OR m.moviesid = ?) "
             "ORDER BY m.ordernum",
             {call.integer("partnerid"), moviesId, moviesId})) {
        Json today = Json::array(), tomorrow = Json::array();
        std::string productId;
        for (const Json& play : database.query(std::string(kCinemaPlayColumns) +
                                                   " WHERE c.partnerid = ? AND c.movienum = ? ORDER BY c.dayoffset, "
                                                   "c.starts",
                                               {call.integer("partnerid"), movie["movienum"]})) {
            // The film's productid ends up as that of its last play in dayoffset and start order,
            // and any dayoffset other than 0 is filed under tomorrow.
            productId = columnText(play["productid"]);
            (play["dayoffset"].get<long long>() == 0 ? today : tomorrow).push_back(cinemaPlayItem(database, play, now));
        }
        movies.push_back(Json{{"movienum", movie["movienum"]},
                              {"moviename", movie["moviesname"]},
                              {"iconimg", PictureMaker::addressOf(movie["picture"].get<std::string>())},
                              {"cinemaid", call.text("partnerid")},
                              {"pid", columnText(movie["moviesid"])},
                              {"productid", productId},
                              {"today", today},
                              {"tomorrow", tomorrow}});
    }
    return ServiceAnswer::accepted({{"info", movies}});
}

// "GetMovieDetail": the film of "movienum" with its poster and stills under "info"; none for an
// unknown film.
Json cinemaMovieDetail(const ServiceCall& call) {
    const std::optional<Json> movie = call.database.queryRow(
        "SELECT movienum, moviesid, moviesname, director, area, moviestype, dimensional, timelength, performdate, "
        "content, picture FROM cinema_movie WHERE movienum = ?",
        {call.text("movienum")});
    // An unknown film is refused rather than answered with an empty info.
    if (!movie) return ServiceAnswer::refused("影片不存在");
    const std::string picture = PictureMaker::addressOf((*movie)["picture"].get<std::string>());
    // The carousel holds only the film's poster picture, as a single url.
    return ServiceAnswer::accepted(
        {{"info", Json{{"movienum", (*movie)["movienum"]},
                       {"moviesid", columnText((*movie)["moviesid"])},
                       {"moviesname", (*movie)["moviesname"]},
                       {"director", (*movie)["director"]},
                       {"area", (*movie)["area"]},
                       {"moviestype", (*movie)["moviestype"]},
                       {"dimensional", (*movie)["dimensional"]},
                       {"timelength", (*movie)["timelength"]},
                       {"performdate", (*movie)["performdate"]},
                       {"detailcontent", (*movie)["content"]},
                       {"carousel", Json::array({Json{{"url", picture}}})}}}});
}

// "GetMoviesPlacardInfos": the films with showings ("isfutureplay" "false") or without any yet
// ("true"), in the platform's order, at most "pagesize" of them.
Json cinemaPlacard(const ServiceCall& call) {
    // Any isfutureplay other than "true", including a missing one, lists the films that have
    // plays.
    const bool future = call.text("isfutureplay") == "true";
    // pagesize defaults to 100 and is held to the range 1 through 100, so 0 becomes 1 and 500
    // becomes 100.
    const long long size = std::clamp(call.integer("pagesize", 100), 1LL, 100LL);
    Json info = Json::array();
    // EXISTS yields 0 or 1, so binding 0 picks films with no cinema_play row and binding 1 picks
    // films with at least one.
    for (const Json& movie : call.database.query(
             "SELECT m.movienum, m.moviesid, m.moviesname, m.director, m.area, m.moviestype, m.dimensional, "
             "m.timelength, m.performdate, m.grademark, m.content, m.picture FROM cinema_movie m "
             "WHERE EXISTS (SELECT 1 FROM cinema_play c WHERE c.movienum = m.movienum) = ? "
             "ORDER BY m.ordernum LIMIT ?",
             {future ? 0LL : 1LL, size})) {
        info.push_back(Json{{"movienum", movie["movienum"]},
                            {"moviesid", columnText(movie["moviesid"])},
                            {"moviesname", movie["moviesname"]},
                            {"director", movie["director"]},
                            {"area", movie["area"]},
                            {"moviestype", movie["moviestype"]},
                            {"dimensional", movie["dimensional"]},
                            {"timelength", movie["timelength"]},
                            {"performdate", movie["performdate"]},
                            {"grademark", movie["grademark"]},
                            {"content", movie["content"]},
                            {"moviesimg", PictureMaker::addressOf(movie["picture"].get<std::string>())}});
    }
    return ServiceAnswer::accepted({{"info", info}});
}

// "GetMoviesNearbyPartnerList": the cinemas showing "movienum", nearest to the given position
// first, at most "pagesize" of them.
Json cinemaNearbyPartners(const ServiceCall& call) {
    // pagesize defaults to 10 and is held to the range 1 through 50.
    const long long size = std::clamp(call.integer("pagesize", 10), 1LL, 50LL);
    Json info = Json::array();
    // Returns one row per cinema showing the film. distance is the database's metres function from
    // the given position, rounded to an integer, with ties ordered by partnerid. pointbuy and
    // minprice are the largest buypoint and the smallest market price over that cinema's plays of
    // the film.
    for (const Json& cinema : call.database.query(
             "SELECT p.partnerid, p.partnername, p.avgprice, p.commentnum, p.goodcommentnum, "
             "CAST(round(metres(?, ?, p.longitude, p.latitude)) AS INTEGER) AS distance, "
             "MAX(c.buypoint) AS pointbuy, MIN(c.marketprice) AS minprice FROM cinema_play c "
             "JOIN partner p ON p.partnerid = c.partnerid WHERE c.movienum = ? "
             "GROUP BY p.partnerid ORDER BY distance, p.partnerid LIMIT ?",
             {call.number("longitude"), call.number("latitude"), call.text("movienum"), size})) {
        info.push_back(Json{{"partnerid", columnText(cinema["partnerid"])},
                            {"partnername", cinema["partnername"]},
                            {"avgprice", columnText(cinema["avgprice"])},
                            {"commentnum", columnText(cinema["commentnum"])},
                            {"goodcommentnum", columnText(cinema["goodcommentnum"])},
                            {"distance", columnText(cinema["distance"])},
                            {"pointbuy", columnText(cinema["pointbuy"])},
                            {"minproductprice", columnText(cinema["minprice"])},
                            {"seatselect", "1"},
                            {"grouppurchase", "1"}});
    }
    // hasmore is always false, so nothing beyond the first page is offered.
    return ServiceAnswer::accepted({{"info", info}, {"hasmore", false}});
}

// "lockseat": "playid", "playdate" (the day the seat page showed) and "seats" ("r-s" joined by
// ","), as the seat page's confirm link carries them. A page shown before midnight for tomorrow's
// row names a day that row no longer names after it: refused, never sold for the next day.
// One transaction: lapsed locks let their seats go, then every seat of the showing must be free.
Json cinemaLockSeat(const ServiceCall& call) {
    ServiceDatabase& database = call.database;
    const long long now = ServiceClock::seconds();
    // Checks run in this order before any write: the play exists, the page's day still matches the
    // row's, the showing has not started, the seats parse, and there are at most kMostSeats of
    // them.
    const std::optional<Json> play = cinemaPlayOf(database, call.integer("playid"));
    if (!play) return ServiceAnswer::refused("场次不存在");
    const CinemaShowing showing = cinemaShowingOf(*play, now);
    // A missing playdate reads as an empty text and never equals a date, so a call without it is
    // refused here.
    if (call.text("playdate") != showing.date) return ServiceAnswer::refused(CinemaService::kMovedNotice);
    if (showing.start <= now) return ServiceAnswer::refused("该场次已停止售票");
    const auto seats = cinemaSeatList(call.text("seats"));
    // A malformed or repeated seat list arrives here as none and gets the same refusal as no seats
    // at all.
    if (!seats || seats->empty()) return ServiceAnswer::refused("请选择座位");
    if (seats->size() > static_cast<size_t>(CinemaService::kMostSeats)) return ServiceAnswer::refused("每次最多选择4个座位");

    const long long playId = (*play)["playid"].get<long long>();
    std::string seatText;
    // seatText rebuilds the list in the caller's order; it is stored on the lock and later read
    // back by cinemaMovieInfo.
    for (const std::string& seat : *seats) seatText += (seatText.empty() ? "" : ",") + seat;
    std::optional<long long> lockId;
    // Whoever holds the code orders the seats: random, so nobody names a lock from one of their own.
    const std::string lockCode = OsRandom::number(CinemaService::kLockCodeDigits);
    // Seats are keyed by cinema, hall, date and start rather than by playid, so two play rows that
    // reach the same showing share its seats. withShowing puts this key in front of each
    // statement's own values.
    const std::vector<Json> showingKey{showing.partnerId, showing.hallId, showing.date, showing.starts};
    auto withShowing = [&showingKey](std::vector<Json> values) {
        values.insert(values.begin(), showingKey.begin(), showingKey.end());
        return values;
    };
    database.transaction([&] {
        // Only rows of this showing whose lock is unsold and lapsed are removed, freeing their
        // seats for the check below; sold seats and live locks stay in place.
        database.execute(
            "DELETE FROM cinema_seat WHERE partnerid = ? AND hallid = ? AND playdate = ? AND starts = ? AND lockid IN "
            "(SELECT lockid FROM cinema_seat_lock WHERE sold = 0 AND expiresat <= ?)",
            withShowing({now}));
        // Any remaining row for a requested seat, whatever its lock, ends the step with lockId
        // still empty, which becomes kTakenNotice.
        for (const std::string& seat : *seats)
            if (database.queryRow("SELECT lockid FROM cinema_seat WHERE partnerid = ? AND hallid = ? AND playdate = ? "
                                  "AND starts = ? AND seat = ?",
                                  withShowing({seat})))
                return;
        // The lock records the China-time text of now as locktime and expires kLockSeconds (960)
        // later. No orderid is set here, and CreateOrder later claims only locks whose orderid is
        // 0.
        const Json row = *database.queryRow(
            "INSERT INTO cinema_seat_lock (lockcode, playid, playdate, seats, seatcount, locktime, expiresat) "
            "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING lockid",
            {lockCode, playId, showing.date, seatText, static_cast<long long>(seats->size()), cinemaChinaText(now),
             now + CinemaService::kLockSeconds});
        lockId = row["lockid"].get<long long>();
        // Seat rows are inserted only after every seat proved free in the same transaction, and
        // each one points at the new lock.
        for (const std::string& seat : *seats)
            database.execute(
                "INSERT INTO cinema_seat (partnerid, hallid, playdate, starts, seat, lockid) VALUES (?, ?, ?, ?, ?, ?)",
                withShowing({seat, *lockId}));
    });
    if (!lockId) return ServiceAnswer::refused(CinemaService::kTakenNotice);
    // The answer's orderid is the random lock code, not a database order; CreateOrder accepts that
    // code back as movieorderid.
    return ServiceAnswer::accepted({{"orderid", lockCode},
                                    {"qlxproductid", columnText((*play)["productid"])},
                                    {"seatcount", static_cast<long long>(seats->size())}},
                                   "锁座成功");
}

// The lock behind a ticket order, with its showing; none for other orders.
std::optional<Json> cinemaLockOfOrder(ServiceDatabase& database, long long orderId) {
    // Locks not yet bound to an order have orderid 0 in the claim query, so without this check an
    // id of 0 could match an unbound lock.
    if (orderId <= 0) return std::nullopt;
    return database.queryRow(
        "SELECT l.lockid, l.playid, l.playdate, l.seats, l.locktime, c.starts, c.hallname, c.movienum, "
        "m.moviesname, r.partnername FROM cinema_seat_lock l JOIN cinema_play c ON c.playid = l.playid "
        "JOIN cinema_movie m ON m.movienum = c.movienum JOIN partner r ON r.partnerid = c.partnerid "
        "WHERE l.orderid = ?",
        {orderId});
}

Json cinemaMovieInfo(const Json& lock) {
    std::string seatInfo;
    // A stored seat text that does not parse leaves seatinfo empty; otherwise the seat names are
    // joined by spaces.
    if (const auto seats = cinemaSeatList(lock["seats"].get<std::string>()))
        for (const std::string& seat : *seats) seatInfo += (seatInfo.empty() ? "" : " ") + cinemaSeatName(seat);
    return Json{{"movienum", lock["movienum"]},
                {"moviename", lock["moviesname"]},
                {"cinemaname", lock["partnername"]},
                {"hallname", lock["hallname"]},
                {"seatinfo", seatInfo},
                {"playtime", lock["playdate"].get<std::string>() + " " + lock["starts"].get<std::string>()},
                {"locktime", lock["locktime"]}};
}

// Whether a showtime sells the product: its items are seats, sold only through a lock.
bool cinemaTicketProduct(ServiceDatabase& database, long long productId) {
    // Any play row carrying the product is enough to mark it as a ticket.
    return database.queryRow("SELECT playid FROM cinema_play WHERE productid = ? LIMIT 1", {productId}).has_value();
}

// "CreateOrder" with "movieorderid": the ticket order of a held lock, named by its code, for the
// lock's product and seat count; once per lock. The lock is claimed, the order made and the lock
// bound to it and its customer in one transaction, so no crash leaves a claim without its order.
// A code that names no lock held and unordered (empty, unknown, lapsed, or ordered by anyone) is
// refused, and so is a ticket product ordered without one: tickets without seats would take the
// money and leave the chosen seats in a lock nobody claims. Other orders go on to the order service.
ActionTable::Handler cinemaCreateOrder(ActionTable::Handler ordinary) {
    return [ordinary](const ServiceCall& call) -> Json {
        ServiceDatabase& database = call.database;
        // Without a movieorderid key, the call goes to the ordinary handler unless its product is
        // a ticket. A key that is present but empty is refused as lapsed before any transaction
        // starts.
        if (!call.req.contains("movieorderid")) {
            if (cinemaTicketProduct(database, call.integer("productid")))
                return ServiceAnswer::refused(CinemaService::kSeatsFirstNotice);
            return ordinary(call);
        }
        if (call.text("movieorderid").empty()) return ServiceAnswer::refused(CinemaService::kLapsedNotice);
        Json answer;
        database.transaction([&] {
            // The code matches only a lock that is still unbound, unsold and unexpired at this
            // moment. A second CreateOrder with the same code finds orderid set and is refused.
            const std::optional<Json> lock = database.queryRow(
                "SELECT l.lockid, l.seatcount, c.productid FROM cinema_seat_lock l "
                "JOIN cinema_play c ON c.playid = l.playid WHERE l.lockcode = ? AND l.orderid = 0 AND l.sold = 0 "
                "AND l.expiresat > ?",
                {call.text("movieorderid"), ServiceClock::seconds()});
            if (!lock) {
                answer = ServiceAnswer::refused(CinemaService::kLapsedNotice);
                return;
            }
            // The caller's productid and count are replaced by the lock's, so the order covers
            // exactly the locked seats of that showtime's product. The inner call runs on the same
            // database inside this transaction.
            Json req = call.req;
            req["productid"] = columnText((*lock)["productid"]);
            req["count"] = columnText((*lock)["seatcount"]);
            req["isonline"] = "true";
            answer = ordinary(ServiceCall(call.action, call.host, req, database));
            // A missing or non-integer orderid counts as 0.
            const long long orderId = answer.contains("orderid") && answer["orderid"].is_number_integer()
                                          ? answer["orderid"].get<long long>()
                                          : 0;
            // A refused or id-less answer is returned unchanged and leaves the lock unbound, so
            // its code stays claimable until it lapses.
            if (!ServiceAnswer::isAccepted(answer) || orderId <= 0) return;
            // The customer bound to the lock is the customerid of the caller's own request.
            database.execute("UPDATE cinema_seat_lock SET orderid = ?, customerid = ? WHERE lockid = ?",
                             {orderId, call.integer("customerid"), (*lock)["lockid"]});
        });
        return answer;
    };
}

// "CreateOrderUseIntegral": the points shop sells no tickets, whose seats only a lock holds.
ActionTable::Handler cinemaPointsOrder(ActionTable::Handler ordinary) {
    return [ordinary](const ServiceCall& call) -> Json {
        if (cinemaTicketProduct(call.database, call.integer("productid")))
            return ServiceAnswer::refused(CinemaService::kSeatsFirstNotice);
        return ordinary(call);
    };
}

// "GetOrderDetail": a ticket order carries its film, hall, seats and lock time.
ActionTable::Handler cinemaOrderDetail(ActionTable::Handler ordinary) {
    return [ordinary](const ServiceCall& call) -> Json {
        Json answer = ordinary(call);
        // Only accepted answers with an orderid are extended; a non-integer orderid becomes 0 and
        // finds no lock.
        if (!ServiceAnswer::isAccepted(answer) || !answer.contains("orderid")) return answer;
        const long long orderId = answer["orderid"].is_number_integer() ? answer["orderid"].get<long long>() : 0;
        if (const auto lock = cinemaLockOfOrder(call.database, orderId))
            answer["ordermovieinfos"] = Json::array({cinemaMovieInfo(*lock)});
        return answer;
    };
}

// "GetOrderList": an unpaid ticket order is marked as a seat order, so it is paid again on the
// cinema payment screen.
ActionTable::Handler cinemaUnpaidOrders(ActionTable::Handler ordinary) {
    return [ordinary](const ServiceCall& call) -> Json {
        Json answer = ordinary(call);
        if (!answer.contains("info") || !answer["info"].is_array()) return answer;
        // Each item costs one lock query. An item that is not an object or lacks an integer
        // orderid is looked up as 0 and left as it is.
        for (Json& item : answer["info"]) {
            const long long orderId =
                item.is_object() && item.contains("orderid") && item["orderid"].is_number_integer()
                    ? item["orderid"].get<long long>()
                    : 0;
            if (cinemaLockOfOrder(call.database, orderId)) item["seatselect"] = 1;
        }
        return answer;
    };
}

// Replaces &, <, > and the double quote; used for page text and for the double-quoted href values
// of the seat page.
std::string cinemaEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

void CinemaService::addActions(ActionTable& table) {
    table.add(deployment::kMovieHost, "GetMoviePlays", &cinemaMoviePlays);
    table.add(deployment::kMovieHost, "lockseat", &cinemaLockSeat);
    table.add(deployment::kMovieHost, "GetMovieDetail", &cinemaMovieDetail);
    table.add(deployment::kMovieHost, "GetMoviesPlacardInfos", &cinemaPlacard);
    table.add(deployment::kMovieHost, "GetMoviesNearbyPartnerList", &cinemaNearbyPartners);
    // Each wrapper is installed only if the handler it wraps is already in the table, so the order
    // and customer actions must be added before this runs. The found handler is copied into the
    // wrapper before the wrapper is added under the same host and name.
    if (const ActionTable::Handler* ordinary = table.find(deployment::kOrderHost, "CreateOrder"))
        table.add(deployment::kOrderHost, "CreateOrder", cinemaCreateOrder(*ordinary));
    if (const ActionTable::Handler* ordinary = table.find(deployment::kCustomerHost, "CreateOrderUseIntegral"))
        table.add(deployment::kCustomerHost, "CreateOrderUseIntegral", cinemaPointsOrder(*ordinary));
    if (const ActionTable::Handler* ordinary = table.find(deployment::kOrderHost, "GetOrderDetail"))
        table.add(deployment::kOrderHost, "GetOrderDetail", cinemaOrderDetail(*ordinary));
    if (const ActionTable::Handler* ordinary = table.find(deployment::kCustomerHost, "GetOrderList"))
        table.add(deployment::kCustomerHost, "GetOrderList", cinemaUnpaidOrders(*ordinary));
}

std::optional<std::string> CinemaService::unpayableTicket(ServiceDatabase& database, long long orderId) {
    // Unsold, its lock must still hold every seat it took: lapsed, another customer may hold them now.
    const std::optional<Json> lapsed = database.queryRow(
        "SELECT l.lockid FROM cinema_seat_lock l WHERE l.orderid = ? AND l.orderid <> 0 AND l.sold = 0 AND "
        "(l.expiresat <= ? OR (SELECT COUNT(*) FROM cinema_seat s WHERE s.lockid = l.lockid) <> l.seatcount)",
        {orderId, ServiceClock::seconds()});
    // Orders without a lock, sold locks, and locks still holding all their seats in time all give
    // none. The orderid <> 0 guard keeps id 0 from matching unbound locks.
    if (lapsed) return std::string(kLapsedNotice);
    return std::nullopt;
}

std::pair<int, std::string> CinemaService::seatPage(ServiceDatabase& database, const std::string& playIdText,
                                                    const std::string& playDate, const std::string& seatsText) {
    const long long now = ServiceClock::seconds();
    char* end = nullptr;
    // An empty text or any character after the number makes the page answer 404 without querying.
    const long long playId = std::strtoll(playIdText.c_str(), &end, 10);
    const std::optional<Json> play = playIdText.empty() || *end ? std::nullopt : cinemaPlayOf(database, playId);
    const std::string bridge = "http://" + std::string(deployment::kSeatBridgeHost) + "/";
    // Error pages are minimal HTML with a back link to the bridge's close address.
    auto notice = [&bridge](int status, const std::string& text) {
        return std::make_pair(status, "<html><head><title>选座</title></head><body><p>" + text + "</p><a href=\"" +
                                          bridge + "close\">返回</a></body></html>");
    };
    if (!play) return notice(404, "场次不存在");
    const CinemaShowing showing = cinemaShowingOf(*play, now);
    // A page of the evening before, for tomorrow's row, shows one day more after midnight.
    if (!playDate.empty() && playDate != showing.date) return notice(409, kMovedNotice);
    const long long start = showing.start;
    const std::set<std::string> taken = cinemaTakenSeats(database, showing, now);
    std::vector<std::string> chosen;
    // Chosen seats keep their requested order, skip any now taken and stop at kMostSeats. A list
    // that does not parse chooses nothing instead of failing the page.
    if (auto seats = cinemaSeatList(seatsText))
        for (const std::string& seat : *seats)
            if (!taken.count(seat) && chosen.size() < static_cast<size_t>(kMostSeats)) chosen.push_back(seat);

    // Every seat link returns to this page with the showing's date, so a link followed after
    // midnight meets the moved check above.
    const std::string page = "http://" + std::string(deployment::kSeatPageHost) + kPagePath +
                             "?play_id=" + std::to_string(playId) + "&playdate=" + showing.date;
    auto joined = [](const std::vector<std::string>& seats) {
        std::string text;
        for (const std::string& seat : seats) text += (text.empty() ? "" : ",") + seat;
        return text;
    };
    std::string html = "<html><head><title>选座</title></head><body>\n<h1>" +
                       cinemaEscape((*play)["moviesname"].get<std::string>()) + "</h1>\n<p>" +
                       cinemaEscape((*play)["partnername"].get<std::string>()) + " " +
                       cinemaEscape((*play)["hallname"].get<std::string>()) + " " + cinemaChinaText(start, 16) +
                       " 票价" + cinemaYuanText((*play)["onlineprice"].get<double>()) + "元</p>\n";
    // Each seat of the 6 by 8 grid is shown as taken (plain text), chosen (a link that removes
    // it), free with room (a link that adds it) or free with kMostSeats already chosen (plain
    // text). With 1-1 and 1-2 chosen, 1-3 links to seats=1-1,1-2,1-3 and 1-1 links to seats=1-2.
    for (int row = 1; row <= kSeatRows; ++row) {
        html += "<p>" + std::to_string(row) + "排";
        for (int number = 1; number <= kSeatsPerRow; ++number) {
            const std::string seat = std::to_string(row) + "-" + std::to_string(number);
            const std::string name = cinemaSeatName(seat);
            if (taken.count(seat)) {
                html += " <span>" + name + "已售</span>";
                continue;
            }
            std::vector<std::string> next = chosen;
            auto found = std::find(next.begin(), next.end(), seat);
            const bool isChosen = found != next.end();
            if (isChosen) {
                next.erase(found);
            } else if (next.size() < static_cast<size_t>(kMostSeats)) {
                next.push_back(seat);
            } else {
                html += " <span>" + name + "</span>";
                continue;
            }
            // Removing the last chosen seat links to the page without any seats parameter.
            const std::string link = next.empty() ? page : page + "&seats=" + joined(next);
            html += " <a href=\"" + cinemaEscape(link) + "\">" + name + (isChosen ? "✓" : "") + "</a>";
        }
        html += "</p>\n";
    }
    // Shown only when at least one seat is chosen; the confirm link carries playid, playdate and
    // seats under the same names lockseat reads.
    if (!chosen.empty())
        html += "<p><a href=\"" +
                cinemaEscape(bridge + "playid=" + std::to_string(playId) + "&playdate=" + showing.date +
                             "&seats=" + joined(chosen)) +
                "\">确认选座(" + std::to_string(chosen.size()) + ")</a></p>\n";
    html += "<p><a href=\"" + bridge + "close\">返回</a></p>\n</body></html>\n";
    return {200, html};
}

}  // namespace quorvi
