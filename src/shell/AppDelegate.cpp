/*
 * Runs the app's launch and lifecycle. On launch it asks for location permission, sets up
 * analytics, sharing and chat, and builds a tab bar of four bar-less navigation containers inside
 * an outer navigation controller. It then restores the cached login and checks it with the server,
 * shows the splash and registers for pushes. Later it handles tab taps that need a login,
 * network-status toasts and backup exclusion of the map kit's files. Push, link,
 * device-registration and chat work is forwarded to PushRouter, DeviceRegistration and
 * ChatPlatform with this object passed along, and the login itself lives in LoginSession.
 */
#include "shell/AppDelegate.h"

#include <sys/xattr.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "account/LoginViewController.h"
#include "account/MyViewController.h"
#include "account/SavedPassword.h"
#include "aroundme/AroundMeViewController.h"
#include "home/CategoryViewController.h"
#include "home/HomeViewController.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "model/ResponseState.h"
#include "more/PreferenceViewController.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/Analytics.h"
#include "platform/kits/PushKit.h"
#include "platform/kits/Reachability.h"
#include "platform/kits/ShareKit.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/Window.h"
#include "salon/ReserveViewController.h"
#include "service/APIClient.h"
#include "service/AppContext.h"
#include "service/Area.h"
#include "service/Assertion.h"
#include "service/CacheUtil.h"
#include "service/CategoryManager.h"
#include "service/Deployment.h"
#include "service/DistrictManager.h"
#include "service/EncryptUtil.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/ChatPlatform.h"
#include "shell/DeviceRegistration.h"
#include "shell/PushRouter.h"
#include "shell/SplashView.h"
#include "shell/TTGuideView.h"

