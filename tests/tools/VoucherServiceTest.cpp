/*
 * Tests the voucher, unpaid-order and cancellation actions against the seeded sample customer,
 * posting each action through the fixture's post and decoding the answers with the same model
 * readers the application uses. The fixture's helpers build the request parameters and reduce
 * answers to voucher codes, order ids, order states or a balance in fen. Several tests change the
 * data, creating, paying or cancelling orders, and then check the lists again, so each expectation
 * counts the seeded rows plus whatever that test added.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OrderService.h"
#include "PaymentService.h"
#include "PlatformServerTest.h"
#include "ServiceDatabase.h"
#include "VoucherService.h"
#include "model/MyPreferInfo.h"
#include "model/OrderDetailInfo.h"
#include "model/OrderInfo.h"
#include "model/OrderListInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "model/SimpleCouponInfo.h"
#include "model/WealthInfo.h"
#include "platform/net/HttpClient.h"

using namespace quorvi;
using platform::Json;

namespace {

// The sample customer's seeded vouchers: 318204457731 used (deal 2004), 318204457748 unused (deal
// 2004), 318204460112 unused (coupon 3003), 318204430087 expired (deal 2008), 3001457720-8841 unused
// (deal 2016, paid at the shop), 318204470013 unused and 318204470014 used (salon bookings). Unpaid:
// 700002 (deal 2007) and 700006 (deal 2012 × 2); the booking orders 700011 and 700012 wait too.
constexpr const char* kVoucherCustomer = "10001";

// The helpers below fix the customer to kVoucherCustomer, so every expected list is relative to
// the seeded rows described above.
class VoucherServiceTest : public PlatformServerTest {
  protected:
    // Success is judged by the shared response-state reader, not by an HTTP status.
    static bool accepted(const Json& answer) {
        return ResponseState::responseStateWithDic(answer)->success();
    }
    // Gives an empty string when the answer carries no message, so comparing it with a notice
    // constant fails instead of throwing.
    static std::string notice(const Json& answer) {
        return ResponseState::responseStateWithDic(answer)->responseMessage.value_or("");
    }

    // Every voucher request sends status "1"; only the action, kind, state and paging vary. The
    // default page of 20 is larger than any seeded list, which is why the first test can expect
    // hasmore to be false.
    Json vouchers(const std::string& action, const std::string& kind, const std::string& state, int page = 1,
                  int size = 20) {
        return post(action, {{"customerid", kVoucherCustomer},
                             {"producttype", kind},
                             {"couponstatus", state},
                             {"status", "1"},
                             {"pagesize", std::to_string(size)},
                             {"pageindex", std::to_string(page)}});
    }
    // A missing list decodes to an empty vector and a voucher without a code to "", so an absent
    // code still shows up as an entry in the compared list.
    static std::vector<std::string> codes(const Json& answer) {
        std::vector<std::string> list;
        for (const auto& voucher :
             MyPreferInfo::preferListWithDic(answer).value_or(RecordList<MyPreferInfo>::value_type{}))
            list.push_back(voucher->couponCode.value_or(""));
        return list;
    }
    // Asks for kind 2 in state 0; seat "true" selects the cinema-seat variant of the list, and the
    // customer can be swapped to check that an unknown one is refused.
    Json unpaid(const std::string& seat = "false", const std::string& customer = kVoucherCustomer) {
        return post("GetOrderList", {{"customerid", customer},
                                     {"producttype", "2"},
                                     {"couponstatus", "0"},
                                     {"status", "1"},
                                     {"seatselect", seat},
                                     {"pagesize", "20"},
                                     {"pageindex", "1"}});
    }
    // Collects order ids in answer order, so comparisons also check the newest-first ordering.
    static std::vector<int> orderIds(const Json& answer) {
        std::vector<int> ids;
        for (const auto& order :
             OrderInfo::orderArrayWithDic(answer).value_or(RecordList<OrderInfo>::value_type{}))
            ids.push_back(order->orderId);
        return ids;
    }
    // The paid-order list's ordinary tab.
    RecordList<OrderListInfo>::value_type paidOrders() {
        // Order id and coupon id are sent as "0", page size 10; the caller gets the decoded rows
        // or an empty list.
        return OrderListInfo::orderListWithDic(post("GetCouponNewInterfaceList", {{"customerid", kVoucherCustomer},
                                                                                  {"producttype", "2"},
                                                                                  {"orderid", "0"},
                                                                                  {"couponid", "0"},
                                                                                  {"seatselect", "false"},
                                                                                  {"pagesize", "10"},
                                                                                  {"pageindex", "1"}}))
            .value_or(RecordList<OrderListInfo>::value_type{});
    }
    // Starts from the customer id and copies each given key over it, so a key named customerid in
    // keys would replace the default customer.
    Json cancel(const Json& keys) {
        Json parameters{{"customerid", kVoucherCustomer}};
        for (const auto& [key, value] : keys.items()) parameters[key] = value;
        return post("CancelOrder", parameters);
    }
    // Dereferences the decoded detail without a check, so it is only called for orders the
    // customer can see.
    int orderState(int order) {
        return OrderDetailInfo::orderDetailWithdic(
                   post("GetOrderDetail",
                        {{"customerid", kVoucherCustomer}, {"orderid", std::to_string(order)}}))
            ->orderState;
    }
    // A refused order is reported as a test failure, but the id read from the answer is still
    // returned so the test can go on.
    int createOrder(int product, int count) {
        const Json answer = post("CreateOrder", {{"customerid", kVoucherCustomer},
                                                 {"productid", std::to_string(product)},
                                                 {"count", std::to_string(count)}});
        EXPECT_TRUE(accepted(answer)) << answer.dump();
        return readInt(answer, "orderid");
    }
    // Adds the three coin counts as hundreds, tens and ones of fen; for instance 58 gold and 5
    // silver give 5850, the seeded 58.50 yuan.
    long long balanceFen() {
        auto wealth = WealthInfo::initWithDic(post("GetCustomerWealth", {{"customerid", kVoucherCustomer}}));
        return wealth->goldCount * 100LL + wealth->silverCount * 10LL + wealth->copperCount;
    }
};

// Kind "2", "1" and "0" select deals, coupons or both; state "0", "1" and "2" select unused, used
// and expired, matching the seeded vouchers listed at the top.
TEST_F(VoucherServiceTest, TheVoucherListsGiveTheCustomersVouchersByStateAndKindNewestFirst) {
    struct Case {
        const char* action;
        const char* kind;
        const char* state;
        std::vector<std::string> codes;
    };
    // Kind "0" in state "0" is the union of the deal and coupon rows, so the coupon 318204460112
    // sits between the deals by recency.
    const std::vector<Case> cases = {
        {"GetCouponList", "2", "0", {"318204470013", "3001457720-8841", "318204457748"}},
        {"GetCouponList", "0", "0", {"318204470013", "3001457720-8841", "318204460112", "318204457748"}},
        {"GetCouponList", "1", "0", {"318204460112"}},
        {"GetCouponList", "2", "2", {"318204430087"}},
        {"GetCouponList", "1", "2", {}},
        // Used vouchers, last used first, whichever request asks; the cinema tickets carry no time of use.
        {"GetCouponList", "2", "1", {"318204457731", "318204470014", "315170010101-010101", "315170010100-010100"}},
        {"GetConsumeCouponList", "2", "1",
         {"318204457731", "318204470014", "315170010101-010101", "315170010100-010100"}},
    };
    // SCOPED_TRACE names the case in any failure, since all cases share one loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " producttype " + c.kind + " couponstatus " + c.state);
        const Json answer = vouchers(c.action, c.kind, c.state);
        ASSERT_TRUE(accepted(answer)) << answer.dump();
        EXPECT_EQ(codes(answer), c.codes);
        // Each list fits in one page of 20, so none may report more.
        EXPECT_FALSE(readBool(answer, "hasmore"));
    }
}

// The first used voucher is the seeded 318204457731, so its fields are checked against order
// 700001 and deal 2004.
TEST_F(VoucherServiceTest, AVoucherRecordCarriesWhatTheVoucherRowsAndTheReviewWriterRead) {
    auto used = MyPreferInfo::preferListWithDic(vouchers("GetConsumeCouponList", "2", "1"))
                    .value_or(RecordList<MyPreferInfo>::value_type{});
    // Four used vouchers, as in the first test: two sample vouchers and two cinema tickets.
    ASSERT_EQ(used.size(), 4u);
    const auto& voucher = used[0];
    // Order, product and partner ids tie the voucher row to what a review of it needs.
    EXPECT_EQ(voucher->orderId, 700001);
    EXPECT_EQ(voucher->productId, 2004);
    EXPECT_EQ(voucher->productName, "【豫香阁烩面】羊肉烩面两碗加凉菜一份");
    EXPECT_EQ(voucher->summary, "羊肉烩面两碗加凉菜一份");
    EXPECT_EQ(voucher->latestPartnerId, 1003);
    EXPECT_TRUE(voucher->usedDate.has_value());
    EXPECT_TRUE(voucher->endDate.has_value());
    EXPECT_TRUE(voucher->isOnlinePay);
    EXPECT_FLOAT_EQ(voucher->payPrice, 36);
    EXPECT_EQ(voucher->commented, 0);
    EXPECT_NE(voucher->iconUrl.value_or("").find("deal/2004"), std::string::npos);

    // The coupon list's usable tab reads its rows as orders.
    auto usable = OrderInfo::orderArrayWithDic(vouchers("GetCouponList", "0", "0"))
                      .value_or(RecordList<OrderInfo>::value_type{});
    // Read as orders, the usable list keeps the same four rows; index 1 is 3001457720-8841 of
    // order 700005, the voucher paid at the shop.
    ASSERT_EQ(usable.size(), 4u);
    EXPECT_EQ(usable[1]->orderId, 700005);
    EXPECT_FALSE(usable[1]->isOnlinePay) << "paid at the shop";
    EXPECT_FLOAT_EQ(usable[1]->sellingPrice, 58);
    EXPECT_TRUE(usable[1]->orderTime.has_value());
}

// Buys and pays deal 2004 from the balance, which covers its 36 yuan, then creates a coupon order
// that is never paid.
TEST_F(VoucherServiceTest, ABoughtDealAndADownloadedCouponShowTheirVouchersFirst) {
    const int deal = createOrder(2004, 1);
    ASSERT_TRUE(accepted(post("PayOrder", {{"customerid", kVoucherCustomer},
                                           {"orderid", std::to_string(deal)},
                                           {"useblance", true},
                                           {"paychannelid", PaymentService::kPageChannel},
                                           {"orderprice", 36}})));
    // A coupon order needs no PayOrder call to show its voucher, as the union list below expects.
    const int coupon = createOrder(3005, 1);

    auto deals = MyPreferInfo::preferListWithDic(vouchers("GetCouponList", "2", "0"))
                     .value_or(RecordList<MyPreferInfo>::value_type{});
    // Three seeded unused deal vouchers plus the one just bought; the new one is listed first.
    ASSERT_EQ(deals.size(), 4u);
    EXPECT_EQ(deals[0]->orderId, deal);
    EXPECT_EQ(deals[0]->productId, 2004);
    EXPECT_EQ(deals[0]->couponCode->size(), 12u);

    auto all = MyPreferInfo::preferListWithDic(vouchers("GetCouponList", "0", "0"))
                   .value_or(RecordList<MyPreferInfo>::value_type{});
    // Four seeded usable vouchers plus the new deal voucher and the new coupon voucher give 6, the
    // coupon created last coming first.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0]->orderId, coupon);
    EXPECT_EQ(all[0]->productId, 3005);

    // The paid order joins the paid-order list.
    auto paid = paidOrders();
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid[0]->orderid, deal);
    EXPECT_EQ(paid[0]->couponcount, 1);
}

// With a page size of 3 the four usable vouchers split into three and one, and only the first page
// reports more.
TEST_F(VoucherServiceTest, ListsPageThroughTheSameRowsWithHasMore) {
    const Json first = vouchers("GetCouponList", "0", "0", 1, 3);
    const Json second = vouchers("GetCouponList", "0", "0", 2, 3);
    EXPECT_TRUE(readBool(first, "hasmore"));
    EXPECT_FALSE(readBool(second, "hasmore"));
    EXPECT_EQ(codes(first), (std::vector<std::string>{"318204470013", "3001457720-8841", "318204460112"}));
    EXPECT_EQ(codes(second), (std::vector<std::string>{"318204457748"}));
}

// The booking orders 700011 and 700012 also wait for payment but must stay out of this list.
TEST_F(VoucherServiceTest, TheUnpaidListHoldsTheOrdersWaitingForPaymentOutsideBookings) {
    const Json answer = unpaid();
    ASSERT_TRUE(accepted(answer)) << answer.dump();
    // Newest first: 700006 before 700002.
    EXPECT_EQ(orderIds(answer), (std::vector<int>{700006, 700002}));
    auto orders = OrderInfo::orderArrayWithDic(answer).value_or(RecordList<OrderInfo>::value_type{});
    ASSERT_EQ(orders.size(), 2u);
    // Order 700006 holds two of deal 2012 at 9.90 each, 19.80 in all.
    EXPECT_EQ(orders[0]->count, 2);
    EXPECT_FLOAT_EQ(orders[0]->sellingPrice, 9.9f);
    EXPECT_EQ(orders[0]->productId, 2012);
    EXPECT_TRUE(orders[0]->isPhonefeepay)
        << "the sample number is the carrier's and 19.80 is under the limit";
    EXPECT_FALSE(orders[0]->isPointBuy);
    EXPECT_EQ(orders[0]->seatselect, 0);

    // The seat variant of the list is empty for the sample data.
    EXPECT_TRUE(orderIds(unpaid("true")).empty()) << "no cinema seat orders are sold here";
    // Customer 99999 does not exist, so the list is refused rather than returned empty.
    EXPECT_FALSE(accepted(unpaid("false", "99999")));

    // A new unpaid order comes first; a paid one is not listed.
    const int order = createOrder(2003, 1);
    // front() assumes the list is not empty; the new order of deal 2003 must head it.
    EXPECT_EQ(orderIds(unpaid()).front(), order);
}

// A second customer and an order of theirs are written straight into the service database, so the
// cancel action can be tried on an order that exists but is not the caller's.
TEST_F(VoucherServiceTest, CancellingTakesOnlyAnUnpaidOrderOfTheCustomer) {
    ServiceDatabase database(dataFolder());
    database.execute(
        "INSERT INTO customer (customerid, msisdn, password_md5, loginname, nickname, sex, customerlevel, "
        "honorscore, "
        "letternum, provincecode, citycode, mobileprovincecode, mobilecitycode, integral, wealth, "
        "carriermobile) "
        "VALUES (10002, '13900002222', '', '13900002222', 'other', 1, 0, 0, 0, '122', '122001', '122', "
        "'122001', 0, "
        "0, 0)");
    // The order status written here must survive the refused cancel, as checked after the loop.
    database.execute(
        "INSERT INTO customer_order (orderid, customerid, productid, count, unitfen, totalfen, orderstatus, "
        "addtime) "
        "VALUES (710001, 10002, 2001, 1, 19800, 19800, 4096, '2026-12-01 10:00:00')");

    struct Case {
        const char* what;
        Json keys;
        std::string notice;
    };
    // Another customer's order gets the same notice as an unknown one, so a refusal does not show
    // whether the order exists.
    const std::vector<Case> refused = {
        {"another customer's order",
         {{"orderid", "710001"}, {"couponid", "2001"}},
         OrderService::kUnknownOrderNotice},
        {"an unknown order", {{"orderid", "123"}, {"couponid", "0"}}, OrderService::kUnknownOrderNotice},
        {"a paid order",
         {{"orderid", "700001"}, {"couponid", "2004"}},
         VoucherService::kNotCancellableNotice},
        {"a paid booking",
         {{"ordergroupid", "900002"}, {"couponid", "0"}},
         VoucherService::kNotCancellableNotice},
    };
    // Each refused case is sent with the sample customer's id added by cancel.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(notice(cancel(c.keys)), c.notice);
    }
    // The refused cancels leave the paid order paid and the other customer's order waiting for
    // payment.
    EXPECT_EQ(orderState(700001), OrderService::kPaid);
    EXPECT_EQ(database.queryRow("SELECT orderstatus FROM customer_order WHERE orderid = 710001")
                  ->value("orderstatus", 0LL),
              OrderService::kAwaitingPayment);

    // Cancelling the unpaid order 700006 removes it from the unpaid list, leaving 700002.
    ASSERT_TRUE(accepted(cancel({{"orderid", "700006"}, {"couponid", "2012"}})));
    EXPECT_EQ(orderState(700006), OrderService::kCancelled);
    EXPECT_EQ(orderIds(unpaid()), (std::vector<int>{700002}));
    // A cancelled order is no longer cancellable, so a repeat gets the not-cancellable notice.
    EXPECT_EQ(notice(cancel({{"orderid", "700006"}, {"couponid", "2012"}})),
              VoucherService::kNotCancellableNotice);

    // Cancelling by group id 900001 cancels both booking orders 700011 and 700012 together.
    ASSERT_TRUE(accepted(cancel({{"ordergroupid", "900001"}, {"couponid", "0"}})));
    EXPECT_EQ(orderState(700011), OrderService::kCancelled);
    EXPECT_EQ(orderState(700012), OrderService::kCancelled);
}

// Deal 2001 costs 198 yuan; the whole 58.50 yuan balance pays part of it and the rest is left to a
// payment page.
TEST_F(VoucherServiceTest, ACancelledOrderGivesBackItsCoinsAndItsPaymentPageNoLongerPays) {
    // 58.50 yuan of coins pay part of a 198 yuan deal; the rest waits on a payment page.
    const int order = createOrder(2001, 1);
    const Json paid = post("PayOrder", {{"customerid", kVoucherCustomer},
                                        {"orderid", std::to_string(order)},
                                        {"useblance", true},
                                        {"paychannelid", PaymentService::kPageChannel},
                                        {"orderprice", 198}});
    ASSERT_TRUE(accepted(paid)) << paid.dump();
    // The coins are taken at payment time, before the page is paid.
    EXPECT_EQ(balanceFen(), 0);

    ASSERT_TRUE(accepted(cancel({{"orderid", std::to_string(order)}, {"couponid", "2001"}})));
    // The cancel gives back all 5850 fen.
    EXPECT_EQ(balanceFen(), 5850);

    std::optional<int> status;
    // Opens the payment page by the trade number from the pay answer; it is sent through the
    // shared HTTP client.
    platform::HttpClient::shared().get(
        "http://m.quorvi.test/pay/web?tradeno=" + readText(paid, "tradeno").value_or(""),
        [&](const platform::HttpResponse& response) { status = response.status; });
    ASSERT_TRUE(pumpUntil([&] { return status.has_value(); }));
    // Only a non-200 status is required, not a particular error.
    EXPECT_NE(*status, 200);
    EXPECT_EQ(orderState(order), OrderService::kCancelled);
    // The three seeded unused deal vouchers remain and no new one was added.
    EXPECT_TRUE(codes(vouchers("GetCouponList", "2", "0")).size() == 3u) << "no vouchers were issued";
}

// Starts a card payment of 80 yuan for deal 2034 with no coins used; the order is only paid once
// the card notice is reported.
TEST_F(VoucherServiceTest, ACardTradeIsPaidWhenTheCardNetworkReportsItAndItsVoucherIsListed) {
    const int order = createOrder(2034, 1);
    const Json started = post("PayOrder", {{"customerid", kVoucherCustomer},
                                           {"orderid", std::to_string(order)},
                                           {"useblance", false},
                                           {"paychannelid", PaymentService::kCardChannel},
                                           {"orderprice", 80}});
    // The trade number is needed for both report URLs, so the test stops if it is missing.
    const std::string tradeNo = readText(started, "tradeno").value_or("");
    ASSERT_FALSE(tradeNo.empty()) << started.dump();
    // "card" sends the card notice path built by cardNotice, any other kind the /pay/<kind> page
    // for the trade; the status is 0 if no response arrives.
    auto report = [&](const std::string& kind) {
        std::optional<int> status;
        platform::HttpClient::shared().get(
            "http://m.quorvi.test" + (kind == "card" ? cardNotice(tradeNo) : "/pay/" + kind + "?tradeno=" + tradeNo),
            [&](const platform::HttpResponse& response) { status = response.status; });
        EXPECT_TRUE(pumpUntil([&] { return status.has_value(); }));
        return status.value_or(0);
    };
    // No request has paid the order yet, so it still waits for payment.
    EXPECT_EQ(orderState(order), OrderService::kAwaitingPayment) << "the plug-in's word alone pays nothing";
    // The web page route answers 404 for a card trade.
    EXPECT_EQ(report("web"), 404) << "a card trade is no page of the web";
    EXPECT_EQ(report("card"), 200);
    EXPECT_EQ(orderState(order), OrderService::kPaid);
    auto detail = OrderDetailInfo::orderDetailWithdic(
        post("GetOrderDetail", {{"customerid", kVoucherCustomer}, {"orderid", std::to_string(order)}}));
    // One voucher is issued for the one item bought.
    ASSERT_TRUE(detail && detail->couponArray && detail->couponArray->size() == 1u);
    EXPECT_FLOAT_EQ(detail->couponArray->front()->couponBalance, 80) << "a voucher is worth its item's price";
    // The local list is named vouchers, so the member function is reached through this.
    auto vouchers = MyPreferInfo::preferListWithDic(this->vouchers("GetCouponList", "2", "0"))
                        .value_or(RecordList<MyPreferInfo>::value_type{});
    ASSERT_FALSE(vouchers.empty());
    EXPECT_EQ(vouchers[0]->orderId, order);
    // A second card report for the same trade is refused with 409 and pays nothing again.
    EXPECT_EQ(report("card"), 409) << "reported once";
}

// Order made is created with isonline "false"; order bought is deal 2012 paid with coins.
TEST_F(VoucherServiceTest, AnOrderPaidAtTheShopIsNotListedAsPaidButAmongTheVouchersAsPaidAtTheShop) {
    const Json atShop = post("CreateOrder", {{"customerid", kVoucherCustomer}, {"productid", "2017"}, {"count", "1"},
                                             {"isonline", "false"}});
    ASSERT_TRUE(accepted(atShop)) << atShop.dump();
    const int made = readInt(atShop, "orderid");
    // Deal 2012 costs 9.90, well within the balance, so the coins settle it and the answer's order
    // status is kPaid.
    const int bought = createOrder(2012, 1);
    const Json paidWithCoins = post("PayOrder", {{"customerid", kVoucherCustomer}, {"orderid", std::to_string(bought)},
                                                 {"useblance", true}, {"paychannelid", PaymentService::kPageChannel},
                                                 {"orderprice", 9.9}});
    // ASSERT_EQ stops the test if the order was not paid, since the list below depends on it.
    ASSERT_EQ(readInt(paidWithCoins, "orderstatus"), OrderService::kPaid) << paidWithCoins.dump();
    std::vector<int> paid;
    for (const auto& row : paidOrders()) paid.push_back(row->orderid);
    // The new paid order comes first; the paid-at-shop order is absent although its voucher is
    // issued.
    EXPECT_EQ(paid, (std::vector<int>{bought, 700004, 700001}));
    // Its vouchers say it is paid at the shop.
    int listedAtShop = 0;
    for (const auto& voucher : MyPreferInfo::preferListWithDic(vouchers("GetCouponList", "2", "0"))
                                   .value_or(RecordList<MyPreferInfo>::value_type{})) {
        // Only the new paid-at-shop order and the seeded 700005 are checked; other vouchers are
        // skipped.
        if (voucher->orderId != made && voucher->orderId != 700005) continue;
        EXPECT_FALSE(voucher->isOnlinePay) << voucher->orderId;
        ++listedAtShop;
    }
    // Both vouchers must be found, so a missing one fails the test as well as a wrong flag.
    EXPECT_EQ(listedAtShop, 2);
}

}  // namespace
