/*
 * Turns requests for a web address into pictures delivered through completion callbacks on the
 * main loop. Each request gets a token in live_ and a Waiter queued under its address, and the
 * first waiter posts resolve. resolve tries the memory cache at the size every waiter needs, then
 * the disk file, then an HTTP GET, and passes the bytes to decodeInBackground. The decoded picture
 * is stored, and finish calls each still-live waiter, requeuing those that need more pixels. View
 * and delegate helpers map their owner's pointer to tokens so that a new load or a cancel reaches
 * the old one, and generation_ makes work posted before reset() do nothing.
 */
#include "platform/kits/WebImageLoader.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Device.h"
#include "platform/foundation/RunLoop.h"
#include "platform/kits/PictureDecoder.h"
#include "platform/kits/WebImageCache.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace platform {

namespace {

// The pixels a view's bounds show; a view gone wants next to nothing, one of no size the whole.
std::function<PixelSize()> webImagePixelsOf(std::weak_ptr<View> weak) {
    return [weak = std::move(weak)]() -> PixelSize {
        auto view = weak.lock();
        // A view that is gone asks for one pixel, so its load never forces a larger decode on the
        // loads sharing it.
        if (!view) return {1, 1};
        const Size size = view->bounds().size;
        const double scale = Device::current().scale();
        // Rounded up so the picture covers the bounds: 100.3 points at scale 3 is 300.9, which
        // asks for 301 pixels.
        return {static_cast<int>(std::ceil(size.width * scale)), static_cast<int>(std::ceil(size.height * scale))};
    };
}

bool webImageWantsWhole(const std::function<PixelSize()>& wanted) {
    // No size function, or one that gives an empty size, means the whole picture.
    return !wanted || wanted().isEmpty();
}

}  // namespace

WebImageLoader& WebImageLoader::shared() {
    static WebImageLoader* loader = new WebImageLoader();
    return *loader;
}

uint64_t WebImageLoader::load(const std::string& url, Completion done, bool synchronous, Wanted wanted) {
    if (synchronous) {
        // Only a synchronous load looks in memory here; an asynchronous one always delivers from
        // the main loop through resolve.
        const PixelSize pixels = wanted ? wanted() : PixelSize{};
        if (auto image = WebImageCache::shared().imageFromMemoryCacheForKey(url, pixels)) {
            if (done) done(image, "", url);
            return 0;
        }
    }
    uint64_t token = nextToken_++;
    live_.insert(token);
    // Later loads of the same address join the queue and share the first load's resolve.
    bool first = waiting_.find(url) == waiting_.end();
    waiting_[url].push_back({token, std::move(done), std::move(wanted)});
    if (first) {
        // Captured so that a resolve posted before reset() sees the generation changed and does
        // nothing.
        uint64_t generation = generation_;
        RunLoop::main().post([this, url, generation] {
            if (generation == generation_) resolve(url);
        });
    }
    return token;
}

uint64_t WebImageLoader::failSoon(const std::string& url, Completion done, const std::string& error) {
    uint64_t token = nextToken_++;
    live_.insert(token);
    uint64_t generation = generation_;
    RunLoop::main().post([this, token, generation, url, done = std::move(done), error] {
        // erase returns 0 when the token was cancelled or cleared, so done never runs for a
        // cancelled load.
        if (generation != generation_ || live_.erase(token) == 0) return;
        if (done) done(nullptr, error, url);
    });
    return token;
}

void WebImageLoader::cancel(uint64_t token) {
    live_.erase(token);
}

PixelSize WebImageLoader::wantedFor(const std::string& url) const {
    auto it = waiting_.find(url);
    if (it == waiting_.end()) return {};
    PixelSize box{0, 0};
    bool any = false;
    // Cancelled loads count too: the picture is kept for the views they were for.
    for (const Waiter& waiter : it->second) {
        // A single waiter that wants the whole picture makes the whole picture the answer for all
        // of them.
        if (webImageWantsWhole(waiter.wanted)) return {};
        // Covering the largest width and the largest height covers each one.
        const PixelSize pixels = waiter.wanted();
        // Example: waiters wanting 300 x 150 and 200 x 400 give 300 x 400.
        box = {std::max(box.width, pixels.width), std::max(box.height, pixels.height)};
        any = true;
    }
    return any ? box : PixelSize{};
}

