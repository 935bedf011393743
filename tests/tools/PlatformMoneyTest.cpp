/*
 * End-to-end tests that drive the running platform server over HTTP with many customers at once
 * and then read the service database to check that each order, stock, coin or card change happened
 * once and only for the customer who asked. The fixture builds a database handle on the server's
 * data folder and a wire client on its port. Helpers post CreateOrder, PayOrder and CancelOrder
 * and return the raw answers, so a test can check refusals as well as successes. Card trades are
 * settled through a signed card-network notice, and web trades through a posted card form.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"
#include "PlatformWire.h"

#include <atomic>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "OrderService.h"
#include "PaymentService.h"
#include "ServiceDatabase.h"
#include "model/RecordReader.h"

using namespace quorvi;
using platform::Json;

namespace {

// Many customers at once over the wire: every money or order change is taken once, by the
// customer who asked, and refused otherwise.
class PlatformMoneyTest : public PlatformServerTest {
  protected:
    // The base SetUp runs first because the database handle needs dataFolder() and the wire client
    // needs server_->port().
    void SetUp() override {
        PlatformServerTest::SetUp();
        database_ = std::make_unique<ServiceDatabase>(dataFolder());
        wire_ = std::make_unique<PlatformWire>(server_->port());
    }
    // The database handle is released before the base TearDown runs, so it is closed before the
    // server and its folder are torn down.
    void TearDown() override {
        database_.reset();
        PlatformServerTest::TearDown();
    }

    // The ids are sent as strings and isonline as a JSON boolean. The answer comes back unchecked,
    // so a caller can test either acceptance or the refusal notice.
    Json createOrder(long long customer, long long product, int count = 1) const {
        return wire_->post(deployment::kOrderHost, "CreateOrder",
                           {{"customerid", std::to_string(customer)}, {"productid", std::to_string(product)},
                            {"count", std::to_string(count)}, {"isonline", true}});
    }
    // A refusal is recorded with EXPECT rather than ASSERT, so the test keeps running after the
    // failure.
    long long newOrder(long long customer, long long product, int count = 1) const {
        const Json answer = createOrder(customer, product, count);
        EXPECT_TRUE(PlatformWire::accepted(answer)) << answer.dump();
        return readInt(answer, "orderid");
    }
    // The due amount travels in yuan as a double, so 3600 fen is sent as 36.0 and 7200 fen as
    // 72.0. The coins flag goes in the field named useblance.
    Json pay(long long customer, long long order, long long dueFen, long long channel, bool coins) const {
        return wire_->post(deployment::kPaymentHost, "PayOrder",
                           {{"customerid", std::to_string(customer)}, {"orderid", std::to_string(order)},
                            {"orderprice", static_cast<double>(dueFen) / 100}, {"paychannelid", channel},
                            {"useblance", coins}, {"imei", "0123456789abcdef"}, {"url", ""}});
    }
    // Cancellation goes to the order host, not the payment host.
    Json cancel(long long customer, long long order) const {
        return wire_->post(deployment::kOrderHost, "CancelOrder",
                           {{"customerid", std::to_string(customer)}, {"orderid", std::to_string(order)}});
    }
    // The card network's notice, or the web page's form sent with a card number and password.
    int settle(const std::string& kind, const std::string& tradeNo) const {
        // A card settlement is a GET of the notice built by cardNotice(tradeNo), and its HTTP
        // status is returned.
        if (kind == "card") return wire_->get(cardNotice(tradeNo));
        // Any other kind posts the card form to the page path plus the kind, so "web" posts to
        // kPagePath followed by web.
        httplib::Client client("127.0.0.1", server_->port());
        client.set_connection_timeout(std::chrono::seconds(10));
        client.set_read_timeout(std::chrono::seconds(20));
        auto result = client.Post(std::string(PaymentService::kPagePath) + kind,
                                  httplib::Headers{{"Host", "m.quorvi.test"}},
                                  "tradeno=" + tradeNo + "&cardno=6222020200112233445&password=123456&step=pay",
                                  "application/x-www-form-urlencoded");
        // 0 stands for no response at all, which no test treats as a success.
        return result ? result->status : 0;
    }

    // Wealth is stored in yuan and rounded to whole fen, so 35.999999 becomes 3600. The row is
    // dereferenced, so the customer must exist.
    long long wealthFen(long long customer) {
        const auto row = database_->queryRow("SELECT wealth FROM customer WHERE customerid = ?", {customer});
        return std::llround(columnNumber((*row)["wealth"]) * 100);
    }
    // The vouchers column counts the voucher rows tied to this order through a subquery. The row
    // is dereferenced, so orderId must exist.
    Json order(long long orderId) {
        return *database_->queryRow(
            "SELECT o.customerid, o.orderstatus, o.paidfen, o.totalfen, o.count, "
            "(SELECT COUNT(*) FROM voucher v WHERE v.orderid = o.orderid) AS vouchers "
            "FROM customer_order o WHERE o.orderid = ?",
            {orderId});
    }
    // Only trades in state 0 are counted, which is what these tests treat as still open.
    long long openTrades(long long orderId) {
        return (*database_->queryRow("SELECT COUNT(*) AS n FROM payment_trade WHERE orderid = ? AND state = 0",
                                     {orderId}))["n"]
            .get<long long>();
    }

    std::unique_ptr<ServiceDatabase> database_;
    std::unique_ptr<PlatformWire> wire_;
};

// Deal 2004 costs 36 yuan; deal 2045 is not for sale; coupon 3001 is free, coupon 3013 cannot be
// downloaded.
constexpr long long kDeal = 2004;
// The price of 36 yuan in fen. Every amount in these tests is compared in fen.
constexpr long long kDealFen = 3600;

TEST_F(PlatformMoneyTest, ConcurrentOrdersEachNameTheirOwnCustomersNewOrder) {
    const std::vector<long long> customers = PlatformWire::addCustomers(*database_, 32, 0);
    constexpr int kEach = 4;
    std::mutex mutex;
    std::vector<std::pair<long long, Json>> answers;
    // The mutex guards only the push into the vector and not the request itself, so the 32
    // workers' requests overlap on the server.
    PlatformWire::together(32, [&](int i) {
        for (int n = 0; n < kEach; ++n) {
            Json answer = createOrder(customers[static_cast<size_t>(i)], kDeal);
            std::lock_guard lock(mutex);
            answers.emplace_back(customers[static_cast<size_t>(i)], std::move(answer));
        }
    });
    std::set<long long> orderIds;
    int foreign = 0;
    // Each answer must be accepted, and the order it names must belong to the customer who asked.
    for (const auto& [customer, answer] : answers) {
        ASSERT_TRUE(PlatformWire::accepted(answer)) << answer.dump();
        const long long orderId = readInt(answer, "orderid");
        orderIds.insert(orderId);
        if (order(orderId)["customerid"].get<long long>() != customer) ++foreign;
    }
    EXPECT_EQ(foreign, 0) << "answers naming another customer's order";
    // The set removes duplicates, so this requires 32 × 4 = 128 distinct order ids.
    EXPECT_EQ(orderIds.size(), customers.size() * kEach);
}

TEST_F(PlatformMoneyTest, StockIsTakenOnceUnderConcurrentDownloadsAndOrders) {
    struct Case {
        long long product;
        int left;
    };
    for (const Case& item : {Case{3001, 5}, Case{kDeal, 3}}) {
        SCOPED_TRACE(item.product);
        // maxnumber is set so that exactly item.left units remain: 5 of coupon 3001 and 3 of the
        // deal.
        database_->execute("UPDATE product SET maxnumber = nownumber + ? WHERE productid = ?",
                           {item.left, item.product});
        const std::vector<long long> customers = PlatformWire::addCustomers(*database_, 24, 0);
        std::atomic<int> taken = 0;
        std::atomic<int> soldOut = 0;
        // A refusal with any other notice counts toward neither total, so the two checks below
        // also catch unexpected refusals.
        PlatformWire::together(24, [&](int i) {
            const Json answer = createOrder(customers[static_cast<size_t>(i)], item.product);
            if (PlatformWire::accepted(answer)) ++taken;
            else if (readText(answer, "notice") == "该商品已售完") ++soldOut;
        });
        EXPECT_EQ(taken, item.left);
        // For example, with 3 left, 3 are taken and 21 of the 24 get the sold-out notice.
        EXPECT_EQ(soldOut, 24 - item.left);
        const auto row = database_->queryRow("SELECT maxnumber - nownumber AS left FROM product WHERE productid = ?",
                                             {item.product});
        // The race must end with stock exactly at zero, neither left over nor oversold.
        EXPECT_EQ((*row)["left"].get<long long>(), 0);
    }
}

TEST_F(PlatformMoneyTest, ProductsNotOnSaleAreNeitherSoldNorDownloaded) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    // A deal of its own that begins in a year's time.
    database_->execute(
        "INSERT INTO product (productid, producttype, partnerid, productname, primeprice, onlineprice, ordernumber, "
        "maxnumber, nownumber, begindate, enddate, picture) SELECT 2999, 2, partnerid, '【测试】未开售', 10, 5, 0, "
        "100, 0, datetime('now', '+1 year'), datetime('now', '+2 years'), picture FROM product WHERE productid = ?",
        {kDeal});
    const struct {
        long long product;
        const char* notice;
    } cases[] = {{2045, "该商品暂停销售"}, {3013, "该优惠券不可下载"}, {2999, "该商品尚未开始销售"}, {2041, "该商品已售完"}};
    for (const auto& item : cases) {
        const Json answer = createOrder(customer, item.product);
        EXPECT_FALSE(PlatformWire::accepted(answer)) << item.product;
        EXPECT_EQ(readText(answer, "notice").value_or(""), item.notice) << item.product;
    }
    // A refused order must leave no customer_order row behind for this customer.
    EXPECT_FALSE(database_->queryRow("SELECT orderid FROM customer_order WHERE customerid = ?", {customer}));
}

TEST_F(PlatformMoneyTest, ConcurrentCoinPaymentsOfOneOrderTakeTheCoinsOnce) {
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // 500 yuan of coins is 50000 fen. Two units cost 7200 fen, so the balance should end at
        // 42800.
        const long long customer = PlatformWire::addCustomers(*database_, 1, 500).front();
        const long long orderId = newOrder(customer, kDeal, 2);
        std::atomic<int> paid = 0;
        // Sixteen coin payments of the same order race, and exactly one may be accepted.
        PlatformWire::together(16, [&](int) {
            if (PlatformWire::accepted(pay(customer, orderId, 2 * kDealFen, PaymentService::kPageChannel, true)))
                ++paid;
        });
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(wealthFen(customer), 50000 - 2 * kDealFen);
        const Json row = order(orderId);
        EXPECT_EQ(row["orderstatus"].get<long long>(), OrderService::kPaid);
        // There is one voucher per unit ordered, so the count of 2 gives 2 vouchers.
        EXPECT_EQ(row["vouchers"].get<long long>(), 2);
    }
}

TEST_F(PlatformMoneyTest, ConcurrentCardPaymentsOfOneOrderOpenOneTradeThatSettlesOnce) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    const long long orderId = newOrder(customer, kDeal);
    std::mutex mutex;
    std::set<std::string> trades;
    // Every one of the concurrent card payments is accepted, but all must name the same trade
    // number.
    PlatformWire::together(16, [&](int) {
        const Json answer = pay(customer, orderId, kDealFen, PaymentService::kCardChannel, false);
        ASSERT_TRUE(PlatformWire::accepted(answer)) << answer.dump();
        std::lock_guard lock(mutex);
        trades.insert(readText(answer, "tradeno").value_or(""));
    });
    ASSERT_EQ(trades.size(), 1u) << "one open trade per order";
    std::atomic<int> settled = 0;
    // Sixteen copies of the genuine notice race, and only one may answer 200.
    PlatformWire::together(16, [&](int) {
        if (settle("card", *trades.begin()) == 200) ++settled;
    });
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(order(orderId)["paidfen"].get<long long>(), kDealFen);
    EXPECT_EQ(order(orderId)["vouchers"].get<long long>(), 1);
}

TEST_F(PlatformMoneyTest, CoinPaymentsRacingTheCardSettleOfOneOrderTakeOnePayment) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const long long customer = PlatformWire::addCustomers(*database_, 1, 100).front();
        const long long orderId = newOrder(customer, kDeal);
        // A card trade is opened first, so the coin payments below race against settling it.
        const std::string tradeNo =
            readText(pay(customer, orderId, kDealFen, PaymentService::kCardChannel, false), "tradeno").value_or("");
        ASSERT_FALSE(tradeNo.empty());
        std::atomic<int> byCoins = 0;
        std::atomic<int> byCard = 0;
        // Even workers pay with coins and count only when the answer reports the order as paid.
        // Odd workers send the card notice.
        PlatformWire::together(16, [&](int i) {
            if (i % 2 == 0) {
                const Json answer = pay(customer, orderId, kDealFen, PaymentService::kPageChannel, true);
                if (PlatformWire::accepted(answer) && readInt(answer, "orderstatus") == OrderService::kPaid) ++byCoins;
            } else if (settle("card", tradeNo) == 200) {
                ++byCard;
            }
        });
        EXPECT_EQ(byCoins + byCard, 1) << byCoins << " by coins, " << byCard << " by card";
        // If coins won, the balance is 10000 − 3600 = 6400 fen. If the card won, the coins are
        // untouched.
        EXPECT_EQ(wealthFen(customer), byCoins == 1 ? 10000 - kDealFen : 10000);
        const Json row = order(orderId);
        EXPECT_EQ(row["orderstatus"].get<long long>(), OrderService::kPaid);
        EXPECT_EQ(row["paidfen"].get<long long>(), kDealFen);
        EXPECT_EQ(row["vouchers"].get<long long>(), 1);
    }
}

TEST_F(PlatformMoneyTest, AnOrderPaidOnceRefusesEveryFurtherRouteAndTakesNothing) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 100).front();
    const long long orderId = newOrder(customer, kDeal);
    // A card trade is open when the coins pay the order whole.
    const Json card = pay(customer, orderId, kDealFen, PaymentService::kCardChannel, false);
    ASSERT_TRUE(PlatformWire::accepted(card));
    const Json coins = pay(customer, orderId, kDealFen, PaymentService::kPageChannel, true);
    ASSERT_TRUE(PlatformWire::accepted(coins)) << coins.dump();
    // With 100 yuan of coins against 36, nothing is left to pay, so no page or trade is needed.
    EXPECT_EQ(readInt(coins, "remainfen"), 0);
    EXPECT_EQ(readInt(coins, "orderstatus"), OrderService::kPaid);
    EXPECT_EQ(wealthFen(customer), 10000 - kDealFen);

    // 409 is the expected status for settling the trade of an order already paid.
    EXPECT_EQ(settle("card", readText(card, "tradeno").value_or("")), 409) << "the card trade of a paid order";
    // All four channel and coins combinations must be refused, and the balance check below shows
    // that none of them took coins.
    for (long long channel : {PaymentService::kPageChannel, PaymentService::kCardChannel}) {
        for (bool withCoins : {true, false})
            EXPECT_FALSE(PlatformWire::accepted(pay(customer, orderId, kDealFen, channel, withCoins)));
    }
    EXPECT_EQ(wealthFen(customer), 10000 - kDealFen);
    EXPECT_EQ(order(orderId)["paidfen"].get<long long>(), kDealFen);
    EXPECT_EQ(order(orderId)["vouchers"].get<long long>(), 1);
    // Paying with coins also closed the card trade that was still open.
    EXPECT_EQ(openTrades(orderId), 0);
}

TEST_F(PlatformMoneyTest, APartlyPaidOrderIsToldByTheAnswerAndItsOlderTradeNoLongerSettles) {
    // 20.00 yuan of coins against 36.00: the coins pay part, a page pays the rest.
    const long long customer = PlatformWire::addCustomers(*database_, 1, 20).front();
    const long long orderId = newOrder(customer, kDeal);
    const Json first = pay(customer, orderId, kDealFen, PaymentService::kCardChannel, false);
    const Json partly = pay(customer, orderId, kDealFen, PaymentService::kPageChannel, true);
    ASSERT_TRUE(PlatformWire::accepted(partly)) << partly.dump();
    // The coins cover 2000 fen, leaving 1600 fen for the page.
    EXPECT_EQ(readInt(partly, "paidfen"), 2000);
    EXPECT_EQ(readInt(partly, "remainfen"), kDealFen - 2000);
    EXPECT_EQ(readInt(partly, "orderstatus"), OrderService::kAwaitingPayment);
    const std::string tradeNo = readText(partly, "tradeno").value_or("");
    ASSERT_FALSE(tradeNo.empty());
    EXPECT_EQ(openTrades(orderId), 1);

    // The newer payment closed the first card trade, so its notice is refused and paidfen stays at
    // 2000.
    EXPECT_EQ(settle("card", readText(first, "tradeno").value_or("")), 409) << "the older card trade was closed";
    EXPECT_EQ(order(orderId)["paidfen"].get<long long>(), 2000);
    EXPECT_EQ(settle("web", tradeNo), 200);
    // A second settlement of the same web trade gets 409 and takes nothing.
    EXPECT_EQ(settle("web", tradeNo), 409);
    const Json row = order(orderId);
    EXPECT_EQ(row["orderstatus"].get<long long>(), OrderService::kPaid);
    EXPECT_EQ(row["paidfen"].get<long long>(), kDealFen);
    EXPECT_EQ(wealthFen(customer), 0);
}

TEST_F(PlatformMoneyTest, CancelAndSettleExcludeEachOtherAndACancelledOrdersCoinsComeBack) {
    int cancelledRounds = 0;
    int settledRounds = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const long long customer = PlatformWire::addCustomers(*database_, 1, 10).front();
        const long long orderId = newOrder(customer, kDeal);
        // 10 yuan of coins pay 1000 of the 3600 fen, and the answer opens a web trade for the
        // remaining 2600.
        const Json answer = pay(customer, orderId, kDealFen, PaymentService::kPageChannel, true);
        const std::string tradeNo = readText(answer, "tradeno").value_or("");
        ASSERT_FALSE(tradeNo.empty()) << answer.dump();
        std::atomic<bool> cancelled = false;
        std::atomic<bool> settled = false;
        PlatformWire::together(2, [&](int i) {
            if (i == 0) cancelled = PlatformWire::accepted(cancel(customer, orderId));
            else settled = settle("web", tradeNo) == 200;
        });
        // The two flags must differ: both true would mean both won, and both false would mean
        // neither did.
        EXPECT_NE(cancelled.load(), settled.load()) << "exactly one of them wins";
        const Json row = order(orderId);
        if (cancelled) {
            ++cancelledRounds;
            EXPECT_EQ(row["orderstatus"].get<long long>(), OrderService::kCancelled);
            EXPECT_EQ(row["vouchers"].get<long long>(), 0);
            // A cancellation gives back the 1000 fen the coins had paid and leaves no vouchers.
            EXPECT_EQ(wealthFen(customer), 1000) << "the coins come back";
        } else {
            ++settledRounds;
            EXPECT_EQ(row["orderstatus"].get<long long>(), OrderService::kPaid);
            EXPECT_EQ(row["paidfen"].get<long long>(), kDealFen);
            // When the settlement wins, the coins already spent stay spent.
            EXPECT_EQ(wealthFen(customer), 0);
        }
    }
    EXPECT_EQ(cancelledRounds + settledRounds, 12);
}

TEST_F(PlatformMoneyTest, ACardNoticeSettlesOnlyWithTheCardNetworksSignatureOfThatTrade) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    const long long orderId = newOrder(customer, kDeal);
    const long long otherOrder = newOrder(customer, kDeal);
    const std::string tradeNo =
        readText(pay(customer, orderId, kDealFen, PaymentService::kCardChannel, false), "tradeno").value_or("");
    const std::string otherTrade =
        readText(pay(customer, otherOrder, kDealFen, PaymentService::kCardChannel, false), "tradeno").value_or("");
    ASSERT_FALSE(tradeNo.empty());
    const std::filesystem::path keyFile = std::filesystem::path(dataFolder()) / CardNetworkProof::kKeyFileName;
    const std::string key = CardNetworkProof::readKey(keyFile).value_or("");
    ASSERT_FALSE(key.empty());
    // The key file must have exactly owner read and write and no other permission bits.
    EXPECT_EQ(std::filesystem::status(keyFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "only the server's user may read the key";

    // Each forged notice below targets this trade's page and must get 403 while the order stays
    // awaiting payment.
    const std::string page = std::string(PaymentService::kPagePath) + "card?tradeno=" + tradeNo;
    const struct {
        const char* what;
        std::string path;
    } forged[] = {
        {"the trade number alone", page},
        {"an empty signature", page + "&sign="},
        {"a made-up signature", page + "&sign=" + std::string(64, '0')},
        {"another trade's signature", page + "&sign=" + CardNetworkProof::signature(key, otherTrade)},
        {"signed with another key", page + "&sign=" + CardNetworkProof::signature(key + "0", tradeNo)},
        {"the signature in capitals", page + "&sign=" + [&] {
             // The genuine signature in capitals must still be refused, so the signature
             // comparison has to be case-sensitive.
             std::string upper = CardNetworkProof::signature(key, tradeNo);
             for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return upper;
         }()},
    };
    for (const auto& notice : forged) {
        EXPECT_EQ(wire_->get(notice.path), 403) << notice.what;
        EXPECT_EQ(order(orderId)["orderstatus"].get<long long>(), OrderService::kAwaitingPayment) << notice.what;
    }
    EXPECT_EQ(openTrades(orderId), 1) << "a forged notice leaves the trade open";
    // Only the genuine notice settles the order, and the other order with its own open trade is
    // left untouched.
    EXPECT_EQ(wire_->get(cardNotice(tradeNo)), 200);
    EXPECT_EQ(order(orderId)["orderstatus"].get<long long>(), OrderService::kPaid);
    EXPECT_EQ(order(otherOrder)["orderstatus"].get<long long>(), OrderService::kAwaitingPayment);

    // A restarted server makes a new key: a notice signed with the old one settles nothing.
    startServer();
    // A new client is needed because the restarted server listens on a port of its own.
    wire_ = std::make_unique<PlatformWire>(server_->port());
    // If the key file is missing, value_or returns the old key and this check fails, so a new key
    // file with a different key is required.
    EXPECT_NE(CardNetworkProof::readKey(keyFile).value_or(key), key);
    EXPECT_EQ(wire_->get(std::string(PaymentService::kPagePath) + "card?" +
                         CardNetworkProof::noticeQuery(key, otherTrade)),
              403);
    // The other order's trade is still open after the restart and settles with a notice signed by
    // the new key.
    EXPECT_EQ(wire_->get(cardNotice(otherTrade)), 200);
}

}  // namespace
