#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/foundation/Json.h"

namespace platform {

struct Notification {
    std::string name;
    std::shared_ptr<void> object;
    Json userInfo;
};

// App-wide named notifications. Delivery is synchronous on the posting thread,
// in registration order. Observers are held weakly: one that has gone is
// skipped and forgotten. Blocks may add or remove observers while a post is
// being delivered; an observer removed during delivery gets nothing more, one
// added during delivery hears only later posts.
class NotificationCenter {
  public:
    using Block = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // An empty name hears every notification; a null sender hears every sender.
    // The observer's identity (for removal) is its address; pass a null
    // observer only for registrations that live until reset().
    void addObserver(const std::shared_ptr<void>& observer, const std::string& name, Block block,
                     const void* sender = nullptr);
    template <class T>
    void addObserver(const std::shared_ptr<T>& observer, const std::string& name, Block block,
                     const void* sender = nullptr) {
        addObserverWithKey(identityOf(observer.get()), std::weak_ptr<void>(observer), name, std::move(block),
                           sender);
    }

    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name);
    template <class T>
    void removeObserver(const T* observer) {
        removeObserver(identityOf(observer));
    }
    template <class T>
    void removeObserver(const T* observer, const std::string& name) {
        removeObserver(identityOf(observer), name);
    }

    void postNotificationName(const std::string& name, std::shared_ptr<void> object = nullptr,
                              Json userInfo = Json());

    void reset();
    size_t observerCount() const;  // live registrations (for tests)

  private:
    struct Registration {
        uint64_t id = 0;
        const void* key = nullptr;
        std::weak_ptr<void> observer;
        bool hasObserver = false;
        std::string name;
        const void* sender = nullptr;
        Block block;
        bool removed = false;
    };

    template <class T>
    static const void* identityOf(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return object ? dynamic_cast<const void*>(object) : nullptr;
        } else {
            return static_cast<const void*>(object);
        }
    }

    void addObserverWithKey(const void* key, std::weak_ptr<void> observer, const std::string& name,
                            Block block, const void* sender);
    void removeWhere(const std::function<bool(const Registration&)>& match);

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Registration>> registrations_;
    uint64_t nextId_ = 0;
};

}  // namespace platform