void WebImageLoader::resolve(const std::string& url) {
    auto it = waiting_.find(url);
    if (it == waiting_.end()) return;
    bool wanted = false;
    // Cancelled waiters stay in the queue; only live_ tells which ones still want the picture.
    for (const Waiter& waiter : it->second) wanted = wanted || live_.count(waiter.token) > 0;
    if (!wanted) {
        waiting_.erase(it);  // everyone cancelled before anything was fetched
        return;
    }
    if (auto image = WebImageCache::shared().imageFromMemoryCacheForKey(url, wantedFor(url))) {
        finish(url, image, "");
        return;
    }
    // Counted from here until decoding or failure; a damaged disk file passes on to fetch without
    // ending the count.
    ++transfers_;
    if (std::optional<std::vector<uint8_t>> onDisk = WebImageCache::shared().dataFromDiskCacheForKey(url)) {
        decodeInBackground(url, std::move(*onDisk), true);
        return;
    }
    fetch(url);
}

void WebImageLoader::fetch(const std::string& url) {
    uint64_t generation = generation_;
    HttpClient::shared().get(url, [this, url, generation](const HttpResponse& response) {
        if (generation != generation_) return;
        if (!response.transportOk()) {
            --transfers_;
            finish(url, nullptr, response.error);
            return;
        }
        // Example: a 404 reply fails every waiter with "HTTP status 404".
        if (response.status < 200 || response.status >= 300) {
            --transfers_;
            finish(url, nullptr, "HTTP status " + std::to_string(response.status));
            return;
        }
        decodeInBackground(url, std::vector<uint8_t>(response.body.begin(), response.body.end()), false);
    });
}

void WebImageLoader::decodeInBackground(const std::string& url, std::vector<uint8_t> data, bool fromDisk) {
    uint64_t generation = generation_;
    // Kept for the disk cache only when it came from the network.
    std::vector<uint8_t> kept = fromDisk ? std::vector<uint8_t>() : data;
    PictureDecoder::shared().decode(
        std::move(data), wantedFor(url),
        [this, url, generation, fromDisk, kept = std::move(kept)](const std::shared_ptr<Image>& image, PixelSize whole) {
            if (generation != generation_) return;
            if (!image && fromDisk) {
                // A damaged file on disk is fetched again.
                WebImageCache::shared().removeImageForKey(url);
                fetch(url);
                return;
            }
            // Decremented only on paths that end the transfer; the damaged-file path above returns
            // to fetch with the count still held.
            --transfers_;
            if (!image) {
                finish(url, nullptr, "not a PNG or JPEG picture");
                return;
            }
            image->setSource(url);
            // Cached even when every asker has cancelled meanwhile: the next one needs no fetch.
            WebImageCache::shared().storeImage(image, kept, url, whole);
            finish(url, image, "", whole);
        });
}

void WebImageLoader::finish(const std::string& url, const std::shared_ptr<Image>& image,
                            const std::string& error, PixelSize whole) {
    auto it = waiting_.find(url);
    if (it == waiting_.end()) return;
    // Moved out and erased before any callback runs, so a completion that loads the same address
    // starts a fresh queue.
    std::vector<Waiter> waiters = std::move(it->second);
    waiting_.erase(it);
    if (image && !whole.isEmpty()) {
        // Loads that came while the picture was decoded smaller than they need: decoded again
        // for them (from the bytes now on disk).
        const PixelSize kept{image->pixelWidth(), image->pixelHeight()};
        std::vector<Waiter> sharper;
        std::erase_if(waiters, [&](Waiter& waiter) {
            // Cancelled waiters stay in waiters and are skipped in the loop below.
            if (!live_.count(waiter.token)) return false;
            const PixelSize wanted = waiter.wanted ? waiter.wanted() : PixelSize{};
            if (PictureScaler::covers(kept, whole, wanted)) return false;
            sharper.push_back(std::move(waiter));
            return true;
        });
        if (!sharper.empty()) {
            // resolve runs again for these waiters with their larger size, and when memory cannot
            // cover it, it reads the bytes just stored on disk.
            waiting_[url] = std::move(sharper);
            uint64_t generation = generation_;
            RunLoop::main().post([this, url, generation] {
                if (generation == generation_) resolve(url);
            });
        }
    }
    for (Waiter& waiter : waiters) {
        // A block run before this one may have cancelled it.
        if (live_.erase(waiter.token) == 0) continue;
        if (waiter.done) waiter.done(image, error, url);
    }
}

