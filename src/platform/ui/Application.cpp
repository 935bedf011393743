/*
 * Implements the process-wide application object: a table of openable URL schemes, logs of opened
 * URLs and push registration calls, status bar and badge values, and a lifecycle state driven from
 * outside. The lifecycle entries move state_ among Active, Inactive and Background and notify the
 * delegate only on a real change. Each hook is reached through a local copy of delegate_, which
 * keeps the delegate alive for the whole callback even if the callback replaces or clears it.
 */
#include "platform/ui/Application.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/PopupRegistry.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace platform {

namespace {

std::map<std::string, bool> defaultSchemes() {
    return {{"http", true}, {"https", true}, {"tel", true}, {"sms", true}, {"mailto", true}};
}

// Returns the lowercased text before the first colon, or empty when there is no colon, the colon
// comes first, or a character other than a letter, digit, '+', '-' or '.' comes before it; e.g.
// "Tel:555" gives "tel" and "my app:x" gives empty.
std::string schemeOf(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

}  // namespace

Application& Application::sharedApplication() {
    // A function-local static built on first use, so every caller shares one instance and its
    // constructor loads the default schemes once.
    static Application application;
    return application;
}

Application::Application() : schemes_(defaultSchemes()) {}

std::shared_ptr<Window> Application::keyWindow() const {
    return Window::keyWindow();
}

bool Application::openURL(const std::string& url) {
    // Recorded before the check, so a URL that no application can take still appears in
    // openedURLs.
    openedURLs_.push_back(url);
    return canOpenURL(url);
}

bool Application::canOpenURL(const std::string& url) const {
    auto it = schemes_.find(schemeOf(url));
    // A scheme set to false stays in the map and is refused the same as an unknown one.
    return it != schemes_.end() && it->second;
}

void Application::setCanOpenScheme(const std::string& scheme, bool canOpen) {
    // Lowercased to match the lowercased keys that schemeOf produces; e.g. "HTTPS" sets the entry
    // https.
    std::string lower = scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    schemes_[lower] = canOpen;
}

void Application::registerForRemoteNotificationTypes(int types) {
    // Registering with zero types is logged as a registration but leaves
    // isRegisteredForRemoteNotifications false.
    registeredTypes_ = types;
    remoteCalls_.push_back({true, types});
}

void Application::unregisterForRemoteNotifications() {
    registeredTypes_ = 0;
    remoteCalls_.push_back({false, 0});
}

void Application::setStatusBarStyle(StatusBarStyle style, bool) {
    statusBarStyle_ = style;
}

void Application::setStatusBarHidden(bool hidden, bool) {
    statusBarHidden_ = hidden;
}

bool Application::launch(const Json& launchOptions) {
    // Launch always passes through Inactive, so becomeActive below notifies even after an earlier
    // activation; the delegate's result is returned but never stops activation.
    state_ = State::Inactive;
    bool result = true;
    if (auto d = delegate_) result = d->didFinishLaunchingWithOptions(*this, launchOptions);
    becomeActive();
    return result;
}

void Application::becomeActive() {
    if (state_ == State::Active) return;
    state_ = State::Active;
    if (auto d = delegate_) d->applicationDidBecomeActive(*this);
}

void Application::resignActive() {
    if (state_ != State::Active) return;
    state_ = State::Inactive;
    if (auto d = delegate_) d->applicationWillResignActive(*this);
}

void Application::enterBackground() {
    if (state_ == State::Background) return;
    // An active application therefore sends willResignActive before didEnterBackground; from
    // Inactive the call does nothing.
    resignActive();
    state_ = State::Background;
    if (auto d = delegate_) d->applicationDidEnterBackground(*this);
}

void Application::enterForeground() {
    // Only a backgrounded application comes forward, and it stops at Inactive until becomeActive
    // is called.
    if (state_ != State::Background) return;
    state_ = State::Inactive;
    if (auto d = delegate_) d->applicationWillEnterForeground(*this);
}

void Application::terminate() {
    // Only notifies; the state is left as it was.
    if (auto d = delegate_) d->applicationWillTerminate(*this);
}

void Application::receiveMemoryWarning() {
    if (auto d = delegate_) d->applicationDidReceiveMemoryWarning(*this);
    ViewController::sendMemoryWarningToAll();
}

void Application::receiveRemoteNotification(const Json& userInfo) {
    if (auto d = delegate_) d->didReceiveRemoteNotification(*this, userInfo);
}

void Application::answerRemoteNotificationRegistration(const std::string& deviceToken) {
    if (auto d = delegate_) d->didRegisterForRemoteNotificationsWithDeviceToken(*this, deviceToken);
}

void Application::failRemoteNotificationRegistration(const std::string& error) {
    if (auto d = delegate_) d->didFailToRegisterForRemoteNotificationsWithError(*this, error);
}

bool Application::openIncomingURL(const std::string& url, const std::string& sourceApplication,
                                  const Json& annotation) {
    auto d = delegate_;
    // False with no delegate; only the delegate's openURL hook is asked, never handleOpenURL.
    return d && d->openURL(*this, url, sourceApplication, annotation);
}

void Application::reset() {
    // Popups go first so alerts and sheets from one test do not outlive it; the delegate is
    // dropped, so no hook runs until a new one is set.
    PopupRegistry::reset();
    delegate_.reset();
    state_ = State::Inactive;
    openedURLs_.clear();
    schemes_ = defaultSchemes();
    badgeNumber_ = 0;
    registeredTypes_ = 0;
    remoteCalls_.clear();
    statusBarStyle_ = StatusBarStyle::Default;
    statusBarHidden_ = false;
    networkActivity_ = false;
    idleTimerDisabled_ = false;
}

}  // namespace platform
