/*
 * Drives the cinema flow end to end through the test server: showtime and film listings, seat
 * locks, orders made from a lock, payment by coins, card or the payment page, cancelling, the seat
 * page and its bridge links, and how locks and showtimes behave with ServiceClock pinned either
 * side of China midnight. The fixture wraps each endpoint in a helper that builds the request the
 * app sends; lock looks the play's day up on every call, so it follows the pinned clock. Some
 * steps write the database directly to lapse locks, settle orders or add customers.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"
#include "PlatformWire.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CinemaService.h"
#include "OrderService.h"
#include "PaymentService.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "model/MovieDetailInfo.h"
#include "model/MoviePlaysListInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/OrderInfo.h"
#include "model/OrderListInfo.h"
#include "model/PlayInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "model/SimpleCouponInfo.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "service/APIClient.h"
#include "service/SeatPageHosts.h"

using namespace quorvi;
using platform::Json;

namespace {

// The sample customer 10001 holds 58.50 yuan of wealth coins; a seat of showtime 9113 (tomorrow
// 13:00 at cinema 1015) costs 35 yuan.
constexpr const char* kCinemaCustomer = "10001";
constexpr const char* kCinemaPlay = "9113";

class CinemaServiceTest : public PlatformServerTest {
  protected:
    // Success and message are both read through ResponseState, so a missing message gives an empty
    // notice.
    static bool accepted(const Json& answer) { return ResponseState::responseStateWithDic(answer)->success(); }
    static std::string notice(const Json& answer) {
        return ResponseState::responseStateWithDic(answer)->responseMessage.value_or("");
    }
    // The showtime of a play as the cinema's showtimes list it now; none for an unknown play.
    std::shared_ptr<PlayInfo> showtime(const std::string& play) {
        // Searches today's and then tomorrow's showtimes of every film at cinema 1015 and returns
        // the first one with that play id.
        const Json answer = post("GetMoviePlays", {{"customerid", "0"}, {"imei", "x"}, {"msisdn", ""}, {"source", "0"},
                                                   {"partnerid", "1015"}, {"moviesid", ""}});
        for (const auto& movie : MoviePlaysListInfo::moviePlaysListWithDic(answer).value_or(
                 std::vector<std::shared_ptr<MoviePlaysListInfo>>{}))
            for (const auto* day : {&movie->today, &movie->tomorrow})
                for (const auto& listed : *day)
                    if (listed->playid == play) return listed;
        return nullptr;
    }
    // The day ("yyyy-MM-dd") a play names now.
    std::string dayOf(const std::string& play) {
        const auto listed = showtime(play);
        // Start times are "yyyy-MM-dd HH:mm:ss", 19 characters, so the first ten are the day; an
        // unlisted play or a missing start gives an empty day.
        return listed && listed->starttime ? listed->starttime->substr(0, 10) : "";
    }
    // Locks the seats as the seat page of the play shown now would.
    Json lock(const std::string& seats, const std::string& play = kCinemaPlay) {
        // The day is looked up anew on every call, so once ServiceClock is pinned past midnight
        // the same play id locks whatever day it names then.
        return post("lockseat", {{"playid", play}, {"playdate", dayOf(play)}, {"seats", seats}});
    }
    // A seat page at its address, as the seat-order screen loads it.
    platform::HttpResponse page(const std::string& address) {
        return send(platform::HttpRequest{.method = "GET", .url = address});
    }
    static std::string pageOf(const std::string& play) {
        return "http://" + std::string(deployment::kSeatPageHost) + CinemaService::kPagePath + "?play_id=" + play;
    }
    // Where the page's link of that text leads; empty when the page has none.
    static std::string linkOf(const std::string& html, const std::string& text) {
        // The link text follows the closing quote and bracket of its anchor, so the nearest href="
        // before it opens that link; the 6 skips href=" itself.
        const size_t at = html.find("\">" + text);
        const size_t start = at == std::string::npos ? std::string::npos : html.rfind("href=\"", at);
        if (start == std::string::npos) return "";
        std::string link = html.substr(start + 6, at - start - 6);
        // Unescapes each &amp; in turn, so "?play_id=9113&amp;seats=1-2" becomes
        // "?play_id=9113&seats=1-2"; searching on from amp + 1 steps past the & just written.
        for (size_t amp = link.find("&amp;"); amp != std::string::npos; amp = link.find("&amp;", amp + 1))
            link.replace(amp, 5, "&");
        return link;
    }
    // The pairs of the page's confirm link, as the screen sends them to "lockseat".
    static Json confirmPairs(const std::string& html) {
        const std::string bridge = "http://" + std::string(deployment::kSeatBridgeHost) + "/";
        const std::string link = linkOf(html, "确认选座");
        Json pairs = Json::object();
        // A confirm link off the bridge host, or no confirm link at all, yields no pairs.
        if (link.rfind(bridge, 0) != 0) return pairs;
        std::string tail = link.substr(bridge.size());
        // Splits the part after the host on &, so "playid=9113&playdate=D&seats=1-2" gives three
        // pairs; with no & left, end is the tail's size, so the last pair is still read and start
        // then passes the end. A piece without = is skipped.
        for (size_t start = 0; start <= tail.size();) {
            const size_t end = std::min(tail.find('&', start), tail.size());
            const std::string pair = tail.substr(start, end - start);
            const size_t equals = pair.find('=');
            if (equals != std::string::npos) pairs[pair.substr(0, equals)] = pair.substr(equals + 1);
            start = end + 1;
        }
        return pairs;
    }
    // The lock's orderid is the lock code, sent as movieorderid, and the lock's product and seat
    // count become the order's; the customer defaults to the sample one.
    Json order(const Json& locked, const std::string& customer = kCinemaCustomer) {
        return post("CreateOrder", {{"msisdn", ""}, {"customerid", customer}, {"isonline", "true"},
                                    {"movieorderid", locked["orderid"]}, {"productid", locked["qlxproductid"]},
                                    {"count", locked["seatcount"]}});
    }
    // Pays what the order still needs with the customer's coins.
    Json pay(const std::string& customer, int orderId, long long dueFen) {
        // Amounts are kept in fen and sent in yuan, so 3500 fen goes out as 35.0; useblance spends
        // the customer's coins.
        return post("PayOrder", {{"imei", "x"}, {"customerid", customer}, {"orderid", std::to_string(orderId)},
                                 {"url", ""}, {"useblance", true}, {"paychannelid", PaymentService::kPageChannel},
                                 {"orderprice", static_cast<double>(dueFen) / 100}});
    }
    Json paidList(const std::string& seatTab, const std::string& customer = kCinemaCustomer) {
        // seatselect "true" asks for the seat tab of paid orders, "false" for the other tab.
        return post("GetCouponNewInterfaceList", {{"customerid", customer}, {"producttype", "2"}, {"orderid", "0"},
                                                  {"couponid", "0"}, {"seatselect", seatTab}, {"pagesize", "10"},
                                                  {"pageindex", "1"}});
    }
    static std::vector<int> paidIds(const Json& answer) {
        std::vector<int> ids;
        // An answer without a list gives no ids instead of failing.
        for (const auto& row : OrderListInfo::orderListWithDic(answer).value_or(RecordList<OrderListInfo>::value_type{}))
            ids.push_back(row->orderid);
        return ids;
    }
    // Customers of their own with that many yuan of coins each.
    std::vector<std::string> newCustomers(int count, double yuan = 100) {
        ServiceDatabase database(dataFolder());
        std::vector<std::string> ids;
        // Each new customer starts with the given coins, 100 yuan unless the caller asks
        // otherwise.
        for (long long id : PlatformWire::addCustomers(database, count, yuan)) ids.push_back(std::to_string(id));
        return ids;
    }
    long long wealthFen(const std::string& customer) {
        ServiceDatabase database(dataFolder());
        // Wealth is stored in yuan; multiplying by 100 and rounding gives fen, so 100 yuan reads
        // 10000 without float drift.
        return std::llround(
            columnNumber((*database.queryRow("SELECT wealth FROM customer WHERE customerid = ?", {customer}))["wealth"]) * 100);
    }
    std::shared_ptr<OrderDetailInfo> detail(int orderId) {
        return OrderDetailInfo::orderDetailWithdic(
            post("GetOrderDetail", {{"customerid", kCinemaCustomer}, {"orderid", std::to_string(orderId)}}));
    }
    // Lets every lock lapse, as time would.
    void lapseLocks() {
        ServiceDatabase database(dataFolder());
        // Every unsold lock gets an expiry of 0, already in the past, while sold locks keep
        // theirs, so sold seats stay sold.
        database.execute("UPDATE cinema_seat_lock SET expiresat = 0 WHERE sold = 0");
    }
};

TEST_F(CinemaServiceTest, ACinemaListsItsFilmsWithTodaysAndTomorrowsShowtimes) {
    const Json answer = post("GetMoviePlays", {{"customerid", "0"}, {"imei", "x"}, {"msisdn", ""}, {"source", "0"},
                                               {"partnerid", "1015"}, {"moviesid", ""}});
    const auto movies = MoviePlaysListInfo::moviePlaysListWithDic(answer).value_or(std::vector<std::shared_ptr<MoviePlaysListInfo>>{});
    // Three films: the first has three showtimes today and two tomorrow, and the second film's
    // first showtime tomorrow is play 9113, from 13:00 to 14:44.
    ASSERT_EQ(movies.size(), 3u);
    EXPECT_EQ(movies[0]->moviename, "星际归途");
    EXPECT_EQ(movies[0]->today.size(), 3u);
    EXPECT_EQ(movies[0]->tomorrow.size(), 2u);
    const PlayInfo& play = *movies[1]->tomorrow[0];
    EXPECT_EQ(play.playid, kCinemaPlay);
    EXPECT_EQ(play.price, "35");
    EXPECT_EQ(play.buypoint, "10");
    EXPECT_EQ(play.hallname, "3号厅");
    ASSERT_EQ(play.starttime->size(), 19u);
    // Dropping the ten-character day leaves the time with its leading space.
    EXPECT_EQ(play.starttime->substr(10), " 13:00:00");
    EXPECT_EQ(play.endtime->substr(10), " 14:44:00");
}

TEST_F(CinemaServiceTest, AFilmsDetailHasItsSynopsisAndStills) {
    auto film = MovieDetailInfo::movieDetailInfoWithDic(post("GetMovieDetail", {{"movienum", "M002"}, {"imei", "x"}, {"msisdn", ""}}));
    ASSERT_TRUE(film);
    EXPECT_EQ(film->moviesname, "胡辣汤的秘密");
    EXPECT_EQ(film->moviesid, "502");
    EXPECT_NE(film->detailcontent->find("早点铺"), std::string::npos);
    ASSERT_EQ(film->carousel.size(), 1u);
    // An unknown film number gives no detail at all.
    EXPECT_FALSE(MovieDetailInfo::movieDetailInfoWithDic(post("GetMovieDetail", {{"movienum", "M404"}})));
}

TEST_F(CinemaServiceTest, TwoCustomersLockingOneSeatAtOnceOneWins) {
    std::optional<Json> first, second;
    const std::string day = dayOf(kCinemaPlay);
    auto send = [&day](const std::string& seats, std::optional<Json>* answer) {
        APIClient::sharedClient().postAction(
            "lockseat", Json{{"playid", kCinemaPlay}, {"playdate", day}, {"seats", seats}},
            [answer](const APIOperation&, const std::optional<Json>& body) { *answer = body.value_or(Json()); },
            [answer](const APIOperation&, const APIError&) { *answer = Json(); });
    };
    // Both requests are posted before any answer is pumped, and their seat lists overlap only on
    // 3-4; exactly one of them must be accepted.
    send("3-3,3-4", &first);
    send("3-4,3-5", &second);
    ASSERT_TRUE(pumpUntil([&] { return first && second; }));
    ASSERT_NE(accepted(*first), accepted(*second)) << first->dump() << second->dump();
    const Json& loser = accepted(*first) ? *second : *first;
    EXPECT_EQ(notice(loser), CinemaService::kTakenNotice);
    // The loser's other seat stays free.
    EXPECT_TRUE(accepted(lock(accepted(*first) ? "3-5" : "3-3")));
}

TEST_F(CinemaServiceTest, LocksLapseButSoldSeatsStaySold) {
    const Json held = lock("2-1");
    ASSERT_TRUE(accepted(held)) << held.dump();
    EXPECT_EQ(readInt(held, "seatcount"), 1);
    EXPECT_FALSE(accepted(lock("2-1")));

    const Json made = order(held);
    ASSERT_TRUE(accepted(made)) << made.dump();
    const int orderId = readInt(made, "orderid");
    ASSERT_GT(orderId, 0);
    // Once per lock.
    EXPECT_EQ(notice(order(held)), CinemaService::kLapsedNotice);

    const Json paid = post("PayOrder", {{"imei", "x"}, {"customerid", kCinemaCustomer}, {"orderid", std::to_string(orderId)},
                                        {"url", ""}, {"useblance", true}, {"paychannelid", 225}, {"orderprice", 35}});
    // Paid in full, seat 2-1 is now sold, not just held.
    ASSERT_TRUE(accepted(paid)) << paid.dump();

    const Json other = lock("2-2");
    ASSERT_TRUE(accepted(other));
    // After the lapse 2-2 is free again, 2-1 stays taken because it was sold, and the lapsed lock
    // on 2-2 can no longer make an order.
    lapseLocks();
    EXPECT_TRUE(accepted(lock("2-2")));
    EXPECT_EQ(notice(lock("2-1")), CinemaService::kTakenNotice);
    // A lapsed lock makes no order.
    EXPECT_EQ(notice(order(other)), CinemaService::kLapsedNotice);
}

TEST_F(CinemaServiceTest, ATicketOrderShowsItsSeatsAndCinemaTickets) {
    const Json held = lock("4-5,4-6");
    ASSERT_TRUE(accepted(held));
    const int orderId = readInt(order(held), "orderid");
    ASSERT_GT(orderId, 0);
    // Two seats of play 9113 under product 2019; the detail names the film and hall, gives the
    // lock time in the 19-character form and joins the seats with a space.
    auto unpaid = detail(orderId);
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->productId, 2019);
    ASSERT_TRUE(unpaid->ordermovieinfos.is_array());
    const Json& movie = unpaid->ordermovieinfos[0];
    EXPECT_EQ(readText(movie, "moviename"), "胡辣汤的秘密");
    EXPECT_EQ(readText(movie, "seatinfo"), "4排5座 4排6座");
    EXPECT_EQ(readText(movie, "hallname"), "3号厅");
    EXPECT_EQ(readText(movie, "locktime")->size(), 19u);
    // Unpaid, it is listed under the seat tab as a seat order, paid again on the cinema payment screen.
    for (const char* tab : {"true", "false"}) {
        SCOPED_TRACE(tab);
        const auto unpaidList = OrderInfo::orderArrayWithDic(
            post("GetOrderList", {{"customerid", kCinemaCustomer}, {"producttype", "0"}, {"pageindex", "1"},
                                  {"pagesize", "10"}, {"seatselect", tab}}));
        ASSERT_TRUE(unpaidList);
        // seatselect counts 1 for a seat order: the seat tab holds just this order, and the other
        // tab two orders, none of them seat orders.
        int seatOrders = 0;
        for (const auto& listed : *unpaidList) seatOrders += listed->seatselect;
        EXPECT_EQ(seatOrders, std::string(tab) == "true" ? 1 : 0);
        EXPECT_EQ(unpaidList->size(), std::string(tab) == "true" ? 1u : 2u);
    }

    {
        ServiceDatabase database(dataFolder());
        // settle marks the order paid straight in the database, with no payment, so that the two
        // issued tickets can be checked; each ticket code holds a dash.
        OrderService::settle(database, orderId);
    }
    auto paid = detail(orderId);
    ASSERT_TRUE(paid && paid->couponArray);
    ASSERT_EQ(paid->couponArray->size(), 2u);
    for (const auto& ticket : *paid->couponArray) {
        EXPECT_EQ(ticket->channelid, 3004);
        EXPECT_NE(ticket->couponCode.value_or("").find('-'), std::string::npos);
    }
}

TEST_F(CinemaServiceTest, RefusedLocks) {
    struct Case {
        std::string play;
        std::string seats;
    };
    // Refused in order: an unknown play, no seats, a row and a seat past the hall, a seat named
    // twice, five seats at once, text after a seat, and a leading zero. Four seats in one lock are
    // accepted.
    const Case cases[] = {{"9999", "1-1"}, {kCinemaPlay, ""}, {kCinemaPlay, "7-1"}, {kCinemaPlay, "1-9"},
                          {kCinemaPlay, "1-1,1-1"}, {kCinemaPlay, "1-1,1-2,1-3,1-4,1-5"}, {kCinemaPlay, "1-1;drop"},
                          {kCinemaPlay, "01-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play + " " + c.seats);
        EXPECT_FALSE(accepted(lock(c.seats, c.play)));
    }
    EXPECT_TRUE(accepted(lock("1-1,1-2,1-3,1-4")));
}

TEST_F(CinemaServiceTest, TheSeatPageLinksSeatsToItselfAndConfirmsThroughTheBridge) {
    ASSERT_TRUE(accepted(lock("1-1")));
    ServiceDatabase database(dataFolder());
    const std::string day = dayOf(kCinemaPlay);
    // Renders the page for seats "1-2,1-1" with an empty day while 1-1 is locked: 1-1 is shown as
    // taken and dropped from the choice, so 1-2 alone is chosen.
    auto [status, html] = CinemaService::seatPage(database, kCinemaPlay, "", "1-2,1-1");
    EXPECT_EQ(status, 200);
    EXPECT_NE(html.find("1排1座已售"), std::string::npos);
    // 1-1 is taken, so only 1-2 is chosen; tapping it again unchooses it. Every link names the day shown.
    EXPECT_NE(html.find("href=\"http://film.quorvi.test/moviewap/?play_id=9113&amp;playdate=" + day + "\">1排2座✓"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("href=\"http://film.quorvi.test/moviewap/?play_id=9113&amp;playdate=" + day +
                        "&amp;seats=1-2,1-3\">1排3座<"),
              std::string::npos);
    // The confirm link leads to the bridge host with the chosen seats and their count, 1 here.
    EXPECT_NE(html.find("href=\"http://seatbridge.quorvi.app/playid=9113&amp;playdate=" + day +
                        "&amp;seats=1-2\">确认选座(1)"),
              std::string::npos);
    EXPECT_NE(html.find("http://seatbridge.quorvi.app/close"), std::string::npos);
    // An unknown play id such as "abc" gives status 404 instead of a page.
    EXPECT_EQ(CinemaService::seatPage(database, "abc", "", "").first, 404);
}

}  // namespace

namespace {

TEST_F(CinemaServiceTest, FilmsOnNowAndComingSoonAndTheCinemasShowingAFilm) {
    const Json base{{"customerid", "0"}, {"source", "3"}, {"pagesize", "100"}, {"pageindex", "0"}};
    struct Case {
        std::string future;
        std::vector<std::string> names;
    };
    // Not future lists the three films on now in that order, future the one film coming soon; the
    // first film of each list has a poster.
    for (const Case& c : {Case{"false", {"星际归途", "胡辣汤的秘密", "深海回声"}}, Case{"true", {"雪原来信"}}}) {
        SCOPED_TRACE(c.future);
        Json parameters = base;
        parameters["isfutureplay"] = c.future;
        const Json answer = post("GetMoviesPlacardInfos", parameters);
        ASSERT_TRUE(answer["info"].is_array());
        std::vector<std::string> names;
        for (const Json& film : answer["info"]) names.push_back(film.value("moviesname", ""));
        EXPECT_EQ(names, c.names);
        EXPECT_FALSE(answer["info"][0].value("moviesimg", "").empty());
    }

    // Film M001 shows at cinema 1015 only, which offers seat choice; M004 is shown nowhere, and
    // the SQL-like film number matches no film.
    const Json cinemas = post("GetMoviesNearbyPartnerList", {{"movienum", "M001"}, {"longitude", "116.3742"},
                                                             {"latitude", "39.9074"}, {"pagesize", "10"}});
    ASSERT_EQ(cinemas["info"].size(), 1u);
    const Json& cinema = cinemas["info"][0];
    EXPECT_EQ(cinema.value("partnerid", ""), "1015");
    EXPECT_EQ(cinema.value("seatselect", ""), "1");
    EXPECT_GE(readInt(cinema, "distance"), 0);
    EXPECT_FALSE(cinema.value("commentnum", "").empty());
    EXPECT_TRUE(post("GetMoviesNearbyPartnerList", {{"movienum", "M004"}})["info"].empty());
    EXPECT_TRUE(post("GetMoviesNearbyPartnerList", {{"movienum", "M001' OR '1'='1"}})["info"].empty());
}

}  // namespace

namespace {

TEST_F(CinemaServiceTest, ALapsedLockIsNeitherPaidNorSellsItsSeatsASecondTime) {
    // Fresh customers with 100 yuan each, so their coin balances are known exactly.
    const std::vector<std::string> customers = newCustomers(2);
    const std::string& late = customers[0];
    const std::string& next = customers[1];
    const int lateOrder = readInt(order(lock("2-1"), late), "orderid");
    ASSERT_GT(lateOrder, 0);
    // A card payment started while the lock held.
    const Json card = post("PayOrder", {{"imei", "x"}, {"customerid", late}, {"orderid", std::to_string(lateOrder)},
                                        {"url", ""}, {"useblance", false}, {"paychannelid", PaymentService::kCardChannel},
                                        {"orderprice", 35}});
    ASSERT_TRUE(accepted(card)) << card.dump();
    // A lock nobody took over lapses too.
    const int idleOrder = readInt(order(lock("2-3"), late), "orderid");
    ASSERT_GT(idleOrder, 0);
    // Both locks lapse while the card payment is still open; seat 2-1 is then locked, ordered and
    // paid with coins by the other customer.
    lapseLocks();

    const Json taken = lock("2-1");
    ASSERT_TRUE(accepted(taken)) << taken.dump();
    const int nextOrder = readInt(order(taken, next), "orderid");
    ASSERT_TRUE(accepted(pay(next, nextOrder, 3500)));

    for (int lapsed : {lateOrder, idleOrder}) {
        SCOPED_TRACE(lapsed);
        // Paying either lapsed order with coins is refused with the lapsed notice.
        const Json refused = pay(late, lapsed, 3500);
        EXPECT_FALSE(accepted(refused));
        EXPECT_EQ(notice(refused), CinemaService::kLapsedNotice);
    }
    const PlatformWire wire(server_->port());
    // The card gateway's notice for the earlier trade is answered 409, and the order counts below
    // show it completed nothing.
    EXPECT_EQ(wire.get(cardNotice(readText(card, "tradeno").value_or(""))), 409);
    // 10000 fen is the full 100 yuan the customer started with.
    EXPECT_EQ(wealthFen(late), 10000) << "no coin taken for a lapsed lock";
    ServiceDatabase database(dataFolder());
    // Both lapsed orders are still awaiting payment.
    EXPECT_EQ((*database.queryRow("SELECT COUNT(*) AS n FROM customer_order WHERE orderid IN (?, ?) AND orderstatus = ?",
                                  {lateOrder, idleOrder, OrderService::kAwaitingPayment}))["n"]
                  .get<long long>(),
              2);
    // Wrapping the seat list in commas makes "%,2-1,%" match 2-1 only as a whole entry, so "12-1"
    // or "2-11" are not counted.
    EXPECT_EQ((*database.queryRow("SELECT COUNT(*) AS n FROM cinema_seat_lock WHERE playid = ? AND sold = 1 AND "
                                  "(',' || seats || ',') LIKE '%,2-1,%'",
                                  {std::stoll(kCinemaPlay)}))["n"]
                  .get<long long>(),
              1)
        << "seat 2-1 sold once";
}

TEST_F(CinemaServiceTest, OnlyTheCustomerWhoLockedSeatsCanOrderThem) {
    const std::string other = newCustomers(1)[0];
    // lockseat names no customer; the lock code it returns is what an order must present.
    const Json mine = lock("1-5");
    const Json theirs = lock("1-6");
    ASSERT_TRUE(accepted(mine) && accepted(theirs));
    // The other customer names locks next to their own, as a guesser would.
    const long long own = std::stoll(readText(theirs, "orderid").value_or("0"));
    // Codes one and two either side of a real code name no lock the other customer holds, so each
    // order is refused.
    for (long long guess : {own - 2, own - 1, own + 1, own + 2}) {
        SCOPED_TRACE(guess);
        Json guessed = theirs;
        guessed["orderid"] = std::to_string(guess);
        const Json refused = order(guessed, other);
        EXPECT_FALSE(accepted(refused)) << refused.dump();
    }
    const Json made = order(mine);
    ASSERT_TRUE(accepted(made)) << made.dump();
    EXPECT_EQ(notice(made), "下单成功");
    // The other customer orders their own lock with its real code.
    EXPECT_TRUE(accepted(order(theirs, other)));
    // Made, the order is its customer's alone to pay.
    EXPECT_EQ(notice(pay(other, readInt(made, "orderid"), 3500)), OrderService::kUnknownOrderNotice);
}

TEST_F(CinemaServiceTest, CancellingATicketOrderLetsItsSeatsGo) {
    const int orderId = readInt(order(lock("3-1,3-2")), "orderid");
    ASSERT_GT(orderId, 0);
    ASSERT_TRUE(accepted(post("CancelOrder", {{"customerid", kCinemaCustomer}, {"orderid", std::to_string(orderId)}})));
    // Once the order is cancelled 3-2 can be locked again; the page then marks 3-2 as taken
    // because of this new lock, while 3-1 is free.
    EXPECT_TRUE(accepted(lock("3-2")));
    ServiceDatabase database(dataFolder());
    const std::string page = CinemaService::seatPage(database, kCinemaPlay, "", "").second;
    EXPECT_EQ(page.find("3排1座已售"), std::string::npos);
    EXPECT_NE(page.find("3排2座已售"), std::string::npos);
}

TEST_F(CinemaServiceTest, ABoughtTicketIsListedUnderTheSeatTabAndOnlyThere) {
    const int orderId = readInt(order(lock("5-5")), "orderid");
    ASSERT_GT(orderId, 0);
    // Paid with coins at 35 yuan; the seat tab then lists this order and seat order 700007 from
    // the data, in that order, and the other tab lists neither.
    ASSERT_TRUE(accepted(pay(kCinemaCustomer, orderId, 3500)));
    const std::vector<int> seats = paidIds(paidList("true"));
    EXPECT_EQ(seats, (std::vector<int>{orderId, 700007}));
    const std::vector<int> others = paidIds(paidList("false"));
    ASSERT_FALSE(others.empty());
    for (int id : {orderId, 700007}) EXPECT_EQ(std::count(others.begin(), others.end(), id), 0) << id;
}

}  // namespace

namespace {

// The hall and start of 1号IMAX厅 at 10:00 are named by play 9104 ("tomorrow") in the evening and by
// 9101 ("today") once China midnight has passed: one showing, whichever row reaches it.
TEST_F(CinemaServiceTest, SeatsTakenBeforeChinaMidnightStayTakenAfterIt) {
    // Three customers with 200 yuan each; the clock is then pinned 25 seconds before China
    // midnight.
    const std::vector<std::string> customers = newCustomers(3, 200);
    const long long midnight = ServiceClock::midnight(ServiceClock::now(), 1);
    ServiceClock::pin(static_cast<double>(midnight - 25));
    const std::string day = dayOf("9104");
    const Json bought = lock("1-1,1-2", "9104");
    ASSERT_TRUE(accepted(bought)) << bought.dump();
    const int boughtOrder = readInt(order(bought, customers[0]), "orderid");
    // Two seats at 65 yuan each cost 13000 fen; 2-1 is then locked but left unordered across
    // midnight.
    ASSERT_TRUE(accepted(pay(customers[0], boughtOrder, 13000)));
    const Json held = lock("2-1", "9104");
    ASSERT_TRUE(accepted(held)) << held.dump();

    // Two seconds past midnight, play 9101 names the day 9104 named before, so its seats are the
    // same seats.
    ServiceClock::pin(static_cast<double>(midnight + 2));
    ASSERT_EQ(dayOf("9101"), day);
    for (const char* seats : {"1-1,1-2", "1-2", "2-1"}) {
        SCOPED_TRACE(seats);
        const Json again = lock(seats, "9101");
        EXPECT_EQ(notice(again), CinemaService::kTakenNotice) << again.dump();
    }
    const auto listed = showtime("9101");
    ASSERT_TRUE(listed);
    // The free seat count falls by three: 1-1 and 1-2 sold, 2-1 locked before midnight.
    EXPECT_EQ(listed->seatavailablenum, std::to_string(CinemaService::kSeatRows * CinemaService::kSeatsPerRow - 3));
    const std::string html = page(pageOf("9101")).body;
    for (const char* sold : {"1排1座已售", "1排2座已售", "2排1座已售"}) EXPECT_NE(html.find(sold), std::string::npos) << sold;
    // The lock made in the evening is still ordered and paid after midnight.
    const int heldOrder = readInt(order(held, customers[1]), "orderid");
    ASSERT_GT(heldOrder, 0);
    // One seat costs 6500 fen, half of the pair above.
    EXPECT_TRUE(accepted(pay(customers[1], heldOrder, 6500)));
    EXPECT_TRUE(accepted(lock("1-3", "9101")));
    ServiceDatabase database(dataFolder());
    // Two sold locks that day: the pair bought before midnight and the single seat paid after it.
    EXPECT_EQ((*database.queryRow("SELECT COUNT(*) AS n FROM cinema_seat_lock WHERE playdate = ? AND sold = 1",
                                  {day}))["n"]
                  .get<long long>(),
              2)
        << "each seat sold once";
}

// A seat page shown at 23:59:35 for tomorrow's 19:30 (play 9105) is confirmed at 00:00:02, when
// 9105 names the day after.
TEST_F(CinemaServiceTest, ASeatPageOfTheEveningBeforeSellsNoSeatOfTheNextDay) {
    const long long midnight = ServiceClock::midnight(ServiceClock::now(), 1);
    // Pinned 25 seconds before midnight, the page of 9105 is opened and seat 5-5 tapped, giving a
    // confirm link that names the evening's day.
    ServiceClock::pin(static_cast<double>(midnight - 25));
    const std::string day = dayOf("9105");
    const std::string shown = page(pageOf("9105")).body;
    const std::string chosen = page(linkOf(shown, "5排5座")).body;
    const Json confirmed = confirmPairs(chosen);
    ASSERT_EQ(confirmed.value("seats", ""), "5-5") << chosen;

    // Two seconds past midnight, 9105 names another day, so the confirm link's day no longer
    // matches the play.
    ServiceClock::pin(static_cast<double>(midnight + 2));
    ASSERT_NE(dayOf("9105"), day);
    const Json late = post("lockseat", confirmed);
    EXPECT_FALSE(accepted(late));
    EXPECT_EQ(notice(late), CinemaService::kMovedNotice);
    Json undated = confirmed;
    undated.erase("playdate");
    // Leaving the day out does not help: the lock is still refused as moved.
    EXPECT_EQ(notice(post("lockseat", undated)), CinemaService::kMovedNotice);
    // The page's own seat links say so too, rather than show the next day.
    const platform::HttpResponse moved = page(linkOf(chosen, "5排6座"));
    EXPECT_EQ(moved.status, 409);
    EXPECT_NE(moved.body.find(CinemaService::kMovedNotice), std::string::npos) << moved.body;
    {
        ServiceDatabase database(dataFolder());
        // Neither refused attempt left a lock row for play 9105.
        EXPECT_FALSE(database.queryRow("SELECT lockid FROM cinema_seat_lock WHERE playid = 9105"));
    }
    // Opened afresh, the page shows the new day and locks it.
    const Json fresh = post("lockseat", confirmPairs(page(linkOf(page(pageOf("9105")).body, "5排5座")).body));
    EXPECT_TRUE(accepted(fresh)) << fresh.dump();
}

TEST_F(CinemaServiceTest, NoTicketIsOrderedWithoutALockStillToBeOrdered) {
    const std::vector<std::string> customers = newCustomers(2, 200);
    const std::string& buyer = customers[0];
    // One lock is left to lapse, and another is already made into an order by a different
    // customer.
    const Json lapsed = lock("6-1", "9104");
    lapseLocks();
    const Json claimed = lock("6-2", "9104");
    ASSERT_GT(readInt(order(claimed, customers[1]), "orderid"), 0);

    // A ticket order of product 2020 for two seats, with no lock code unless naming adds one.
    const Json ticket{{"msisdn", ""}, {"customerid", buyer}, {"isonline", "true"}, {"productid", "2020"}, {"count", "2"}};
    auto naming = [&ticket](const Json& code) {
        Json parameters = ticket;
        parameters["movieorderid"] = code;
        return parameters;
    };
    struct Case {
        const char* name;
        Json parameters;
        const char* notice;
    };
    // With no code the answer asks for seats first; every code that names no lock still to be
    // ordered (empty, unknown, lapsed or already ordered) is answered as lapsed.
    const Case cases[] = {
        {"no lock", ticket, CinemaService::kSeatsFirstNotice},
        {"an empty code", naming(""), CinemaService::kLapsedNotice},
        {"an unknown code", naming("123456789012345678"), CinemaService::kLapsedNotice},
        {"a lapsed lock", naming(lapsed["orderid"]), CinemaService::kLapsedNotice},
        {"another customer's order's lock", naming(claimed["orderid"]), CinemaService::kLapsedNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json refused = post("CreateOrder", c.parameters);
        EXPECT_FALSE(accepted(refused)) << refused.dump();
        EXPECT_EQ(notice(refused), c.notice);
    }
    // Nor are tickets had for points.
    const Json points = post("CreateOrderUseIntegral",
                             {{"customerid", buyer}, {"productid", "2019"}, {"count", "1"}, {"addressid", "1"},
                              {"buyname", "张三"}, {"buytel", "13900000000"}, {"sendaddr", "郑州市金水路1号"}});
    // A points order of the ticket product is refused the same way as a ticket order without
    // seats.
    EXPECT_EQ(notice(points), CinemaService::kSeatsFirstNotice) << points.dump();
    ServiceDatabase database(dataFolder());
    // None of the refusals left an order for the buyer.
    EXPECT_FALSE(database.queryRow("SELECT orderid FROM customer_order WHERE customerid = ?", {buyer}));
    // A deal is ordered as ever.
    EXPECT_TRUE(accepted(post("CreateOrder", {{"customerid", buyer}, {"isonline", "true"}, {"productid", "2004"},
                                              {"count", "1"}})));
}

// Codes that let their holder use something: the lock's, the trade's and the tickets' own. None is
// read from an order's id or from a code of one's own.
TEST_F(CinemaServiceTest, LockTradeAndTicketCodesAreRandom) {
    auto digits = [](const std::string& text, size_t count) {
        // True only for exactly count decimal digits; each character goes to isdigit as unsigned
        // char.
        return text.size() == count && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    const Json held = lock("4-1,4-2");
    const std::string code = readText(held, "orderid").value_or("");
    EXPECT_TRUE(digits(code, CinemaService::kLockCodeDigits)) << code;
    // A second lock gets a different code.
    EXPECT_NE(code, readText(lock("4-3"), "orderid").value_or(""));
    const int orderId = readInt(order(held), "orderid");
    ASSERT_GT(orderId, 0);
    const std::string id = std::to_string(orderId);

    const Json web = post("PayOrder", {{"imei", "x"}, {"customerid", kCinemaCustomer}, {"orderid", id}, {"url", ""},
                                       {"useblance", false}, {"paychannelid", PaymentService::kPageChannel},
                                       {"orderprice", 70}});
    // A payment-page trade for 70 yuan, two seats at 35, returns a 20-digit trade number.
    const std::string tradeNo = readText(web, "tradeno").value_or("");
    EXPECT_TRUE(digits(tradeNo, 20)) << tradeNo;
    const PlatformWire wire(server_->port());
    EXPECT_EQ(wire.get(std::string(PaymentService::kPagePath) + "web?tradeno=" + tradeNo), 200);
    // The page opens for the real trade number but not for one made of the order id followed by
    // 1001.
    EXPECT_EQ(wire.get(std::string(PaymentService::kPagePath) + "web?tradeno=" + id + "1001"), 404);

    {
        ServiceDatabase database(dataFolder());
        OrderService::settle(database, orderId);
    }
    const auto paid = detail(orderId);
    ASSERT_TRUE(paid && paid->couponArray);
    ASSERT_EQ(paid->couponArray->size(), 2u);
    std::vector<std::string> numbers;
    for (const auto& ticket : *paid->couponArray) {
        const std::string text = ticket->couponCode.value_or("");
        SCOPED_TRACE(text);
        const size_t dash = text.find('-');
        ASSERT_NE(dash, std::string::npos);
        const std::string number = text.substr(0, dash), password = text.substr(dash + 1);
        // Each ticket code is a 12-digit number and a 6-digit password joined by a dash, and the
        // password differs from the number's last six digits.
        EXPECT_TRUE(digits(number, 12));
        EXPECT_TRUE(digits(password, 6));
        EXPECT_NE(number.substr(6), password) << "the password is the code's end";
        numbers.push_back(number);
    }
    // The two tickets' numbers differ within their first ten digits, so they are not neighbours
    // that differ only at the end.
    EXPECT_NE(numbers[0].substr(0, 10), numbers[1].substr(0, 10)) << "one ticket's code tells the other's";
}

}  // namespace
