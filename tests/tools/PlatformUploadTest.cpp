/*
 * Drives the platform server over loopback with photo uploads: many customers at once, malformed
 * or padded pictures, stalled and trickling bodies, and repeated large fetches. The test then
 * checks answers against the rows in review_photo and customer_avatar and against the server's
 * peak of held body bytes. The fixture extends PlatformServerTest by opening a ServiceDatabase on
 * its data folder and a PlatformWire on the server's port. Tests post signed forms through the
 * wire, or write raw HTTP through RawConnection where timing or partial bodies matter. A last
 * plain test reads JPEG dimensions from the header alone.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"
#include "PlatformWire.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Eventually.h"
#include "LoopbackHttpServer.h"
#include "OrderService.h"
#include "PaymentService.h"
#include "PictureMaker.h"
#include "RawConnection.h"
#include "ReviewService.h"
#include "ServiceDatabase.h"
#include "UploadedPicture.h"
#include "model/RecordReader.h"
#include "platform/ui/Image.h"
#include "service/Base64.h"
#include "support/SizedJpeg.h"
#include "support/ProgressiveJpeg.h"

using namespace quorvi;
using platform::Json;

namespace {

// Photos customers upload, many at once and some hostile.
class PlatformUploadTest : public PlatformServerTest {
  protected:
    // The base setup runs first because the database below opens dataFolder() and the wire needs
    // server_'s port.
    void SetUp() override {
        PlatformServerTest::SetUp();
        database_ = std::make_unique<ServiceDatabase>(dataFolder());
        wire_ = std::make_unique<PlatformWire>(server_->port());
    }
    // Releases the test's database before the base class tears down, the reverse of the order
    // SetUp built them in.
    void TearDown() override {
        database_.reset();
        PlatformServerTest::TearDown();
    }

    // Yields an empty string when encoding gives nothing, so a case still posts and is judged by
    // the server rather than by the test.
    static std::string encoded(const std::vector<std::uint8_t>& bytes) {
        return base64StringFromData(std::span<const std::uint8_t>(bytes), 0).value_or("");
    }
    // A JPEG at quality 0.5 of a width by height image with four bytes per pixel, all set to 90.
    // For example, 40 by 30 takes 4800 pixel bytes. The cast to size_t keeps width times height
    // times 4 from overflowing int for large sides.
    static std::vector<std::uint8_t> photo(int width, int height) {
        return platform::jpegData(*platform::Image::fromPixels(width, height,
                                                               std::vector<std::uint8_t>(
                                                                   static_cast<size_t>(width) * height * 4, 90)),
                                  0.5);
    }
    // Posts uploadcommentfile to the base data host. A failed transfer or a non-200 status gives a
    // null answer, which accepted() counts as refused.
    Json upload(long long customer, const std::string& files, const std::string& extension = "jpg") const {
        return wire_->post(deployment::kBaseDataHost, "uploadcommentfile",
                           {{"customerid", std::to_string(customer)}, {"fileextension", extension}, {"files", files}});
    }
    // Posts an AddComment for partner 1001 naming one photo in commentphotolist, so tests can see
    // whether that photo may still join a review.
    Json review(long long customer, const std::string& photoId) const {
        return wire_->post(deployment::kPartnerHost, "AddComment",
                           {{"customerid", std::to_string(customer)}, {"partnerid", "1001"}, {"content", "好吃"},
                            {"overalscore", "1"}, {"commentphotolist", Json::array({{{"photoid", photoId}}})}});
    }

    // Opened per test on the server's data folder, to seed customers and to read back what the
    // server stored.
    std::unique_ptr<ServiceDatabase> database_;
    // Bound to one port, so it is rebuilt whenever a test restarts the server.
    std::unique_ptr<PlatformWire> wire_;
};

TEST_F(PlatformUploadTest, ConcurrentUploadsEachAnswerTheUploadersOwnPhoto) {
    // Customers with no wealth; addCustomers returns their ids in the order they were inserted.
    const std::vector<long long> customers = PlatformWire::addCustomers(*database_, 32, 0);
    const std::string files = encoded(photo(40, 30));
    std::mutex mutex;
    std::vector<std::pair<long long, Json>> answers;
    // together releases all 32 threads at once. Each posts the same bytes three times, so 96
    // answers arrive, each recorded under the mutex with the customer who sent it.
    PlatformWire::together(32, [&](int i) {
        for (int n = 0; n < 3; ++n) {
            Json answer = upload(customers[static_cast<size_t>(i)], files);
            std::lock_guard lock(mutex);
            answers.emplace_back(customers[static_cast<size_t>(i)], std::move(answer));
        }
    });
    // An answer is foreign when its photoid has no row or the row belongs to another customer.
    // Identical bytes from different customers must still give each customer a photo of their own.
    int foreign = 0;
    std::set<std::string> ids;
    for (const auto& [customer, answer] : answers) {
        ASSERT_TRUE(PlatformWire::accepted(answer)) << answer.dump();
        const std::string id = readText(answer, "photoid").value_or("");
        ids.insert(id);
        const auto owner = database_->queryRow("SELECT customerid FROM review_photo WHERE photoid = ?", {id});
        if (!owner || (*owner)["customerid"].get<long long>() != customer) ++foreign;
    }
    EXPECT_EQ(foreign, 0) << "answers naming another customer's photo";
    // With one id inserted per answer, equal sizes mean none of the 96 ids was handed out twice.
    EXPECT_EQ(ids.size(), answers.size());
}

TEST_F(PlatformUploadTest, APhotoSentWithSeveralReviewsAtOnceJoinsOneOfThem) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    // Twelve rounds, each with a fresh photo, so a race that lets two reviews share a photo gets
    // twelve chances to show.
    for (int round = 0; round < 12; ++round) {
        const std::string photoId = readText(upload(customer, encoded(photo(20, 20))), "photoid").value_or("");
        ASSERT_FALSE(photoId.empty());
        // Atomic because the six review threads count into it at once. Exactly one of the six may
        // be accepted.
        std::atomic<int> accepted = 0;
        PlatformWire::together(6, [&](int) {
            if (PlatformWire::accepted(review(customer, photoId))) ++accepted;
        });
        EXPECT_EQ(accepted, 1) << round;
    }
}

TEST_F(PlatformUploadTest, APictureIsCheckedByItsOwnBytesAndHeaderBeforeItIsKept) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    const auto small = platform::Image::fromPixels(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 30));
    // Half of a 64 by 64 JPEG: the start is intact but the picture stops midway.
    std::vector<std::uint8_t> truncated = photo(64, 64);
    truncated.resize(truncated.size() / 2);
    // Drops only the last two bytes, the place where the case below says the end marker sits.
    std::vector<std::uint8_t> unended = photo(64, 64);
    unended.resize(unended.size() - 2);
    // Each upload the server must refuse, with the extension it is declared as and the exact
    // notice it must answer with. what names the case in failure output.
    const struct {
        const char* what;
        std::string files;
        const char* extension;
        const char* notice;
    } cases[] = {
        {"a PNG declared a JPEG", encoded(platform::pngData(*small)), "jpg", "图片格式错误"},
        {"a JPEG declared another type", encoded(photo(16, 16)), "png", "图片格式错误"},
        {"not a picture", encoded({'h', 'e', 'l', 'l', 'o'}), "jpg", "图片格式错误"},
        {"a JPEG cut short", encoded(truncated), "jpg", "图片格式错误"},
        {"a JPEG without its end marker", encoded(unended), "jpg", "图片格式错误"},
        {"wider than any photo sent", encoded(photo(UploadedPicture::kMaxSide + 1, 8)), "jpg", "图片尺寸过大"},
        {"a progressive JPEG repeating its last scan thousands of times", encoded(progressiveJpeg(64, 48, 2000)),
         "jpg", "图片格式错误"},
    };
    for (const auto& item : cases) {
        const Json answer = upload(customer, item.files, item.extension);
        EXPECT_FALSE(PlatformWire::accepted(answer)) << item.what;
        EXPECT_EQ(readText(answer, "notice").value_or(""), item.notice) << item.what;
    }
    // No refused case may leave a row behind: the customer has no review_photo row after all
    // seven.
    EXPECT_FALSE(database_->queryRow("SELECT photoid FROM review_photo WHERE customerid = ?", {customer}));
    // kMaxSide itself is accepted while kMaxSide + 1 above was refused, so the limit is inclusive.
    EXPECT_TRUE(PlatformWire::accepted(upload(customer, encoded(photo(UploadedPicture::kMaxSide, 8)))));
    // Without the third argument of 2000 the same kind of progressive picture passes, so only the
    // repetition above is refused.
    EXPECT_TRUE(PlatformWire::accepted(upload(customer, encoded(progressiveJpeg(64, 48)))));
}

// Whatever a client sends after the picture's end is no part of it: kept, it would be served to
// every client showing the review.
TEST_F(PlatformUploadTest, OnlyThePictureOfAnUploadIsKeptAndServed) {
    // One customer serves for every case: each upload gets its own photoid, and each avatar upload
    // is read back right after it is sent.
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    // A segment may hold the end marker's bytes, as an embedded thumbnail does: the picture goes on past them.
    std::vector<std::uint8_t> withSegment = photo(30, 20);
    const std::vector<std::uint8_t> segment{0xFF, 0xE1, 0x00, 0x08, 'Q', 0xFF, 0xD9, 0xFF, 0xD9, 0x00};
    // Inserted right after the first two bytes, so the segment comes before the picture's data. A
    // reader that stopped at the first end-marker bytes would cut the picture short.
    withSegment.insert(withSegment.begin() + 2, segment.begin(), segment.end());
    // A megabyte (1 << 20 bytes) of random bytes from a fixed seed, the same on every run.
    std::vector<std::uint8_t> junk(1u << 20);
    std::mt19937 random(7);
    for (auto& byte : junk) byte = static_cast<std::uint8_t>(random());
    // The junk also holds the end-marker bytes, so the picture's end can't be found by searching
    // for their last occurrence in the upload.
    junk[100] = 0xFF;
    junk[101] = 0xD9;
    const struct {
        const char* what;
        std::vector<std::uint8_t> picture;
    } cases[] = {
        {"a JPEG", photo(40, 30)},
        {"a progressive JPEG", progressiveJpeg(64, 48)},
        {"a JPEG with the end marker's bytes inside a segment", withSegment},
    };
    for (const auto& item : cases) {
        for (const bool junkAfter : {false, true}) {
            // Each picture is sent alone and then with the junk appended, six uploads in all; the
            // trace names which one failed.
            SCOPED_TRACE(std::string(item.what) + (junkAfter ? " with a megabyte of junk after it" : ""));
            std::vector<std::uint8_t> sent = item.picture;
            if (junkAfter) sent.insert(sent.end(), junk.begin(), junk.end());
            const Json answer = upload(customer, encoded(sent));
            ASSERT_TRUE(PlatformWire::accepted(answer)) << answer.dump();
            // The photo is fetched back by its id and must equal the picture byte for byte,
            // without any of the junk.
            const auto [status, served] =
                wire_->fetch(std::string(ReviewService::kPhotoPathPrefix) + readText(answer, "photoid").value_or("") + ".jpg");
            EXPECT_EQ(status, 200);
            EXPECT_TRUE(served == std::string(item.picture.begin(), item.picture.end()))
                << served.size() << " bytes served of a picture of " << item.picture.size();

            // The avatar path gets the very same bytes and must keep exactly the picture's Base64,
            // so both paths keep only the picture.
            const Json avatar = wire_->post(deployment::kBaseDataHost, "UploadFile",
                                            {{"customerid", std::to_string(customer)}, {"fileextension", "jpg"},
                                             {"files", encoded(sent)}});
            ASSERT_TRUE(PlatformWire::accepted(avatar)) << avatar.dump();
            const auto kept = database_->queryRow("SELECT jpeg_base64 FROM customer_avatar WHERE customerid = ?", {customer});
            ASSERT_TRUE(kept);
            const std::string keptText = columnText((*kept)["jpeg_base64"]);
            EXPECT_TRUE(keptText == encoded(item.picture)) << keptText.size() << " Base64 characters kept";
        }
    }
}

// Each upload's body is held, and copied, until it is answered: many large ones at once take
// their turn within the server's body budget instead of all being held together.
TEST_F(PlatformUploadTest, ManyLargeUploadsAtOnceTakeTheirTurnWithinTheBodyBudget) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    const std::vector<std::uint8_t> picture = photo(40, 30);
    std::vector<std::uint8_t> sent = picture;
    std::mt19937 random(11);
    // Pads the photo with 2.5 million random bytes. After Base64 and escaping the form grows past
    // 3.3 MB, which the assertion below still requires to fit one body.
    sent.resize(sent.size() + 2'500'000);
    for (size_t i = picture.size(); i < sent.size(); ++i) sent[i] = static_cast<std::uint8_t>(random());
    const std::string form = PlatformWire::form(
        "uploadcommentfile",
        {{"customerid", std::to_string(customer)}, {"fileextension", "jpg"}, {"files", encoded(sent)}});
    // No single form is over the per-body limit, so the test is about the shared budget alone.
    ASSERT_LE(form.size(), LoopbackHttpServer::kDefaultMaxBodySize);
    constexpr int kUploads = 6;  // half as many again as the budget holds
    std::atomic<int> accepted = 0;
    // All six posts go out together, reusing one prebuilt form. Every one must be accepted, by
    // waiting its turn rather than failing.
    PlatformWire::together(kUploads, [&](int) {
        if (PlatformWire::accepted(wire_->postForm(deployment::kBaseDataHost, form))) ++accepted;
    });
    EXPECT_EQ(accepted, kUploads);
    std::cout << kUploads << " uploads of " << form.size() / 1024 << " KB at once held at most "
              << server_->bodyBytesPeak() / 1024 << " KB of bodies\n";
    // The peak stays within the budget yet reaches at least one whole form, so bodies really were
    // held, and held within the limit.
    EXPECT_LE(server_->bodyBytesPeak(), LoopbackHttpServer::kDefaultBodyBudget);
    EXPECT_GE(server_->bodyBytesPeak(), form.size());
    // Six rows, each only as long as the 40 by 30 picture's Base64, so the 2.5 MB of padding was
    // dropped from every upload.
    const auto kept = database_->query("SELECT length(jpeg_base64) AS n FROM review_photo WHERE customerid = ?", {customer});
    EXPECT_EQ(kept.size(), static_cast<size_t>(kUploads));
    for (const Json& row : kept) EXPECT_EQ(row["n"].get<long long>(), static_cast<long long>(encoded(picture).size()));
}

// Clients that announce a photo, or send one in chunks, and then stop sending hold the bytes they
// sent, and the room of the budget the first of them have: another customer's forms never wait
// for it, and the customer logs in and pays at once while they hold.
TEST_F(PlatformUploadTest, StalledUploadsHoldOnlyWhatTheySentWhileOthersLogInAndPay) {
    // The payer gets 100 wealth and an order for product 2004 before any stall starts, so paying
    // later is a single request.
    const long long payer = PlatformWire::addCustomers(*database_, 1, 100).front();
    const Json order = wire_->post(
        deployment::kOrderHost, "CreateOrder",
        {{"customerid", std::to_string(payer)}, {"productid", "2004"}, {"count", "1"}, {"isonline", true}});
    ASSERT_TRUE(PlatformWire::accepted(order)) << order.dump();
    constexpr int kStalled = 16;
    // 64 KiB sent by each stalled client, far less than the body each announces.
    constexpr size_t kSent = 64u << 10;
    const std::string head = "POST " + std::string(deployment::kServicePath) +
                             " HTTP/1.1\r\nHost: " + std::string(deployment::kBaseDataHost) +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < kStalled; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(server_->port()));
        // Even-numbered clients announce the maximum Content-Length. Odd ones open a chunked body
        // with a chunk announced. Neither sends more than kSent, so no body ever completes.
        if (i % 2 == 0) {
            stalled.back()->send(
                head + "Content-Length: " + std::to_string(LoopbackHttpServer::kDefaultMaxBodySize) +
                "\r\n\r\n" + std::string(kSent, 'a'));
        } else {
            stalled.back()->send(head + "Transfer-Encoding: chunked\r\n\r\n100000\r\n" +
                                 std::string(kSent, 'a'));
        }
    }
    // The bodies the budget has room for hold what they sent, the others wait holding nothing.
    using Clock = std::chrono::steady_clock;
    // How many bodies fit the budget at the maximum size each. For example, room for four means
    // the peak must reach 4 times 64 KiB, which is 256 KiB.
    constexpr size_t kWithRoom =
        LoopbackHttpServer::kDefaultBodyBudget / LoopbackHttpServer::kDefaultMaxBodySize;
    // Yields for up to ten seconds while the server reads the first clients' bytes. The assertion
    // below fails the test if the peak never gets there.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (server_->bodyBytesPeak() < kWithRoom * kSent && Clock::now() < deadline) std::this_thread::yield();
    ASSERT_GE(server_->bodyBytesPeak(), kWithRoom * kSent);

    // The login and the payment must each be answered within a second while all sixteen stalled
    // connections stay open.
    auto start = Clock::now();
    const Json login =
        wire_->post(deployment::kCustomerHost, "LoginClient", loginParameters(kSamplePhone, kSamplePassword));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(PlatformWire::accepted(login)) << login.dump();
    start = Clock::now();
    // Pays 36.0 from the balance (useblance) through kPageChannel; orderid comes from the
    // CreateOrder answer above.
    const Json paid = wire_->post(deployment::kPaymentHost, "PayOrder",
                                  {{"customerid", std::to_string(payer)},
                                   {"orderid", std::to_string(readInt(order, "orderid"))},
                                   {"orderprice", 36.0},
                                   {"paychannelid", PaymentService::kPageChannel},
                                   {"useblance", true}});
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(readInt(paid, "orderstatus"), OrderService::kPaid) << paid.dump();
    // The sixteen stalled clients together never push the held bytes past the budget.
    EXPECT_LE(server_->bodyBytesPeak(), LoopbackHttpServer::kDefaultBodyBudget);
}

// Eight holders send 3 MB of a photo at once and then 9 KB/s, just above the floor, and each asks
// again at once when it is cut. Beside them uploads from phones on a slow network come in whole:
// 1 MB and 4.1 MB at 100 KB/s, and 1 MB from a weak link, 2.5 s at 100 KB/s and then 2.5 s of
// silence. Bodies that waited are served first, and a body is judged over its window, not its
// last silence.
TEST_F(PlatformUploadTest, HoldersTricklingLargePhotosGiveWayToUploadsAtAPhonesPace) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    // A form whose photo is padded with random bytes up to padding bytes. The padding also seeds
    // the generator, so each size gives the same form every time.
    const auto formOf = [&](size_t padding) {
        std::vector<std::uint8_t> sent = photo(40, 30);
        std::mt19937 random(static_cast<unsigned>(padding));
        while (sent.size() < padding) sent.push_back(static_cast<std::uint8_t>(random()));
        return PlatformWire::form("uploadcommentfile", {{"customerid", std::to_string(customer)},
                                                        {"fileextension", "jpg"},
                                                        {"files", encoded(sent)}});
    };
    // A form grows with its photo's padding: padded to the size asked.
    const auto formSized = [&](size_t size) {
        // Scales linearly from one probe. If a form with 100,000 bytes of padding measured
        // 136,000, asking for 1,000,000 pads to about 735,000 bytes.
        const size_t probe = formOf(100'000).size();
        return formOf(100'000 * size / probe);
    };
    struct Upload {
        std::string form;
        bool bursts;
        std::string answer;
    };
    // Two uploads sent steadily and one in bursts. Each answer keeps the raw HTTP reply, headers
    // included.
    Upload uploads[] = {{formSized(1'000'000), false, ""},
                        {formSized(4'100'000), false, ""},
                        {formSized(1'000'000), true, ""}};
    // The large upload must be over 4 MB yet within the per-body limit, so only pacing, not size,
    // decides its fate.
    ASSERT_GE(uploads[1].form.size(), 4'000'000u);
    ASSERT_LE(uploads[1].form.size(), LoopbackHttpServer::kDefaultMaxBodySize);
    const std::string head = "POST " + std::string(deployment::kServicePath) +
                             " HTTP/1.1\r\nHost: " + std::string(deployment::kBaseDataHost) +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: ";
    using Clock = std::chrono::steady_clock;
    constexpr int kHolders = 8;
    // 3 MiB sent by each holder at once before it starts trickling.
    constexpr size_t kBurst = 3u << 20;
    // Counts down as each of the three uploads gets its answer. Holders stop reconnecting once it
    // reaches 0.
    std::atomic<int> uploadsLeft = 3;
    std::atomic<int> cut = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < kHolders; ++i) {
        // Each holder announces a maximum-size body, sends the burst, then sends 900 bytes per
        // receive wait of up to 100 ms. It loops until the server closes or the uploads are done;
        // a reply starting with 408 counts as a cut, and the holder then reconnects.
        threads.emplace_back([&] {
            while (uploadsLeft > 0) {
                RawConnection connection(server_->port());
                connection.trySend(head + std::to_string(LoopbackHttpServer::kDefaultMaxBodySize) +
                                   "\r\n\r\n" + std::string(kBurst, 'a'));
                // 9 KB/s: above the floor, far below a phone's pace.
                bool closed = false;
                std::string answer;
                while (!closed && uploadsLeft > 0) {
                    connection.trySend(std::string(900, 'a'));
                    answer += connection.receive(std::chrono::milliseconds(100), closed);
                }
                if (answer.starts_with("HTTP/1.1 408")) ++cut;
            }
        });
    }
    // The uploads start once the holders hold most of the budget.
    ASSERT_TRUE(
        eventually([&] { return server_->bodyBytesPeak() >= LoopbackHttpServer::kDefaultBodyBudget / 2; },
                   std::chrono::seconds(30)));
    // Measured from here to the end, so the printed time covers all three uploads against the
    // holders.
    const auto start = Clock::now();
    for (Upload& upload : uploads) {
        threads.emplace_back([&] {
            RawConnection connection(server_->port());
            connection.send(head + std::to_string(upload.form.size()) + "\r\n\r\n");
            // 10 KB each tenth of a second: 100 KB/s. In bursts, half of each five seconds.
            for (size_t sent = 0, tick = 0; sent < upload.form.size(); ++tick) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (upload.bursts && tick % 50 >= 25) continue;
                connection.trySend(upload.form.substr(sent, 10240));
                sent += 10240;
            }
            bool closed = false;
            // Waits up to 60 s for the whole answer, then lowers uploadsLeft so that the holders
            // stop.
            upload.answer = connection.receiveAnswer(std::chrono::seconds(60), closed);
            --uploadsLeft;
        });
    }
    // Holders exit only after all three uploads lowered uploadsLeft, so the join waits for every
    // upload first.
    for (auto& thread : threads) thread.join();
    for (const Upload& upload : uploads) {
        SCOPED_TRACE(std::to_string(upload.form.size()) + (upload.bursts ? " bytes in bursts" : " bytes"));
        // The JSON starts after the blank line that ends the headers; an answer without one fails
        // here.
        const size_t body = upload.answer.find("\r\n\r\n");
        ASSERT_NE(body, std::string::npos) << upload.answer;
        EXPECT_TRUE(PlatformWire::accepted(Json::parse(upload.answer.substr(body + 4), nullptr, false)))
            << upload.answer.substr(0, 400);
    }
    std::cout << cut << " holders cut; the uploads took "
              << std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count() << " s\n";
    // At least two holders must have been answered 408 over the run, so the trickle at their pace
    // was cut.
    EXPECT_GE(cut, 2);
    EXPECT_LE(server_->bodyBytesPeak(), LoopbackHttpServer::kDefaultBodyBudget);
}

// Clients fetching a large photo again and again, or asking for it and never reading it, cost the
// server its decoding once, hold no lock of the data file and share one copy of it: another
// customer logs in at once beside 100 that never read and 16 that fetch it.
TEST_F(PlatformUploadTest, ALoginBesideClientsFetchingALargePhotoIsAnsweredAtOnce) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    // Fetchers compare each served length with picture.size(), so the size sizedJpeg made is the
    // one that must arrive.
    const std::vector<std::uint8_t> picture = sizedJpeg(2'200'000);
    const Json uploaded = upload(customer, encoded(picture));
    ASSERT_TRUE(PlatformWire::accepted(uploaded)) << uploaded.dump();
    // One raw GET request, reused by every connection below, addressed to PictureMaker::host().
    const std::string fetch = "GET " + std::string(ReviewService::kPhotoPathPrefix) +
                              readText(uploaded, "photoid").value_or("") + ".jpg HTTP/1.1\r\nHost: " +
                              PictureMaker::host() + "\r\n\r\n";
    using Clock = std::chrono::steady_clock;
    // Times one login in milliseconds and fails the test if the login isn't accepted.
    const auto loginTime = [&] {
        const auto begun = Clock::now();
        const Json login =
            wire_->post(deployment::kCustomerHost, "LoginClient", loginParameters(kSamplePhone, kSamplePassword));
        const auto took = Clock::now() - begun;
        EXPECT_TRUE(PlatformWire::accepted(login)) << login.dump();
        return std::chrono::duration_cast<std::chrono::milliseconds>(took);
    };
    // Takes the times by value, sorts them and picks index size / 2: the fifth of nine, the fourth
    // of seven.
    const auto median = [](std::vector<std::chrono::milliseconds> times) {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    // Before the clients come and after they leave, for what a login costs on this machine now.
    std::vector<std::chrono::milliseconds> alone;
    // Five logins now and four after the clients leave give nine for the baseline.
    for (int i = 0; i < 5; ++i) alone.push_back(loginTime());

    std::vector<std::unique_ptr<RawConnection>> neverReading;
    // 100 connections each send the GET and never read its answer, so the server's replies to them
    // stay unread.
    for (int i = 0; i < 100; ++i) {
        neverReading.push_back(std::make_unique<RawConnection>(server_->port()));
        neverReading.back()->send(fetch);
    }
    constexpr int kFetchers = 16;
    std::atomic<bool> stop = false;
    std::atomic<int> fetched = 0;
    std::atomic<int> wrong = 0;
    std::vector<std::thread> fetchers;
    // Each fetcher reuses one connection: send, read the head and count the body's bytes. A status
    // other than 200, or a length other than the picture's, ends that fetcher and counts as wrong.
    for (int i = 0; i < kFetchers; ++i)
        fetchers.emplace_back([&] {
            RawConnection connection(server_->port());
            while (!stop) {
                connection.send(fetch);
                size_t bytes = 0;
                bool closed = false;
                const std::string head = connection.receiveHead(std::chrono::seconds(60), bytes, closed);
                if (!head.starts_with("HTTP/1.1 200") || bytes != picture.size()) {
                    ++wrong;
                    return;
                }
                ++fetched;
            }
        });
    // Every fetcher has its photo coming.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (fetched < kFetchers && wrong == 0 && Clock::now() < deadline) std::this_thread::yield();
    // Seven logins while the fetchers and the never-reading clients are all busy.
    std::vector<std::chrono::milliseconds> beside;
    for (int i = 0; i < 7; ++i) beside.push_back(loginTime());
    // Snapshot before stopping, so it counts only photos fetched while the logins ran.
    const int fetchedBeside = fetched;
    stop = true;
    for (std::thread& fetcher : fetchers) fetcher.join();
    // Closes the never-reading connections before the last four baseline logins.
    neverReading.clear();
    for (int i = 0; i < 4; ++i) alone.push_back(loginTime());
    std::cout << "login alone " << median(alone).count() << " ms; beside 100 clients never reading and " << kFetchers
              << " fetching a " << picture.size() / 1000 << " KB photo " << median(beside).count() << " ms (";
    for (const auto took : beside) std::cout << " " << took.count();
    std::cout << " ); " << fetchedBeside << " photos fetched\n";
    EXPECT_EQ(wrong, 0);
    // Every fetcher must have received at least one photo while the logins ran.
    EXPECT_GE(fetchedBeside, kFetchers);
    // Under 0.1 s; on a machine so starved that a login alone takes over 20 ms, within five times
    // that. Decoding the photo for each of them under the data file's lock took a login 0.5 s
    // where one alone took a few milliseconds.
    EXPECT_LT(median(beside), std::max(std::chrono::milliseconds(100), 5 * median(alone)));
}

TEST_F(PlatformUploadTest, APhotoNoReviewNamedIsSweptAwayWhenTheServerSweeps) {
    const long long customer = PlatformWire::addCustomers(*database_, 1, 0).front();
    // Uploads a fresh 20 by 20 photo and returns its id, flagging an empty id without stopping the
    // test.
    auto uploaded = [&] {
        const std::string id = readText(upload(customer, encoded(photo(20, 20))), "photoid").value_or("");
        EXPECT_FALSE(id.empty());
        return id;
    };
    const std::string reviewed = uploaded();
    const std::string forgotten = uploaded();
    const std::string recent = uploaded();
    // Only reviewed is named by a review; forgotten and recent stay unattached.
    ASSERT_TRUE(PlatformWire::accepted(review(customer, reviewed)));
    // Uploaded longer ago than a review takes to follow its photos.
    database_->execute("UPDATE review_photo SET uploadtime = uploadtime - ? WHERE photoid IN (?, ?)",
                       {ReviewService::kUnattachedPhotoSeconds + 1, reviewed, forgotten});
    // Status of a GET on a photo's path by its id.
    auto served = [&](const std::string& id) {
        return wire_->get(std::string(ReviewService::kPhotoPathPrefix) + id + ".jpg");
    };
    // The old upload times alone remove nothing; the photo is still served until a sweep runs.
    EXPECT_EQ(served(forgotten), 200) << "not before the server sweeps";

    startServer();  // a server sweeps when it starts, and every while after
    // The wire is rebuilt on server_'s port after the restart, since each wire holds one port.
    wire_ = std::make_unique<PlatformWire>(server_->port());
    EXPECT_EQ(served(forgotten), 404);
    // A swept photo can no longer join a review.
    EXPECT_FALSE(PlatformWire::accepted(review(customer, forgotten)));
    EXPECT_EQ(served(reviewed), 200) << "a photo of a review stays";
    // recent kept its upload time, so it is still inside kUnattachedPhotoSeconds and survives the
    // sweep.
    EXPECT_EQ(served(recent), 200);
    EXPECT_TRUE(PlatformWire::accepted(review(customer, recent))) << "a recent photo can still join a review";
}

TEST(PlatformUploadedPictureTest, DimensionsComeFromTheJpegHeader) {
    const auto picture = platform::Image::fromPixels(33, 17, std::vector<std::uint8_t>(33 * 17 * 4, 128));
    // The dimensions of a 33 by 17 JPEG at quality 0.8 must come back exactly. A PNG of the same
    // image and a five-byte input both give none.
    const auto size = UploadedPicture::jpegDimensions(platform::jpegData(*picture, 0.8));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 33);
    EXPECT_EQ(size->height, 17);
    EXPECT_FALSE(UploadedPicture::jpegDimensions(platform::pngData(*picture)));
    EXPECT_FALSE(UploadedPicture::jpegDimensions({0xFF, 0xD8, 0xFF, 0xC0, 0x00}));
}

}  // namespace
