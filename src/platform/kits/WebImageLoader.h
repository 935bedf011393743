#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/kits/PictureScaler.h"
#include "platform/ui/Control.h"

namespace platform {

class Button;
class Image;
class ImageView;

// Options of a load, combinable.
constexpr unsigned kWebImageKeepCurrentImage = 1u << 0;  // keep the shown picture until the new one arrives

class WebImageDownloadDelegate {
  public:
    virtual ~WebImageDownloadDelegate() = default;
    virtual void webImageDownloadDidFinish(const std::string& url, const std::shared_ptr<Image>& image) = 0;
    virtual void webImageDownloadDidFail(const std::string& url, const std::string& error) = 0;
};

// Loads pictures from web addresses: the shared cache first (memory, then
// disk), else a GET through HttpClient::shared(); the bytes must decode as
// PNG or JPEG, which they do on PictureDecoder's workers, never on the main
// thread. Loads of one address share one transfer. Main thread only.
//
// A picture in memory is set at once; everything else arrives later from the
// main loop. A view's new load cancels its earlier one, so a late picture
// never replaces a newer request's.
//
// A view gets the picture at the pixels its bounds show (points times the
// screen's scale, covering them), averaged down on the decoder's worker: a
// 4096 x 4096 picture in a 300 x 150 view holds 2.3 MB, not 64 MB. A view of
// no size yet, and a delegate's download, get the whole picture.
class WebImageLoader {
  public:
    // image is none when the load failed; error is then not empty.
    using Completion = std::function<void(const std::shared_ptr<Image>& image, const std::string& error,
                                          const std::string& url)>;

    static WebImageLoader& shared();

    // Shows placeholder (none clears the picture) until the picture arrives;
    // with kWebImageKeepCurrentImage a view that shows a picture keeps it
    // instead. The view keeps the address (ImageView::imageURL). A failed load
    // leaves what is shown. An empty address fails at once.
    void setImageWithURL(const std::shared_ptr<ImageView>& view, const std::string& url,
                         std::shared_ptr<Image> placeholder = nullptr, unsigned options = 0,
                         Completion completion = nullptr);
    // The same for a button's picture in one state.
    void setImageWithURL(const std::shared_ptr<Button>& button, const std::string& url,
                         ControlState state = ControlState::Normal,
                         std::shared_ptr<Image> placeholder = nullptr, unsigned options = 0,
                         Completion completion = nullptr);
    void cancelCurrentImageLoad(const void* view);

    // A download reported to a delegate, always from the main loop (also for
    // a picture in memory). A delegate may have several at once.
    void downloadWithURL(const std::string& url, std::weak_ptr<WebImageDownloadDelegate> delegate);
    void cancelForDelegate(const WebImageDownloadDelegate* delegate);

    // Transfers started and not yet finished (for tests).
    size_t transfersInFlight() const { return transfers_; }

    // Forgets every load; transfers still running finish into nothing.
    void reset();

  private:
    // The pixels a load wants; none for a whole picture.
    using Wanted = std::function<PixelSize()>;
    struct Waiter {
        uint64_t token = 0;
        Completion done;
        Wanted wanted;
    };

    WebImageLoader() = default;

    // Returns the load's token, or 0 when synchronous and the picture was in
    // memory (done has then already run).
    uint64_t load(const std::string& url, Completion done, bool synchronous, Wanted wanted = nullptr);
    // Pixels that cover what every load of the address wants (empty: the whole picture).
    PixelSize wantedFor(const std::string& url) const;
    uint64_t failSoon(const std::string& url, Completion done, const std::string& error);
    void fetch(const std::string& url);
    // Decodes off the main thread at the pixels wanted then, then keeps and hands out the
    // picture on the main loop.
    void decodeInBackground(const std::string& url, std::vector<uint8_t> data, bool fromDisk);
    void cancel(uint64_t token);
    void resolve(const std::string& url);
    // With `whole` given, loads that want more pixels than the picture has wait for a sharper one.
    void finish(const std::string& url, const std::shared_ptr<Image>& image, const std::string& error,
                PixelSize whole = {});

    std::map<std::string, std::vector<Waiter>> waiting_;  // an entry lives until its address is resolved
    std::set<uint64_t> live_;                             // tokens not yet finished or cancelled
    std::map<const void*, uint64_t> viewLoads_;
    std::multimap<const void*, uint64_t> delegateLoads_;
    uint64_t nextToken_ = 1;
    uint64_t generation_ = 0;
    size_t transfers_ = 0;
};

}  // namespace platform
