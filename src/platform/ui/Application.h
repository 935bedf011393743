#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace platform {

class Application;
class Window;

// What the system tells the application's delegate. Every hook is optional.
class ApplicationDelegate {
  public:
    virtual ~ApplicationDelegate() = default;

    virtual bool didFinishLaunchingWithOptions(Application&, const Json& /*launchOptions*/) { return true; }
    virtual void applicationDidBecomeActive(Application&) {}
    virtual void applicationWillResignActive(Application&) {}
    virtual void applicationDidEnterBackground(Application&) {}
    virtual void applicationWillEnterForeground(Application&) {}
    virtual void applicationWillTerminate(Application&) {}
    virtual void applicationDidReceiveMemoryWarning(Application&) {}

    virtual void didRegisterForRemoteNotificationsWithDeviceToken(Application&,
                                                                  const std::string& /*token*/) {}
    virtual void didFailToRegisterForRemoteNotificationsWithError(Application&,
                                                                  const std::string& /*error*/) {}
    virtual void didReceiveRemoteNotification(Application&, const Json& /*userInfo*/) {}

    virtual bool openURL(Application&, const std::string& /*url*/, const std::string& /*sourceApplication*/,
                         const Json& /*annotation*/) {
        return false;
    }
    virtual bool handleOpenURL(Application&, const std::string& /*url*/) { return false; }
};

// The shared application. The app reads and sets its state; the system side
// (launch, activation, pushes, incoming links) is driven by the console or a
// test through the driver entries below.
class Application {
  public:
    enum class State { Active, Inactive, Background };
    enum class StatusBarStyle { Default, LightContent };
    enum RemoteNotificationType { Badge = 1, Sound = 2, Alert = 4 };
    // Launch options of a start by a push hold its payload under this key.
    static constexpr const char* kLaunchOptionsRemoteNotificationKey = "remoteNotification";

    // One call to the push registration of the system, in order.
    struct RemoteNotificationCall {
        bool registered = false;  // false: unregister
        int types = 0;
    };

    static Application& sharedApplication();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The delegate lives as long as the application, as the process's own object.
    void setDelegate(std::shared_ptr<ApplicationDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<ApplicationDelegate> delegate() const { return delegate_; }

    State applicationState() const { return state_; }

    // The window made key last (Window::makeKeyAndVisible).
    std::shared_ptr<Window> keyWindow() const;

    // Handing an address to the system: recorded; true when some application takes it.
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }
    // Which schemes the phone can open. http, https, tel, sms and mailto can by default.
    void setCanOpenScheme(const std::string& scheme, bool canOpen);

    int applicationIconBadgeNumber() const { return badgeNumber_; }
    void setApplicationIconBadgeNumber(int number) { badgeNumber_ = number; }

    void registerForRemoteNotificationTypes(int types);
    void unregisterForRemoteNotifications();
    bool isRegisteredForRemoteNotifications() const { return registeredTypes_ != 0; }
    int enabledRemoteNotificationTypes() const { return registeredTypes_; }
    const std::vector<RemoteNotificationCall>& remoteNotificationCalls() const { return remoteCalls_; }

    StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(StatusBarStyle style, bool animated = false);
    bool isStatusBarHidden() const { return statusBarHidden_; }
    void setStatusBarHidden(bool hidden, bool animated = false);

    bool isNetworkActivityIndicatorVisible() const { return networkActivity_; }
    void setNetworkActivityIndicatorVisible(bool visible) { networkActivity_ = visible; }
    bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
    void setIdleTimerDisabled(bool disabled) { idleTimerDisabled_ = disabled; }

    // Driver entries: what the system does to the application.
    bool launch(const Json& launchOptions = Json());  // didFinishLaunching, then becomes active
    void becomeActive();
    void resignActive();
    void enterBackground();  // resigns active first when active
    void enterForeground();  // from the background; stays inactive until becomeActive
    void terminate();
    void receiveMemoryWarning();  // the delegate, then every controller with a view
    void receiveRemoteNotification(const Json& userInfo);
    void answerRemoteNotificationRegistration(const std::string& deviceToken);
    void failRemoteNotificationRegistration(const std::string& error);
    bool openIncomingURL(const std::string& url, const std::string& sourceApplication = "",
                         const Json& annotation = Json());

    // Back to the state of a fresh process, shown alerts and sheets gone (tests).
    void reset();

  private:
    Application();

    std::shared_ptr<ApplicationDelegate> delegate_;
    State state_ = State::Inactive;
    std::vector<std::string> openedURLs_;
    std::map<std::string, bool> schemes_;
    int badgeNumber_ = 0;
    int registeredTypes_ = 0;
    std::vector<RemoteNotificationCall> remoteCalls_;
    StatusBarStyle statusBarStyle_ = StatusBarStyle::Default;
    bool statusBarHidden_ = false;
    bool networkActivity_ = false;
    bool idleTimerDisabled_ = false;
};

}  // namespace platform
