#pragma once

#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

class AppDelegate;

// Opens the screen a push or an incoming link names, and keeps the push token.
class PushRouter {
  public:
    static void checkLaunchOptions(AppDelegate& delegate, const platform::Json& launchOptions);
    static void didReceiveRemoteNotification(AppDelegate& delegate, const platform::Json& userInfo);
    static void didRegisterForRemoteNotificationsWithDeviceToken(AppDelegate& delegate,
                                                                 const std::string& token);
    static void didFailToRegisterForRemoteNotificationsWithError(AppDelegate& delegate,
                                                                 const std::string& error);
    static bool openURL(AppDelegate& delegate, const std::string& url, const std::string& sourceApplication,
                        const platform::Json& annotation);
    static bool handleOpenURL(AppDelegate& delegate, const std::string& url);
    static void parseURL(AppDelegate& delegate, const std::string& url);
};

}  // namespace quorvi
