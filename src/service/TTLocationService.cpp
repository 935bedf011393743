/*
 * Runs one fix request at a time. updateLocation replaces the location manager and arms a
 * time-out; a usable fix or the time-out ends in stopUpdatingLocation, which posts the position
 * and starts a reverse geocode whose answer posts the address. location_ is emptied at each
 * request and filled by a fix, or lazily by location() from the saved fix or the default; the
 * geocode answer may replace it. The singleton sits in singletonSlot under a class-wide mutex.
 */
#include "service/TTLocationService.h"

#include "service/SingletonSlot.h"

#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/kits/MapServices.h"
#include "platform/ui/Application.h"
#include "service/Assertion.h"

namespace quorvi {

using platform::Location;

namespace {

// Guards the singleton slot in alloc, sharedService and resetSharedService.
std::mutex& classLock() {
    static std::mutex mutex;
    return mutex;
}

Location positionAt(double latitude, double longitude) {
    // A made position carries accuracy 0 and the main loop's current time as its timestamp.
    return Location{latitude, longitude, 0, platform::RunLoop::main().now()};
}

// A number, or a text that is wholly a number.
std::optional<double> numberOf(const platform::Json& dictionary, const char* key) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) return std::nullopt;
    if (it->is_number()) return it->get<double>();
    if (!it->is_string()) return std::nullopt;
    const std::string text = it->get<std::string>();
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // Accepts "31.5" but not "", "31.5x" or "inf", so a half-written saved entry reads as missing.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool beginsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

platform::Coordinate BaiduCoordinateFromWgs84(const platform::Coordinate& gps) {
    auto encoded =
        platform::MapServices::convertCoordinate(gps, static_cast<int>(platform::CoordinateType::GPS));
    // If either the conversion or the decoding fails, the unconverted GPS coordinate comes back.
    if (!encoded) return gps;
    return platform::MapServices::decodeCoordinate(*encoded).value_or(gps);
}

TTLocationService::TTLocationService() : state_("Initializing") {}

std::shared_ptr<TTLocationService> TTLocationService::alloc() {
    std::lock_guard lock(classLock());
    if (singletonSlot<TTLocationService>()) {
        Assertion::fail("Attempted to allocate a second instance of a singleton.");
        return nullptr;
    }
    singletonSlot<TTLocationService>() = std::shared_ptr<TTLocationService>(new TTLocationService());
    return singletonSlot<TTLocationService>();
}

std::shared_ptr<TTLocationService> TTLocationService::sharedService() {
    {
        std::lock_guard lock(classLock());
        if (singletonSlot<TTLocationService>()) return singletonSlot<TTLocationService>();
    }
    // The lock is released first because alloc takes it again and re-checks the slot.
    return alloc();
}

void TTLocationService::resetSharedService() {
    std::shared_ptr<TTLocationService> dropped;  // released after the lock
    std::lock_guard lock(classLock());
    dropped.swap(singletonSlot<TTLocationService>());
}

void TTLocationService::updateLocation(const std::shared_ptr<void>&) {
    // With location services off, no manager is made, but listeners still get a locationDidUpdated
    // with the fallback position.
    if (!platform::LocationManager::locationServicesEnabled()) {
        handleUserDenied();
        return;
    }
    state_ = "Updating";
    // Emptied so that location() gives the saved or default position until this request's fix
    // arrives.
    location_.reset();
    if (locationManager_) {
        // The old manager's delegate is cleared before it stops, so it sends nothing more to this
        // service.
        locationManager_->setDelegate({});
        locationManager_->stopUpdatingLocation();
        locationManager_.reset();
    }
    locationManager_ = std::make_shared<platform::LocationManager>();
    locationManager_->setDelegate(weak_from_this());
    locationManager_->setDesiredAccuracy(platform::kLocationAccuracyHundredMeters);
    locationManager_->setDistanceFilter(platform::kDistanceFilterNone);
    locationManager_->startUpdatingLocation();

    // An earlier request's time-out stays armed: it ends this request too.
    std::weak_ptr<TTLocationService> self = weak_from_this();
    // The weak pointer keeps the timer from acting on a service that resetSharedService has
    // already dropped.
    platform::RunLoop::main().performAfterDelay(shared_from_this(), kTimeOut, [self] {
        if (auto service = self.lock()) service->stopUpdatingLocation("Timed Out");
    });
}

void TTLocationService::didUpdateToLocation(platform::LocationManager& manager, const Location& newLocation,
                                            const std::optional<Location>&) {
    // Skipped fixes do not end the request: one with negative accuracy, one older than 10 s, or
    // one coarser than the desired accuracy (150 m against 100 m, say). The request then waits for
    // a better fix or the time-out.
    if (newLocation.horizontalAccuracy < 0) return;
    double age = platform::RunLoop::main().now() - newLocation.timestamp;
    if (age > 10.0) return;
    if (newLocation.horizontalAccuracy > manager.desiredAccuracy()) return;

    QLOG("new location:%f-----%f, accuracy:%f, server accuracy:%f", newLocation.longitude,
         newLocation.latitude, newLocation.horizontalAccuracy, manager.desiredAccuracy());
    platform::Coordinate map = BaiduCoordinateFromWgs84(newLocation.coordinate());
    location_ = positionAt(map.latitude, map.longitude);
    QLOG("self location:%f-----%f", location_->latitude, location_->longitude);
    saveLocation(*location_);
    stopUpdatingLocation("Acquired Location");
}

void TTLocationService::didFailWithError(platform::LocationManager&, const platform::LocationError& error) {
    // Other errors leave the request running until a fix or the time-out ends it.
    if (error.code == platform::kLocationErrorDenied) handleUserDenied();
}

void TTLocationService::stopUpdatingLocation(const std::string&) {
    // Cancels the armed time-out, so a fix taken before it is not followed by a second stop.
    platform::RunLoop::main().cancelPreviousPerformRequests(this);
    if (locationManager_) {
        locationManager_->stopUpdatingLocation();
        locationManager_->setDelegate({});
    }
    // After a time-out location_ is still empty, so this posts the saved or default position.
    Location current = location();
    platform::NotificationCenter::defaultCenter().postNotificationName("locationDidUpdated",
                                                                       std::make_shared<Location>(current));
    // The kit answers from the main loop, so the answer is applied on the main
    // thread like everything else here.
    startReverseGeocoder();
}

Location TTLocationService::location() {
    if (!location_) {
        location_ = previousLocation();
        if (location_) QLOG("上次成功定位的位置 = %f,%f", location_->latitude, location_->longitude);
    }
    if (!location_) {
        // The fallback is kept in location_, so later calls return it without reading the defaults
        // again, until the next request empties it.
        location_ = defaultLocation();
        QLOG("获取了默认位置 = %f,%f", location_->latitude, location_->longitude);
    }
    QLOG("获取了当前坐标 = %f,%f", location_->latitude, location_->longitude);
    return *location_;
}

Location TTLocationService::defaultLocation() {
    return positionAt(kDefaultLatitude, kDefaultLongitude);
}

std::optional<Location> TTLocationService::previousLocation() const {
    auto saved = platform::UserDefaults::standardUserDefaults().objectForKey(kSavedLocationKey);
    if (!saved || !saved->is_object()) return std::nullopt;
    auto latitude = numberOf(*saved, "latitude");
    auto longitude = numberOf(*saved, "longitude");
    // A damaged entry counts as none rather than as a position at 0 degrees.
    if (!latitude || !longitude) return std::nullopt;
    return positionAt(*latitude, *longitude);
}

void TTLocationService::saveLocation(const Location& location) {
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    // Stored as an object with numeric latitude and longitude, the shape previousLocation reads
    // back.
    defaults.setObject(platform::Json{{"latitude", location.latitude}, {"longitude", location.longitude}},
                       kSavedLocationKey);
    defaults.synchronize();
}

void TTLocationService::startReverseGeocoder() {
    // One search object, made on first use, serves every reverse geocode.
    if (!geocodeSearch_) {
        geocodeSearch_ = std::make_shared<platform::GeoCodeSearch>();
        geocodeSearch_->setDelegate(weak_from_this());
    }
    geocodeSearch_->reverseGeocode(location().coordinate());
}

void TTLocationService::onGetReverseGeoCodeResult(platform::GeoCodeSearch&,
                                                  const std::optional<platform::ReverseGeoCodeResult>& result,
                                                  int error) {
    // A failed search keeps the last good address, which is posted again below.
    if (error != platform::kSearchNoError || !result) {
        QLOG("Baidu Map Reverse Geocoder has failed. error = %i", error);
    } else {
        addressComponent_ = result->addressDetail;
        // A province not beginning with 河南 sets location_ back to the default position; the
        // position already posted is not posted again.
        if (!beginsWith(addressComponent_->province, "河南")) location_ = defaultLocation();
    }
    std::shared_ptr<platform::AddressComponent> object;
    // The notification carries a copy, and null until some reverse geocode has succeeded.
    if (addressComponent_) object = std::make_shared<platform::AddressComponent>(*addressComponent_);
    platform::NotificationCenter::defaultCenter().postNotificationName("reverseGeocoderDidFinish", object);
}

void TTLocationService::handleUserDenied() {
    Location current = location();
    platform::NotificationCenter::defaultCenter().postNotificationName("locationDidUpdated",
                                                                       std::make_shared<Location>(current));
    // The position is posted on every denial, but the alert shows at most once per service, since
    // the flag is only ever set.
    if (userDeniedAlert_) return;
    auto alert = std::make_shared<platform::AlertView>(
        "未开启定位服务", "为了获得更好的服务，请通过 [设置->定位服务] 来开启定位",
        std::weak_ptr<platform::AlertViewDelegate>(), "确定");
    alert->show();
    userDeniedAlert_ = true;
}

void TTLocationService::clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) {
    if (buttonIndex != alertView.cancelButtonIndex()) {
        // Any button other than cancel opens the location settings.
        platform::Application::sharedApplication().openURL("prefs:root=LOCATION_SERVICES");
    }
}

}  // namespace quorvi
