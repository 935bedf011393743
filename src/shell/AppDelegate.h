#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/kits/ChatKit.h"
#include "platform/kits/LocationManager.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/TabBarController.h"

namespace platform {
class Label;
class NavigationController;
class ViewController;
class Window;
struct Notification;
}  // namespace platform

namespace quorvi {

class Area;
class CategoryManager;
class CityInfo;
class DistrictManager;
class LoginInfo;
class SplashView;

// The object that lives as long as the process and that every screen reaches for the shared
// state: the login, the chosen area, the two tree managers, the window, the tabs and the outer
// navigation container. Start-up fills the fields. Main thread only.
//
// Push and link routing, device registration, the located city, the points load and the chat
// platform live in PushRouter, DeviceRegistration and ChatPlatform; the members here forward.
class AppDelegate : public std::enable_shared_from_this<AppDelegate>,
                    public platform::ApplicationDelegate,
                    public platform::TabBarControllerDelegate,
                    public platform::LocationManagerDelegate,
                    public platform::ChatKitDelegate,
                    public platform::AlertViewDelegate {
  public:
    // The application's delegate when it is one of these (none before start-up).
    static std::shared_ptr<AppDelegate> shared();
    // The login in use, or none while logged out or before the application starts.
    static std::shared_ptr<LoginInfo> currentLogin();

    AppDelegate();
    ~AppDelegate() override;

    // Fields with plain accessors.
    const std::shared_ptr<platform::Window>& window() const { return window_; }
    void setWindow(std::shared_ptr<platform::Window> window) { window_ = std::move(window); }
    const std::shared_ptr<platform::TabBarController>& tabbarController() const { return tabbarController_; }
    void setTabbarController(std::shared_ptr<platform::TabBarController> controller) {
        tabbarController_ = std::move(controller);
    }
    const std::shared_ptr<platform::NavigationController>& navigationController() const {
        return navigationController_;
    }
    void setNavigationController(std::shared_ptr<platform::NavigationController> controller) {
        navigationController_ = std::move(controller);
    }
    // Hexadecimal push token; none until the system answers, "" after a failed registration.
    const std::optional<std::string>& deviceToken() const { return deviceToken_; }
    void setDeviceToken(std::optional<std::string> token) { deviceToken_ = std::move(token); }
    const std::shared_ptr<Area>& area() const { return area_; }
    void setArea(std::shared_ptr<Area> area) { area_ = std::move(area); }
    const std::shared_ptr<SplashView>& splashView() const { return splashView_; }
    void setSplashView(std::shared_ptr<SplashView> splash) { splashView_ = std::move(splash); }
    const std::shared_ptr<DistrictManager>& districtManager() const { return districtManager_; }
    void setDistrictManager(std::shared_ptr<DistrictManager> manager) {
        districtManager_ = std::move(manager);
    }
    const std::shared_ptr<CategoryManager>& categoryManager() const { return categoryManager_; }
    void setCategoryManager(std::shared_ptr<CategoryManager> manager) {
        categoryManager_ = std::move(manager);
    }
    bool isLocal() const { return isLocal_; }
    void setIsLocal(bool isLocal) { isLocal_ = isLocal; }
    int scene() const { return scene_; }
    void setScene(int scene) { scene_ = scene; }
    int lastSelectedIndex() const { return lastSelectedIndex_; }
    bool becomeActiveFirst() const { return becomeActiveFirst_; }
    const std::shared_ptr<platform::LocationManager>& locationManager() const { return locationManager_; }

    // Pushes the screen, animated, onto the outer navigation container.
    void pushController(const std::shared_ptr<platform::ViewController>& controller);
    void splashViewDismissed();
    // Forgets the merchants already suggested by shaking.
    void clearShakeMeData();
    void setSelectedTab(int index);

    // Launch and lifecycle.
    bool didFinishLaunchingWithOptions(platform::Application& application,
                                       const platform::Json& launchOptions) override;
    void applicationDidBecomeActive(platform::Application& application) override;
    void applicationWillResignActive(platform::Application& application) override;
    void applicationDidEnterBackground(platform::Application& application) override;
    void applicationWillEnterForeground(platform::Application& application) override;
    void applicationWillTerminate(platform::Application& application) override;

    void didSelectTabAtIndex(platform::TabBarController& tabBarController, int index) override;

    void startLocationService();
    void showSplash();
    void umShareInit();
    void addPathSkipBackupAttributeToDocuments();
    // 0 on success, else the system's failure result.
    int addFileSkipBackupAttribute(const std::string& path);
    bool addSkipBackupAttributeToItemAtURL(const std::string& fileUrl);
    void showGuide();
    void printF(const platform::Notification& notification);
    void showWindowToast(const std::string& text);
    void toastHide();
    void monitorNetStatus();

    // Login state. None means logged out.
    std::shared_ptr<LoginInfo> loginInfo() const;
    void setLoginInfo(std::shared_ptr<LoginInfo> loginInfo);
    void saveUserLoginInfo(std::shared_ptr<LoginInfo> loginInfo);
    void readUserLoginInfo();
    void checkLoginInfo();
    void showLogin();
    void loginSuccess();

    // Pushes and incoming links (PushRouter).
    void checkLaunchOptions(const platform::Json& launchOptions);
    void didReceiveRemoteNotification(platform::Application& application,
                                      const platform::Json& userInfo) override;
    void didRegisterForRemoteNotificationsWithDeviceToken(platform::Application& application,
                                                          const std::string& token) override;
    void didFailToRegisterForRemoteNotificationsWithError(platform::Application& application,
                                                          const std::string& error) override;
    void registerForRemoteNotification();
    bool openURL(platform::Application& application, const std::string& url,
                 const std::string& sourceApplication, const platform::Json& annotation) override;
    bool handleOpenURL(platform::Application& application, const std::string& url) override;
    void parseURL(const std::string& url, platform::Application& application);

    // Device registration, located city and points (DeviceRegistration).
    // Called with none when the application becomes active.
    void postToken(const platform::Notification* notification);
    std::shared_ptr<CityInfo> locatedCity();
    void setLocatedCity(std::shared_ptr<CityInfo> city);
    void loadScore();

    // Chat platform (ChatPlatform).
    void sendTextContent(const std::string& text);
    void sendContent(const platform::Json& content);
    void sendAppContent(const platform::Json& content);
    void changeScene(const platform::Json& sender);
    void onReq(const platform::ChatRequest& request) override;
    void onResp(const platform::ChatResponse& response) override;

  private:
    friend class PushRouter;
    friend class DeviceRegistration;
    friend class ChatPlatform;

    // Where AppContext finds the Home screens and the network status.
    void installContextProviders();

    int lastSelectedIndex_ = 0;
    std::shared_ptr<CityInfo> locatedCity_;
    bool becomeActiveFirst_ = false;
    std::shared_ptr<platform::Label> _toastLabel;
    std::shared_ptr<platform::LocationManager> locationManager_;
    bool isLocal_ = false;
    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::TabBarController> tabbarController_;
    std::shared_ptr<platform::NavigationController> navigationController_;
    std::optional<std::string> deviceToken_;
    // The login itself is kept by LoginSession, so services read the same one.
    std::shared_ptr<Area> area_;
    std::shared_ptr<SplashView> splashView_;
    std::shared_ptr<DistrictManager> districtManager_;
    std::shared_ptr<CategoryManager> categoryManager_;
    int scene_ = 0;
};

}  // namespace quorvi
