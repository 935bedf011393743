/*
 * Keeps one shared application context and stores its settings and caches in the standard user
 * defaults. sharedContext creates the context on its first call, alloc gives a separate context
 * only while none is shared, and resetSharedContext empties the slot, all under one mutex. Login
 * figures live in fields and reach the Home screens through the installed provider, so
 * setScoreValue and setIsMobile must come before setHomeViewScoreValue(true). Cache writes
 * synchronize the defaults at once, and the plain and object caches share one key space.
 */
#include "service/AppContext.h"

#include "service/SingletonSlot.h"

#include <mutex>

#include "platform/foundation/Device.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "service/HomeScoreView.h"
#include "service/JsonWriter.h"
#include "service/WallClock.h"

namespace quorvi {

namespace {

// Seconds from 1970 to the platform's reference date, 2001-01-01 00:00:00 UTC.
constexpr double kReferenceDate = 978307200.0;

std::mutex& contextMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

std::shared_ptr<AppContext> AppContext::sharedContext() {
    std::lock_guard lock(contextMutex());
    // Creation happens under the lock, so two first calls still make only one context.
    if (!singletonSlot<AppContext>()) singletonSlot<AppContext>() = std::shared_ptr<AppContext>(new AppContext());
    return singletonSlot<AppContext>();
}

std::shared_ptr<AppContext> AppContext::alloc() {
    std::lock_guard lock(contextMutex());
    if (singletonSlot<AppContext>()) return nullptr;
    // This context is not put in the slot, so later sharedContext calls make their own.
    return std::shared_ptr<AppContext>(new AppContext());
}

void AppContext::resetSharedContext() {
    std::lock_guard lock(contextMutex());
    singletonSlot<AppContext>().reset();
}

void AppContext::removeData() {
    scoreValue_.reset();
    isMobile_ = false;
    // The figures are cleared before the screens are updated, so they show the bare label.
    setHomeViewScoreValue(false);
}

void AppContext::setHomeViewScoreValue(bool loggedIn) {
    if (!homeScreens_) return;
    for (const std::shared_ptr<HomeScoreView>& home : homeScreens_()) {
        if (!home) continue;
        if (loggedIn) {
            // Logged in without the carrier flag leaves the label as it was and only hides the
            // link. With the flag and score "120", the label ends in "120".
            if (isMobile_) home->setScoreLabelText("我的积分值/M值：" + scoreValue_.value_or(""));
            home->setLoginLinkHidden(true);
        } else {
            home->setScoreLabelText("我的积分值/M值：");
            home->setLoginLinkHidden(false);
        }
    }
}

bool AppContext::isDisplayImage() const {
    // A missing or false setting shows pictures. A true setting shows them only when the Wi-Fi
    // provider says so, and never when no provider is installed.
    if (!platform::UserDefaults::standardUserDefaults().hasKey("isImageDisplay")) return true;
    if (!platform::UserDefaults::standardUserDefaults().boolForKey("isImageDisplay")) return true;
    return wifiStatus_ ? wifiStatus_() : false;
}

bool AppContext::isReceiveNotification() const {
    if (!platform::UserDefaults::standardUserDefaults().hasKey("isNotification")) return true;
    return platform::UserDefaults::standardUserDefaults().boolForKey("isNotification");
}

std::optional<platform::Json> AppContext::getCacheDataByURLKey(const std::string& key) const {
    return platform::UserDefaults::standardUserDefaults().objectForKey(key);
}

void AppContext::setCacheData(const platform::Json& value, const std::string& key) {
    platform::UserDefaults::standardUserDefaults().setObject(value, key);
    platform::UserDefaults::standardUserDefaults().synchronize();
}

std::optional<platform::Json> AppContext::getObjectCacheDataByURLKey(const std::string& key) const {
    std::optional<std::vector<uint8_t>> archive = platform::UserDefaults::standardUserDefaults().dataForKey(key);
    if (!archive) return std::nullopt;
    // The parse is run without exceptions, so broken text yields a discarded value and none is
    // returned.
    platform::Json object = platform::Json::parse(archive->begin(), archive->end(), nullptr, false);
    if (object.is_discarded()) return std::nullopt;
    return object;
}

void AppContext::setObjectCacheData(const platform::Json& object, const std::string& key) {
    std::optional<std::string> archive = JsonWriter::write(object);
    if (!archive) return;  // nothing that can be archived: the old value stays
    platform::UserDefaults::standardUserDefaults().setData(*archive, key);
    platform::UserDefaults::standardUserDefaults().synchronize();
}

std::string AppContext::appVersion() const {
    return platform::Device::current().bundleShortVersionString().value_or("1.0");
}

void AppContext::connectWithTime(double seconds, std::function<void(AppContext&)> selector) {
    // The delayed task holds only a weak pointer, so it skips the selector once the context is
    // gone. shared_from_this needs the context to be owned by a shared_ptr, which sharedContext
    // and alloc ensure.
    std::weak_ptr<AppContext> weak = weak_from_this();
    platform::RunLoop::main().performAfterDelay(shared_from_this(), seconds, [weak, selector] {
        if (auto self = weak.lock()) selector(*self);
    });
}

double AppContext::getUpdateFrontTime() const {
    return WallClock::now() - kReferenceDate;
}

// Merges in depth: an object that meets an object is merged, null values are skipped, and anything
// else replaces. For example, {"a":{"x":1,"y":2}} with {"a":{"y":3},"b":null} gives
// {"a":{"x":1,"y":3}}. Nothing changes when either side is not an object.
void AppContext::updateDictionary(platform::Json& target, const platform::Json& with) {
    if (!target.is_object() || !with.is_object()) return;
    for (auto it = with.begin(); it != with.end(); ++it) {
        auto existing = target.find(it.key());
        if (it.value().is_object() && existing != target.end() && existing->is_object()) {
            updateDictionary(*existing, it.value());
        } else if (!it.value().is_null()) {
            target[it.key()] = it.value();
        }
    }
}

void AppContext::removeObjectCacheDataByURLKey(const std::string& key) {
    platform::UserDefaults::standardUserDefaults().removeObjectForKey(key);
}

// Same removal as the object cache, since both kinds are stored under the key itself.
void AppContext::removeCacheDataByURLKey(const std::string& key) {
    platform::UserDefaults::standardUserDefaults().removeObjectForKey(key);
}

void AppContext::testGrandCentralDispatch() {
    // The task is empty and does nothing when it runs.
    platform::RunLoop::main().post([] {});
}

}  // namespace quorvi
