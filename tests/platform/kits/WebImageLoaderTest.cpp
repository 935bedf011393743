/*
 * Drives the shared web image loader and cache against a local test server, through image views, a
 * button and delegate downloads. A load shows the placeholder at once and serves a memory hit
 * before returning. A disk hit is read from the main loop. Otherwise there is one fetch per
 * address, however many views ask for it. Decoded pictures are sized to cover the view's pixels
 * and kept under a memory budget, least recently used first, while what views hold is counted as
 * held cost. Failed or oversized pictures cache nothing, a damaged file on disk is fetched again,
 * and a newer load of a view beats a late answer for its older one.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Paths.h"
#include "platform/kits/WebImageCache.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "support/ServerTest.h"

using namespace platform;

namespace {

// Copies the bytes one to one into a string, the form the server takes as a body.
std::string bytes(const std::vector<uint8_t>& data) {
    return std::string(data.begin(), data.end());
}

// Encodes a picture of one colour as PNG bytes, used both as server bodies and as the base for
// crafted files.
std::string png(Size size, const Color& color) {
    return bytes(pngData(*Image::filled(size, color)));
}

// Bitwise CRC-32 in the form PNG chunks carry: start from all ones, fold in each byte lowest bit
// first, and invert at the end. The mask 0u - (crc & 1u) is all ones when the low bit is set and
// zero otherwise, so the constant is XORed in only on those steps.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes value most significant byte first, as PNG stores integers: 16384 goes in as 00 00 40 00.
// The four bytes at at must already exist in the string.
void putBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A small PNG whose header announces width x height: what a hostile server sends
// (a real 16384 x 16384 file of one colour is 33 KB and a gigabyte decoded).
std::string announcing(uint32_t width, uint32_t height) {
    // The real 8 x 6 file supplies a valid signature, chunk layout and pixel data, and only the
    // announced size is changed.
    std::string bytes = png({8, 6}, Color::red());
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, 5 more bytes, CRC.
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    // The IHDR checksum covers the 4 type bytes and 13 data bytes, 17 bytes from offset 12. It
    // sits right after them at 12 + 17 = 29. Recomputing it keeps the header consistent, so only
    // the size can be the reason for refusal.
    putBigEndian(bytes, 29, crc32(bytes.substr(12, 17)));
    return bytes;
}

// Records the address of each finished and each failed delegate download, in arrival order.
struct Downloads : WebImageDownloadDelegate {
    std::vector<std::string> finished;
    std::vector<std::string> failed;
    void webImageDownloadDidFinish(const std::string& url, const std::shared_ptr<Image>&) override {
        finished.push_back(url);
    }
    void webImageDownloadDidFail(const std::string& url, const std::string&) override {
        failed.push_back(url);
    }
};

class WebImageLoaderTest : public ServerTest {
  protected:
    WebImageLoader& loader = WebImageLoader::shared();
    WebImageCache& cache = WebImageCache::shared();
    std::shared_ptr<Image> placeholder = Image::filled({4, 4}, Color::gray());

    // Loads into a fresh view and waits for the outcome; returns the error ("" on success).
    std::string loadInto(const std::shared_ptr<ImageView>& view, const std::string& url,
                         unsigned options = 0) {
        // Stays empty until the completion runs, so pumpUntil can tell no answer yet apart from a
        // success whose error is empty.
        std::optional<std::string> outcome;
        loader.setImageWithURL(view, url, placeholder, options,
                               [&](const std::shared_ptr<Image>&, const std::string& error,
                                   const std::string&) { outcome = error; });
        EXPECT_TRUE(pumpUntil([&] { return outcome.has_value(); }, 20)) << url;
        // If the time limit passes, a non-empty text comes back, which fails the caller's checks
        // instead of reading as success.
        return outcome.value_or("no answer");
    }
};

TEST_F(WebImageLoaderTest, PictureArrivesOverHttpThenComesFromMemoryAndDisk) {
    server.answer("", 200, "image/png", png({8, 6}, Color::red()));
    auto view = std::make_shared<ImageView>();
    std::optional<std::string> outcome;
    loader.setImageWithURL(view, "http://img.test/ad/1.png", placeholder, 0,
                           [&](const std::shared_ptr<Image>&, const std::string& error, const std::string&) {
                               outcome = error;
                           });
    // The placeholder and the address are both set before setImageWithURL returns, while the fetch
    // is still pending.
    EXPECT_EQ(view->image(), placeholder);
    EXPECT_EQ(view->imageURL(), "http://img.test/ad/1.png");
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }, 20));
    EXPECT_EQ(*outcome, "");
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->pixelWidth(), 8);
    EXPECT_EQ(view->image()->pixelColor(0, 0), Color::red());
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].serviceHost, "img.test");
    EXPECT_EQ(server.requests()[0].path, "/ad/1.png");

    // In memory: set before the call returns, no request.
    auto second = std::make_shared<ImageView>();
    loader.setImageWithURL(second, "http://img.test/ad/1.png", placeholder);
    EXPECT_EQ(second->image(), view->image());

    // On disk only (as after a restart): from the main loop, still no request.
    cache.clearMemory();
    auto third = std::make_shared<ImageView>();
    EXPECT_EQ(loadInto(third, "http://img.test/ad/1.png"), "");
    EXPECT_EQ(third->image()->pixelColor(1, 1), Color::red());
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(WebImageLoaderTest, RemovedOrClearedPicturesAreFetchedAgain) {
    const std::string url = "http://img.test/avatar.jpg";
    server.answer("", 200, "image/jpeg", bytes(jpegData(*Image::filled({16, 16}, Color::blue()), 0.9)));
    auto view = std::make_shared<ImageView>();
    ASSERT_EQ(loadInto(view, url), "");
    EXPECT_EQ(view->image()->pixelWidth(), 16);

    // After removal neither layer can answer for the address, so the next load goes to the server
    // a second time.
    cache.removeImageForKey(url);
    EXPECT_FALSE(cache.imageFromCacheForKey(url));
    ASSERT_EQ(loadInto(view, url), "");
    EXPECT_EQ(server.requestCount(), 2u);

    // Both layers are emptied, so only the server can answer the third load.
    cache.clearDisk();
    cache.clearMemory();
    ASSERT_EQ(loadInto(view, url), "");
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_TRUE(cache.imageFromDiskCacheForKey(url)) << "stored again";
}

TEST_F(WebImageLoaderTest, FailedLoadsReportAnErrorLeaveThePictureShownAndCacheNothing) {
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    // The 404 case fails even with a valid PNG body, so the status counts and not only the bytes.
    // The last case keeps just the first 40 bytes of a 32 x 32 PNG.
    const std::vector<Case> cases = {
        {"missing", 404, png({2, 2}, Color::red())},
        {"server error", 500, ""},
        {"not a picture", 200, "<html>moved</html>"},
        {"cut short", 200, png({32, 32}, Color::green()).substr(0, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer("", c.status, "image/png", c.body);
        auto view = std::make_shared<ImageView>();
        std::string url = std::string("http://img.test/") + c.name;
        EXPECT_NE(loadInto(view, url), "");
        // Each failure leaves the placeholder shown and stores nothing under the address.
        EXPECT_EQ(view->image(), placeholder);
        EXPECT_FALSE(cache.imageFromCacheForKey(url));
    }
    auto view = std::make_shared<ImageView>();
    EXPECT_NE(loadInto(view, ""), "") << "an empty address fails";
    EXPECT_EQ(view->image(), placeholder);
}

TEST_F(WebImageLoaderTest, APictureOverThePixelBoundIsRefusedAndThePlaceholderStays) {
    // Each size is over 4096 x 4096 = 16,777,216 pixels: 4097 x 4096 by one column of 4096, and
    // 16384 x 1025 by one row of 16,384 beyond 16384 x 1024, which is exactly that count.
    const std::pair<uint32_t, uint32_t> refused[] = {{16384, 16384}, {4097, 4096}, {16384, 1025}};
    for (const auto& [width, height] : refused) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const std::string bytes = announcing(width, height);
        // The decoder itself refuses these bytes, apart from any download.
        EXPECT_FALSE(Image::fromData(std::vector<uint8_t>(bytes.begin(), bytes.end())));
        server.answer("", 200, "image/png", bytes);
        auto view = std::make_shared<ImageView>();
        const std::string url = "http://img.test/huge/" + std::to_string(width) + "x" + std::to_string(height);
        EXPECT_NE(loadInto(view, url), "");
        EXPECT_EQ(view->image(), placeholder);
        // Nothing refused may add to the memory cost.
        EXPECT_EQ(cache.memoryCost(), 0u);
    }
    // Within the bound a long strip still decodes.
    const std::string strip = png({4096, 2}, Color::blue());
    // 4096 x 2 is 8,192 pixels, far under the count the refused sizes exceed.
    EXPECT_TRUE(Image::fromData(std::vector<uint8_t>(strip.begin(), strip.end())));
}

TEST_F(WebImageLoaderTest, DecodedPicturesStayWithinTheMemoryBudgetLeastRecentlyUsedFirst) {
    // 16 x 16 pixels at 4 bytes each is 1,024 bytes per decoded picture, so the budget holds
    // exactly three.
    const size_t picture = 16 * 16 * 4;
    cache.setMemoryBudget(3 * picture);
    server.answer("", 200, "image/png", png({16, 16}, Color::red()));
    auto view = std::make_shared<ImageView>();
    for (const char* name : {"a", "b", "c"}) ASSERT_EQ(loadInto(view, std::string("http://img.test/") + name), "");
    EXPECT_EQ(cache.memoryCost(), 3 * picture);
    ASSERT_TRUE(cache.imageFromMemoryCacheForKey("http://img.test/a"));  // "a" is now the latest used

    // A fourth picture overflows the budget. Reading a moved it ahead of b, so b, now the least
    // recently used, is dropped from memory.
    ASSERT_EQ(loadInto(view, "http://img.test/d"), "");
    EXPECT_EQ(cache.memoryCount(), 3u);
    EXPECT_EQ(cache.memoryCost(), 3 * picture);
    EXPECT_TRUE(cache.imageFromMemoryCacheForKey("http://img.test/a"));
    EXPECT_FALSE(cache.imageFromMemoryCacheForKey("http://img.test/b")) << "the least recently used went";
    EXPECT_TRUE(cache.imageFromDiskCacheForKey("http://img.test/b")) << "its bytes stay on disk";

    // A smaller budget evicts at once, but never the picture the view shows.
    cache.setMemoryBudget(picture);
    EXPECT_EQ(cache.memoryCount(), 1u);
    EXPECT_EQ(cache.imageFromMemoryCacheForKey("http://img.test/d"), view->image());
    cache.setMemoryBudget(3 * picture);

    // A picture larger than the whole budget is shown, not kept, and still counted: the kept
    // pictures nobody shows make way for it.
    server.answer("", 200, "image/png", png({64, 64}, Color::green()));
    // 64 x 64 x 4 = 16,384 bytes against a 3,072-byte budget: the view gets the picture but memory
    // keeps nothing. d, no longer shown, is evicted as well.
    ASSERT_EQ(loadInto(view, "http://img.test/big"), "");
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->pixelWidth(), 64);
    EXPECT_FALSE(cache.imageFromMemoryCacheForKey("http://img.test/big"));
    EXPECT_EQ(cache.memoryCount(), 0u);
    // Held cost follows the views: it is the shown picture's 16,384 bytes until the view lets go
    // of it.
    EXPECT_EQ(cache.heldCost(), 64u * 64 * 4);
    view->setImage(nullptr);
    EXPECT_EQ(cache.heldCost(), 0u);
}

TEST_F(WebImageLoaderTest, EightPicturesOfTheLargestSizeHoldOnlyThePixelsTheirViewsShow) {
    // Eight 4096 x 4096 pictures under eight Home-sized views (320 x 150 points at scale 2):
    // whole, they would hold 8 x 64 MB.
    const std::string whole = png({4096, 4096}, Color::blue());
    server.answer("", 200, "image/png", whole);
    std::vector<std::shared_ptr<ImageView>> views;
    size_t done = 0;
    for (int i = 0; i < 8; ++i) {
        views.push_back(std::make_shared<ImageView>(Rect{0, 150.0 * i, 320, 150}));
        loader.setImageWithURL(views.back(), "http://img.test/huge/" + std::to_string(i) + ".png", placeholder, 0,
                               [&](const std::shared_ptr<Image>& image, const std::string& error, const std::string&) {
                                   EXPECT_TRUE(image) << error;
                                   ++done;
                               });
    }
    ASSERT_TRUE(pumpUntil([&] { return done == 8; }, 120));

    // 16 x 2^20 = 16,777,216 bytes. Eight 640 x 640 decodes at 4 bytes per pixel use 8 x 1,638,400
    // = 13,107,200 bytes, which fits.
    const size_t bound = 16u << 20;
    EXPECT_LE(cache.heldCost(), bound);
    size_t shown = 0;
    for (const auto& view : views) {
        ASSERT_TRUE(view->image());
        // The smallest square covering 640 x 300 pixels, of the whole picture's size in points.
        EXPECT_EQ(view->image()->pixelWidth(), 640);
        EXPECT_EQ(view->image()->pixelHeight(), 640);
        // The decode is smaller in pixels but keeps the source's size in points, 4096.
        EXPECT_EQ(view->image()->size().width, 4096);
        EXPECT_EQ(view->image()->pixelColor(320, 320), Color::blue());
        shown += view->image()->pixels().size();
    }
    EXPECT_EQ(shown, 8u * 640 * 640 * 4);
    EXPECT_LE(shown, bound);
    EXPECT_EQ(cache.heldCost(), shown) << "what the views hold is what the cache counts";
}

TEST_F(WebImageLoaderTest, ALargerViewOfAPictureGetsASharperOneAndBothAreCounted) {
    const std::string url = "http://img.test/photo.png";
    server.answer("", 200, "image/png", png({1000, 500}, Color::red()));
    auto thumbnail = std::make_shared<ImageView>(Rect{0, 0, 50, 50});
    ASSERT_EQ(loadInto(thumbnail, url), "");
    // The 50 x 50 view is 100 x 100 pixels. Keeping the picture's 2:1 shape, covering 100 pixels
    // of height needs 200 x 100.
    EXPECT_EQ(thumbnail->image()->pixelWidth(), 200);
    EXPECT_EQ(thumbnail->image()->pixelHeight(), 100);

    // A smaller view takes the kept picture at once; a full-screen viewer gets one decoded
    // sharper from the bytes on disk, with no second fetch.
    auto smaller = std::make_shared<ImageView>(Rect{0, 0, 20, 10});
    loader.setImageWithURL(smaller, url, placeholder);
    // 20 x 10 points is 40 x 20 pixels, which the kept 200 x 100 already covers, so the same
    // picture object is reused before the call returns.
    EXPECT_EQ(smaller->image(), thumbnail->image());
    auto viewer = std::make_shared<ImageView>(Rect{0, 0, 320, 480});
    ASSERT_EQ(loadInto(viewer, url), "");
    EXPECT_EQ(viewer->image()->pixelWidth(), 1000) << "960 pixels high need the whole picture";
    EXPECT_EQ(server.requestCount(), 1u);
    // Both decodes stay held: 80,000 bytes for the thumbnail plus 2,000,000 for the whole picture
    // makes 2,080,000.
    EXPECT_EQ(cache.heldCost(), 200u * 100 * 4 + 1000u * 500 * 4);

    // A load that joins while a smaller decode is under way still ends sharp enough.
    cache.clearMemory();
    // With memory cleared and the views emptied, nothing kept can serve either load, so both
    // decode again from the stored bytes.
    thumbnail->setImage(nullptr);
    smaller->setImage(nullptr);
    viewer->setImage(nullptr);
    loader.setImageWithURL(thumbnail, url, placeholder);
    pump();  // the small decode starts
    ASSERT_EQ(loadInto(viewer, url), "");
    EXPECT_EQ(viewer->image()->pixelWidth(), 1000);
    // The thumbnail still ends with its own 200-pixel-wide decode, even though the sharper one
    // finished first.
    ASSERT_TRUE(pumpUntil([&] { return thumbnail->image() != placeholder; }, 20));
    EXPECT_EQ(thumbnail->image()->pixelWidth(), 200);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(WebImageLoaderTest, KeepCurrentImageRetainsTheShownPictureWhileLoadingAndAfterAFailure) {
    // Every request waits until the test responds, so the pictures shown while loading can be
    // checked.
    server.hold("");
    auto current = Image::filled({3, 3}, Color::green());
    auto kept = std::make_shared<ImageView>(current);
    auto replaced = std::make_shared<ImageView>(current);
    auto empty = std::make_shared<ImageView>();
    std::vector<std::string> errors;
    auto note = [&](const std::shared_ptr<Image>&, const std::string& error, const std::string&) {
        errors.push_back(error);
    };
    // The option only matters for a view that already shows a picture, and replaced shows what
    // happens without it.
    loader.setImageWithURL(kept, "http://img.test/k", placeholder, kWebImageKeepCurrentImage, note);
    loader.setImageWithURL(replaced, "http://img.test/r", placeholder, 0, note);
    loader.setImageWithURL(empty, "http://img.test/e", placeholder, kWebImageKeepCurrentImage, note);

    EXPECT_EQ(kept->image(), current);
    EXPECT_EQ(replaced->image(), placeholder);
    EXPECT_EQ(empty->image(), placeholder) << "nothing to keep: the placeholder shows";

    ASSERT_TRUE(server.waitForRequests(3, 20));
    // Failing all three requests shows that the kept picture also survives the error.
    for (size_t i = 0; i < 3; ++i) server.respond(i, 404, "text/plain", "gone");
    ASSERT_TRUE(pumpUntil([&] { return errors.size() == 3; }, 20));
    EXPECT_EQ(kept->image(), current);
}

TEST_F(WebImageLoaderTest, ANewerLoadOfAViewWinsOverALateAnswerForItsOlderOne) {
    server.hold("");
    auto view = std::make_shared<ImageView>();
    int olderCompletions = 0;
    loader.setImageWithURL(
        view, "http://img.test/old.png", placeholder, 0,
        [&](const std::shared_ptr<Image>&, const std::string&, const std::string&) { ++olderCompletions; });
    ASSERT_TRUE(server.waitForRequests(1, 20));
    bool newerDone = false;
    loader.setImageWithURL(
        view, "http://img.test/new.png", placeholder, 0,
        [&](const std::shared_ptr<Image>&, const std::string&, const std::string&) { newerDone = true; });
    ASSERT_TRUE(server.waitForRequests(2, 20));

    // Index 1 is the newer request: answered first, it sets the picture and runs its completion.
    server.respond(1, 200, "image/png", png({2, 2}, Color::blue()));
    ASSERT_TRUE(pumpUntil([&] { return newerDone; }, 20));
    // The older answer still lands in memory under its own address, which is what the wait
    // watches. The view and its address stay with the newer load, and the older completion never
    // runs.
    server.respond(0, 200, "image/png", png({2, 2}, Color::red()));
    ASSERT_TRUE(pumpUntil(
        [&] { return cache.imageFromMemoryCacheForKey("http://img.test/old.png") != nullptr; }, 20));

    EXPECT_EQ(view->image()->pixelColor(0, 0), Color::blue());
    EXPECT_EQ(view->imageURL(), "http://img.test/new.png");
    EXPECT_EQ(olderCompletions, 0);
}

TEST_F(WebImageLoaderTest, LoadsOfOneAddressShareOneTransfer) {
    server.hold("");
    auto a = std::make_shared<ImageView>();
    auto b = std::make_shared<ImageView>();
    auto button = std::make_shared<Button>();
    const std::string url = "http://img.test/shared.png";
    // Two image views and a button's normal state ask for one address while its request is held.
    loader.setImageWithURL(a, url);
    loader.setImageWithURL(b, url);
    loader.setImageWithURL(button, url, ControlState::Normal);
    ASSERT_TRUE(server.waitForRequests(1, 20));
    pump();
    EXPECT_EQ(loader.transfersInFlight(), 1u);

    server.respond(0, 200, "image/png", png({5, 5}, Color::yellow()));
    // Once b has its picture, a and the button hold the same picture object from the single
    // response.
    ASSERT_TRUE(pumpUntil([&] { return b->image() != nullptr; }, 20));
    EXPECT_EQ(a->image(), b->image());
    EXPECT_EQ(button->imageForState(ControlState::Normal), a->image());
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(WebImageLoaderTest, DelegateDownloadsReportFromTheMainLoopAndCanBeCancelled) {
    server.answer("", 200, "image/png", png({2, 2}, Color::red()));
    auto downloads = std::make_shared<Downloads>();
    loader.downloadWithURL("http://img.test/welcome.png", downloads);
    // Delegate results arrive only through the main loop, so the test pumps until a finish is
    // recorded.
    ASSERT_TRUE(pumpUntil([&] { return !downloads->finished.empty(); }, 20));

    // A picture already in memory is still reported later, never inside the call.
    loader.downloadWithURL("http://img.test/welcome.png", downloads);
    EXPECT_EQ(downloads->finished.size(), 1u);
    pump();
    EXPECT_EQ(downloads->finished.size(), 2u);

    // Cancelled before anything was fetched: nothing is fetched.
    loader.downloadWithURL("http://img.test/never.png", downloads);
    // An empty address is queued too. Both are cancelled before any pump, so neither reaches the
    // server or the delegate.
    loader.downloadWithURL("", downloads);
    loader.cancelForDelegate(downloads.get());
    pump();
    EXPECT_EQ(server.requestCount(), 1u);

    // Cancelled mid-transfer: the picture is still cached, the delegate hears nothing. Held, so
    // the answer cannot come back before the cancel.
    server.hold("");
    loader.downloadWithURL("http://img.test/other.png", downloads);
    // Two requests in total now: welcome.png, then other.png at index 1.
    ASSERT_TRUE(server.waitForRequests(2, 20));
    loader.cancelForDelegate(downloads.get());
    server.respond(1, 200, "image/png", png({2, 2}, Color::red()));
    ASSERT_TRUE(pumpUntil(
        [&] { return cache.imageFromMemoryCacheForKey("http://img.test/other.png") != nullptr; }, 20));
    EXPECT_EQ(downloads->finished.size(), 2u);
    EXPECT_TRUE(downloads->failed.empty());

    loader.downloadWithURL("", downloads);
    pump();
    // Without a cancel, the empty address fails and is reported under that empty address.
    EXPECT_EQ(downloads->failed, std::vector<std::string>{""});
}

TEST_F(WebImageLoaderTest, ADamagedPictureOnDiskIsFetchedAgain) {
    const std::string url = "http://img.test/damaged.png";
    server.answer("", 200, "image/png", png({6, 6}, Color::green()));
    auto view = std::make_shared<ImageView>();
    ASSERT_EQ(loadInto(view, url), "");
    // The file keeps its header but loses its picture.
    for (const auto& entry : std::filesystem::directory_iterator(cache.diskFolder())) {
        std::string content;
        {
            std::ifstream in(entry.path(), std::ios::binary);
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const size_t at = content.find("\x89PNG");
        if (at == std::string::npos) continue;
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << content.substr(0, at) << "garbage";
    }
    // With memory cleared, the next load must read the damaged file from disk and fall back to the
    // server, which makes the second request.
    cache.clearMemory();
    auto again = std::make_shared<ImageView>();
    ASSERT_EQ(loadInto(again, url), "");
    EXPECT_EQ(again->image()->pixelColor(1, 1), Color::green());
    EXPECT_EQ(server.requestCount(), 2u);
}

}  // namespace
