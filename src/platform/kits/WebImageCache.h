#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class Image;

// The web-image loader's picture cache, keyed by address text: decoded
// pictures in memory, and the downloaded bytes on disk in the caches folder
// (one file per address, replaced atomically), so pictures survive a restart.
// Thread-safe.
class WebImageCache {
  public:
    static WebImageCache& shared();

    // Keeps the picture in memory and, when data is given, its bytes on disk.
    void storeImage(const std::shared_ptr<Image>& image, const std::vector<uint8_t>& data,
                    const std::string& key);

    std::shared_ptr<Image> imageFromMemoryCacheForKey(const std::string& key) const;
    // Decodes the file; a picture found there is kept in memory from then on.
    std::shared_ptr<Image> imageFromDiskCacheForKey(const std::string& key);
    // Memory first, then disk.
    std::shared_ptr<Image> imageFromCacheForKey(const std::string& key);

    // From memory and disk, so the next load fetches the picture again.
    void removeImageForKey(const std::string& key);
    void clearMemory();  // pictures on disk stay
    void clearDisk();

    std::string diskFolder() const;  // <caches>/WebImages
    size_t memoryCount() const;

  private:
    WebImageCache() = default;
    std::string diskPathForKey(const std::string& key) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Image>> memory_;
};

}  // namespace platform
