#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/Location.h"

namespace platform {

class LocationManager;

enum class AuthorizationStatus { NotDetermined, Restricted, Denied, AuthorizedAlways, AuthorizedWhenInUse };
enum class AuthorizationRequest { WhenInUse, Always };

struct LocationError {
    int code = 0;
    std::string description;
};

// Failure codes handed to didFailWithError.
constexpr int kLocationErrorLocationUnknown = 0;
constexpr int kLocationErrorDenied = 1;
constexpr int kLocationErrorNetwork = 2;

// Accuracy settings in metres; "best" asks for whatever the hardware can do.
constexpr double kLocationAccuracyBest = -1;
constexpr double kLocationAccuracyNearestTenMeters = 10;
constexpr double kLocationAccuracyHundredMeters = 100;
constexpr double kLocationAccuracyKilometer = 1000;
constexpr double kLocationAccuracyThreeKilometers = 3000;
constexpr double kDistanceFilterNone = -1;

class LocationManagerDelegate {
  public:
    virtual ~LocationManagerDelegate() = default;
    // oldLocation is the fix this manager delivered before, none for its first.
    virtual void didUpdateToLocation(LocationManager& manager, const Location& newLocation,
                                     const std::optional<Location>& oldLocation) {
        (void)manager, (void)newLocation, (void)oldLocation;
    }
    virtual void didFailWithError(LocationManager& manager, const LocationError& error) {
        (void)manager, (void)error;
    }
};

// The phone's position source. Fixes come from LocationController (a test or
// the console) and reach every manager that is updating, on the main thread.
// Hold managers in a shared_ptr: a manager that is not shared gets nothing.
class LocationManager : public std::enable_shared_from_this<LocationManager> {
  public:
    LocationManager() = default;
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    // The system switches, shared by every manager.
    static bool locationServicesEnabled();
    static void setLocationServicesEnabled(bool enabled);
    static AuthorizationStatus authorizationStatus();
    static void setAuthorizationStatus(AuthorizationStatus status);

    // Recorded for LocationController; the answer is setAuthorizationStatus.
    void requestWhenInUseAuthorization();
    void requestAlwaysAuthorization();

    std::shared_ptr<LocationManagerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) { delegate_ = std::move(delegate); }

    double desiredAccuracy() const { return desiredAccuracy_; }
    void setDesiredAccuracy(double metres) { desiredAccuracy_ = metres; }
    double distanceFilter() const { return distanceFilter_; }
    void setDistanceFilter(double metres) { distanceFilter_ = metres; }

    // With services off, or access denied or restricted, starting reports
    // kLocationErrorDenied to the delegate from the main loop, as the phone does.
    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdatingLocation() const { return updating_; }

    // The last fix this manager delivered.
    const std::optional<Location>& location() const { return location_; }

  private:
    friend class LocationController;
    // The class-level switches, requests and running managers.
    struct System {
        std::mutex mutex;
        bool servicesEnabled = true;
        AuthorizationStatus status = AuthorizationStatus::NotDetermined;
        std::vector<AuthorizationRequest> requests;
        std::vector<std::weak_ptr<LocationManager>> running;
    };
    static System& system();

    void deliver(const Location& fix);
    void fail(const LocationError& error);

    std::weak_ptr<LocationManagerDelegate> delegate_;
    double desiredAccuracy_ = kLocationAccuracyBest;
    double distanceFilter_ = kDistanceFilterNone;
    bool updating_ = false;
    std::optional<Location> location_;
};

}  // namespace platform
