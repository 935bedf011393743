#pragma once

#include <memory>

namespace platform {
struct Notification;
}

namespace quorvi {

class AppDelegate;
class CityInfo;

// The device registration with the behaviour service, the located city and the points load.
class DeviceRegistration {
  public:
    static void postToken(AppDelegate& delegate, const platform::Notification* notification);
    static std::shared_ptr<CityInfo> locatedCity(AppDelegate& delegate);
    static void setLocatedCity(AppDelegate& delegate, std::shared_ptr<CityInfo> city);
    static void loadScore(AppDelegate& delegate);
};

}  // namespace quorvi
