/*
 * Tests the salon booking flow against the platform server. It covers services filtered by
 * category, stylist position and price band; the filter lists; stylists with their works, comments
 * and likes; salons offering a service and their distances; comments on a service; and bookings
 * with their time rules and payment. SetUp pins the service clock to the booking morning, tests
 * may move it with pinClock, and TearDown releases it so the real clock returns. Where a refusal
 * must write nothing, a ServiceDatabase opened on the fixture's data folder counts reservation
 * rows or reads order states directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrderService.h"
#include "PaymentService.h"
#include "PlatformServerTest.h"
#include "SalonService.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "model/CommentInfo.h"
#include "model/OrderInfo.h"
#include "model/PartnerInfo.h"
#include "model/RecordReader.h"
#include "model/ReserveHairManCommentInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "model/ReserveHairManPostionInfo.h"
#include "model/ReserveHairManPriceInfo.h"
#include "model/ReserveListInfo.h"
#include "model/ReserveProductInfo.h"
#include "model/ResponseState.h"
#include "service/LocalCalendar.h"

using namespace quorvi;
using platform::Json;

namespace {

// The sample customer of the seed, who starts out liking stylist 20101.
constexpr const char* kSalonCustomer = "10001";

// Bookings are made on 1 February 2027 at 10:40, China time, unless a test says otherwise.
constexpr const char* kBookingMorning = "2027-02-01 10:40:00";

class SalonServiceTest : public PlatformServerTest {
  protected:
    // The clock is pinned only after the base set-up has run.
    void SetUp() override {
        PlatformServerTest::SetUp();
        pinClock(kBookingMorning);
    }
    void TearDown() override {
        // The pin is released before the base tear-down, so no later test inherits this test's
        // time.
        ServiceClock::pin(std::nullopt);
        PlatformServerTest::TearDown();
    }
    // The stand-in's now, China time.
    static void pinClock(const std::string& text) {
        // The text is read as China local time. If it cannot be read, ASSERT returns only from
        // this helper and the test keeps the previous pin, with the failure recorded.
        const auto date = LocalCalendar::parse(text, true);
        ASSERT_TRUE(date) << text;
        ServiceClock::pin(*date);
    }
    // "0" and "" mean no filter. With none given, all four salon services are listed.
    Json services(const Json& filters) {
        Json parameters{{"customerid", "0"}, {"producttype", "3"}, {"category", "3"},
                        {"pagesize", "10"},  {"pageindex", "1"},   {"zzmfcategoryname", ""},
                        {"positionid", "0"}, {"priceid", "0"}};
        for (const auto& [key, value] : filters.items()) parameters[key] = value;
        return post("GetProductIndexList", parameters);
    }
    // Page size 50 takes every stylist of the position in one page. With customer "0", no like is
    // marked as the customer's.
    Json stylists(const std::string& position, const std::string& customer = "0") {
        return post("GetPartnerCustomerList", {{"customerid", customer},
                                               {"customertype", "2"},
                                               {"pagesize", "50"},
                                               {"pageindex", "1"},
                                               {"positionid", position},
                                               {"priceid", "0"}});
    }
    // 丝艺美发沙龙's wash and cut, with one of its stylists: 阿美 (20103) or 小杰 (20201).
    Json book(const std::string& stylist, const std::string& time, const std::string& customer = kSalonCustomer) {
        return post("CreateOrder", {{"partnercustomerid", stylist},
                                    {"partnercustomername", ""},
                                    {"contracttime", time},
                                    {"contractpartnerid", "1020"},
                                    {"contractpartnername", "丝艺美发沙龙"},
                                    {"hairid", "2027"},
                                    {"hairname", "【丝艺美发沙龙】洗剪吹单人"},
                                    {"contractpartneraddress", ""},
                                    {"contractpartnertel", ""},
                                    {"customerid", customer},
                                    {"productid", "2027"},
                                    {"count", "1"},
                                    {"isonline", "true"},
                                    {"msisdn", ""}});
    }
    // Counts every reservation row, whoever made it, so callers compare counts taken just before
    // and just after one request.
    static long long bookings(ServiceDatabase& database) {
        return (*database.queryRow("SELECT COUNT(*) AS n FROM reservation"))["n"].get<long long>();
    }
    // Without a notice the booking is made, one more than before; with one it is refused with that
    // notice and writes neither an order nor a booking.
    static void expectBooking(ServiceDatabase& database, long long before, const Json& answer, const char* notice) {
        // A successful booking must return a positive order id and add exactly one reservation
        // row.
        if (!notice) {
            EXPECT_EQ(readInt(answer, "result"), 1) << answer.dump();
            EXPECT_GT(readInt(answer, "orderid"), 0);
            EXPECT_EQ(bookings(database), before + 1);
            return;
        }
        EXPECT_FALSE(ResponseState::responseStateWithDic(answer)->success());
        EXPECT_EQ(readText(answer, "notice"), notice);
        // A refusal must return order id 0 and leave the row count where it was.
        EXPECT_EQ(readInt(answer, "orderid"), 0);
        EXPECT_EQ(bookings(database), before);
    }
    // An answer without a list gives an empty vector.
    static std::vector<int> ids(const Json& answer) {
        std::vector<int> found;
        for (const auto& service : ReserveProductInfo::productArray(answer).value_or(
                 std::vector<std::shared_ptr<ReserveProductInfo>>{}))
            found.push_back(service->productId);
        return found;
    }
};

// Each case lists the exact ids in the server's order.
TEST_F(SalonServiceTest, ServicesAreNarrowedByCategoryPositionAndPriceBand) {
    struct Case {
        Json filters;
        std::vector<int> services;
    };
    // The empty filter gives all four services. Category 洗剪吹 keeps 2027 and 2025, position 3 keeps
    // 2028 and 2027, adding band 4 keeps 2028, and 烫染 with position 1 matches nothing.
    for (const Case& c : std::vector<Case>{{Json::object(), {2028, 2027, 2025, 2026}},
                                           {{{"zzmfcategoryname", "洗剪吹"}}, {2027, 2025}},
                                           {{{"positionid", "3"}}, {2028, 2027}},
                                           {{{"positionid", "3"}, {"priceid", "4"}}, {2028}},
                                           {{{"zzmfcategoryname", "烫染"}, {"positionid", "1"}}, {}}}) {
        SCOPED_TRACE(c.filters.dump());
        const Json answer = services(c.filters);
        EXPECT_EQ(readInt(answer, "result"), 1);
        EXPECT_EQ(ids(answer), c.services);
    }
    // Position 1 alone has one service, priced 38, which carries position 1 and band 1.
    auto list = ReserveProductInfo::productArray(services({{"positionid", "1"}})).value();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0]->priceNow, 38);
    EXPECT_EQ(list[0]->positionid, 1);
    EXPECT_EQ(list[0]->priceid, 1);
}

TEST_F(SalonServiceTest, FilterListsFollowTheChosenCategoryAndPosition) {
    // Category 1 has two positions, and category "0" gives all three.
    auto positions = ReserveHairManPostionInfo::reserveHairManPostionInfoWith(
        post("cogetcustomerposition", {{"zzmfcategoryid", "1"}}));
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0]->postionName, "总监");
    EXPECT_EQ(positions[1]->postionid, "3");
    EXPECT_EQ(ReserveHairManPostionInfo::reserveHairManPostionInfoWith(
                  post("cogetcustomerposition", {{"zzmfcategoryid", "0"}}))
                  .size(),
              3u);
    // Position 3 has two price bands, the first from 20 to 30.
    auto bands = ReserveHairManPriceInfo::reserveHairManPriceInfoWith(post("cogetcustomerprice", {{"positionid", "3"}}));
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0]->startPrice, "20");
    EXPECT_EQ(bands[0]->endPrice, "30");
}

TEST_F(SalonServiceTest, StylistsOfAPositionComeWithWorksCommentsAndTheCustomersLike) {
    // Asked as the sample customer, Tony is already marked as liked.
    auto list = ReserveHairManListInfo::hairManArray(stylists("1", kSalonCustomer)).value();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->hairManName, "Tony");
    EXPECT_EQ(list[0]->productId, 20101);
    EXPECT_EQ(list[0]->isFavoured, 1) << "the sample customer likes Tony from the start";
    EXPECT_EQ(ReserveHairManListInfo::hairStyleProductsWithArray(list[0]->hairStyleroductArray).size(), 2u);
    ASSERT_EQ(list[0]->commentArray.size(), 2u);

    // An un-like takes the customer's own like back; a like counts once.
    const Json like{{"customerid", kSalonCustomer}, {"partnercustomerid", "20101"}, {"photoid", "20101"},
                    {"liketype", "1"},              {"addtype", "0"},               {"iscomment", "2"}};
    // addtype "1" removes the customer's like and "0" adds one. Unliking drops the count to 327,
    // and liking twice raises it only once, to 328.
    Json unlike = like;
    unlike["addtype"] = "1";
    EXPECT_EQ(readInt(post("likeartnercustomeradd", unlike), "result"), 1);
    auto unliked = ReserveHairManListInfo::hairManArray(stylists("1", kSalonCustomer)).value();
    EXPECT_EQ(unliked[0]->isFavoured, 0);
    EXPECT_EQ(unliked[0]->likedNum, "327");
    EXPECT_EQ(readInt(post("likeartnercustomeradd", like), "result"), 1);
    EXPECT_EQ(readInt(post("likeartnercustomeradd", like), "result"), 1);
    auto liked = ReserveHairManListInfo::hairManArray(stylists("1", kSalonCustomer)).value();
    EXPECT_EQ(liked[0]->isFavoured, 1);
    EXPECT_EQ(liked[0]->likedNum, "328");
    // Without a customer, no stylist is marked as liked.
    EXPECT_EQ(ReserveHairManListInfo::hairManArray(stylists("1")).value()[0]->isFavoured, 0);
}

// The booking asks for a service's stylists by its position and band, then for the salons that
// offer it: each stylist listed works at one of those salons, and every service has one.
TEST_F(SalonServiceTest, AServicesStylistsWorkAtTheSalonsThatOfferIt) {
    // For each service, the stylists of its position and band must all work at a salon listed for
    // that service.
    const auto all = ReserveProductInfo::productArray(services(Json::object())).value();
    ASSERT_EQ(all.size(), 4u);
    for (const auto& service : all) {
        SCOPED_TRACE(service->productId);
        const auto listed = ReserveHairManListInfo::hairManArray(
                                post("GetPartnerCustomerList", {{"customerid", "0"},
                                                                {"customertype", "2"},
                                                                {"pagesize", "50"},
                                                                {"pageindex", "1"},
                                                                {"positionid", std::to_string(service->positionid)},
                                                                {"priceid", std::to_string(service->priceid)}}))
                                .value();
        const auto salons = PartnerInfo::partnerListWithDic(
                                post("GetPartnerByProductID", {{"productid", std::to_string(service->productId)},
                                                               {"pageIndex", "1"},
                                                               {"pageSize", "10"},
                                                               {"ordertype", "1"},
                                                               {"districtcode", ""},
                                                               {"bizzonecode", ""}}))
                                .value();
        std::vector<std::string> offering;
        for (const auto& salon : salons) offering.push_back(salon->partnerId.value_or(""));
        // Every service must have at least one stylist.
        EXPECT_FALSE(listed.empty());
        for (const auto& stylist : listed)
            EXPECT_NE(std::find(offering.begin(), offering.end(), stylist->partnerId.value_or("")), offering.end())
                << stylist->hairManName.value_or("") << " works at " << stylist->partnerId.value_or("");
    }
    // The second service, 丝艺美发沙龙's wash and cut, is 阿美's (first, the most liked) and 小杰's.
    const auto washAndCut = ReserveHairManListInfo::hairManArray(post(
                                "GetPartnerCustomerList", {{"customerid", "0"}, {"customertype", "2"},
                                                           {"positionid", "3"}, {"priceid", "3"}}))
                                .value();
    // No page fields are sent, yet both stylists come back, the more liked 阿美 first.
    ASSERT_EQ(washAndCut.size(), 2u);
    EXPECT_EQ(washAndCut[0]->hairManName, "阿美");
    EXPECT_EQ(washAndCut[1]->hairManName, "小杰");
}

// A comment is a like request with iscomment "1" and text.
TEST_F(SalonServiceTest, ACommentIsKeptWithinItsLengthAndOnlyForACustomer) {
    Json comment{{"customerid", kSalonCustomer}, {"partnercustomerid", "20102"}, {"photoid", ""},
                 {"liketype", "1"}, {"addtype", "0"}, {"iscomment", "1"}, {"comment", "染得很自然"}, {"customername", ""}};
    EXPECT_EQ(readInt(post("likeartnercustomeradd", comment), "result"), 1);
    Json tooShort = comment;
    tooShort["comment"] = "好";
    // A one-character comment is refused as too short.
    EXPECT_FALSE(ResponseState::responseStateWithDic(post("likeartnercustomeradd", tooShort))->success());
    Json anonymous = comment;
    anonymous["customerid"] = "0";
    // Customer "0" cannot comment.
    EXPECT_FALSE(ResponseState::responseStateWithDic(post("likeartnercustomeradd", anonymous))->success());
    // Position 2 has only Kevin (20102). customername is sent empty, so the writer's name shown
    // comes from customer 10001's record.
    auto kevin = ReserveHairManListInfo::hairManArray(stylists("2")).value();
    ASSERT_EQ(kevin.size(), 1u);
    ASSERT_EQ(kevin[0]->commentArray.size(), 1u);
    EXPECT_EQ(kevin[0]->commentArray[0]->content, "染得很自然");
    EXPECT_EQ(kevin[0]->commentArray[0]->name, "郑州小吃货");
    // The comment count includes the one just added.
    EXPECT_EQ(kevin[0]->commentNum, "62");
}

// Service 2025 is offered only by 名剪造型, which has an average price above 0.
TEST_F(SalonServiceTest, SalonsOfferingAServiceAreListedWithTheirScores) {
    auto salons = PartnerInfo::partnerListWithDic(post(
                                                      "GetPartnerByProductID",
                                                      {{"productid", "2025"}, {"pageIndex", "1"}, {"pageSize", "10"},
                                                       {"ordertype", "1"}, {"districtcode", ""}, {"bizzonecode", ""}}))
                      .value();
    ASSERT_EQ(salons.size(), 1u);
    EXPECT_EQ(salons[0]->partnerName.value_or(""), "名剪造型(花园路店)");
    // Product 2001 is no salon service, but the same endpoint still answers for it.
    EXPECT_GT(salons[0]->averagePrice, 0);
    // A product that is no salon service still lists its own stores.
    EXPECT_EQ(readInt(post("GetPartnerByProductID", {{"productid", "2001"}}), "result"), 1);
}

TEST_F(SalonServiceTest, SalonDistancesAreFromWhereTheDeviceLastSaidItWasElseFromTheCityCentre) {
    // The salon list sends no position of its own; each service is offered by its own salon.
    auto salonsOf = [this](const std::string& device, const std::string& city, const std::string& product) {
        // No position is sent, so each distance comes from the device's last registered position
        // or, failing that, from the city.
        return PartnerInfo::partnerListWithDic(
                   post("GetPartnerByProductID", {{"msisdn", ""}, {"citycode", city}, {"bizzonecode", ""},
                                                  {"districtcode", ""}, {"productid", product}, {"ordertype", "5"},
                                                  {"isasc", "true"}, {"groupid", ""}, {"pageSize", "10"},
                                                  {"pageIndex", "1"}, {"provincecode", "122"}, {"imei", device},
                                                  {"ua", "iPhone"}, {"platform", "ios"}, {"source", "3"}}))
            .value();
    };
    // At the 经三路 salon, as the device's registration said.
    post("CustomerLoginClient", {{"deviceid", "device-1"}, {"devicetoken", "token"}, {"customerid", "0"},
                                 {"address", "郑州市金水区经三路"}, {"baidulongitude", "113.699800"},
                                 {"baidulatitude", "34.792000"}, {"logintime", "2026-12-14 10:00:00"}});
    // Each case gives the distance bounds in metres.
    struct Case {
        const char* device;
        const char* city;
        const char* product;
        const char* salon;
        int from, to;  // metres
    };
    // device-1 registered at 1020's location, so 2027's salon is 0 to 5 metres away and 2025's is
    // 1500 to 2500. device-2 never registered, so Zhengzhou's distances run 8 to 9 kilometres, and
    // city 122020 expects exactly 0.
    for (const Case& c : {Case{"device-1", "122001", "2027", "1020", 0, 5},
                          Case{"device-1", "122001", "2025", "1019", 1500, 2500},
                          Case{"device-2", "122001", "2025", "1019", 8000, 8800},
                          Case{"device-2", "122001", "2027", "1020", 8000, 9000},
                          Case{"device-2", "122020", "2025", "1019", 0, 0}}) {
        SCOPED_TRACE(std::string(c.device) + " in " + c.city + " for " + c.product);
        const auto salons = salonsOf(c.device, c.city, c.product);
        ASSERT_EQ(salons.size(), 1u);
        EXPECT_EQ(salons[0]->partnerId.value_or(""), c.salon);
        EXPECT_GE(salons[0]->distance, c.from);
        EXPECT_LE(salons[0]->distance, c.to);
    }
}

// Comments on a service are asked with commenttype "3" and both a product and a salon.
TEST_F(SalonServiceTest, TheCommentsOnAServiceAtASalonPageNewestFirstWithTheirWriter) {
    auto comments = [this](const std::string& product, const std::string& partner, int page) {
        return post("GetCommentList", {{"productid", product}, {"partnerid", partner}, {"commenttype", "3"},
                                       {"pagesize", "20"}, {"pageindex", std::to_string(page)}});
    };
    struct Case {
        std::string product, partner;
        int page;
        size_t count;
        bool hasMore;
        std::string firstWriter;
    };
    // Service 2025 at salon 1019 has 22 comments, 20 then 2. The same service at the wrong salon,
    // or a service without comments, gives an empty list that still succeeds.
    for (const Case& c : {Case{"2025", "1019", 1, 20, true, "小美"}, Case{"2025", "1019", 2, 2, false, "顾客2"},
                          Case{"2027", "1020", 1, 1, false, "小美"}, Case{"2027", "1019", 1, 0, false, ""},
                          Case{"2026", "1019", 1, 0, false, ""}}) {
        SCOPED_TRACE(c.product + "@" + c.partner + " page " + std::to_string(c.page));
        const Json answer = comments(c.product, c.partner, c.page);
        ASSERT_TRUE(ResponseState::responseStateWithDic(answer)->success());
        EXPECT_EQ(readBool(answer, "hasmore"), c.hasMore);
        const auto list = CommentInfo::commentListWithdic(answer).value_or(std::vector<std::shared_ptr<CommentInfo>>{});
        ASSERT_EQ(list.size(), c.count);
        if (list.empty()) continue;
        EXPECT_EQ(list[0]->nickName.value_or(""), c.firstWriter);
        EXPECT_FALSE(list[0]->content.value_or("").empty());
        EXPECT_FALSE(list[0]->addtime.value_or("").empty());
    }
    const auto first = CommentInfo::commentListWithdic(comments("2025", "1019", 1)).value();
    EXPECT_NE(first[0]->imageurl.value_or("").find("/pictures/avatar/10002.png"), std::string::npos);
    // addtime texts of one format compare as strings in time order.
    EXPECT_GE(first[0]->addtime.value_or(""), first[1]->addtime.value_or("")) << "newest first";
    // A merchant's reviews, asked with the same type, are still the reviews' own.
    const Json reviews = post("GetCommentList", {{"productid", "0"}, {"partnerid", "1001"}, {"commenttype", "3"},
                                                 {"pagesize", "20"}, {"pageindex", "1"}});
    // A merchant asked for with commenttype "3" and product "0" still gets its merchant reviews,
    // not an empty service-comment list.
    EXPECT_FALSE(CommentInfo::commentListWithdic(reviews).value_or(std::vector<std::shared_ptr<CommentInfo>>{}).empty());
}

TEST_F(SalonServiceTest, ABookingIsListedWithItsOrderAndItsSlotIsTakenForTheNextCustomer) {
    // The time is sent without zero padding and is listed back padded as "2027-02-03 09:30".
    const Json first = book("20103", "2027-2-3 9:30");
    ASSERT_EQ(readInt(first, "result"), 1) << first.dump();
    const int order = readInt(first, "orderid");
    EXPECT_GT(order, 0);

    auto list = ReserveListInfo::reserveListArray(post(
        "GetSubscribeOrderlist", {{"customerid", kSalonCustomer}, {"pagesize", "20"}, {"pageindex", "1"}, {"status", "1"}}));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0]->orderTime, "2027-02-03 09:30");
    EXPECT_EQ(list[0]->partnerName, "丝艺美发沙龙(经三路店)");
    EXPECT_EQ(list[0]->hairManName, "阿美");
    ASSERT_EQ(list[0]->quanArray.size(), 1u);
    EXPECT_EQ(list[0]->quanArray[0]->orderId, order);
    // Wash and cut at 1020 costs 25, its whole price on one order.
    EXPECT_FLOAT_EQ(list[0]->quanArray[0]->sellingPrice, 25);

    // The padded text names the same slot as the unpadded one, so the same stylist is refused.
    const Json again = book("20103", "2027-02-03 09:30");
    EXPECT_FALSE(ResponseState::responseStateWithDic(again)->success());
    EXPECT_EQ(readText(again, "notice"), SalonService::kSlotTakenNotice);
    // Another stylist, or another slot, is free.
    EXPECT_EQ(readInt(book("20201", "2027-2-3 9:30"), "result"), 1);
    // The same stylist at 10:00 is free too, since slots are per stylist and per half hour.
    EXPECT_EQ(readInt(book("20103", "2027-2-3 10:00"), "result"), 1);
    // An empty text, month 13 and a word are all refused.
    for (const char* bad : {"", "2027-13-3 9:30", "tomorrow"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ResponseState::responseStateWithDic(book("20103", bad))->success());
    }
    // Customer "0" cannot book.
    EXPECT_FALSE(ResponseState::responseStateWithDic(book("20103", "2027-2-4 9:30", "0"))->success());
}

// Tony and Kevin work at 名剪造型 (1019), 阿美 and 小杰 at 丝艺美发沙龙 (1020).
TEST_F(SalonServiceTest, AStylistIsBookedOnlyAtTheSalonTheyWorkAt) {
    struct Case {
        const char* stylist;
        // An empty salon sends no contractpartnerid at all.
        const char* salon;  // empty: none named
        const char* product;
        const char* notice;  // none: booked
    };
    // Each wrong pairing of stylist and salon gets the same notice, including a list of two
    // services at the wrong salon.
    const char* elsewhere = SalonService::kStylistElsewhereNotice;
    const Case cases[] = {
        {"20101", "1020", "2027", elsewhere},
        {"20201", "1019", "2025", elsewhere},
        {"20201", "1019", "2025,2026", elsewhere},
        {"20301", "1020", "2027", elsewhere},
        {"20103", "1020", "2027", nullptr},
        {"20101", "1019", "2025", nullptr},
        {"20102", "", "2026", nullptr},  // the stylist's own salon
    };
    ServiceDatabase database(dataFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stylist) + " at " + c.salon);
        Json booking{{"customerid", kSalonCustomer}, {"isonline", "true"},          {"productid", c.product},
                     {"count", "1"},                 {"partnercustomerid", c.stylist}, {"contracttime", "2027-2-3 9:30"},
                     {"msisdn", ""}};
        // Only a named salon is sent. Without one, 20102 is booked at the salon where that stylist
        // works.
        if (*c.salon) booking["contractpartnerid"] = c.salon;
        // Counted before each case, so every case is judged on its own row change.
        const long long before = bookings(database);
        expectBooking(database, before, post("CreateOrder", booking), c.notice);
    }
}

TEST_F(SalonServiceTest, ABookingForATimePastMissingOffTheGridOrTooFarAheadIsRefusedAndWritesNothing) {
    struct Case {
        const char* now;
        const char* time;
        const char* notice;  // none: booked
    };
    const char* past = SalonService::kPastTimeNotice;
    const char* far = SalonService::kFarTimeNotice;
    const char* bad = SalonService::kBadTimeNotice;
    // Slots start on the hour or half hour from 9:00 to 22:30, on today or any of the next four
    // days. A slot counts as past once its first minute is over. An off-grid time is refused as
    // bad before any past check, so 9:40 today gets the bad notice. 2027 has no 29 February.
    const Case cases[] = {
        {kBookingMorning, "2027-1-31 15:00", past},  // yesterday
        {kBookingMorning, "2027-2-1 9:00", past},    // today's first slot
        {kBookingMorning, "2027-2-1 9:40", bad},     // an hour ago, off the half hour
        {kBookingMorning, "2027-2-1 10:30", past},   // begun ten minutes ago
        {kBookingMorning, "2027-2-1 11:00", nullptr},
        {kBookingMorning, "2027-2-1 22:00", nullptr},
        {kBookingMorning, "2027-2-1 22:30", nullptr},
        {kBookingMorning, "2027-02-02 09:00", nullptr},
        {kBookingMorning, "2027-2-5 9:00", nullptr},  // the fifth day
        {kBookingMorning, "2027-2-5 22:30", nullptr},
        {kBookingMorning, "2027-2-6 9:00", far},
        {kBookingMorning, "2028-3-7 10:00", far},  // 400 days ahead
        {kBookingMorning, "2027-2-29 10:00", bad},
        {kBookingMorning, "2027-2-30 10:00", bad},
        {kBookingMorning, "2027-4-31 10:00", bad},
        {kBookingMorning, "2027-2-2 15:07", bad},
        {kBookingMorning, "2027-2-2 8:30", bad},
        {kBookingMorning, "2027-2-2 23:00", bad},
        {kBookingMorning, "2027-2-2 24:00", bad},
        {kBookingMorning, "2027-2-2 -9:00", bad},
        {kBookingMorning, "02027-2-2 10:00", bad},
        {kBookingMorning, "2027-2-2 10:00:00", bad},
        // A slot keeps its first minute; a minute after it is past.
        {"2027-02-01 14:30:00", "2027-2-1 14:30", nullptr},
        {"2027-02-01 15:00:59", "2027-2-1 15:00", nullptr},
        {"2027-02-01 15:31:00", "2027-2-1 15:30", past},
        {"2027-02-01 16:00:00", "2027-2-1 16:30", nullptr},
        // Late at night today is over and the fifth day is the fourth after tomorrow.
        {"2027-02-01 23:50:00", "2027-2-1 22:30", past},
        {"2027-02-01 23:50:00", "2027-2-2 9:30", nullptr},
        {"2027-02-01 23:50:00", "2027-2-5 21:00", nullptr},
        {"2027-02-01 23:50:00", "2027-2-6 9:00", far},
        // Across the turn of the year.
        {"2026-12-31 12:00:00", "2027-1-4 22:30", nullptr},
        {"2026-12-31 12:00:00", "2027-1-5 9:00", far},
        {"2026-12-31 12:00:00", "2026-12-31 11:30", past},
    };
    ServiceDatabase database(dataFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " at " + c.now);
        // The clock moves per case, and a case whose time is rejected still has to leave the count
        // unchanged.
        pinClock(c.now);
        const long long before = bookings(database);
        expectBooking(database, before, book("20103", c.time), c.notice);
    }
}

TEST_F(SalonServiceTest, ABookingIsPaidUntilItsTimeHasPassedAndThenNoMore) {
    // Both are booked at the 10:40 morning. At 11:01 only the 11:00 slot has lost its first
    // minute.
    const int early = readInt(book("20103", "2027-2-1 11:00"), "orderid");
    const int late = readInt(book("20103", "2027-2-1 11:30"), "orderid");
    ASSERT_GT(early, 0);
    ASSERT_GT(late, 0);
    // Balance on, paid through the page channel at the service's price of 25.
    const auto pay = [this](int order) {
        return post("PayOrder", {{"imei", "0123456789abcdef"}, {"customerid", kSalonCustomer},
                                 {"orderid", std::to_string(order)}, {"url", ""}, {"useblance", true},
                                 {"paychannelid", PaymentService::kPageChannel}, {"orderprice", 25}});
    };
    ServiceDatabase database(dataFolder());
    // Reads the order's state straight from the table, to show that a refused payment changed
    // nothing.
    const auto state = [&database](int order) {
        return (*database.queryRow("SELECT orderstatus FROM customer_order WHERE orderid = ?", {order}))["orderstatus"]
            .get<long long>();
    };
    pinClock("2027-02-01 11:01:00");
    const Json refused = pay(early);
    EXPECT_FALSE(ResponseState::responseStateWithDic(refused)->success());
    EXPECT_EQ(readText(refused, "notice"), SalonService::kPastBookingNotice);
    EXPECT_EQ(state(early), OrderService::kAwaitingPayment) << "nothing paid";
    const Json paid = pay(late);
    EXPECT_TRUE(ResponseState::responseStateWithDic(paid)->success()) << paid.dump();
    EXPECT_EQ(state(late), OrderService::kPaid);
}

TEST_F(SalonServiceTest, EverySlotTheBookingGridOffersIsBookableAndEveryOneItDisablesIsRefused) {
    // The grid's five days from now, its slots 9:00 to 22:00; it disables a slot whose start, at
    // its second 1, is earlier than now.
    struct Moment {
        // The test books every grid slot; when the grid disables a slot, it expects the past-time
        // notice.
        const char* now;
        const char* stylist;
    };
    // The second moment's days overlap the first's: another stylist. The third's are all later.
    for (const Moment& m : {Moment{kBookingMorning, "20103"}, Moment{"2027-02-03 21:45:00", "20201"},
                            Moment{"2027-02-09 23:50:00", "20103"}}) {
        // The second moment uses another stylist because its days overlap the first moment's
        // bookings. The third moment's days are all later.
        SCOPED_TRACE(m.now);
        pinClock(m.now);
        // The pinned now as a time value, from which the grid's days are counted.
        const double now = *LocalCalendar::parse(m.now, true);
        int offered = 0;
        for (int day = 0; day < 5; ++day) {
            const LocalCalendar::Fields date = LocalCalendar::fields(LocalCalendar::addDays(now, day));
            for (int slot = 0; slot < 27; ++slot) {
                // Slot indexes 0 to 26 run from 9:00 to 22:00. For example, slot 3 is 10:30 and
                // slot 26 is 22:00.
                const int hour = 9 + slot / 2;
                const int minute = slot % 2 * 30;
                // Built unpadded, for example "2027-2-1 9:00", as a device sends it.
                const std::string time = std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                                         std::to_string(date.day) + " " + std::to_string(hour) + ":" +
                                         (minute == 0 ? "00" : "30");
                SCOPED_TRACE(time);
                // A slot is enabled when its start plus one second is not before now. At 10:40:00
                // that disables 10:30, because 10:30:01 is earlier, and enables 11:00.
                const bool enabled =
                    !(LocalCalendar::date(date.year, date.month, date.day, hour, minute, 1) < now);
                const Json answer = book(m.stylist, time);
                if (enabled) {
                    ++offered;
                    EXPECT_EQ(readInt(answer, "result"), 1) << answer.dump();
                } else {
                    EXPECT_EQ(readText(answer, "notice"), SalonService::kPastTimeNotice);
                }
            }
        }
        // Only day 0 can lose slots, so at least four full days of 27 are offered. At 23:50
        // exactly 108 are.
        EXPECT_GE(offered, 4 * 27);
    }
}

}  // namespace

namespace {

// With partnerid 1019 and producttype "0", the list is that salon's own services and carries its
// service times.
TEST_F(SalonServiceTest, ASalonsOwnBookingListsItsServicesAndBooksSeveralAtTheirExactSum) {
    const Json offered = post("GetProductIndexList", {{"customerid", "0"},
                                                      {"partnerid", "1019"},
                                                      {"producttype", "0"},
                                                      {"category", "3"},
                                                      {"pagesize", "10"},
                                                      {"pageindex", "1"}});
    ASSERT_EQ(readText(offered, "result"), "1") << offered.dump();
    EXPECT_FALSE(readText(offered, "servicetime").value_or("").empty());
    std::vector<int> found = ids(offered);
    // Sorted first, because this list's order is not part of the check.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{2025, 2026}));

    // Two services joined by a comma make one booking, with Kevin, on the fifth morning.
    Json booking{{"customerid", kSalonCustomer}, {"isonline", "true"},          {"productid", "2025,2026"},
                 {"count", "1"},                 {"partnercustomerid", "20102"}, {"partnercustomername", "Kevin"},
                 {"contracttime", "2027-2-5 9:30"}, {"msisdn", ""}};
    const Json made = post("CreateOrder", booking);
    ASSERT_EQ(readInt(made, "result"), 1) << made.dump();
    auto list = ReserveListInfo::reserveListArray(post(
        "GetSubscribeOrderlist", {{"customerid", kSalonCustomer}, {"pagesize", "20"}, {"pageindex", "1"}, {"status", "1"}}));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0]->orderTime, "2027-02-05 09:30");
    EXPECT_EQ(list[0]->hairManName, "Kevin");
    ASSERT_EQ(list[0]->quanArray.size(), 1u);
    EXPECT_EQ(list[0]->quanArray[0]->orderId, readInt(made, "orderid"));
    // One order for both services at 38 + 228 = 266.
    EXPECT_FLOAT_EQ(list[0]->quanArray[0]->sellingPrice, 266) << "38 and 228 yuan, one order paid whole";

    struct Case {
        const char* products;
        const char* notice;
    };
    // A trailing comma, an unknown id, another salon's service and an empty list all get the
    // unknown-service notice.
    for (const Case& c : {Case{"2025,", SalonService::kUnknownServiceNotice},
                          Case{"2025,999999", SalonService::kUnknownServiceNotice},
                          // Another salon's service is not booked here.
                          Case{"2025,2027", SalonService::kUnknownServiceNotice},
                          Case{"", SalonService::kUnknownServiceNotice}}) {
        SCOPED_TRACE(c.products);
        booking["productid"] = c.products;
        // A different, free slot, so each refusal can come only from the service list.
        booking["contracttime"] = "2027-2-4 10:00";
        EXPECT_EQ(readText(post("CreateOrder", booking), "notice"), c.notice);
    }
}

// Reads the seed tables directly: no salon_offer row may pair a product with a salon other than
// the product's own.
TEST_F(SalonServiceTest, EverySalonOffersOnlyItsOwnServices) {
    ServiceDatabase database(dataFolder());
    const std::vector<Json> strays = database.query(
        "SELECT o.productid, o.partnerid FROM salon_offer o JOIN product p ON p.productid = o.productid "
        "WHERE p.partnerid <> o.partnerid");
    EXPECT_TRUE(strays.empty()) << Json(strays).dump();
    // So each salon's own booking lists its own services.
    for (const char* salon : {"1019", "1020", "1021"}) {
        // Each salon's own service list must be non-empty, and every product on it must belong to
        // that salon.
        SCOPED_TRACE(salon);
        const Json offered = post("GetProductIndexList", {{"customerid", "0"}, {"partnerid", salon},
                                                          {"producttype", "0"}, {"category", "3"},
                                                          {"pagesize", "10"}, {"pageindex", "1"}});
        const std::vector<int> found = ids(offered);
        EXPECT_FALSE(found.empty());
        // columnText reads the partnerid column as text to compare it with the salon id.
        for (int product : found)
            EXPECT_EQ(columnText((*database.queryRow("SELECT partnerid FROM product WHERE productid = ?",
                                                     {product}))["partnerid"]),
                      salon)
                << product;
    }
}

}  // namespace
