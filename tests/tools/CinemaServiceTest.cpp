#include <gtest/gtest.h>

#include "PlatformServerTest.h"

#include <optional>
#include <string>

#include "CinemaService.h"
#include "OrderService.h"
#include "ServiceDatabase.h"
#include "model/MovieDetailInfo.h"
#include "model/MoviePlaysListInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/OrderInfo.h"
#include "model/PlayInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "model/SimpleCouponInfo.h"
#include "service/APIClient.h"

using namespace quorvi;
using platform::Json;

namespace {

// The sample customer 10001 holds 58.50 yuan of wealth coins; a seat of showtime 9113 (tomorrow
// 13:00 at cinema 1015) costs 35 yuan.
constexpr const char* kCinemaCustomer = "10001";
constexpr const char* kCinemaPlay = "9113";

class CinemaServiceTest : public PlatformServerTest {
  protected:
    static bool accepted(const Json& answer) { return ResponseState::responseStateWithDic(answer)->success(); }
    static std::string notice(const Json& answer) {
        return ResponseState::responseStateWithDic(answer)->responseMessage.value_or("");
    }
    Json lock(const std::string& seats, const std::string& play = kCinemaPlay) {
        return post("lockseat", {{"playid", play}, {"seats", seats}});
    }
    Json order(const Json& locked, const std::string& customer = kCinemaCustomer) {
        return post("CreateOrder", {{"msisdn", ""}, {"customerid", customer}, {"isonline", "true"},
                                    {"movieorderid", locked["orderid"]}, {"productid", locked["qlxproductid"]},
                                    {"count", locked["seatcount"]}});
    }
    std::shared_ptr<OrderDetailInfo> detail(int orderId) {
        return OrderDetailInfo::orderDetailWithdic(
            post("GetOrderDetail", {{"customerid", kCinemaCustomer}, {"orderid", std::to_string(orderId)}}));
    }
    // Lets every lock lapse, as time would.
    void lapseLocks() {
        ServiceDatabase database(dataFolder());
        database.execute("UPDATE cinema_seat_lock SET expiresat = 0 WHERE sold = 0");
    }
};

TEST_F(CinemaServiceTest, ACinemaListsItsFilmsWithTodaysAndTomorrowsShowtimes) {
    const Json answer = post("GetMoviePlays", {{"customerid", "0"}, {"imei", "x"}, {"msisdn", ""}, {"source", "0"},
                                               {"partnerid", "1015"}, {"moviesid", ""}});
    const auto movies = MoviePlaysListInfo::moviePlaysListWithDic(answer).value_or(std::vector<std::shared_ptr<MoviePlaysListInfo>>{});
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
    EXPECT_FALSE(MovieDetailInfo::movieDetailInfoWithDic(post("GetMovieDetail", {{"movienum", "M404"}})));
}

TEST_F(CinemaServiceTest, TwoCustomersLockingOneSeatAtOnceOneWins) {
    std::optional<Json> first, second;
    auto send = [](const std::string& seats, std::optional<Json>* answer) {
        APIClient::sharedClient().postAction(
            "lockseat", Json{{"playid", kCinemaPlay}, {"seats", seats}},
            [answer](const APIOperation&, const std::optional<Json>& body) { *answer = body.value_or(Json()); },
            [answer](const APIOperation&, const APIError&) { *answer = Json(); });
    };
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
    ASSERT_TRUE(accepted(paid)) << paid.dump();

    const Json other = lock("2-2");
    ASSERT_TRUE(accepted(other));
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
    auto unpaid = detail(orderId);
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->productId, 2019);
    ASSERT_TRUE(unpaid->ordermovieinfos.is_array());
    const Json& movie = unpaid->ordermovieinfos[0];
    EXPECT_EQ(readText(movie, "moviename"), "胡辣汤的秘密");
    EXPECT_EQ(readText(movie, "seatinfo"), "4排5座 4排6座");
    EXPECT_EQ(readText(movie, "hallname"), "3号厅");
    EXPECT_EQ(readText(movie, "locktime")->size(), 19u);
    // Unpaid, it is listed as a seat order, paid again on the cinema payment screen.
    const auto unpaidList = OrderInfo::orderArrayWithDic(
        post("GetOrderList", {{"customerid", kCinemaCustomer}, {"producttype", "0"}, {"pageindex", "1"},
                              {"pagesize", "10"}, {"seatselect", "false"}}));
    ASSERT_TRUE(unpaidList);
    int seatOrders = 0;
    for (const auto& listed : *unpaidList) seatOrders += listed->seatselect;
    EXPECT_EQ(seatOrders, 1);

    {
        ServiceDatabase database(dataFolder());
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
    auto [status, html] = CinemaService::seatPage(database, kCinemaPlay, "1-2,1-1");
    EXPECT_EQ(status, 200);
    EXPECT_NE(html.find("1排1座已售"), std::string::npos);
    // 1-1 is taken, so only 1-2 is chosen; tapping it again unchooses it.
    EXPECT_NE(html.find("href=\"http://film.quorvi.test/moviewap/?play_id=9113\">1排2座✓"), std::string::npos) << html;
    EXPECT_NE(html.find("href=\"http://film.quorvi.test/moviewap/?play_id=9113&amp;seats=1-2,1-3\">1排3座<"),
              std::string::npos);
    EXPECT_NE(html.find("href=\"http://seatbridge.quorvi.app/playid=9113&amp;seats=1-2\">确认选座(1)"),
              std::string::npos);
    EXPECT_NE(html.find("http://seatbridge.quorvi.app/close"), std::string::npos);
    EXPECT_EQ(CinemaService::seatPage(database, "abc", "").first, 404);
}

}  // namespace

namespace {

TEST_F(CinemaServiceTest, FilmsOnNowAndComingSoonAndTheCinemasShowingAFilm) {
    const Json base{{"customerid", "0"}, {"source", "3"}, {"pagesize", "100"}, {"pageindex", "0"}};
    struct Case {
        std::string future;
        std::vector<std::string> names;
    };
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
