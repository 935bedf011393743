#include <gtest/gtest.h>

#include "PlatformProcess.h"
#include "PlatformServerTest.h"
#include "PlatformWire.h"

#include <httplib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ConnectionCrowd.h"
#include "Eventually.h"
#include "LoopbackHttpServer.h"
#include "OlderDataFile.h"
#include "OrderService.h"
#include "PaymentService.h"
#include "RawConnection.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "model/RecordReader.h"
#include "platform/foundation/JsonDecoder.h"
#include "platform/ui/Image.h"
#include "service/Base64.h"
#include "support/SizedJpeg.h"
#include "support/QuorviTest.h"

using namespace quorvi;
using platform::Json;

namespace {

// Deal 2004 costs 36 yuan.
constexpr long long kProcessDeal = 2004;
constexpr long long kProcessDealFen = 3600;

// An older data file (or only its log, the file deleted) and the steps a start takes to set it
// aside and seed afresh, with the names set aside then.
struct StoppedStart {
    bool logOnly = false;
    int steps = 0;
    std::vector<std::string> asideNames;
};

// The real server binary: what kill -9 and its memory only show on a process of its own.
class PlatformProcessTest : public QuorviTest {
  protected:
    void expectEachStopTakenUp(const StoppedStart& item);

    std::string folder() const { return home() + "/platform-process"; }
    std::unique_ptr<PlatformProcess> start() {
        auto server = std::make_unique<PlatformProcess>(QUORVI_PLATFORM_BINARY, folder());
        EXPECT_NE(server->port(), 0) << "the server did not start";
        return server;
    }
    // A customer with coins enough to buy the deal many times, in the folder seeded first.
    long long payerInSeededFolder() {
        start();
        ServiceDatabase database(folder());
        return PlatformWire::addCustomers(database, 1, 1000).front();
    }
    // The requests of buying the deal once.
    static Json dealOrder(long long customer) {
        return {{"customerid", std::to_string(customer)},
                {"productid", std::to_string(kProcessDeal)},
                {"count", "1"},
                {"isonline", true}};
    }
    static Json dealPayment(long long customer, const Json& order) {
        return {{"customerid", std::to_string(customer)},
                {"orderid", std::to_string(readInt(order, "orderid"))},
                {"orderprice", static_cast<double>(kProcessDealFen) / 100},
                {"paychannelid", PaymentService::kPageChannel},
                {"useblance", true}};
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

// A small photo followed by random bytes up to that size, in Base64: a form as large as an upload
// comes, whose picture the server keeps small.
std::string paddedPhoto(size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes = platform::jpegData(
        *platform::Image::fromPixels(40, 30, std::vector<std::uint8_t>(40u * 30u * 4u, 90)), 0.5);
    std::mt19937 random(seed);
    while (bytes.size() < size) bytes.push_back(static_cast<std::uint8_t>(random()));
    return base64StringFromData(std::span<const std::uint8_t>(bytes), 0).value_or("");
}

struct PlatformProcessUploads {
    int accepted = 0;
    int busy = 0;  // refused with 503: no room came for the body in time
    int lost = 0;  // no answer, or a failed one
};

// Every customer uploads a review photo at the same moment, the i-th the photo uploads[i % size] (Base64).
PlatformProcessUploads platformProcessUpload(const PlatformProcess& server, const std::vector<long long>& customers,
                                             const std::vector<std::string>& uploads) {
    const PlatformWire wire(server.port());
    // Written beforehand, so the clients only send while the server works.
    std::vector<std::string> forms;
    for (size_t at = 0; at < customers.size(); ++at)
        forms.push_back(PlatformWire::form("uploadcommentfile", {{"customerid", std::to_string(customers[at])},
                                                                 {"fileextension", "jpg"},
                                                                 {"files", uploads[at % uploads.size()]}}));
    std::atomic<int> accepted = 0;
    std::atomic<int> busy = 0;
    std::atomic<int> lost = 0;
    PlatformWire::together(static_cast<int>(customers.size()), [&](int i) {
        const auto [status, answer] = wire.exchange(deployment::kBaseDataHost, forms[static_cast<size_t>(i)]);
        if (status == 200 && PlatformWire::accepted(answer)) ++accepted;
        if (status == 503) {
            ++busy;
        } else if (status != 200) {
            ++lost;
        }
    });
    return {accepted, busy, lost};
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
            server->killAfterAnswers(std::uniform_int_distribution<int>(1, 2 * kClients)(random));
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

// What a crash may leave of seat orders and salon bookings: a seat lock claimed by no order, a
// ticket order holding no seats, a booking without its order (its slot held for ever) or an order
// outside any booking or short of its booking's price. Each is counted; all should be 0.
struct PlatformProcessHalfMade {
    long long lockWithoutOrder = 0;
    long long ticketWithoutSeats = 0;
    long long bookingWithoutOrder = 0;
    long long orderOutsideBooking = 0;
    long long total() const { return lockWithoutOrder + ticketWithoutSeats + bookingWithoutOrder + orderOutsideBooking; }
};

PlatformProcessHalfMade platformProcessHalfMade(ServiceDatabase& database, long long firstCustomer, long long bookingFen) {
    auto count = [&database](const char* sql, const std::vector<Json>& bindings) {
        return (*database.queryRow(sql, bindings))["n"].get<long long>();
    };
    PlatformProcessHalfMade found;
    found.lockWithoutOrder = count(
        "SELECT COUNT(*) AS n FROM cinema_seat_lock l WHERE l.orderid <> 0 AND NOT EXISTS "
        "(SELECT 1 FROM customer_order o WHERE o.orderid = l.orderid)",
        {});
    found.ticketWithoutSeats = count(
        "SELECT COUNT(*) AS n FROM customer_order o WHERE o.customerid >= ? AND o.productid IN "
        "(SELECT productid FROM cinema_play) AND NOT EXISTS (SELECT 1 FROM cinema_seat_lock l WHERE l.orderid = o.orderid)",
        {firstCustomer});
    found.bookingWithoutOrder = count(
        "SELECT COUNT(*) AS n FROM reservation r WHERE NOT EXISTS "
        "(SELECT 1 FROM customer_order o WHERE o.ordergroupid = r.ordergroupid)",
        {});
    found.orderOutsideBooking = count(
        "SELECT COUNT(*) AS n FROM customer_order o WHERE o.customerid >= ? AND o.productid IN "
        "(SELECT productid FROM salon_service) AND (o.totalfen <> ? OR NOT EXISTS (SELECT 1 FROM reservation r "
        "WHERE r.ordergroupid = o.ordergroupid AND r.customerid = o.customerid))",
        {firstCustomer, bookingFen});
    return found;
}

TEST_F(PlatformProcessTest, KillNineWhileSeatsAndSalonsAreOrderedLeavesNothingHalfMade) {
    start();  // seeds the data folder
    ServiceDatabase database(folder());
    // Tomorrow's showtimes, 48 seats each; two services of 名剪造型 booked with Tony (then Kevin, who
    // works there too), 38 + 228 yuan.
    const std::vector<long long> plays{9104, 9105, 9113, 9114, 9122, 9123};
    constexpr long long kBookingFen = 26600;
    constexpr int kRounds = 6;
    constexpr int kClients = 16;
    constexpr int kEach = 4;
    static_assert(kRounds * kClients / 2 * kEach <= 2 * PlatformWire::kBookableSlots, "two stylists' slots");
    std::mt19937 random{std::random_device{}()};
    const long long firstCustomer = PlatformWire::addCustomers(database, 1, 0).front() + 1;
    int wholeRounds = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const std::vector<long long> customers = PlatformWire::addCustomers(database, kClients, 0);
        {
            auto server = start();
            ASSERT_NE(server->port(), 0);
            server->killAfterAnswers(std::uniform_int_distribution<int>(kClients, 5 * kClients)(random));
            const PlatformWire wire(server->port());
            PlatformWire::together(kClients, [&](int i) {
                const std::string customer = std::to_string(customers[static_cast<size_t>(i)]);
                for (int j = 0; j < kEach; ++j) {
                    if (i % 2 == 0) {
                        const int seat = round * kClients / 2 * kEach + i / 2 * kEach + j;
                        const Json locked = wire.post(
                            deployment::kMovieHost, "lockseat",
                            {{"playid", std::to_string(plays[static_cast<size_t>(seat / 48)])},
                             {"playdate", ServiceClock::text(static_cast<double>(
                                              ServiceClock::midnight(ServiceClock::now(), 1))).substr(0, 10)},
                             {"seats", std::to_string(seat % 48 / 8 + 1) + "-" + std::to_string(seat % 8 + 1)}});
                        if (!PlatformWire::accepted(locked)) continue;
                        wire.post(deployment::kOrderHost, "CreateOrder",
                                  {{"customerid", customer}, {"isonline", "true"}, {"movieorderid", locked["orderid"]},
                                   {"productid", locked["qlxproductid"]}, {"count", locked["seatcount"]}});
                    } else {
                        // A slot of its own: the next stylist's once the first one's are taken.
                        const int booking = round * kClients / 2 * kEach + i / 2 * kEach + j;
                        const char* stylist = booking < PlatformWire::kBookableSlots ? "20101" : "20102";
                        wire.post(deployment::kOrderHost, "CreateOrder",
                                  {{"customerid", customer}, {"isonline", "true"}, {"productid", "2025,2026"},
                                   {"count", "1"}, {"partnercustomerid", stylist}, {"contractpartnerid", "1019"},
                                   {"contracttime",
                                    PlatformWire::bookableSlot(booking % PlatformWire::kBookableSlots)}});
                    }
                }
            });
            server->kill9();
        }
        const PlatformProcessHalfMade found = platformProcessHalfMade(database, firstCustomer, kBookingFen);
        EXPECT_EQ(found.lockWithoutOrder, 0) << "seats claimed by no order";
        EXPECT_EQ(found.ticketWithoutSeats, 0) << "ticket orders without seats";
        EXPECT_EQ(found.bookingWithoutOrder, 0) << "bookings holding a slot without an order";
        EXPECT_EQ(found.orderOutsideBooking, 0) << "booking orders outside a booking or short of its price";
        if (found.total() == 0) ++wholeRounds;
        const long long orders =
            (*database.queryRow("SELECT COUNT(*) AS n FROM customer_order WHERE customerid >= ?", {firstCustomer}))["n"]
                .get<long long>();
        std::cout << "kill round " << round << ": " << orders << " orders so far, " << found.total()
                  << " half made\n";
    }
    std::cout << "kill -9 rounds with nothing half made: " << wholeRounds << " of " << kRounds << "\n";
    // The restarted server answers from what survived: a free slot, of a stylist of 丝艺美发沙龙, is taken.
    auto restarted = start();
    ASSERT_NE(restarted->port(), 0);
    const Json again = PlatformWire(restarted->port())
                           .post(deployment::kOrderHost, "CreateOrder",
                                 {{"customerid", std::to_string(firstCustomer)}, {"isonline", "true"},
                                  {"productid", "2027"}, {"count", "1"}, {"partnercustomerid", "20201"},
                                  {"contractpartnerid", "1020"}, {"contracttime", PlatformWire::bookableSlot(0)}});
    EXPECT_TRUE(PlatformWire::accepted(again)) << again.dump();
}

TEST_F(PlatformProcessTest, ABookingOfTwoServicesIsPaidOnlyAtItsWholePriceWhilePaymentsRaceItsMaking) {
    auto server = start();
    ASSERT_NE(server->port(), 0);
    ServiceDatabase database(folder());
    const PlatformWire wire(server->port());
    constexpr int kBookings = 60;
    constexpr int kPayers = 3;
    constexpr long long kStartFen = 100000;
    int raced = 0;
    for (int booking = 0; booking < kBookings; ++booking) {
        SCOPED_TRACE(booking);
        const long long customer = PlatformWire::addCustomers(database, 1, static_cast<double>(kStartFen) / 100).front();
        // The booking's order takes the next id: payers ask for it, at the first service's price
        // and at the whole, until the booking is answered.
        const long long next =
            (*database.queryRow("SELECT MAX(orderid) + 1 AS n FROM customer_order"))["n"].get<long long>();
        std::atomic<bool> booked = false;
        std::atomic<int> paid = 0;
        PlatformWire::together(1 + kPayers, [&](int i) {
            if (i == 0) {
                wire.post(deployment::kOrderHost, "CreateOrder",
                          {{"customerid", std::to_string(customer)}, {"isonline", "true"}, {"productid", "2025,2026"},
                           {"count", "1"}, {"partnercustomerid", "20102"}, {"contractpartnerid", "1019"},
                           {"contracttime", PlatformWire::bookableSlot(booking)}});
                booked = true;
                return;
            }
            for (int attempt = 0; attempt < 2000 && !booked; ++attempt) {
                const Json answer = wire.post(deployment::kPaymentHost, "PayOrder",
                                              {{"customerid", std::to_string(customer)}, {"orderid", std::to_string(next)},
                                               {"orderprice", i == 1 ? 38.0 : 266.0},
                                               {"paychannelid", PaymentService::kPageChannel}, {"useblance", true}});
                if (readInt(answer, "orderstatus") == OrderService::kPaid) ++paid;
            }
        });
        const auto order = database.queryRow(
            "SELECT o.totalfen, o.paidfen, o.orderstatus, c.wealth FROM customer_order o "
            "JOIN customer c ON c.customerid = o.customerid WHERE o.orderid = ? AND o.customerid = ?",
            {next, customer});
        ASSERT_TRUE(order) << "the booking made no order";
        const long long paidFen = (*order)["paidfen"].get<long long>();
        EXPECT_EQ((*order)["totalfen"].get<long long>(), 26600);
        EXPECT_TRUE(paidFen == 0 || paidFen == 26600) << paidFen << " fen paid for a booking of 266.00";
        EXPECT_EQ(kStartFen - std::llround(columnNumber((*order)["wealth"]) * 100), paidFen) << "coins taken";
        raced += paid;
    }
    std::cout << "bookings paid while they were made: " << raced << " of " << kBookings << "\n";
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

// A request asking for a review photo in a thousand overlapping parts is answered with the photo
// whole, once: four such requests at once, each of which was built as 444 MB in memory, leave the
// server's memory where it was.
TEST_F(PlatformProcessTest, RequestsForManyPartsOfAPhotoLeaveTheServersMemoryWhereItWas) {
    auto server = start();
    ASSERT_NE(server->port(), 0);
    ServiceDatabase database(folder());
    const long long customer = PlatformWire::addCustomers(database, 1, 0).front();
    const std::vector<std::uint8_t> picture = sizedJpeg(444'000);
    const PlatformWire wire(server->port());
    const Json uploaded = wire.post(deployment::kBaseDataHost, "uploadcommentfile",
                                    {{"customerid", std::to_string(customer)},
                                     {"fileextension", "jpg"},
                                     {"files", base64StringFromData(std::span<const std::uint8_t>(picture), 0).value_or("")}});
    ASSERT_TRUE(PlatformWire::accepted(uploaded)) << uploaded.dump();
    const std::string path = "/reviewphotos/" + readText(uploaded, "photoid").value_or("") + ".jpg";
    ASSERT_EQ(wire.fetch(path).second.size(), picture.size());
    std::string ranges = "bytes=0-";
    for (int i = 1; i < 1000; ++i) ranges += ",0-";
    const long peakBefore = server->peakKilobytes();
    std::atomic<int> whole = 0;
    PlatformWire::together(4, [&](int) {
        RawConnection connection(server->port());
        connection.send("GET " + path + " HTTP/1.1\r\nHost: img.quorvi.test\r\nRange: " + ranges + "\r\n\r\n");
        size_t bytes = 0;
        bool closed = false;
        const std::string head = connection.receiveHead(std::chrono::seconds(120), bytes, closed);
        if (head.starts_with("HTTP/1.1 200") && bytes == picture.size()) ++whole;
    });
    const long grownKb = server->peakKilobytes() - peakBefore;
    std::cout << "4 requests for 1,000 parts of a 444 KB photo: memory peak grew by " << grownKb / 1024 << " MB\n";
    EXPECT_EQ(whole, 4);
    EXPECT_LT(grownKb, 32 * 1024);
}

// A photo framed with neither a length nor chunks, or with both, is no longer read uncounted (to
// the close, or as chunks charged as nothing): many sent at once hold little memory.
TEST_F(PlatformProcessTest, PhotosFramedWithoutALengthOrWithBothHoldNoUncountedMemory) {
    start();  // seeds the data folder
    ServiceDatabase database(folder());
    constexpr int kClients = 32;
    const std::vector<long long> customers = PlatformWire::addCustomers(database, kClients, 0);
    // A photo of 3.9 MB as a form, as close to the bound as an upload comes.
    const std::string form = PlatformWire::form("uploadcommentfile", {{"customerid", std::to_string(customers.front())},
                                                                      {"fileextension", "jpg"},
                                                                      {"files", paddedPhoto(2'750'000, 5)}});
    ASSERT_LE(form.size(), LoopbackHttpServer::kDefaultMaxBodySize);
    std::ostringstream chunkSize;
    chunkSize << std::hex << form.size();
    const std::string head = "POST " + std::string(deployment::kServicePath) +
                             " HTTP/1.1\r\nHost: " + std::string(deployment::kBaseDataHost) +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    const struct {
        const char* what;
        std::string request;
    } framings[] = {
        {"neither a length nor chunks", head + "\r\n" + form},
        {"a length of 0 and chunks", head + "Content-Length: 0\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                         chunkSize.str() + "\r\n" + form + "\r\n0\r\n\r\n"},
    };
    for (const auto& framing : framings) {
        auto server = start();
        ASSERT_NE(server->port(), 0);
        const long peakBefore = server->peakKilobytes();
        PlatformWire::together(kClients, [&](int) {
            RawConnection connection(server->port());
            connection.trySend(framing.request);
            connection.endSending();  // a body without a length ends at the close
            bool closed = false;
            connection.receive(std::chrono::seconds(60), closed);
        });
        const long grownKb = server->peakKilobytes() - peakBefore;
        std::cout << kClients << " photos sent with " << framing.what << ": memory peak grew by "
                  << grownKb / 1024 << " MB\n";
        EXPECT_LT(grownKb, 64 * 1024) << framing.what;
    }
}

// This process may open `count` files while it lives (and its servers, which inherit it).
class OpenFilesRaised {
  public:
    explicit OpenFilesRaised(size_t count) {
        raised_ = getrlimit(RLIMIT_NOFILE, &before_) == 0 &&
                  (before_.rlim_max == RLIM_INFINITY || before_.rlim_max >= count);
        if (!raised_) return;
        rlimit files = before_;
        files.rlim_cur = std::max<rlim_t>(files.rlim_cur, count);
        raised_ = setrlimit(RLIMIT_NOFILE, &files) == 0;
    }
    ~OpenFilesRaised() {
        if (raised_) setrlimit(RLIMIT_NOFILE, &before_);
    }
    OpenFilesRaised(const OpenFilesRaised&) = delete;
    OpenFilesRaised& operator=(const OpenFilesRaised&) = delete;
    bool raised() const { return raised_; }

  private:
    rlimit before_{};
    bool raised_ = false;
};

// A customer's own keep-alive connection, as the application keeps one: a request is sent once
// more when it fails (its connection closed, or the server busy).
class KeptConnection {
  public:
    explicit KeptConnection(int port) : client_("127.0.0.1", port) {
        client_.set_keep_alive(true);
        client_.set_connection_timeout(std::chrono::seconds(10));
        client_.set_read_timeout(std::chrono::seconds(30));
        client_.set_write_timeout(std::chrono::seconds(30));
    }
    // The decoded answer of an action, null when both sends failed; `sends` tells how many it took.
    Json post(std::string_view host, const std::string& action, const Json& req, int& sends) {
        const std::string body = PlatformWire::form(action, req);
        for (sends = 1; sends <= 2; ++sends) {
            auto result = client_.Post(std::string(deployment::kServicePath),
                                       httplib::Headers{{"Host", std::string(host)}}, body,
                                       "application/x-www-form-urlencoded");
            if (result && result->status == 200)
                return platform::JsonDecoder::decode(result->body).value_or(Json());
        }
        return nullptr;
    }

  private:
    httplib::Client client_;
};

// With the process limited to 1,024 open files, 1,100 connections sending their heads a byte
// every 3 s hold neither its descriptors nor its threads: another customer is answered within a
// second, each time while they go on.
TEST_F(PlatformProcessTest, SlowHeadsPastTheDescriptorLimitLeaveRoomForAnotherCustomer) {
    constexpr size_t kSlow = 1100;
    const OpenFilesRaised files(2 * kSlow);
    if (!files.raised()) GTEST_SKIP() << "this test's process may not open " << 2 * kSlow << " files";
    {
        start();  // seeds the data folder
        ServiceDatabase database(folder());
        const long long customer = PlatformWire::addCustomers(database, 1, 0).front();
        PlatformProcess server(QUORVI_PLATFORM_BINARY, folder(), std::chrono::seconds(60), {},
                               {"/usr/bin/prlimit", "--nofile=1024:1024"});
        ASSERT_NE(server.port(), 0);
        const PlatformWire wire(server.port());
        const auto askForTheDeal = [&] {
            return wire.post(deployment::kProductHost, "GetProductDetail",
                             {{"customerid", std::to_string(customer)}, {"productid", std::to_string(kProcessDeal)}});
        };
        // The customer came before them too: what a first request costs is not theirs.
        EXPECT_TRUE(PlatformWire::accepted(askForTheDeal()));
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (size_t i = 0; i < kSlow; ++i) {
            slow.push_back(std::make_unique<RawConnection>(server.port()));
            slow.back()->trySend("P");
        }
        // Under the sanitizers taking in the first thousand connections takes seconds; the
        // customers below come while the slow heads go on.
        EXPECT_EQ(wire.get("/pictures/none"), 404);
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            std::this_thread::sleep_for(std::chrono::seconds(3));
            for (auto& connection : slow) connection->trySend("O");
            const auto begun = std::chrono::steady_clock::now();
            const Json deal = askForTheDeal();
            const auto took = std::chrono::steady_clock::now() - begun;
            std::cout << "beside " << kSlow << " slow heads, answered in "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
            EXPECT_TRUE(PlatformWire::accepted(deal)) << deal.dump();
            EXPECT_LT(took, std::chrono::seconds(1));
        }
    }
}

// 520 connections that each announce a photo of 4 MB, send 40 KB at once and then 8.5 KB/s
// (above the floor), each opened again as soon as it is closed, fill the server's 512 places with
// bodies, most of them waiting for room. Another customer logs in and pays each time, each in
// under a second: a newcomer takes the place of a body waiting for room.
TEST_F(PlatformProcessTest, BodiesWaitingForRoomDoNotLockACustomerOut) {
    constexpr size_t kBodies = 520;
    const OpenFilesRaised files(4 * kBodies);
    if (!files.raised()) GTEST_SKIP() << "this test's process may not open " << 4 * kBodies << " files";
    const long long payer = payerInSeededFolder();
    auto server = start();
    ASSERT_NE(server->port(), 0);
    const PlatformWire wire(server->port());
    ConnectionCrowd crowd(
        server->port(),
        {.count = kBodies,
         .opening = "POST " + std::string(deployment::kServicePath) +
                    " HTTP/1.1\r\nHost: " + std::string(deployment::kBaseDataHost) +
                    "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(LoopbackHttpServer::kDefaultMaxBodySize) + "\r\n\r\n" +
                    std::string(40u << 10, 'a'),
         .piece = std::string(870, 'a'),
         .every = std::chrono::milliseconds(100)});
    // Every place is taken once the server has closed some of them for others.
    ASSERT_TRUE(crowd.startedAtLeast(kBodies));
    ASSERT_TRUE(eventually([&] { return crowd.opened() > kBodies; }, std::chrono::seconds(60)));
    using Clock = std::chrono::steady_clock;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto begun = Clock::now();
        const Json login = wire.post(deployment::kCustomerHost, "LoginClient",
                                     PlatformServerTest::loginParameters(kSamplePhone, kSamplePassword));
        const auto loginTook = Clock::now() - begun;
        EXPECT_TRUE(PlatformWire::accepted(login)) << login.dump();
        EXPECT_LT(loginTook, std::chrono::seconds(1));
        const Json order = wire.post(deployment::kOrderHost, "CreateOrder", dealOrder(payer));
        ASSERT_TRUE(PlatformWire::accepted(order)) << order.dump();
        begun = Clock::now();
        const Json paid = wire.post(deployment::kPaymentHost, "PayOrder", dealPayment(payer, order));
        const auto payTook = Clock::now() - begun;
        EXPECT_EQ(readInt(paid, "orderstatus"), OrderService::kPaid) << paid.dump();
        EXPECT_LT(payTook, std::chrono::seconds(1));
        std::cout << "beside " << kBodies << " bodies: logged in in "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(loginTook).count()
                  << " ms, paid in " << std::chrono::duration_cast<std::chrono::milliseconds>(payTook).count()
                  << " ms\n";
    }
}

// 511 heads sent a byte every 4 s, each opened again when it is closed, and 200 new connections
// a second that send nothing: a customer's keep-alive connection is not shed between its
// requests (a moment apart, as the application reads an answer and sends the next request), nor
// its new connection before its request is read. Each of 15 flows of login, order and payment
// passes, each request sent at most twice.
TEST_F(PlatformProcessTest, SlowHeadsAndEmptyConnectionsLeaveACustomersFlowsWhole) {
    constexpr size_t kSlowHeads = 511;
    constexpr size_t kEmptyPerSecond = 200;
    constexpr auto kBetweenRequests = std::chrono::milliseconds(100);
    const OpenFilesRaised files(8 * kSlowHeads);
    if (!files.raised()) GTEST_SKIP() << "this test's process may not open " << 8 * kSlowHeads << " files";
    const long long payer = payerInSeededFolder();
    auto server = start();
    ASSERT_NE(server->port(), 0);
    ConnectionCrowd slowHeads(
        server->port(),
        {.count = kSlowHeads, .opening = "P", .piece = "O", .every = std::chrono::milliseconds(4000)});
    ASSERT_TRUE(slowHeads.startedAtLeast(kSlowHeads));
    ConnectionCrowd empty(server->port(), {.newPerSecond = kEmptyPerSecond});
    ASSERT_TRUE(empty.startedAtLeast(2 * kEmptyPerSecond));
    int sentTwice = 0;
    for (int flow = 0; flow < 15; ++flow) {
        SCOPED_TRACE(flow);
        KeptConnection customer(server->port());
        int sends = 0;
        const Json login =
            customer.post(deployment::kCustomerHost, "LoginClient",
                          PlatformServerTest::loginParameters(kSamplePhone, kSamplePassword), sends);
        EXPECT_TRUE(PlatformWire::accepted(login)) << login.dump();
        sentTwice += sends - 1;
        std::this_thread::sleep_for(kBetweenRequests);
        const Json order = customer.post(deployment::kOrderHost, "CreateOrder", dealOrder(payer), sends);
        ASSERT_TRUE(PlatformWire::accepted(order)) << order.dump();
        sentTwice += sends - 1;
        std::this_thread::sleep_for(kBetweenRequests);
        const Json paid =
            customer.post(deployment::kPaymentHost, "PayOrder", dealPayment(payer, order), sends);
        EXPECT_EQ(readInt(paid, "orderstatus"), OrderService::kPaid) << paid.dump();
        sentTwice += sends - 1;
    }
    std::cout << "beside " << kSlowHeads << " slow heads and " << kEmptyPerSecond
              << " empty connections a second: " << sentTwice << " of 45 requests sent twice; "
              << slowHeads.opened() << " slow heads and " << empty.opened() << " empty connections opened\n";
    // Sent again when its connection was closed under it: the rare moment a starved client lets
    // a second pass between two of its requests, not the rule.
    EXPECT_LE(sentTwice, 2);
}

// The server's memory stays near what its limits say: heads of thousands of tiny fields are
// refused at their hundred-and-first, and uploads as large as the bound, many at once, hold the
// budget's worth of bodies and a few copies of the forms being answered.
TEST_F(PlatformProcessTest, HeadsOfTinyFieldsAndManyLargeUploadsAtOnceKeepTheServersMemoryNearItsLimits) {
    start();  // seeds the data folder
    // Under the address sanitizer freed memory waits in a quarantine of 256 MB before it goes back;
    // without it the figure is what the server itself holds.
    auto server = std::make_unique<PlatformProcess>(QUORVI_PLATFORM_BINARY, folder(), std::chrono::seconds(60),
                                                    std::vector<std::string>{"ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0"});
    ASSERT_NE(server->port(), 0);
    std::string tiny = "POST " + std::string(deployment::kServicePath) + " HTTP/1.1\r\nHost: " +
                       std::string(deployment::kBaseDataHost) + "\r\n";
    while (tiny.size() < 65'000) tiny += "a:b\r\n";
    long peakBefore = server->peakKilobytes();
    std::atomic<int> refused = 0;
    PlatformWire::together(200, [&](int) {
        RawConnection connection(server->port());
        connection.trySend(tiny);
        bool closed = false;
        if (connection.receive(std::chrono::seconds(20), closed).starts_with("HTTP/1.1 431")) ++refused;
    });
    const long headsGrownKb = server->peakKilobytes() - peakBefore;
    std::cout << "200 heads of tiny fields at once: memory peak grew by " << headsGrownKb / 1024 << " MB\n";
    EXPECT_EQ(refused, 200);
    EXPECT_LT(headsGrownKb, 40 * 1024);

    ServiceDatabase database(folder());
    constexpr int kClients = 32;
    const std::vector<long long> customers = PlatformWire::addCustomers(database, kClients, 0);
    // A photo's form of 4.1 MB, as close to the bound as an upload comes.
    const std::string upload = paddedPhoto(2'900'000, 7);
    peakBefore = server->peakKilobytes();
    const PlatformProcessUploads sent = platformProcessUpload(*server, customers, {upload});
    const long uploadsGrownKb = server->peakKilobytes() - peakBefore;
    std::cout << kClients << " uploads of 4.1 MB at once: memory peak grew by " << uploadsGrownKb / 1024
              << " MB; " << sent.accepted << " taken, " << sent.busy << " refused as busy, " << sent.lost
              << " cut off\n";
    // On a loaded machine a queue of 32 may outlast the wait for room (503), and a client starved
    // of time sends below the hold rate and is cut off (408, its connection closed as it sends):
    // what counts here is memory. The budget's worth are taken at once, and the server goes on.
    EXPECT_GE(sent.accepted, 4);
    EXPECT_EQ(PlatformWire(server->port()).get("/pictures/none"), 404);
    // The budget's 16 MB of bodies and two copies of each form being answered, four at a time:
    // about 60 MB here, 45 MB in a release build. Copies kept whole through an answer, and freed
    // memory kept by each thread, took 115 MB.
    EXPECT_LT(uploadsGrownKb, 90 * 1024);
}

// A form is decoded only for the fields the server reads: eight forms of 4 MB at once, a login
// followed by 1.4 million empty fields each, raised a release build by 480 MB (a decoded pair for
// each field) and now hold about what their bytes do.
TEST_F(PlatformProcessTest, FormsOfMillionsOfEmptyFieldsHoldNoMoreThanTheirBytes) {
    start();  // seeds the data folder
    auto server = std::make_unique<PlatformProcess>(QUORVI_PLATFORM_BINARY, folder(), std::chrono::seconds(60),
                                                    std::vector<std::string>{"ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0"});
    ASSERT_NE(server->port(), 0);
    std::string form = PlatformWire::form("LoginClient", {{"msisdn", kSamplePhone}, {"password", "x"}, {"imei", "1"}});
    while (form.size() + 3 < LoopbackHttpServer::kDefaultMaxBodySize) form += "&a=";
    const PlatformWire wire(server->port());
    const long peakBefore = server->peakKilobytes();
    std::atomic<int> answered = 0;
    PlatformWire::together(8, [&](int) {
        const auto [status, answer] = wire.exchange(deployment::kCustomerHost, form);
        if (status == 200 && readText(answer, "notice") == "手机号或密码错误") ++answered;
    });
    const long grownKb = server->peakKilobytes() - peakBefore;
    std::cout << "8 forms of 1.4 million empty fields at once: memory peak grew by " << grownKb / 1024 << " MB\n";
    EXPECT_EQ(answered, 8);
    // The budget's 16 MB of bodies and a copy of each form being answered, four at a time.
    EXPECT_LT(grownKb, 90 * 1024);
}

// A server of an older seed may still hold its data file, its last rows in the log beside it.
TEST_F(PlatformProcessTest, AnOlderDataFileHeldByAnotherProcessIsSetAsideWholeAndTheServerStartsSound) {
    std::filesystem::create_directories(folder());
    const std::filesystem::path file = std::filesystem::path(folder()) / ServiceDatabase::kFileName;
    std::filesystem::path aside = file;
    aside += ".older";
    {
        const OlderDataFile older(file, "old", 300);
        auto server = start();
        ASSERT_NE(server->port(), 0) << server->log();
        EXPECT_EQ(OlderDataFile::integrity(file), "ok");
        EXPECT_EQ(OlderDataFile::count(file, "SELECT COUNT(*) FROM customer WHERE nickname LIKE 'old-%'"), 0);
        // The fresh file takes what the server writes.
        const auto jpeg =
            platform::jpegData(*platform::Image::fromPixels(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 60)), 0.5);
        const Json answer = PlatformWire(server->port())
                                .post(deployment::kBaseDataHost, "uploadcommentfile",
                                      {{"customerid", "10001"}, {"fileextension", "jpg"},
                                       {"files", base64StringFromData(std::span<const std::uint8_t>(jpeg), 0).value_or("")}});
        EXPECT_TRUE(PlatformWire::accepted(answer)) << answer.dump();
        EXPECT_EQ(OlderDataFile::count(aside, "SELECT COUNT(*) FROM customer WHERE nickname LIKE 'old-%'"), 300);
        EXPECT_EQ(OlderDataFile::count(older.reader(), "SELECT COUNT(*) FROM customer"), 300);
    }
    EXPECT_EQ(OlderDataFile::integrity(aside), "ok");
    EXPECT_EQ(OlderDataFile::count(aside, "SELECT COUNT(*) FROM customer"), 300);
}

TEST_F(PlatformProcessTest, AServerRefusesToStartOnAReadOnlyOlderDataFileAndLeavesItWhole) {
    std::filesystem::create_directories(folder());
    const std::filesystem::path file = std::filesystem::path(folder()) / ServiceDatabase::kFileName;
    const OlderDataFile older(file, "old", 300);
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
    PlatformProcess server(QUORVI_PLATFORM_BINARY, folder());
    EXPECT_EQ(server.port(), 0);
    EXPECT_EQ(server.exitStatus(), 1);
    EXPECT_NE(server.log().find("platform.sqlite is read-only"), std::string::npos) << server.log();
    EXPECT_EQ(OlderDataFile::count(file, "SELECT COUNT(*) FROM customer WHERE nickname LIKE 'old-%'"), 300);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".older"));
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
}

// A start stopped at any step of setting an older file aside or of seeding afresh leaves what the
// next start takes up: it comes up, the older file keeps its last commit (still in its log) under
// the next free name, an earlier set-aside stays as it was, and no seeding file is left behind.
void PlatformProcessTest::expectEachStopTakenUp(const StoppedStart& item) {
    const std::filesystem::path file = std::filesystem::path(folder()) / ServiceDatabase::kFileName;
    const auto named = [&](const std::string& suffix) { return std::filesystem::path(file.string() + suffix); };
    const auto inode = [](const std::filesystem::path& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    for (int step = 1; step <= item.steps; ++step) {
        SCOPED_TRACE("stopped at step " + std::to_string(step));
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        { const OlderDataFile earlier(named(".older"), "earlier", 5); }  // closed, so whole in its file
        const OlderDataFile older(file, "old", 300);
        const auto logInode = inode(named("-wal"));
        if (item.logOnly) std::filesystem::remove(file);
        {
            PlatformProcess stopped(QUORVI_PLATFORM_BINARY, folder(), std::chrono::seconds(60),
                                    {"QUORVI_PLATFORM_KILL_AT_STEP=" + std::to_string(step)});
            ASSERT_EQ(stopped.port(), 0) << "the start took fewer steps";
            ASSERT_EQ(stopped.exitStatus(), -1) << "not stopped by the hook: " << stopped.log();
        }
        for (int again = 0; again < 2; ++again) {
            const auto server = start();
            ASSERT_NE(server->port(), 0) << server->log();
        }
        // Names first: opening a file to count may add its log.
        EXPECT_EQ(OlderDataFile::namesWith(folder(), ".older"), item.asideNames);
        EXPECT_EQ(OlderDataFile::namesWith(folder(), ".seeding"), std::vector<std::string>{});
        EXPECT_EQ(inode(named(".older-2-wal")), logInode);
        const std::string earlierRows = "SELECT COUNT(*) FROM customer WHERE nickname LIKE 'earlier-%'";
        EXPECT_EQ(OlderDataFile::count(named(".older"), earlierRows), 5);
        EXPECT_EQ(OlderDataFile::count(named(".older"), "SELECT COUNT(*) FROM customer"), 5);
        const std::string olderRows = "SELECT COUNT(*) FROM customer WHERE nickname LIKE 'old-%'";
        if (!item.logOnly) {
            EXPECT_EQ(OlderDataFile::integrity(named(".older-2")), "ok");
            EXPECT_EQ(OlderDataFile::count(named(".older-2"), olderRows), 300);
        }
        EXPECT_EQ(OlderDataFile::count(file, olderRows), 0);
        EXPECT_EQ(OlderDataFile::count(file, "SELECT COUNT(*) FROM customer WHERE customerid = 10001"), 1);
    }
}

TEST_F(PlatformProcessTest, AStartStoppedAtAnyStepOfSettingAnOlderFileAsideOrSeedingIsFinishedByTheNext) {
    expectEachStopTakenUp({.logOnly = false,
                           .steps = 6 + 5,
                           .asideNames = {"platform.sqlite.older", "platform.sqlite.older-2",
                                          "platform.sqlite.older-2-shm", "platform.sqlite.older-2-wal"}});
}

// Its seeding is the same as above.
TEST_F(PlatformProcessTest, AStartStoppedAtAnyStepOfSettingALogLeftWithoutItsFileAsideIsFinishedByTheNext) {
    expectEachStopTakenUp({.logOnly = true,
                           .steps = 4,
                           .asideNames = {"platform.sqlite.older", "platform.sqlite.older-2-shm",
                                          "platform.sqlite.older-2-wal"}});
}

}  // namespace
