/*
 * Routes named notifications to registered blocks. Each registration lives in a shared list under
 * mutex_. Posting copies that list and runs the blocks with the lock released, so a block may add
 * or remove observers during a post. An observer is held weakly and locked for the length of its
 * block's call; registrations whose observer has expired are skipped and then pruned after the
 * post.
 */
#include "platform/foundation/NotificationCenter.h"

#include "platform/foundation/WeakTarget.h"

namespace platform {

namespace {

}  // namespace

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter* center = new NotificationCenter();
    return *center;
}

void NotificationCenter::addObserver(const std::shared_ptr<void>& observer, const std::string& name,
                                     Block block, const void* sender) {
    // The observer's address becomes the key that removeObserver later matches.
    addObserverWithKey(observer.get(), std::weak_ptr<void>(observer), name, std::move(block), sender);
}

void NotificationCenter::addObserverWithKey(const void* key, std::weak_ptr<void> observer,
                                            const std::string& name, Block block, const void* sender) {
    // An empty block is dropped, so a post never calls an empty function.
    if (!block) return;
    auto registration = std::make_shared<Registration>();
    registration->key = key;
    registration->hasObserver = !isUnset(observer);
    registration->observer = std::move(observer);
    registration->name = name;
    registration->sender = sender;
    registration->block = std::move(block);
    std::lock_guard lock(mutex_);
    registration->id = ++nextId_;
    registrations_.push_back(std::move(registration));
}

void NotificationCenter::removeWhere(const std::function<bool(const Registration&)>& match) {
    std::vector<std::shared_ptr<Registration>> dropped;  // released after unlocking
    {
        std::lock_guard lock(mutex_);
        std::vector<std::shared_ptr<Registration>> kept;
        kept.reserve(registrations_.size());
        for (auto& registration : registrations_) {
            if (match(*registration)) {
                // The mark makes a post that already holds a snapshot skip this registration after
                // the removal.
                registration->removed = true;
                dropped.push_back(std::move(registration));
            } else {
                kept.push_back(std::move(registration));
            }
        }
        registrations_.swap(kept);
    }
}

void NotificationCenter::removeObserver(const void* observer) {
    if (!observer) return;
    removeWhere([&](const Registration& r) { return r.key == observer; });
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    if (!observer) return;
    removeWhere([&](const Registration& r) { return r.key == observer && r.name == name; });
}

void NotificationCenter::postNotificationName(const std::string& name, std::shared_ptr<void> object,
                                              Json userInfo) {
    Notification notification{name, std::move(object), std::move(userInfo)};
    std::vector<std::shared_ptr<Registration>> snapshot;
    {
        std::lock_guard lock(mutex_);
        snapshot = registrations_;
    }
    bool sawGone = false;
    for (const auto& registration : snapshot) {
        // An empty registered name matches every name, and a null sender matches every object.
        if (!registration->name.empty() && registration->name != name) continue;
        if (registration->sender && registration->sender != notification.object.get()) continue;
        std::shared_ptr<void> keep;
        Block block;
        {
            std::lock_guard lock(mutex_);
            // Checked under the lock, so a registration removed after the snapshot, even by an
            // earlier block of this post, is not called.
            if (registration->removed) continue;
            if (registration->hasObserver) {
                // keep holds the observer alive until its block returns.
                keep = registration->observer.lock();
                if (!keep) {
                    sawGone = true;
                    continue;
                }
            }
            block = registration->block;
        }
        // Called without the lock, on the posting thread.
        block(notification);
    }
    if (sawGone) {
        // Pruning happens once, after all blocks have run, rather than once for each expired
        // entry.
        removeWhere([](const Registration& r) { return r.hasObserver && r.observer.expired(); });
    }
}

void NotificationCenter::reset() {
    removeWhere([](const Registration&) { return true; });
}

size_t NotificationCenter::observerCount() const {
    std::lock_guard lock(mutex_);
    size_t count = 0;
    for (const auto& registration : registrations_) {
        // Registrations made without an observer always count.
        if (!registration->hasObserver || !registration->observer.expired()) ++count;
    }
    return count;
}

}  // namespace platform
