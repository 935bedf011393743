/*
 * Keeps decoded pictures in a memory map under a byte budget, and their raw bytes in one file per
 * key. Every public method takes mutex_ and then works through the Locked helpers. keepLocked puts
 * a picture into memory_ and the recency list, and forgetLocked moves one out into letGo_ while
 * something else still holds it. evictLocked drops unheld pictures from the least recent end until
 * the kept bytes plus the let-go bytes still alive fit the budget. Disk files get hash-named paths
 * and start with the full key, and each folder is swept of leftover temporaries once per process.
 */
#include "platform/kits/WebImageCache.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Paths.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// A 64-bit hash that XORs in each byte and then multiplies, wrapping on overflow; it only names
// the file, while the header decides which key a file holds.
uint64_t fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A file holds "<key length>\n<key><bytes>": two keys with the same hash
// never read each other's picture.
std::string header(const std::string& key) {
    return std::to_string(key.size()) + "\n" + key;
}

}  // namespace

WebImageCache& WebImageCache::shared() {
    static WebImageCache* cache = new WebImageCache();
    return *cache;
}

std::string WebImageCache::diskFolder() const {
    return Paths::caches() + "/WebImages";
}

std::string WebImageCache::diskPathForKey(const std::string& key) const {
    char name[32];
    // Sixteen zero-padded hex digits, so a hash of 0xabc gives 0000000000000abc and every name has
    // the same length.
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv1a(key)));
    return diskFolder() + "/" + name;
}

std::string WebImageCache::diskFolderLocked() {
    std::string folder = diskFolder();
    // A write killed halfway left a temporary file: cleared at the folder's first use.
    if (sweptFolders_.insert(folder).second) AtomicFile::removeStaleTemporaries(folder);
    return folder;
}

void WebImageCache::keepLocked(const std::string& key, const std::shared_ptr<Image>& image, PixelSize whole) {
    // Dropping any old entry first keeps cost_ and recent_ from counting a key twice. The erase
    // that follows removes this same picture from letGo_, whether forgetLocked just put it there
    // or it was let go earlier, so it is counted once.
    forgetLocked(key);
    std::erase_if(letGo_, [&image](const LetGo& picture) { return picture.image.lock() == image; });
    const size_t cost = image->pixels().size();
    // An empty whole means the picture is at full size, so its own pixels are recorded as the
    // whole.
    if (whole.isEmpty()) whole = {image->pixelWidth(), image->pixelHeight()};
    // Example: with a 10 MB budget a 12 MB picture is never kept, yet its cost still presses kept
    // pictures out for as long as it lives.
    if (cost > budget_) {
        letGo_.push_back({image, cost});  // shown, so counted
    } else {
        recent_.push_front(key);
        memory_[key] = Entry{image, cost, whole, recent_.begin()};
        cost_ += cost;
    }
    evictLocked();
}

void WebImageCache::forgetLocked(const std::string& key) {
    auto it = memory_.find(key);
    if (it == memory_.end()) return;
    cost_ -= it->second.cost;
    recent_.erase(it->second.recent);
    std::weak_ptr<Image> held = it->second.image;
    const size_t cost = it->second.cost;
    memory_.erase(it);
    // A picture nobody else holds was freed by the erase above and needs no tracking; one a view
    // still shows stays counted.
    if (!held.expired()) letGo_.push_back({held, cost});
}

size_t WebImageCache::letGoCostLocked() const {
    // Pruning dead entries here is why letGo_ is mutable: even a const read shrinks it.
    std::erase_if(letGo_, [](const LetGo& picture) { return picture.image.expired(); });
    size_t cost = 0;
    for (const LetGo& picture : letGo_) cost += picture.cost;
    return cost;
}

void WebImageCache::evictLocked() {
    // Only a picture nobody else holds frees memory when let go; the least recently used first.
    size_t held = cost_ + letGoCostLocked();
    // Walks from the oldest end. Example: with a budget of 100, A (60, oldest, unheld) and B (50,
    // shown by a view) hold 110; A is forgotten and held drops to 50. B would be skipped even if
    // the total were still over budget.
    for (auto it = recent_.end(); held > budget_ && it != recent_.begin();) {
        --it;
        auto entry = memory_.find(*it);
        // A use count above one means a holder outside the cache, so dropping this entry would
        // free nothing.
        if (entry->second.image.use_count() > 1) continue;
        held -= entry->second.cost;
        const std::string key = *it;
        it = std::next(it);  // stays valid: only the erased element goes
        forgetLocked(key);
    }
}

