#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace platform {
class ViewController;
}

namespace quorvi {

class AppDelegate;

// Opens the screen a push or a link of the platform's web site names, one
// second later, above the tabs; keeps the push token; hands links of the chat
// application to the chat kit.
class PushRouter {
  public:
    static constexpr double kOpenDelay = 1.0;
    static constexpr const char* kChatApplication = "com.tencent.xin";
    static constexpr const char* kPaymentApplication = "com.alipay.iphoneclient";

    // Routes a push while routing is allowed (from launch or the return from
    // the background until the application is active).
    static void checkLaunchOptions(AppDelegate& delegate, const platform::Json& launchOptions);
    static void didReceiveRemoteNotification(AppDelegate& delegate, const platform::Json& userInfo);
    // token: the token's bytes as the system hands them.
    static void didRegisterForRemoteNotificationsWithDeviceToken(AppDelegate& delegate,
                                                                 const std::string& token);
    static void didFailToRegisterForRemoteNotificationsWithError(AppDelegate& delegate,
                                                                 const std::string& error);
    static bool openURL(AppDelegate& delegate, const std::string& url, const std::string& sourceApplication,
                        const platform::Json& annotation);
    static bool handleOpenURL(AppDelegate& delegate, const std::string& url);
    // Links back from the payment application: nothing to do.
    static void parseURL(AppDelegate& delegate, const std::string& url);

    // The screen a push payload opens, with its analytics label; none when it opens nothing.
    struct Route {
        std::shared_ptr<platform::ViewController> screen;
        std::string label;
    };
    static std::optional<Route> routeForPush(const platform::Json& payload);
    // The screen a link path ("/tuan/456.html") opens; none for other kinds or shapes.
    static std::shared_ptr<platform::ViewController> screenForLinkPath(const std::string& path);
    // "<0abc00ff 12345678>" for those bytes, as the system describes a token.
    static std::string tokenDescription(const std::string& bytes);
    // The description without spaces and angle brackets.
    static std::string tokenText(const std::string& description);
};

}  // namespace quorvi
