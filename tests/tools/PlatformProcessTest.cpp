#include <gtest/gtest.h>

#include "PlatformProcess.h"
#include "PlatformWire.h"

#include <atomic>
#include <cmath>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "OrderService.h"
#include "PaymentService.h"
#include "ServiceDatabase.h"
#include "model/RecordReader.h"
#include "platform/ui/Image.h"
#include "service/Base64.h"
#include "support/QuorviTest.h"

using namespace quorvi;
using platform::Json;

namespace {

// Deal 2004 costs 36 yuan.
constexpr long long kProcessDeal = 2004;
constexpr long long kProcessDealFen = 3600;

// The real server binary: what kill -9 and its memory only show on a process of its own.
class PlatformProcessTest : public QuorviTest {
  protected:
    std::string folder() const { return home() + "/platform-process"; }
    std::unique_ptr<PlatformProcess> start() {
        auto server = std::make_unique<PlatformProcess>(QUORVI_PLATFORM_BINARY, folder());
        EXPECT_NE(server->port(), 0) << "the server did not start";
        return server;
    }
};

// What one round of paying customers left: every order whole (paid with all its vouchers and
// all its coins, or unpaid with none), every coin accounted for, the stock lowered by what the
// orders hold.
struct PlatformProcessRoundCheck {
    int orders = 0;
    int paid = 0;
    int broken = 0;
    long long missingFen = 0;
};

PlatformProcessRoundCheck platformProcessCheck(ServiceDatabase& database, const std::vector<long long>& customers,
                                               long long startFen) {
    PlatformProcessRoundCheck check;
    for (long long customer : customers) {
        long long paidFen = 0;
        for (const Json& row : database.query(
                 "SELECT o.orderstatus, o.paidfen, o.totalfen, o.count, "
                 "(SELECT COUNT(*) FROM voucher v WHERE v.orderid = o.orderid) AS vouchers "
                 "FROM customer_order o WHERE o.customerid = ?",
                 {customer})) {
            ++check.orders;
            const long long state = row["orderstatus"].get<long long>();
            const long long paid = row["paidfen"].get<long long>();
            const long long vouchers = row["vouchers"].get<long long>();
            paidFen += paid;
            if (state == OrderService::kPaid) {
                ++check.paid;
                if (paid != row["totalfen"].get<long long>() || vouchers != row["count"].get<long long>())
                    ++check.broken;
            } else if (state != OrderService::kAwaitingPayment || paid != 0 || vouchers != 0) {
                ++check.broken;
            }
        }
        const auto wealth = database.queryRow("SELECT wealth FROM customer WHERE customerid = ?", {customer});
        check.missingFen += startFen - std::llround(columnNumber((*wealth)["wealth"]) * 100) - paidFen;
    }
    return check;
}

struct PlatformProcessUploads {
    int accepted = 0;
    int lost = 0;  // no answer
};

// Every customer uploads a review photo at the same moment, the i-th the photo uploads[i % size] (Base64).
PlatformProcessUploads platformProcessUpload(const PlatformProcess& server, const std::vector<long long>& customers,
                                             const std::vector<std::string>& uploads) {
    const PlatformWire wire(server.port());
    std::atomic<int> accepted = 0;
    std::atomic<int> lost = 0;
    PlatformWire::together(static_cast<int>(customers.size()), [&](int i) {
        const auto at = static_cast<size_t>(i);
        const Json answer =
            wire.post(deployment::kBaseDataHost, "uploadcommentfile",
                      {{"customerid", std::to_string(customers[at])}, {"fileextension", "jpg"},
                       {"files", uploads[at % uploads.size()]}});
        if (PlatformWire::accepted(answer)) ++accepted;
        if (answer.is_null()) ++lost;
    });
    return {accepted, lost};
}

TEST_F(PlatformProcessTest, KillNineDuringPaymentsLeavesEveryOrderWholeAndEveryCoinAccountedFor) {
    start();  // seeds the data folder
    ServiceDatabase database(folder());
    const long long stockBefore =
        (*database.queryRow("SELECT nownumber FROM product WHERE productid = ?", {kProcessDeal}))["nownumber"]
            .get<long long>();
    constexpr int kRounds = 8;
    constexpr int kClients = 16;
    constexpr int kCount = 5;
    constexpr long long kStartFen = 20000;
    std::mt19937 random{std::random_device{}()};
    int wholeRounds = 0;
    long long ordered = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const std::vector<long long> customers =
            PlatformWire::addCustomers(database, kClients, static_cast<double>(kStartFen) / 100);
        {
            auto server = start();
            ASSERT_NE(server->port(), 0);
            // Killed when the server has answered a random number of the round's requests.
            const int killAt = std::uniform_int_distribution<int>(1, 2 * kClients)(random);
            std::atomic<int> answered = 0;
            PlatformProcess* process = server.get();
            server->onLine([&answered, killAt, process](const std::string& line) {
                if (line.find(" result=") != std::string::npos && ++answered == killAt) process->kill9();
            });
            const PlatformWire wire(server->port());
            PlatformWire::together(kClients, [&](int i) {
                const std::string customer = std::to_string(customers[static_cast<size_t>(i)]);
                const Json order = wire.post(deployment::kOrderHost, "CreateOrder",
                                             {{"customerid", customer}, {"productid", std::to_string(kProcessDeal)},
                                              {"count", std::to_string(kCount)}, {"isonline", true}});
                if (!PlatformWire::accepted(order)) return;
                wire.post(deployment::kPaymentHost, "PayOrder",
                          {{"customerid", customer}, {"orderid", std::to_string(readInt(order, "orderid"))},
                           {"orderprice", static_cast<double>(kCount * kProcessDealFen) / 100},
                           {"paychannelid", PaymentService::kPageChannel}, {"useblance", true}});
            });
            server->kill9();
        }
        // Restarted on the crashed file, it answers for every order as the file holds it.
        auto restarted = start();
        ASSERT_NE(restarted->port(), 0);
        const PlatformWire wire(restarted->port());
        const PlatformProcessRoundCheck check = platformProcessCheck(database, customers, kStartFen);
        for (const Json& row : database.query(
                 "SELECT orderid, customerid, orderstatus FROM customer_order WHERE customerid >= ?",
                 {customers.front()})) {
            const Json detail = wire.post(deployment::kOrderHost, "GetOrderDetail",
                                          {{"customerid", columnText(row["customerid"])},
                                           {"orderid", columnText(row["orderid"])}});
            EXPECT_EQ(readInt(detail, "orderstatus"), row["orderstatus"].get<long long>());
        }
        ordered += check.orders * kCount;
        const long long stock =
            (*database.queryRow("SELECT nownumber FROM product WHERE productid = ?", {kProcessDeal}))["nownumber"]
                .get<long long>();
        EXPECT_EQ(check.broken, 0) << "orders paid in part";
        EXPECT_EQ(check.missingFen, 0) << "coins that paid no order";
        EXPECT_EQ(stock - stockBefore, ordered) << "stock taken by orders that do not exist, or the reverse";
        if (check.broken == 0 && check.missingFen == 0 && stock - stockBefore == ordered) ++wholeRounds;
        std::cout << "kill round " << round << ": " << check.orders << " orders, " << check.paid << " paid, "
                  << check.broken << " broken, " << check.missingFen << " fen missing\n";
    }
    std::cout << "kill -9 rounds with every order whole: " << wholeRounds << " of " << kRounds << "\n";
    EXPECT_EQ(wholeRounds, kRounds);
}

