#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace platform {

// Notification types, combinable.
constexpr int kPushTypeBadge = 1;
constexpr int kPushTypeSound = 2;
constexpr int kPushTypeAlert = 4;

// The push service's kit, one for the process. It records what the app asks
// and lets a test or the console deliver push payloads to the app.
class PushKit {
  public:
    using Receiver = std::function<void(const Json& userInfo)>;

    static PushKit& shared();

    // The app's calls.
    void registerForRemoteNotificationTypes(int types);
    void setupWithOption(const Json& launchOptions);
    void registerDeviceToken(const std::vector<uint8_t>& token);
    void handleRemoteNotification(const Json& userInfo);
    void setBadge(int badge);
    void resetBadge() { setBadge(0); }

    // What was asked.
    std::vector<int> registeredTypes() const;
    std::vector<Json> setupOptions() const;  // one entry per setup call
    std::optional<std::vector<uint8_t>> deviceToken() const;
    // The token as lower-case hex, "" before one is registered.
    std::string deviceTokenText() const;
    // The service's id for this device: made once the kit is set up and has a
    // token, "" before. The same token always gives the same id.
    std::string registrationID() const;
    std::vector<Json> handledNotifications() const;
    int badge() const;

    // Where delivered pushes go: the app installs its receive handler here.
    void setReceiver(Receiver receiver);
    // Hands the payload to the receiver from the main loop; false when no
    // receiver is installed (the push is then lost, as for an app that
    // never listens).
    bool deliverRemoteNotification(const Json& userInfo);

    void reset();

  private:
    PushKit() = default;

    mutable std::mutex mutex_;
    std::vector<int> types_;
    std::vector<Json> setups_;
    std::optional<std::vector<uint8_t>> token_;
    std::vector<Json> handled_;
    int badge_ = 0;
    Receiver receiver_;
};

}  // namespace platform