void WebImageCache::storeImage(const std::shared_ptr<Image>& image, const std::vector<uint8_t>& data,
                               const std::string& key, PixelSize whole) {
    if (!image) return;
    std::lock_guard lock(mutex_);
    keepLocked(key, image, whole);
    // Without bytes the picture is kept in memory only, as happens when it was decoded from the
    // disk file.
    if (data.empty()) return;
    const std::string folder = diskFolderLocked();
    std::error_code error;
    // Errors are ignored here; a folder that could not be made shows up as a failed write below.
    std::filesystem::create_directories(folder, error);
    std::string bytes = header(key);
    bytes.append(reinterpret_cast<const char*>(data.data()), data.size());
    AtomicFile::write(diskPathForKey(key), bytes);  // a failed write only costs a later fetch
}

std::shared_ptr<Image> WebImageCache::imageFromMemoryCacheForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = memory_.find(key);
    if (it == memory_.end()) return nullptr;
    // Moving the entry to the front changes no picture: the lookup stays a read.
    recent_.splice(recent_.begin(), recent_, it->second.recent);
    return it->second.image;
}

std::shared_ptr<Image> WebImageCache::imageFromMemoryCacheForKey(const std::string& key, PixelSize wanted) const {
    std::lock_guard lock(mutex_);
    auto it = memory_.find(key);
    if (it == memory_.end()) return nullptr;
    const Image& kept = *it->second.image;
    // A kept picture too small for the request counts as a miss and is not moved to the front, so
    // the caller goes on to decode a sharper one.
    if (!PictureScaler::covers({kept.pixelWidth(), kept.pixelHeight()}, it->second.whole, wanted)) return nullptr;
    recent_.splice(recent_.begin(), recent_, it->second.recent);
    return it->second.image;
}

std::optional<std::vector<uint8_t>> WebImageCache::dataFromDiskCacheForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Called only for its sweep, so a leftover temporary is cleared before any read.
    diskFolderLocked();
    std::ifstream in(diskPathForKey(key), std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string head = header(key);
    // A file whose header names another key after a hash collision, or one shorter than the
    // header, reads as absent.
    if (content.compare(0, head.size(), head) != 0) return std::nullopt;
    return std::vector<uint8_t>(content.begin() + static_cast<std::ptrdiff_t>(head.size()), content.end());
}

std::shared_ptr<Image> WebImageCache::imageFromDiskCacheForKey(const std::string& key) {
    const std::optional<std::vector<uint8_t>> data = dataFromDiskCacheForKey(key);
    if (!data) return nullptr;
    auto image = Image::fromData(*data);
    // A file that does not decode is left on disk and reported as no picture.
    if (image) {
        image->setSource(key);
        std::lock_guard lock(mutex_);
        // The lock is taken only after decoding, so reading the file and keeping the picture are
        // two separate critical sections.
        keepLocked(key, image, {});
    }
    return image;
}

std::shared_ptr<Image> WebImageCache::imageFromCacheForKey(const std::string& key) {
    // Each lookup takes the lock on its own, so a picture stored between the two lookups is either
    // found or missed.
    if (auto image = imageFromMemoryCacheForKey(key)) return image;
    return imageFromDiskCacheForKey(key);
}

void WebImageCache::removeImageForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    forgetLocked(key);
    std::error_code error;
    std::filesystem::remove(diskPathForKey(key), error);
}

void WebImageCache::clearMemory() {
    std::map<std::string, Entry> dropped;  // released after the lock
    std::lock_guard lock(mutex_);
    dropped.swap(memory_);
    // Dropped pictures that views still hold stay counted against the budget through letGo_.
    for (const auto& [key, entry] : dropped) letGo_.push_back({entry.image, entry.cost});
    recent_.clear();
    cost_ = 0;
}

void WebImageCache::clearDisk() {
    std::lock_guard lock(mutex_);
    std::error_code error;
    // Memory entries stay; only the files are removed.
    std::filesystem::remove_all(diskFolder(), error);
}

size_t WebImageCache::memoryCount() const {
    std::lock_guard lock(mutex_);
    return memory_.size();
}

size_t WebImageCache::memoryCost() const {
    std::lock_guard lock(mutex_);
    return cost_;
}

size_t WebImageCache::heldCost() const {
    std::lock_guard lock(mutex_);
    return cost_ + letGoCostLocked();
}

void WebImageCache::setMemoryBudget(size_t bytes) {
    std::lock_guard lock(mutex_);
    budget_ = bytes;
    // Lowering the budget evicts at once; raising it frees nothing.
    evictLocked();
}

size_t WebImageCache::memoryBudget() const {
    std::lock_guard lock(mutex_);
    return budget_;
}

}  // namespace platform
