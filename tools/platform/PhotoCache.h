#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quorvi {

// Uploaded photos as they are served, each decoded once from what the data file keeps and kept
// while there is room: at most a budget of bytes, the photo served least recently let go first.
// A photo many customers open costs its reading and decoding once, and serving a kept one reads
// nothing of the data file. Clients asking at once for a photo not kept wait for its one load;
// at most two loads run at once, so photos take at most two threads' time from other requests.
class PhotoCache {
  public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    // The photo's bytes, or nothing when there is no such photo. May throw.
    using Loader = std::function<std::optional<std::vector<std::uint8_t>>()>;

    static constexpr size_t kLoadsAtOnce = 2;

    explicit PhotoCache(size_t budget) : budget_(budget) {}

    // The photo of that id: the kept one, or the one load reads (null when there is none).
    Bytes photo(long long id, const Loader& load);
    // The photo of that id is gone: its id may name another photo from now on, so neither the kept
    // one nor a load begun before is served for it.
    void forget(long long id);

    size_t held() const;
    size_t loads() const;  // loads begun since the cache was made

  private:
    struct Kept {
        Bytes bytes;
        std::list<long long>::iterator use;
    };
    void keep(long long id, const Bytes& bytes);

    const size_t budget_;
    mutable std::mutex mutex_;
    std::unordered_map<long long, Kept> kept_;
    std::list<long long> uses_;  // the most recently served first
    size_t held_ = 0;
    std::unordered_map<long long, std::shared_future<Bytes>> loading_;
    unsigned long long forgotten_ = 0;  // forget calls: a load that saw another is not kept
    size_t loads_ = 0;
    size_t running_ = 0;
    std::condition_variable loadEnded_;
};

}  // namespace quorvi
