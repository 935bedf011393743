/*
 * Records, under one mutex, what the app asks of the push service, and hands incoming pushes to
 * the application on the main run loop. The app's calls append to or overwrite recorded fields,
 * and the getters return copies taken under the lock. registrationID gives an id only once at
 * least one setup call and a device token are both recorded. reset clears everything, so
 * registrationID is "" again afterwards.
 */
#include "platform/kits/PushKit.h"

#include <cstdio>

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"

namespace platform {

PushKit& PushKit::shared() {
    // Allocated on first use and never deleted, so the kit outlives other statics during exit.
    static PushKit* kit = new PushKit();
    return *kit;
}

void PushKit::registerForRemoteNotificationTypes(int types) {
    std::lock_guard lock(mutex_);
    types_.push_back(types);
}

void PushKit::setupWithOption(const Json& launchOptions) {
    std::lock_guard lock(mutex_);
    setups_.push_back(launchOptions);
}

void PushKit::registerDeviceToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    token_ = token;
}

void PushKit::handleRemoteNotification(const Json& userInfo) {
    std::lock_guard lock(mutex_);
    handled_.push_back(userInfo);
}

void PushKit::setBadge(int badge) {
    std::lock_guard lock(mutex_);
    badge_ = badge;
}

std::vector<int> PushKit::registeredTypes() const {
    std::lock_guard lock(mutex_);
    return types_;
}

std::vector<Json> PushKit::setupOptions() const {
    std::lock_guard lock(mutex_);
    return setups_;
}

std::optional<std::string> PushKit::deviceToken() const {
    std::lock_guard lock(mutex_);
    return token_;
}

std::string PushKit::registrationID() const {
    // The token is copied out so that the hashing runs without holding the lock.
    std::string token;
    {
        std::lock_guard lock(mutex_);
        if (setups_.empty() || !token_) return "";
        token = *token_;
    }
    // A short stable id derived from the token (FNV-1a), as a service would assign.
    uint64_t hash = 1469598103934665603ull;
    for (char c : token) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    char id[32];
    // The hash is reduced mod 10^18 and zero-padded to 18 digits, so every id has exactly 18
    // characters: a remainder of 42 gives "000000000000000042".
    std::snprintf(id, sizeof id, "%018llu", static_cast<unsigned long long>(hash % 1000000000000000000ull));
    return id;
}

std::vector<Json> PushKit::handledNotifications() const {
    std::lock_guard lock(mutex_);
    return handled_;
}

int PushKit::badge() const {
    std::lock_guard lock(mutex_);
    return badge_;
}

void PushKit::deliverRemoteNotification(const Json& userInfo) {
    // The payload is copied into the task. Nothing is recorded here: only the app's own
    // handleRemoteNotification call adds to handledNotifications.
    RunLoop::main().post(
        [userInfo] { Application::sharedApplication().receiveRemoteNotification(userInfo); });
}

void PushKit::reset() {
    std::lock_guard lock(mutex_);
    types_.clear();
    setups_.clear();
    token_.reset();
    handled_.clear();
    badge_ = 0;
}

}  // namespace platform
