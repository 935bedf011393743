#include "shell/DeviceRegistration.h"

#include "model/CityInfo.h"
#include "shell/AppDelegate.h"

namespace quorvi {

void DeviceRegistration::postToken(AppDelegate&, const platform::Notification*) {}

std::shared_ptr<CityInfo> DeviceRegistration::locatedCity(AppDelegate& delegate) {
    return delegate.locatedCity_;
}

void DeviceRegistration::setLocatedCity(AppDelegate& delegate, std::shared_ptr<CityInfo> city) {
    delegate.locatedCity_ = std::move(city);
}

void DeviceRegistration::loadScore(AppDelegate&) {}

}  // namespace quorvi
