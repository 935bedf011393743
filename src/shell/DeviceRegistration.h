#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Json.h"

namespace platform {
struct AddressComponent;
struct Notification;
}  // namespace platform

namespace quorvi {

class AppDelegate;
class CityInfo;

// The device registration with the behaviour service, the located city and the
// points load, on the application delegate's fields.
class DeviceRegistration {
  public:
    static constexpr const char* kLocatedCityKey = "locatededcitycode";

    // Sends "CustomerLoginClient" when a push token is held and the address is
    // not empty. The address is the notification's object (an AddressComponent)
    // when a notification is given, else the location service's.
    static void postToken(AppDelegate& delegate, const platform::Notification* notification);
    // Restored from user defaults and the local database on first read.
    static std::shared_ptr<CityInfo> locatedCity(AppDelegate& delegate);
    static void setLocatedCity(AppDelegate& delegate, std::shared_ptr<CityInfo> city);
    // "GetIntegral" into the shared points value; only while someone is logged in.
    static void loadScore(AppDelegate& delegate);

    // Province, city, district, street and number run together, empty parts left out.
    static std::string addressText(const platform::AddressComponent& component);
    static platform::Json registrationParameters(const AppDelegate& delegate, const std::string& address);
};

}  // namespace quorvi