namespace quorvi {

namespace {

// Cache file holding the last login's dictionary. It is cleared whenever the login screen opens.
constexpr const char* kLoginCacheFile = "cache_login_info.plist";
// Extended attribute that is set to 1 on a path to keep that path out of device backups.
constexpr const char* kBackupAttribute = "user.com.apple.MobileBackup";

// A bar-less navigation container holding the screen, with the screen's tab look.
template <class Screen>
std::shared_ptr<platform::NavigationController> tabContainer(const std::shared_ptr<Screen>& screen) {
    auto container = std::make_shared<platform::NavigationController>(screen);
    container->setNavigationBarHidden(true);
    return container;
}

template <class Screen>
void giveTabLook(platform::ViewController& container, const Screen& screen, const std::string& selected) {
    auto item = std::make_shared<platform::TabBarItem>(screen.tabTitle().value_or(""), screen.iconImageName(),
                                                       selected);
    // Only screen types that have tabLabel() get an accessibility label, and this is decided at
    // compile time for each type.
    if constexpr (requires { screen.tabLabel(); }) item->setAccessibilityLabel(screen.tabLabel());
    container.setTabBarItem(item);
}

// The stored "isNotification" counts as on when it is absent or holds true (a stored 1 included).
bool notificationsAllowed() {
    std::optional<platform::Json> stored = platform::UserDefaults::standardUserDefaults().objectForKey("isNotification");
    if (!stored) return true;
    if (stored->is_boolean()) return stored->get<bool>();
    // A number counts only when it is exactly 1, so a stored 0 or 2 turns pushes off. Any other
    // type, such as a string, also turns them off.
    if (stored->is_number()) return stored->get<double>() == 1;
    return false;
}

}  // namespace

std::shared_ptr<AppDelegate> AppDelegate::shared() {
    // Null when the application's delegate is not an AppDelegate, and every static accessor below
    // passes that null on.
    return std::dynamic_pointer_cast<AppDelegate>(platform::Application::sharedApplication().delegate());
}

std::shared_ptr<platform::NavigationController> AppDelegate::outerContainer() {
    auto delegate = shared();
    return delegate ? delegate->navigationController() : nullptr;
}

std::shared_ptr<LoginInfo> AppDelegate::currentLogin() {
    auto delegate = shared();
    return delegate ? delegate->loginInfo() : nullptr;
}

AppDelegate::AppDelegate() {
    scene_ = 0;
}

AppDelegate::~AppDelegate() {
    QLOG("appDelegate 进入了dealloc");
    // Removes the observers registered for this object, including the postToken one added at
    // launch.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- Fields and shared operations

void AppDelegate::pushController(const std::shared_ptr<platform::ViewController>& controller) {
    // Does nothing when either is null, for example before launch has built the outer container.
    if (navigationController_ && controller) navigationController_->pushViewController(controller, true);
}

void AppDelegate::splashViewDismissed() {}

// Forgets the ids stored under excludeIdArray. This runs each time the app goes to the background.
void AppDelegate::clearShakeMeData() {
    platform::UserDefaults::standardUserDefaults().removeObjectForKey("excludeIdArray");
    platform::UserDefaults::standardUserDefaults().synchronize();
}

void AppDelegate::setSelectedTab(int index) {
    if (tabbarController_) tabbarController_->setSelectedIndex(index);
}

// ---- Launch and lifecycle

bool AppDelegate::didFinishLaunchingWithOptions(platform::Application& application,
                                                const platform::Json& launchOptions) {
    // Launch must run on an AppDelegate already held by a shared pointer, since shared_from_this
    // is used here and by the delayed tasks.
    std::shared_ptr<AppDelegate> self = shared_from_this();
    platform::Device& device = platform::Device::current();

    application.setStatusBarStyle(platform::Application::StatusBarStyle::LightContent);

    // Started only so that the system asks for the location permission.
    locationManager_ = std::make_shared<platform::LocationManager>();
    locationManager_->setDelegate(std::weak_ptr<platform::LocationManagerDelegate>(self));
    locationManager_->setDesiredAccuracy(platform::kLocationAccuracyBest);
    locationManager_->setDistanceFilter(platform::kDistanceFilterNone);
    // atof reads the leading number of the version text, so "8.1.2" gives 8.1. Both requests are
    // therefore made from major version 8 onward.
    if (std::atof(device.systemVersion().c_str()) >= 8.0) {
        locationManager_->requestAlwaysAuthorization();
        locationManager_->requestWhenInUseAuthorization();
    }
    locationManager_->startUpdatingLocation();

    QLOG("进入了didFinishLaunch  UDID= %s", device.identifier().c_str());

    umShareInit();
    platform::RunLoop::main().performAfterDelay(self, 5.0,
                                                [this] { addPathSkipBackupAttributeToDocuments(); });
    platform::Analytics::shared().startWithAppkey(std::string(deployment::kAnalyticsAppKey), 1, "203");

    // Set true here and on entering the foreground, and cleared each time the app becomes active.
    becomeActiveFirst_ = true;

    platform::ScreenSize screen = device.screenSize();
    window_ = std::make_shared<platform::Window>(platform::Rect{0, 0, screen.width, screen.height});
    area_ = Area::areaInfo();

    auto home = std::make_shared<HomeViewController>();
    auto homeNav = tabContainer(home);
    auto aroundMe = std::make_shared<AroundMeViewController>();
    auto aroundMeNav = tabContainer(aroundMe);
    // Built as the tabs are, but never installed.
    auto category = std::make_shared<CategoryViewController>();
    tabContainer(category);
    auto my = std::make_shared<MyViewController>();
    auto myNav = tabContainer(my);
    auto preference = std::make_shared<PreferenceViewController>();
    auto preferenceNav = tabContainer(preference);
    // Reserve likewise gets a container that is then dropped.
    auto reserve = std::make_shared<ReserveViewController>();
    tabContainer(reserve);

    giveTabLook(*homeNav, *home, home->iconImageNameSelected().value_or(""));
    // The around-me tab gets no selected image name.
    giveTabLook(*aroundMeNav, *aroundMe, "");
    giveTabLook(*myNav, *my, my->iconImageNameSelected().value_or(""));
    giveTabLook(*preferenceNav, *preference, preference->iconImageNameSelected().value_or(""));

    tabbarController_ = std::make_shared<platform::TabBarController>();
    // The tab order gives index 0 home, 1 around me, 2 my and 3 preference. didSelectTabAtIndex
    // and loginSuccess depend on indices 2 and 3.
    tabbarController_->setViewControllers({homeNav, aroundMeNav, myNav, preferenceNav});

    // The tab bar sits inside a navigation controller whose bar is hidden, so pushController shows
    // screens over the whole tab bar.
    navigationController_ = std::make_shared<platform::NavigationController>(tabbarController_);
    window_->setRootViewController(navigationController_);
    tabbarController_->setDelegate(std::weak_ptr<platform::TabBarControllerDelegate>(self));
    installContextProviders();

    window_->makeKeyAndVisible();
    navigationController_->setNavigationBarHidden(true);

    // The cached login is restored before the check below is scheduled, and that check runs only
    // when a login was restored.
    readUserLoginInfo();

    districtManager_ = DistrictManager::districtManager();
    categoryManager_ = CategoryManager::categoryManager();

    showSplash();

    if (notificationsAllowed()) {
        registerForRemoteNotification();
    } else {
        application.unregisterForRemoteNotifications();
    }

    platform::ChatKit::shared().registerApp(std::string(deployment::kChatAppId));

    // Half a second later the restored login is checked with the server.
    if (loginInfo()) platform::RunLoop::main().performAfterDelay(self, 0.5, [this] { checkLoginInfo(); });

    checkLaunchOptions(launchOptions);

    // Captured weakly, so a notification that arrives after the delegate is gone does nothing.
    std::weak_ptr<AppDelegate> weakSelf = self;
    platform::NotificationCenter::defaultCenter().addObserver(
        self, "postToken", [weakSelf](const platform::Notification& notification) {
            if (auto strong = weakSelf.lock()) strong->postToken(&notification);
        });

    platform::PushKit::shared().registerForRemoteNotificationTypes(
        platform::kPushTypeBadge | platform::kPushTypeSound | platform::kPushTypeAlert);
    platform::PushKit::shared().setupWithOption(launchOptions);

    platform::RunLoop::main().performAfterDelay(self, 3.0, [this] { monitorNetStatus(); });
    return true;
}

void AppDelegate::installContextProviders() {
    std::weak_ptr<AppDelegate> weakSelf = shared_from_this();
    std::shared_ptr<AppContext> context = AppContext::sharedContext();
    if (!context) return;
    // The Home screens are those on the first tab's navigation stack.
    context->setHomeScreensProvider([weakSelf] {
        std::vector<std::shared_ptr<HomeScoreView>> screens;
        auto self = weakSelf.lock();
        // Returns an empty list before launch builds the tab bar, once the delegate is gone, or
        // when there are no tabs.
        if (!self || !self->tabbarController_ || self->tabbarController_->viewControllers().empty()) {
            return screens;
        }
        auto first = std::dynamic_pointer_cast<platform::NavigationController>(
            self->tabbarController_->viewControllers().front());
        if (!first) return screens;
        for (const auto& controller : first->viewControllers()) {
            if (auto home = std::dynamic_pointer_cast<HomeViewController>(controller))
                screens.push_back(home);
        }
        return screens;
    });
    // Reads Wi-Fi reachability at the time of each call.
    context->setWifiStatusProvider([] { return platform::Reachability::shared().isReachableViaWiFi(); });
}

void AppDelegate::applicationDidBecomeActive(platform::Application&) {
    // Each activation refreshes the location and posts the device token with no notification
    // attached.
    startLocationService();
    becomeActiveFirst_ = false;
    postToken(nullptr);
    platform::ShareKit::shared().applicationDidBecomeActive();
}

void AppDelegate::applicationWillResignActive(platform::Application& application) {
    application.setApplicationIconBadgeNumber(0);
}

// Backgrounding clears the badge and the stored excludeIdArray.
void AppDelegate::applicationDidEnterBackground(platform::Application& application) {
    application.setApplicationIconBadgeNumber(0);
    clearShakeMeData();
}

void AppDelegate::applicationWillEnterForeground(platform::Application&) {
    becomeActiveFirst_ = true;
}

void AppDelegate::applicationWillTerminate(platform::Application&) {}

void AppDelegate::didSelectTabAtIndex(platform::TabBarController&, int index) {
    // Tab 2 (my) needs a login. Without one the login screen opens and lastSelectedIndex_ is left
    // unchanged, so loginSuccess can return to the previous tab.
    if (index == 2) {
        if (!loginInfo()) {
            showLogin();
            return;
        }
        platform::NotificationCenter::defaultCenter().postNotificationName("loadNewUserInfo");
    }
    lastSelectedIndex_ = index;
}

void AppDelegate::startLocationService() {
    if (auto service = TTLocationService::sharedService()) service->updateLocation(shared_from_this());
}

void AppDelegate::showSplash() {
    if (!window_) return;
    splashView_ = SplashView::initWithFrame(window_->frame());
    window_->addSubview(splashView_);
    splashView_->loadSplash();
}

void AppDelegate::umShareInit() {
    platform::ShareKit& kit = platform::ShareKit::shared();
    kit.setAppKey(std::string(deployment::kShareAppKey));
    kit.setLogEnabled(true);
    const std::string site(deployment::kMobileSiteUrl);
    const platform::ShareKit::PlatformKeys chat{std::string(deployment::kChatAppId),
                                                std::string(deployment::kChatAppSecret), site};
    // Both chat platforms share one set of keys.
    kit.setPlatformKeys(platform::SharePlatform::ChatSession, chat);
    kit.setPlatformKeys(platform::SharePlatform::ChatTimeline, chat);
    kit.setPlatformKeys(
        platform::SharePlatform::Messenger,
        {std::string(deployment::kMessengerAppId), std::string(deployment::kMessengerAppKey), site});
    kit.setSupportWebView(true);
}

void AppDelegate::addPathSkipBackupAttributeToDocuments() {
    namespace fs = std::filesystem;
    const fs::path documents = platform::Paths::documents();
    std::error_code error;

    // The map kit's cache folder and files; failures to create them are ignored.
    const fs::path folder = documents / "nmap";
    // The error code stops a failed check or creation from throwing, and the attribute is
    // attempted anyway.
    if (!fs::exists(folder, error)) fs::create_directories(folder, error);
    addFileSkipBackupAttribute(folder.string());

    for (const char* name : {"HCI_AUTH", "HCI_USER_INFO", "KNormalPoiFileName.plist", "cfg"}) {
        const fs::path file = documents / name;
        // Opening an ofstream creates an empty file, and the temporary closes it at once.
        if (!fs::exists(file, error)) std::ofstream(file, std::ios::binary);
        addFileSkipBackupAttribute(file.string());
    }
}

int AppDelegate::addFileSkipBackupAttribute(const std::string& path) {
    const unsigned char value = 1;
    // Writes a one-byte value of 1. It returns 0 on success, or -1 with errno set on failure, as
    // setxattr does.
    return ::setxattr(path.c_str(), kBackupAttribute, &value, sizeof value, 0);
}

bool AppDelegate::addSkipBackupAttributeToItemAtURL(const std::string& fileUrl) {
    namespace fs = std::filesystem;
    const std::string prefix = "file://";
    const fs::path path = fileUrl.rfind(prefix, 0) == 0 ? fileUrl.substr(prefix.size()) : fileUrl;
    std::error_code error;
    if (!fs::exists(path, error)) {
        // A missing path is reported through Assertion::fail and not created, so the attribute is
        // only set on existing paths.
        Assertion::fail("Attempted to exclude a missing file from backup.");
        return false;
    }
    if (addFileSkipBackupAttribute(path.string()) != 0) {
        // errno still holds setxattr's failure here, because nothing runs between the call and
        // this read.
        const std::string reason = std::generic_category().message(errno);
        QLOG("Error excluding %s from backup %s", path.filename().string().c_str(), reason.c_str());
        return false;
    }
    return true;
}

void AppDelegate::showGuide() {
    // The guide is shown only once, since app_launched is set right after the first showing.
    // Nothing is shown without a window.
    if (!window_ || platform::UserDefaults::standardUserDefaults().boolForKey("app_launched")) return;
    auto guide = TTGuideView::initWithFrame(window_->bounds());
    guide->setAlpha(0);
    window_->addSubview(guide);
    window_->bringSubviewToFront(guide);
    platform::View::animate(0.35, [guide] { guide->setAlpha(1); });
    platform::UserDefaults::standardUserDefaults().setBool(true, "app_launched");
    platform::UserDefaults::standardUserDefaults().synchronize();
}

void AppDelegate::printF(const platform::Notification& notification) {
    const platform::Json& info = notification.userInfo;
    // Only a numeric status is read. 0 picks one toast, 1 or 2 pick the other, and any other value
    // shows none.
    if (!info.is_object() || !info.contains("status") || !info["status"].is_number()) return;
    const int status = info["status"].get<int>();
    if (status == 0) {
        showWindowToast("网络连接已断开");
    } else if (status == 1 || status == 2) {
        showWindowToast("网络已连接");
    }
}

void AppDelegate::showWindowToast(const std::string& text) {
    if (!window_) return;
    // Only one toast shows at a time: an earlier label is removed before a new one replaces it.
    if (_toastLabel) _toastLabel->removeFromSuperview();
    _toastLabel = std::make_shared<platform::Label>();
    _toastLabel->setText(text);
    _toastLabel->setTextColor(platform::Color::rgba(1, 1, 1));
    _toastLabel->setFont(platform::Font::systemFont(17));
    _toastLabel->setTextAlignment(platform::TextAlignment::Center);
    // The text is fitted within the window width and 100 points of height, then padded 20 points
    // on each side and 10 above and below. For example, 100 by 20 text gives a 140 by 40 box
    // centred in the window.
    platform::Size size = _toastLabel->sizeThatFits({window_->bounds().size.width, 100});
    const platform::Rect bounds = window_->bounds();
    const double width = size.width + 40;
    const double height = size.height + 20;
    _toastLabel->setFrame(
        {(bounds.size.width - width) / 2, (bounds.size.height - height) / 2, width, height});
    _toastLabel->setCornerRadius(4);
    _toastLabel->setBackgroundColor(platform::Color::rgba(196.0 / 255, 0, 125.0 / 255, 0.8));
    window_->addSubview(_toastLabel);
    // toastHide fades whichever label _toastLabel holds when it runs, so an earlier timer can fade
    // a newer toast.
    platform::RunLoop::main().performAfterDelay(shared_from_this(), 2.0, [this] { toastHide(); });
}

void AppDelegate::toastHide() {
    // Copied so the fade and the removal act on this label even if _toastLabel is replaced during
    // the animation.
    std::shared_ptr<platform::Label> label = _toastLabel;
    if (!label) return;
    platform::View::animate(
        0.5, [label] { label->setAlpha(0); }, [label](bool) { label->removeFromSuperview(); });
}

void AppDelegate::monitorNetStatus() {}

// ---- Login state

std::shared_ptr<LoginInfo> AppDelegate::loginInfo() const {
    // Login state lives in LoginSession, and this delegate keeps no copy of it.
    return LoginSession::loginInfo();
}

void AppDelegate::setLoginInfo(std::shared_ptr<LoginInfo> loginInfo) {
    LoginSession::setLoginInfo(std::move(loginInfo));
}

void AppDelegate::saveUserLoginInfo(std::shared_ptr<LoginInfo> loginInfo) {
    // Saving only sets the session login. Nothing is written to the cache file here.
    setLoginInfo(std::move(loginInfo));
}

void AppDelegate::readUserLoginInfo() {
    // A password an older version kept in the defaults file moves to the keychain.
    SavedPassword::migrate();
    // A missing or unreadable cache leaves the session logged out.
    std::optional<platform::Json> cached = CacheUtil::readCacheOfType(kLoginCacheFile);
    std::shared_ptr<LoginInfo> login = cached ? LoginInfo::loginInfoWithdic(*cached) : nullptr;
    setLoginInfo(login);
    if (!login) return;
    // The password comes from the saved-password store and the phone number from last_username,
    // not from the cached dictionary.
    login->passWord = SavedPassword::stored();
    login->phonenum = platform::UserDefaults::standardUserDefaults().stringForKey("last_username");
}

void AppDelegate::checkLoginInfo() {
    std::shared_ptr<LoginInfo> restored = loginInfo();
    if (!restored) return;

    std::shared_ptr<AppDelegate> self = shared_from_this();
    // Drops the login only while it is still the one this check was made for: a login made by
    // hand meanwhile stays.
    auto drop = [self, restored] {
        if (self->loginInfo() == restored) self->setLoginInfo(nullptr);
    };

    platform::Device& device = platform::Device::current();
    std::optional<std::string> password;
    // A login is tried only when both the phone number and the password are present and non-empty.
    if (restored->phonenum && !restored->phonenum->empty() && restored->passWord &&
        !restored->passWord->empty()) {
        // The DES key is the device identifier plus a fixed suffix.
        const std::string key = device.identifier() + std::string(deployment::kPasswordKeySuffix);
        password = EncryptUtil::encryptUseDES(*restored->passWord, key);
    }
    if (!password || password->empty()) {
        // Nothing the server could accept: logged out without asking.
        drop();
        return;
    }

    platform::Json parameters = platform::Json::object();
    parameters["msisdn"] = *restored->phonenum;
    parameters["password"] = *password;
    parameters["imei"] = device.identifier();
    parameters["ua"] = device.model();
    parameters["version"] = "1.0";
    parameters["platform"] = "ios";
    parameters["source"] = "3";
    APIClient::sharedClient().postAction(
        "LoginClient", parameters,
        [drop](const APIOperation&, const std::optional<platform::Json>& answer) {
            auto state = ResponseState::responseStateWithDic(answer.value_or(platform::Json()));
            // A missing answer is read as an empty Json. The login is dropped only when
            // responseCode comes out as 0, or on any request error.
            if (state->responseCode == 0) drop();
        },
        [drop](const APIOperation&, const APIError&) { drop(); });
}

void AppDelegate::showLogin() {
    // Opening the login screen always starts logged out: the cache file and the session login are
    // cleared first.
    CacheUtil::clearCacheOfType(kLoginCacheFile);
    setLoginInfo(nullptr);
    auto login = std::make_shared<LoginViewController>();
    auto container = std::make_shared<platform::NavigationController>(login);
    container->setNavigationBarHidden(true);
    container->setModalTransitionStyle(platform::ModalTransitionStyle::FlipHorizontal);
    // Presented over the window's root, which is the outer navigation controller set at launch.
    if (window_ && window_->rootViewController()) {
        window_->rootViewController()->presentViewController(container, true, [] {});
    }
}

void AppDelegate::loginSuccess() {
    const bool loggedIn = loginInfo() != nullptr;
    if (!loggedIn) {
        // The login was abandoned, so the app returns to the tab selected before, and index 3
        // falls back to 0.
        if (lastSelectedIndex_ == 3) lastSelectedIndex_ = 0;
        setSelectedTab(lastSelectedIndex_);
    }
    if (window_ && window_->rootViewController())
        window_->rootViewController()->dismissViewControllerAnimated(true);

    // Points belong to a customer: an abandoned login loads none, which also keeps the Home
    // screen's logged-out look.
    std::shared_ptr<AppContext> context = AppContext::sharedContext();
    // Also counts as no points when there is no context at all.
    const bool noPoints = !context || !context->scoreValue() || context->scoreValue()->empty();
    if (loggedIn && noPoints) loadScore();
}

// ---- Pushes and incoming links

void AppDelegate::checkLaunchOptions(const platform::Json& launchOptions) {
    PushRouter::checkLaunchOptions(*this, launchOptions);
}

void AppDelegate::didReceiveRemoteNotification(platform::Application&, const platform::Json& userInfo) {
    PushRouter::didReceiveRemoteNotification(*this, userInfo);
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(platform::Application&,
                                                                   const std::string& token) {
    PushRouter::didRegisterForRemoteNotificationsWithDeviceToken(*this, token);
}

void AppDelegate::didFailToRegisterForRemoteNotificationsWithError(platform::Application&,
                                                                   const std::string& error) {
    PushRouter::didFailToRegisterForRemoteNotificationsWithError(*this, error);
}

void AppDelegate::registerForRemoteNotification() {
    // Registers with the application directly. PushKit registers separately at launch.
    platform::Application::sharedApplication().registerForRemoteNotificationTypes(
        platform::Application::Badge | platform::Application::Sound | platform::Application::Alert);
}

bool AppDelegate::openURL(platform::Application&, const std::string& url,
                          const std::string& sourceApplication, const platform::Json& annotation) {
    return PushRouter::openURL(*this, url, sourceApplication, annotation);
}

bool AppDelegate::handleOpenURL(platform::Application&, const std::string& url) {
    return PushRouter::handleOpenURL(*this, url);
}

void AppDelegate::parseURL(const std::string& url, platform::Application&) {
    PushRouter::parseURL(*this, url);
}

// ---- Device registration, located city and points

void AppDelegate::postToken(const platform::Notification* notification) {
    DeviceRegistration::postToken(*this, notification);
}

std::shared_ptr<CityInfo> AppDelegate::locatedCity() {
    return DeviceRegistration::locatedCity(*this);
}

void AppDelegate::setLocatedCity(std::shared_ptr<CityInfo> city) {
    DeviceRegistration::setLocatedCity(*this, std::move(city));
}

void AppDelegate::loadScore() {
    DeviceRegistration::loadScore(*this);
}

// ---- Chat platform

void AppDelegate::sendTextContent(const std::string& text) {
    ChatPlatform::sendTextContent(*this, text);
}

void AppDelegate::sendContent(const platform::Json& content) {
    ChatPlatform::sendContent(*this, content);
}

void AppDelegate::sendAppContent(const platform::Json& content) {
    ChatPlatform::sendAppContent(*this, content);
}

void AppDelegate::changeScene(const platform::Json&) {
    // Any scene-change request sets scene_ to 1 whatever its content. The constructor starts it at
    // 0.
    scene_ = 1;
}

void AppDelegate::onReq(const platform::ChatRequest& request) {
    ChatPlatform::onReq(*this, request);
}

void AppDelegate::onResp(const platform::ChatResponse& response) {
    ChatPlatform::onResp(*this, response);
}

}  // namespace quorvi
