#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/kits/PictureScaler.h"

namespace platform {

class Image;

// The web-image loader's picture cache, keyed by address text: decoded
// pictures in memory within a byte budget (the least recently used go first;
// a picture larger than the whole budget is shown but not kept), and the
// downloaded bytes on disk in the caches folder (one file per address,
// replaced atomically), so pictures survive a restart. Thread-safe.
//
// The budget counts every decoded picture it handed out that is still alive:
// those it keeps and those views still hold after it let them go. Pictures
// views hold press out the kept ones nobody shows; one a view shows is kept
// as long as the budget allows, as it costs nothing more. A picture is kept
// at the pixels asked for (PictureScaler), with the size of the whole one.
class WebImageCache {
  public:
    static WebImageCache& shared();

    // Keeps the picture in memory and, when data is given, its bytes on disk.
    // `whole` is the size of the whole picture when this one was made smaller.
    void storeImage(const std::shared_ptr<Image>& image, const std::vector<uint8_t>& data,
                    const std::string& key, PixelSize whole = {});

    // The picture kept, at whatever pixels it was kept.
    std::shared_ptr<Image> imageFromMemoryCacheForKey(const std::string& key) const;
    // The picture kept when it is sharp enough to cover `wanted` pixels (empty: the whole picture).
    std::shared_ptr<Image> imageFromMemoryCacheForKey(const std::string& key, PixelSize wanted) const;
    // Decodes the file; a picture found there is kept in memory from then on.
    std::shared_ptr<Image> imageFromDiskCacheForKey(const std::string& key);
    // The picture's bytes on disk, undecoded, or none.
    std::optional<std::vector<uint8_t>> dataFromDiskCacheForKey(const std::string& key);
    // Memory first, then disk.
    std::shared_ptr<Image> imageFromCacheForKey(const std::string& key);

    // From memory and disk, so the next load fetches the picture again.
    void removeImageForKey(const std::string& key);
    void clearMemory();  // pictures on disk stay
    void clearDisk();

    std::string diskFolder() const;  // <caches>/WebImages
    size_t memoryCount() const;
    size_t memoryCost() const;  // bytes of the pictures kept in memory
    // Bytes of every decoded picture handed out and still alive: the kept ones and those views
    // hold; what the budget counts.
    size_t heldCost() const;

    static constexpr size_t kDefaultMemoryBudget = 96u << 20;
    // Evicts at once down to the new budget.
    void setMemoryBudget(size_t bytes);
    size_t memoryBudget() const;

  private:
    struct Entry {
        std::shared_ptr<Image> image;
        size_t cost = 0;
        PixelSize whole;
        std::list<std::string>::iterator recent;
    };
    // A picture let go (or never kept) that someone may still hold.
    struct LetGo {
        std::weak_ptr<Image> image;
        size_t cost = 0;
    };

    WebImageCache() = default;
    std::string diskPathForKey(const std::string& key) const;
    std::string diskFolderLocked();
    // Callers hold mutex_.
    void keepLocked(const std::string& key, const std::shared_ptr<Image>& image, PixelSize whole);
    size_t letGoCostLocked() const;
    void forgetLocked(const std::string& key);
    void evictLocked();

    mutable std::mutex mutex_;
    std::map<std::string, Entry> memory_;
    mutable std::list<std::string> recent_;  // most recently used first
    size_t cost_ = 0;
    mutable std::vector<LetGo> letGo_;
    size_t budget_ = kDefaultMemoryBudget;
    std::set<std::string> sweptFolders_;
};

}  // namespace platform
