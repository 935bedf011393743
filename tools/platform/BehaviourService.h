#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The behaviour service: which device, push token, account and address use
// the application.
class BehaviourService {
  public:
    static void addActions(ActionTable& table);

    // Keeps the registration; refused without a device id.
    static platform::Json customerLoginClient(const ServiceCall& call);

    static constexpr const char* kMissingDeviceNotice = "缺少设备标识";
};

}  // namespace quorvi
