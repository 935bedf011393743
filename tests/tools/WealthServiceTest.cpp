/*
 * Tests the coin balance, its ledger, the points history and the liked-stylist list through the
 * posted actions for the seeded sample customer. The fixture's helpers create and pay orders, read
 * the ledger a page at a time and sum the balance in fen. The ledger is read newest first, so
 * after each payment or cancel the newest line comes first, and later steps in a test count on the
 * lines the earlier steps wrote.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderService.h"
#include "PaymentService.h"
#include "PlatformServerTest.h"
#include "SalonService.h"
#include "ServiceClock.h"
#include "WealthService.h"
#include "model/LikedHairManListInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "model/ScoreInfo.h"
#include "model/WealthConsumeInfo.h"
#include "model/WealthInfo.h"
#include "service/LocalCalendar.h"
#include "support/ProcessZone.h"

using namespace quorvi;
using platform::Json;

namespace {

// The sample customer holds 58.50 yuan of coins, three ledger lines (two grants, one purchase),
// three points purchases and two liked stylists. Deal 2004 costs 36 yuan, 2002 85 yuan or 850 points.
constexpr const char* kWealthCustomer = "10001";

// All helpers act for kWealthCustomer; expected counts start from the seeded three ledger lines,
// three points purchases and two liked stylists.
class WealthServiceTest : public PlatformServerTest {
  protected:
    static bool accepted(const Json& answer) { return ResponseState::responseStateWithDic(answer)->success(); }
    static std::string notice(const Json& answer) {
        return ResponseState::responseStateWithDic(answer)->responseMessage.value_or("");
    }
    // Sends isonline "true", so the order is one paid online; the id is returned even when
    // creation is refused, after a test failure.
    int createOrder(int product, int count) {
        const Json answer = post("CreateOrder", {{"customerid", kWealthCustomer}, {"isonline", "true"},
                                                 {"productid", std::to_string(product)}, {"count", std::to_string(count)}});
        EXPECT_TRUE(accepted(answer)) << answer.dump();
        return readInt(answer, "orderid");
    }
    // Always asks to use the balance on the page channel, so coins pay as much of the price as
    // they cover.
    Json payWithCoins(int order, double price) {
        return post("PayOrder", {{"imei", "0123456789abcdef"}, {"customerid", kWealthCustomer},
                                 {"orderid", std::to_string(order)}, {"url", ""}, {"useblance", true},
                                 {"paychannelid", PaymentService::kPageChannel}, {"orderprice", price}});
    }
    // One page of ledger lines and whether more lines follow.
    struct Page {
        std::vector<std::shared_ptr<WealthConsumeInfo>> entries;
        bool hasMore = false;
    };
    // Type "0" lists every line, "1" only credits and "2" only debits, as the filtering test
    // expects.
    Page history(const std::string& type, int page = 1, int size = 20) {
        Page result;
        const Json answer = post("GetCustomerWealthDetail", {{"customerid", kWealthCustomer}, {"type", type},
                                                             {"pagesize", std::to_string(size)},
                                                             {"pageindex", std::to_string(page)}});
        EXPECT_TRUE(accepted(answer)) << answer.dump();
        // The reader sets hasMore through its second argument while decoding the list.
        result.entries = WealthConsumeInfo::wealthConsumeListWithDic(answer, result.hasMore).value_or(
            std::vector<std::shared_ptr<WealthConsumeInfo>>{});
        return result;
    }
    // Hundreds, tens and ones of fen; 58 gold and 5 silver give 5850.
    long long balanceFen() {
        auto wealth = WealthInfo::initWithDic(post("GetCustomerWealth", {{"customerid", kWealthCustomer}}));
        return wealth->goldCount * 100LL + wealth->silverCount * 10LL + wealth->copperCount;
    }
    // Ids come back in list order, newest like first.
    std::vector<int> likedIds() {
        std::vector<int> ids;
        const Json answer = post("getlikepartnercustomer", {{"customerid", kWealthCustomer}, {"liketype", "1"},
                                                            {"pageindex", "1"}, {"pagesize", "10"}});
        for (const auto& stylist : LikedHairManListInfo::likeHairManArray(answer).value_or(
                 std::vector<std::shared_ptr<LikedHairManListInfo>>{}))
            ids.push_back(stylist->partnerId);
        return ids;
    }
    // addType "0" adds a like and "1" removes it; photo and comment fields are fixed.
    Json like(int stylist, const std::string& addType) {
        return post("likeartnercustomeradd", {{"customerid", kWealthCustomer},
                                              {"partnercustomerid", std::to_string(stylist)}, {"photoid", ""},
                                              {"liketype", "1"}, {"addtype", addType}, {"iscomment", "2"}});
    }
};

// The seeded lines add up to 5850 fen, the balance shown on the newest line.
TEST_F(WealthServiceTest, ACoinPaymentShowsWithTheBalanceItLeftAndACancelledOrderGivesTheCoinsBack) {
    const Page before = history("0");
    ASSERT_EQ(before.entries.size(), 3u);
    // Each line records the balance left after it, so the newest one must equal the current
    // balance.
    EXPECT_EQ(before.entries[0]->balanceFen, 5850) << "the seeded ledger meets the balance";

    // 36 yuan paid with coins alone.
    const int paid = createOrder(2004, 1);
    ASSERT_TRUE(accepted(payWithCoins(paid, 36)));
    // 5850 minus 3600 leaves 2250.
    EXPECT_EQ(balanceFen(), 2250);
    Page after = history("0");
    // The seeded three plus the purchase.
    ASSERT_EQ(after.entries.size(), 4u);
    EXPECT_EQ(after.entries[0]->amountFen, -3600);
    EXPECT_EQ(after.entries[0]->balanceFen, 2250);
    EXPECT_EQ(after.entries[0]->description.value_or(""), "购买【豫香阁烩面】羊肉烩面两碗加凉菜一份");

    // 72 yuan: the coins pay 22.50, the rest waits for a page; cancelling gives the 22.50 back.
    const int partly = createOrder(2004, 2);
    ASSERT_TRUE(accepted(payWithCoins(partly, 72)));
    // The 22.50 left pays part of the 72 yuan, so the balance drops to 0.
    EXPECT_EQ(balanceFen(), 0);
    ASSERT_TRUE(accepted(post("CancelOrder", {{"customerid", kWealthCustomer}, {"orderid", std::to_string(partly)}})));
    // The cancel returns the 2250 fen taken for the part payment.
    EXPECT_EQ(balanceFen(), 2250);
    after = history("0");
    // Part payment and refund add two lines: the refund is newest at index 0, the part payment at
    // index 1.
    ASSERT_EQ(after.entries.size(), 6u);
    EXPECT_EQ(after.entries[1]->amountFen, -2250);
    EXPECT_EQ(after.entries[1]->balanceFen, 0);
    EXPECT_EQ(after.entries[0]->amountFen, 2250);
    EXPECT_EQ(after.entries[0]->balanceFen, 2250);
    // rfind at position 0 checks that the description starts with the refund prefix.
    EXPECT_EQ(after.entries[0]->description.value_or("").rfind(WealthService::kRefundPrefix, 0), 0u);

    // A payment without coins writes no line.
    const int byPage = createOrder(2004, 1);
    ASSERT_TRUE(accepted(post("PayOrder", {{"customerid", kWealthCustomer}, {"orderid", std::to_string(byPage)},
                                           {"useblance", false}, {"paychannelid", PaymentService::kPageChannel},
                                           {"orderprice", 36}})));
    // A payment with useblance false leaves the ledger at six lines.
    EXPECT_EQ(history("0").entries.size(), 6u);
}

// Moves the process zone twice and checks that new coin and points stamps still read as the
// present moment in China time.
TEST_F(WealthServiceTest, CoinAndPointsLinesAreStampedInChinaTimeWhateverZoneTheMachineIsIn) {
    // The stamp read as China time is now, to the few seconds a request takes.
    auto expectNow = [](const std::optional<std::string>& stamp) {
        ASSERT_TRUE(stamp);
        // Parses only the first 19 characters, the date and time, of the stamp.
        const std::optional<double> date = LocalCalendar::parse(stamp->substr(0, 19), true);
        ASSERT_TRUE(date) << *stamp;
        // Allows 30 seconds between the stamp and the service clock.
        EXPECT_NEAR(*date, ServiceClock::now(), 30) << *stamp;
    };
    // With the zone at UTC, the debit for the coin payment is the newest line of the type "2"
    // list.
    setProcessZone("UTC");
    const int paid = createOrder(2004, 1);
    ASSERT_TRUE(accepted(payWithCoins(paid, 36)));
    expectNow(history("2").entries.at(0)->addTime);

    // Etc/GMT+12 is twelve hours behind UTC, so a stamp written in the machine's zone would miss
    // by a day's half.
    setProcessZone("Etc/GMT+12");
    const Json order = post("CreateOrderUseIntegral", {{"customerid", kWealthCustomer}, {"productid", "2002"},
                                                       {"count", "1"}, {"buyname", "王小明"}, {"buytel", "13838371234"},
                                                       {"sendaddr", "花园路39号"}, {"addressid", "3001"}});
    ASSERT_TRUE(accepted(order)) << order.dump();
    // The points order is paid by the id read from integralorderid, sent under the key ordereid.
    ASSERT_TRUE(accepted(post("PayOrderByIntegral", {{"customerid", kWealthCustomer},
                                                     {"ordereid", std::to_string(readInt(order, "integralorderid"))}})));
    // Customer id and type are sent as numbers here rather than text.
    const auto scores = ScoreInfo::scoreListWithDic(post("GetIntegralDetail", {{"customerid", 10001}, {"type", 0},
                                                                               {"pagesize", 10}, {"pageindex", "1"}}))
                            .value_or(std::vector<std::shared_ptr<ScoreInfo>>{});
    ASSERT_FALSE(scores.empty());
    expectNow(scores[0]->addtime);
}

// The seeded lines are -1150, 5000 and 2000 fen; the credits are the two positive ones and the
// debit the single negative one.
TEST_F(WealthServiceTest, TheHistoryFiltersEarnedAndSpentAndPagesWithACapitalFlag) {
    struct Case {
        const char* type;
        std::vector<long long> amounts;
    };
    const Case cases[] = {{"0", {-1150, 5000, 2000}}, {"1", {5000, 2000}}, {"2", {-1150}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<long long> amounts;
        for (const auto& entry : history(c.type).entries) amounts.push_back(entry->amountFen);
        EXPECT_EQ(amounts, c.amounts);
    }
    // Two lines per page: the first page has more, the second holds the one oldest line.
    const Page first = history("0", 1, 2);
    EXPECT_EQ(first.entries.size(), 2u);
    EXPECT_TRUE(first.hasMore);
    const Page second = history("0", 2, 2);
    ASSERT_EQ(second.entries.size(), 1u);
    EXPECT_FALSE(second.hasMore);
    EXPECT_EQ(second.entries[0]->description.value_or(""), "注册赠送");

    // Customer 999 does not exist, so the ledger request is refused with the unknown-customer
    // notice.
    const Json stranger = post("GetCustomerWealthDetail", {{"customerid", "999"}, {"type", "0"},
                                                           {"pagesize", "20"}, {"pageindex", "1"}});
    EXPECT_EQ(notice(stranger), WealthService::kUnknownCustomerNotice);
}

// Deal 2002 bought for 850 points adds a fourth line to the points history, newest first.
TEST_F(WealthServiceTest, APointsPaymentJoinsThePointsHistory) {
    auto scores = [&] {
        return ScoreInfo::scoreListWithDic(post("GetIntegralDetail",
                                                {{"msisdn", kSamplePhone}, {"imei", "x"}, {"source", "3"}, {"type", 0},
                                                 {"customerid", 10001}, {"pagesize", 10}, {"pageindex", "1"}}))
            .value_or(std::vector<std::shared_ptr<ScoreInfo>>{});
    };
    // The three seeded points purchases.
    ASSERT_EQ(scores().size(), 3u);
    const Json order = post("CreateOrderUseIntegral", {{"customerid", kWealthCustomer}, {"productid", "2002"},
                                                       {"count", "1"}, {"buyname", "王小明"}, {"buytel", "13838371234"},
                                                       {"sendaddr", "花园路39号"}, {"addressid", "3001"}});
    ASSERT_TRUE(accepted(order)) << order.dump();
    const int orderId = readInt(order, "integralorderid");
    ASSERT_TRUE(accepted(post("PayOrderByIntegral", {{"customerid", kWealthCustomer},
                                                     {"ordereid", std::to_string(orderId)}})));
    const auto after = scores();
    ASSERT_EQ(after.size(), 4u);
    // The newest line names the points order just paid and its 850 points.
    EXPECT_EQ(after[0]->orderid.value_or(""), std::to_string(orderId));
    EXPECT_EQ(after[0]->productname.value_or(""), "【蜀香源火锅】100元代金券，全场通用");
    EXPECT_EQ(after[0]->integralamount.value_or(""), "850");
    EXPECT_EQ(after[0]->description.value_or(""), "使用850积分兑换1件");
}

// Liking 20102 twice must list it once, at the front; removing 20101 leaves the other two.
TEST_F(WealthServiceTest, ALikedStylistIsListedUntilTheLikeIsTakenBack) {
    EXPECT_EQ(likedIds(), (std::vector<int>{20103, 20101}));
    ASSERT_TRUE(accepted(like(20102, "0")));
    ASSERT_TRUE(accepted(like(20102, "0")));
    EXPECT_EQ(likedIds(), (std::vector<int>{20102, 20103, 20101})) << "a second like lists the stylist once";

    const Json removed = like(20101, "1");
    // The result field is compared with the text "1", not a number.
    EXPECT_EQ(removed["result"], "1") << "the favourites list removes the row on the text \"1\"";
    EXPECT_EQ(likedIds(), (std::vector<int>{20102, 20103}));
    // An unknown stylist is refused with the salon service's notice.
    EXPECT_EQ(notice(like(99999, "0")), SalonService::kUnknownStylistNotice);
}

// The new like of 20201 is listed first, and each liked stylist carries its contractPartnerId.
TEST_F(WealthServiceTest, ALikedStylistNamesTheSalonTheStylistWorksAt) {
    ASSERT_TRUE(accepted(like(20201, "0")));
    const Json answer = post("getlikepartnercustomer", {{"customerid", kWealthCustomer}, {"liketype", "1"},
                                                        {"pageindex", "1"}, {"pagesize", "10"}});
    const auto liked = LikedHairManListInfo::likeHairManArray(answer).value_or(
        std::vector<std::shared_ptr<LikedHairManListInfo>>{});
    // Two seeded likes plus the new one; index 2 is the oldest, 20101.
    ASSERT_EQ(liked.size(), 3u);
    EXPECT_EQ(liked[0]->partnerId, 20201);
    EXPECT_EQ(liked[0]->contractPartnerId, std::optional<std::string>("1020"));
    EXPECT_EQ(liked[2]->partnerId, 20101);
    EXPECT_EQ(liked[2]->contractPartnerId, std::optional<std::string>("1019"));
}

}  // namespace
