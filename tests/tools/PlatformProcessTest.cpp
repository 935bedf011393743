#include <gtest/gtest.h>

#include "PlatformProcess.h"
#include "PlatformWire.h"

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
#include <thread>
#include <vector>

#include "LoopbackHttpServer.h"
#include "OlderDataFile.h"
#include "OrderService.h"
#include "PaymentService.h"
#include "RawConnection.h"
#include "ServiceClock.h"
#include "ServiceDatabase.h"
#include "model/RecordReader.h"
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

// With the process limited to 1,024 open files, 1,100 connections sending their heads a byte
// every 3 s hold neither its descriptors nor its threads: another customer is answered within a
// second, each time while they go on.
TEST_F(PlatformProcessTest, SlowHeadsPastTheDescriptorLimitLeaveRoomForAnotherCustomer) {
    constexpr size_t kSlow = 1100;
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_max != RLIM_INFINITY && files.rlim_max < 2 * kSlow)
        GTEST_SKIP() << "this test's process may open only " << files.rlim_max << " files";
    const rlimit before = files;
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4 * kSlow));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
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
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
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
