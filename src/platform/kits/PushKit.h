#pragma once

#include <cstdint>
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
// and lets a test or the console send a push, which reaches the app the way
// the system hands pushes over.
class PushKit {
  public:
    static PushKit& shared();

    // The app's calls.
    void registerForRemoteNotificationTypes(int types);
    void setupWithOption(const Json& launchOptions);
    // The token as the system gave it to the app.
    void registerDeviceToken(const std::string& token);
    void handleRemoteNotification(const Json& userInfo);
    void setBadge(int badge);
    void resetBadge() { setBadge(0); }

    // What was asked.
    std::vector<int> registeredTypes() const;
    std::vector<Json> setupOptions() const;  // one entry per setup call
    std::optional<std::string> deviceToken() const;
    // The service's id for this device: made once the kit is set up and has a
    // token, "" before. The same token always gives the same id.
    std::string registrationID() const;
    std::vector<Json> handledNotifications() const;
    int badge() const;

    // A push arriving: from the main loop, the system hands the payload to the
    // application (Application::receiveRemoteNotification).
    void deliverRemoteNotification(const Json& userInfo);

    void reset();

  private:
    PushKit() = default;

    mutable std::mutex mutex_;
    std::vector<int> types_;
    std::vector<Json> setups_;
    std::optional<std::string> token_;
    std::vector<Json> handled_;
    int badge_ = 0;
};

}  // namespace platform
