#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "PhotoCache.h"

using namespace quorvi;

namespace {

using Photo = std::optional<std::vector<std::uint8_t>>;

// A loader of a photo of `size` bytes that counts its calls.
PhotoCache::Loader counted(std::atomic<int>& calls, size_t size) {
    return [&calls, size]() -> Photo {
        ++calls;
        return std::vector<std::uint8_t>(size, 7);
    };
}

// Clients asking at once for a photo not kept share its one load, and then the kept photo.
TEST(PhotoCacheTest, APhotoAskedForByManyAtOnceIsLoadedOnceAndKept) {
    PhotoCache cache(1000);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls = 0;
    PhotoCache::Bytes first;
    std::thread loading([&] {
        first = cache.photo(1, [&]() -> Photo {
            ++calls;
            released.wait();
            return std::vector<std::uint8_t>(100, 1);
        });
    });
    while (cache.loads() == 0) std::this_thread::yield();
    std::vector<PhotoCache::Bytes> others(15);
    std::vector<std::thread> asking;
    for (size_t i = 0; i < others.size(); ++i)
        asking.emplace_back([&, i] { others[i] = cache.photo(1, counted(calls, 100)); });
    release.set_value();
    loading.join();
    for (std::thread& thread : asking) thread.join();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 100u);
    for (const PhotoCache::Bytes& bytes : others) EXPECT_EQ(bytes, first);
    EXPECT_EQ(cache.held(), 100u);
}

// The kept photos stay within the budget, the one served least recently let go first; one larger
// than the budget is served and not kept, and so is none at all or a load that failed.
TEST(PhotoCacheTest, KeptPhotosStayWithinTheBudgetAndOnlyFoundOnesAreKept) {
    PhotoCache cache(10);
    std::atomic<int> calls = 0;
    cache.photo(1, counted(calls, 4));
    cache.photo(2, counted(calls, 4));
    cache.photo(1, counted(calls, 4));  // served again: 2 is now the least recent
    cache.photo(3, counted(calls, 4));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(cache.held(), 8u);
    cache.photo(1, counted(calls, 4));
    cache.photo(3, counted(calls, 4));
    EXPECT_EQ(calls, 3);
    cache.photo(2, counted(calls, 4));
    EXPECT_EQ(calls, 4);

    const PhotoCache::Bytes large = cache.photo(4, counted(calls, 11));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->size(), 11u);
    EXPECT_LE(cache.held(), 10u);
    cache.photo(4, counted(calls, 11));
    EXPECT_EQ(calls, 6);

    const auto none = []() -> Photo { return std::nullopt; };
    EXPECT_FALSE(cache.photo(5, none));
    EXPECT_THROW(cache.photo(5, []() -> Photo { throw std::runtime_error("no file"); }), std::runtime_error);
    EXPECT_TRUE(cache.photo(5, counted(calls, 2)));
    EXPECT_EQ(calls, 7);
}

// A photo removed may have its id given to another: neither the kept one nor one loaded while it
// was removed is served for that id again.
TEST(PhotoCacheTest, AForgottenPhotoIsLoadedAnew) {
    PhotoCache cache(100);
    std::atomic<int> calls = 0;
    cache.photo(1, counted(calls, 4));
    cache.forget(1);
    EXPECT_EQ(cache.held(), 0u);
    EXPECT_EQ(cache.photo(1, counted(calls, 5))->size(), 5u);
    EXPECT_EQ(calls, 2);

    const PhotoCache::Bytes loadedWhileForgotten = cache.photo(2, [&]() -> Photo {
        cache.forget(2);
        return std::vector<std::uint8_t>(6, 2);
    });
    EXPECT_EQ(loadedWhileForgotten->size(), 6u);
    EXPECT_EQ(cache.photo(2, counted(calls, 7))->size(), 7u);
}

// Loads of different photos take at most two threads at once.
TEST(PhotoCacheTest, AtMostTwoLoadsRunAtOnce) {
    PhotoCache cache(1000);
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int most = 0;
    bool released = false;
    std::vector<std::thread> asking;
    for (int id = 0; id < 4; ++id)
        asking.emplace_back([&, id] {
            cache.photo(id, [&]() -> Photo {
                std::unique_lock lock(mutex);
                most = std::max(most, ++running);
                changed.notify_all();
                changed.wait(lock, [&] { return released; });
                --running;
                return std::vector<std::uint8_t>(1, 1);
            });
        });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return running == static_cast<int>(PhotoCache::kLoadsAtOnce); });
    }
    // Every ask has begun its load, and two of them wait for room.
    while (cache.loads() < 4) std::this_thread::yield();
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    for (std::thread& thread : asking) thread.join();
    EXPECT_EQ(most, static_cast<int>(PhotoCache::kLoadsAtOnce));
    EXPECT_EQ(cache.held(), 4u);
}

}  // namespace
