#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

// The keys that describe the caller in many requests: "msisdn" (the logged-in
// phone number, empty when logged out), "imei", "ua", "platform" and "source".
class DeviceParameters {
  public:
    static platform::Json parameters();
};

}  // namespace quorvi
