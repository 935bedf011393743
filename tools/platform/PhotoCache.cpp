/*
 * Serves photo bytes from a memory-bounded map kept in order of recent use, or by running the
 * caller's loader at most once per id at a time. photo looks in kept_ first, then joins a running
 * load through its shared future. Otherwise it registers a load, waits until fewer than
 * kLoadsAtOnce loads run, runs the loader unlocked, and stores the result with keep unless forget
 * was called meanwhile. Each Kept entry holds its position in uses_, so a hit moves to the front
 * in constant time and eviction takes the back.
 */
#include "PhotoCache.h"

#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quorvi {

PhotoCache::Bytes PhotoCache::photo(long long id, const Loader& load) {
    std::unique_lock lock(mutex_);
    if (auto found = kept_.find(id); found != kept_.end()) {
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return found->second.bytes;
    }
    if (auto loading = loading_.find(id); loading != loading_.end()) {
        std::shared_future<Bytes> pending = loading->second;
        lock.unlock();
        // Waiters share the loader's outcome: the bytes, null, or the loader's exception rethrown
        // by get.
        return pending.get();
    }
    std::promise<Bytes> promise;
    loading_.emplace(id, promise.get_future().share());
    const unsigned long long forgottenBefore = forgotten_;
    ++loads_;
    // The id is entered in loading_ before this wait, so callers arriving while this load waits
    // for a slot join it instead of starting their own.
    loadEnded_.wait(lock, [this] { return running_ < kLoadsAtOnce; });
    ++running_;
    lock.unlock();
    Bytes bytes;
    std::exception_ptr failure;
    try {
        if (auto loaded = load()) bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*loaded));
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    --running_;
    loading_.erase(id);
    // Any forget during the load, even of another id, keeps the result out of the cache. The
    // caller and its waiters still receive the bytes.
    if (bytes && forgotten_ == forgottenBefore) keep(id, bytes);
    lock.unlock();
    loadEnded_.notify_one();
    if (failure) {
        promise.set_exception(failure);
        std::rethrow_exception(failure);
    }
    promise.set_value(bytes);
    return bytes;
}

void PhotoCache::keep(long long id, const Bytes& bytes) {
    if (bytes->size() > budget_) return;
    // This loop always finds an entry to evict. The photo fits the budget, and held_ is the sum of
    // kept sizes, so exceeding the budget implies uses_ is not empty.
    while (held_ + bytes->size() > budget_) {
        const auto last = kept_.find(uses_.back());
        held_ -= last->second.bytes->size();
        kept_.erase(last);
        uses_.pop_back();
    }
    uses_.push_front(id);
    kept_.emplace(id, Kept{bytes, uses_.begin()});
    held_ += bytes->size();
}

void PhotoCache::forget(long long id) {
    std::lock_guard lock(mutex_);
    ++forgotten_;
    if (auto found = kept_.find(id); found != kept_.end()) {
        held_ -= found->second.bytes->size();
        uses_.erase(found->second.use);
        kept_.erase(found);
    }
}

size_t PhotoCache::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

size_t PhotoCache::loads() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

}  // namespace quorvi