TEST_F(PlatformProcessTest, HugePicturesAreRefusedFromTheirHeaderWithoutDecodingThem) {
    auto server = start();
    ASSERT_NE(server->port(), 0);
    ServiceDatabase database(folder());
    constexpr int kClients = 16;
    const std::vector<long long> customers = PlatformWire::addCustomers(database, kClients, 0);
    // 4096 × 4096 pictures compress to little but decode to 64 MB each; one a JPEG, one a PNG
    // declared as a JPEG.
    std::vector<std::string> uploads;
    {
        const auto huge = platform::Image::fromPixels(4096, 4096, std::vector<std::uint8_t>(4096u * 4096u * 4u, 200));
        for (const auto& bytes : {platform::jpegData(*huge, 0.5), platform::pngData(*huge)})
            uploads.push_back(base64StringFromData(std::span<const std::uint8_t>(bytes), 0).value_or(""));
    }
    const long peakBefore = server->peakKilobytes();
    const PlatformProcessUploads sent = platformProcessUpload(*server, customers, uploads);
    const int accepted = sent.accepted + sent.lost;
    const long grownKb = server->peakKilobytes() - peakBefore;
    std::cout << "upload memory peak grew by " << grownKb / 1024 << " MB\n";
    EXPECT_EQ(accepted, 0);
    EXPECT_LT(grownKb, 160 * 1024);
}

TEST_F(PlatformProcessTest, ManyPhotosDecodedAtOnceLeaveTheServersMemoryWhereItWas) {
    auto server = start();
    ASSERT_NE(server->port(), 0);
    ServiceDatabase database(folder());
    constexpr int kClients = 48;
    const std::vector<long long> customers = PlatformWire::addCustomers(database, kClients, 0);
    // The largest photo taken: 2048 × 2048, a few dozen KB as a JPEG, 16 MB of pixels once decoded.
    std::string upload;
    {
        std::vector<std::uint8_t> pixels(2048u * 2048u * 4u);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i / 4 / 2048 / 8);
        const auto bytes = platform::jpegData(*platform::Image::fromPixels(2048, 2048, std::move(pixels)), 0.5);
        upload = base64StringFromData(std::span<const std::uint8_t>(bytes), 0).value_or("");
    }
    const long peakBefore = server->peakKilobytes();
    const long residentBefore = server->residentKilobytes();
    const int accepted = platformProcessUpload(*server, customers, {upload}).accepted;
    const long peakGrownKb = server->peakKilobytes() - peakBefore;
    const long keptKb = server->residentKilobytes() - residentBefore;
    std::cout << "48 photos at once: memory peak grew by " << peakGrownKb / 1024 << " MB, " << keptKb / 1024
              << " MB kept\n";
    EXPECT_EQ(accepted, kClients);
    // Each connection costs a few MB under the sanitizers; 16 MB of pixels each did not fit in these.
    EXPECT_LT(peakGrownKb, 256 * 1024);
    EXPECT_LT(keptKb, 200 * 1024);
}

}  // namespace
