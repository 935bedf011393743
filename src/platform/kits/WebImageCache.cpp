#include "platform/kits/WebImageCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/foundation/Paths.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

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

bool writeFileAtomically(const std::string& path, const std::string& head, const std::vector<uint8_t>& data) {
    std::string temp = path + ".tmp.XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    auto writeAll = [fd](const char* bytes, size_t size) {
        size_t done = 0;
        while (done < size) {
            ssize_t n = ::write(fd, bytes + done, size - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    };
    bool ok = writeAll(head.data(), head.size()) &&
              writeAll(reinterpret_cast<const char*>(data.data()), data.size());
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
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
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv1a(key)));
    return diskFolder() + "/" + name;
}

void WebImageCache::storeImage(const std::shared_ptr<Image>& image, const std::vector<uint8_t>& data,
                               const std::string& key) {
    if (!image) return;
    std::lock_guard lock(mutex_);
    memory_[key] = image;
    if (data.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(diskFolder(), error);
    writeFileAtomically(diskPathForKey(key), header(key), data);  // a failed write only costs a later fetch
}

std::shared_ptr<Image> WebImageCache::imageFromMemoryCacheForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = memory_.find(key);
    return it == memory_.end() ? nullptr : it->second;
}

std::shared_ptr<Image> WebImageCache::imageFromDiskCacheForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::ifstream in(diskPathForKey(key), std::ios::binary);
    if (!in) return nullptr;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string head = header(key);
    if (content.compare(0, head.size(), head) != 0) return nullptr;
    std::vector<uint8_t> data(content.begin() + static_cast<std::ptrdiff_t>(head.size()), content.end());
    auto image = Image::fromData(data);
    if (image) memory_[key] = image;
    return image;
}

std::shared_ptr<Image> WebImageCache::imageFromCacheForKey(const std::string& key) {
    if (auto image = imageFromMemoryCacheForKey(key)) return image;
    return imageFromDiskCacheForKey(key);
}

void WebImageCache::removeImageForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    memory_.erase(key);
    std::error_code error;
    std::filesystem::remove(diskPathForKey(key), error);
}

void WebImageCache::clearMemory() {
    std::map<std::string, std::shared_ptr<Image>> dropped;  // released after the lock
    std::lock_guard lock(mutex_);
    dropped.swap(memory_);
}

void WebImageCache::clearDisk() {
    std::lock_guard lock(mutex_);
    std::error_code error;
    std::filesystem::remove_all(diskFolder(), error);
}

size_t WebImageCache::memoryCount() const {
    std::lock_guard lock(mutex_);
    return memory_.size();
}

}  // namespace platform
