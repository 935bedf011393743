#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class HomeScoreView;

// Application-wide figures and settings that belong to no one screen: the
// customer's points and carrier flag, the located address, the picture and
// push settings, and small caches in user defaults.
class AppContext : public std::enable_shared_from_this<AppContext> {
  public:
    // The Home screens of the first tab's navigation stack, in stack order.
    using HomeScreensProvider = std::function<std::vector<std::shared_ptr<HomeScoreView>>()>;
    // Whether the device reaches the local Wi-Fi network directly.
    using WifiStatusProvider = std::function<bool()>;

    static std::shared_ptr<AppContext> sharedContext();
    // Once the context exists a further allocation gives no object.
    static std::shared_ptr<AppContext> alloc();
    // Forgets the context, as a restart does.
    static void resetSharedContext();

    bool isMobile() const { return isMobile_; }
    void setIsMobile(bool isMobile) { isMobile_ = isMobile; }
    const std::optional<std::string>& scoreValue() const { return scoreValue_; }
    void setScoreValue(std::optional<std::string> scoreValue) { scoreValue_ = std::move(scoreValue); }
    const std::optional<std::string>& addressStr() const { return addressStr_; }
    void setAddressStr(std::optional<std::string> addressStr) { addressStr_ = std::move(addressStr); }

    // Installed by start-up: where the Home screens are and how to ask the network status.
    void setHomeScreensProvider(HomeScreensProvider provider) { homeScreens_ = std::move(provider); }
    void setWifiStatusProvider(WifiStatusProvider provider) { wifiStatus_ = std::move(provider); }

    // Clears the login figures; called at logout.
    void removeData();
    void setHomeViewScoreValue(bool loggedIn);

    bool isDisplayImage() const;
    bool isReceiveNotification() const;

    std::optional<platform::Json> getCacheDataByURLKey(const std::string& key) const;
    void setCacheData(const platform::Json& value, const std::string& key);
    // Objects are kept as an archive (their JSON text) under the key.
    std::optional<platform::Json> getObjectCacheDataByURLKey(const std::string& key) const;
    void setObjectCacheData(const platform::Json& object, const std::string& key);

    std::string appVersion() const;

    // Kept for completeness; nothing calls them.
    void connectWithTime(double seconds, std::function<void(AppContext&)> selector);
    double getUpdateFrontTime() const;
    static void updateDictionary(platform::Json& target, const platform::Json& with);
    void removeObjectCacheDataByURLKey(const std::string& key);
    void removeCacheDataByURLKey(const std::string& key);
    void testGrandCentralDispatch();

  private:
    AppContext() = default;

    bool isMobile_ = false;
    std::optional<std::string> scoreValue_;
    std::optional<std::string> addressStr_;
    HomeScreensProvider homeScreens_;
    WifiStatusProvider wifiStatus_;
};

}  // namespace quorvi
