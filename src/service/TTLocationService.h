#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/kits/Coordinate.h"
#include "platform/kits/GeoCodeSearch.h"
#include "platform/kits/Location.h"
#include "platform/kits/LocationManager.h"
#include "platform/ui/AlertView.h"

namespace quorvi {

// The map service's coordinate of a GPS (WGS-84) coordinate, through the map
// kit's converter. Should the kit give no usable answer, the GPS coordinate
// comes back unchanged.
platform::Coordinate BaiduCoordinateFromWgs84(const platform::Coordinate& gps);

// The one source of the phone's position, in the map service's coordinates,
// with reverse geocoding of it. A fix request takes one fix (or gives up after
// 10 s), saves it as the last fix, posts "locationDidUpdated" and reverse
// geocodes the position; "reverseGeocoderDidFinish" follows every answer.
// Without a fix the position is the saved last fix, else the default position.
// Main thread only: the map kit hands its answers to the main loop.
//
// Notification objects: "locationDidUpdated" carries a platform::Location,
// "reverseGeocoderDidFinish" a platform::AddressComponent (none until a
// reverse geocode has succeeded).
class TTLocationService : public platform::LocationManagerDelegate,
                          public platform::GeoCodeSearchDelegate,
                          public platform::AlertViewDelegate,
                          public std::enable_shared_from_this<TTLocationService> {
  public:
    static constexpr const char* kSavedLocationKey = "rulen.service.location";
    static constexpr double kDefaultLatitude = 39.9074;
    static constexpr double kDefaultLongitude = 116.3742;
    static constexpr double kTimeOut = 10.0;

    static std::shared_ptr<TTLocationService> sharedService();
    // Makes the single service; while one exists this is a programming error
    // (an assertion) and gives none.
    static std::shared_ptr<TTLocationService> alloc();
    // Forgets the service, as a new process would (tests).
    static void resetSharedService();

    // Starts a fix request; the sender is not used.
    void updateLocation(const std::shared_ptr<void>& sender = nullptr);
    // Ends the fix request; the reason is not used.
    void stopUpdatingLocation(const std::string& reason);

    // Never none: fills an empty position with the saved fix or the default.
    platform::Location location();
    std::optional<platform::AddressComponent> addressComponent() const { return addressComponent_; }
    const std::string& state() const { return state_; }
    const std::shared_ptr<platform::LocationManager>& locationManager() const { return locationManager_; }
    bool userDeniedAlert() const { return userDeniedAlert_; }

    static platform::Location defaultLocation();
    std::optional<platform::Location> previousLocation() const;
    void saveLocation(const platform::Location& location);

    void startReverseGeocoder();
    void handleUserDenied();

    void didUpdateToLocation(platform::LocationManager& manager, const platform::Location& newLocation,
                             const std::optional<platform::Location>& oldLocation) override;
    void didFailWithError(platform::LocationManager& manager, const platform::LocationError& error) override;
    void onGetReverseGeoCodeResult(platform::GeoCodeSearch& search,
                                   const std::optional<platform::ReverseGeoCodeResult>& result,
                                   int error) override;
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

  private:
    TTLocationService();

    std::string state_;
    std::optional<platform::Location> location_;
    std::optional<platform::AddressComponent> addressComponent_;
    std::shared_ptr<platform::LocationManager> locationManager_;
    bool userDeniedAlert_ = false;
    std::shared_ptr<platform::GeoCodeSearch> geocodeSearch_;
};

}  // namespace quorvi