void WebImageLoader::setImageWithURL(const std::shared_ptr<ImageView>& view, const std::string& url,
                                     std::shared_ptr<Image> placeholder, unsigned options,
                                     Completion completion) {
    if (!view) return;
    cancelCurrentImageLoad(view.get());
    view->setImageURL(url);
    // The placeholder replaces the picture unless the keep option is set and a picture is already
    // shown.
    if (!((options & kWebImageKeepCurrentImage) && view->image())) view->setImage(placeholder);

    // The raw pointer serves only as a map key; the weak pointer decides whether the view still
    // exists.
    const void* key = view.get();
    std::weak_ptr<ImageView> weak = view;
    auto done = [this, weak, key, completion = std::move(completion)](const std::shared_ptr<Image>& image,
                                                                      const std::string& error,
                                                                      const std::string& address) {
        auto shown = weak.lock();
        // The load is over, so the view's entry goes and a later cancel for this view finds
        // nothing.
        if (shown) viewLoads_.erase(key);
        // The address check guards against a caller that changed it by hand.
        if (shown && image && shown->imageURL() == address) shown->setImage(image);
        if (completion) completion(image, error, address);
    };
    uint64_t token = url.empty() ? failSoon(url, std::move(done), "empty address")
                                 : load(url, std::move(done), true, webImagePixelsOf(view));
    // Token 0 means done has already run from memory, so nothing is left to cancel.
    if (token) viewLoads_[key] = token;
}

void WebImageLoader::setImageWithURL(const std::shared_ptr<Button>& button, const std::string& url,
                                     ControlState state, std::shared_ptr<Image> placeholder, unsigned options,
                                     Completion completion) {
    if (!button) return;
    cancelCurrentImageLoad(button.get());
    if (!((options & kWebImageKeepCurrentImage) && button->imageForState(state)))
        button->setImage(placeholder, state);

    const void* key = button.get();
    std::weak_ptr<Button> weak = button;
    auto done = [this, weak, key, state, completion = std::move(completion)](
                    const std::shared_ptr<Image>& image, const std::string& error,
                    const std::string& address) {
        auto shown = weak.lock();
        if (shown) viewLoads_.erase(key);
        // Sets the picture only for the state this load was made for.
        if (shown && image) shown->setImage(image, state);
        if (completion) completion(image, error, address);
    };
    uint64_t token = url.empty() ? failSoon(url, std::move(done), "empty address")
                                 : load(url, std::move(done), true, webImagePixelsOf(button));
    if (token) viewLoads_[key] = token;
}

void WebImageLoader::cancelCurrentImageLoad(const void* view) {
    auto it = viewLoads_.find(view);
    if (it == viewLoads_.end()) return;
    cancel(it->second);
    viewLoads_.erase(it);
}

void WebImageLoader::downloadWithURL(const std::string& url,
                                     std::weak_ptr<WebImageDownloadDelegate> delegate) {
    auto listener = delegate.lock();
    if (!listener) return;
    const void* key = listener.get();
    auto done = [delegate](const std::shared_ptr<Image>& image, const std::string& error,
                           const std::string& address) {
        auto told = delegate.lock();
        if (!told) return;
        if (image) {
            told->webImageDownloadDidFinish(address, image);
        } else {
            told->webImageDownloadDidFail(address, error);
        }
    };
    uint64_t token =
        url.empty() ? failSoon(url, std::move(done), "empty address") : load(url, std::move(done), false);
    auto range = delegateLoads_.equal_range(key);
    for (auto it = range.first; it != range.second;) {
        // Tokens no longer live have finished, so their entries are pruned before the new one is
        // added, which keeps the multimap from growing with every download.
        it = live_.count(it->second) ? std::next(it) : delegateLoads_.erase(it);  // finished ones
    }
    delegateLoads_.emplace(key, token);
}

void WebImageLoader::cancelForDelegate(const WebImageDownloadDelegate* delegate) {
    auto range = delegateLoads_.equal_range(delegate);
    // Cancelled tokens leave their waiters queued; finish and failSoon skip them.
    for (auto it = range.first; it != range.second; ++it) cancel(it->second);
    delegateLoads_.erase(range.first, range.second);
}

void WebImageLoader::reset() {
    // Bumping generation_ makes every posted block and every network or decoder callback captured
    // earlier return early.
    ++generation_;
    waiting_.clear();
    live_.clear();
    viewLoads_.clear();
    delegateLoads_.clear();
    transfers_ = 0;
}

}  // namespace platform
