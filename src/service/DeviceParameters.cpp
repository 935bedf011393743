/*
 * Builds a new JSON object on each call from the current login and device. The phone number is
 * empty when nobody is logged in or the login holds none.
 */
#include "service/DeviceParameters.h"

#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "service/LoginSession.h"

namespace quorvi {

platform::Json DeviceParameters::parameters() {
    std::shared_ptr<LoginInfo> login = LoginSession::loginInfo();
    platform::Device& device = platform::Device::current();
    return platform::Json{
        {"msisdn", login ? login->phonenum.value_or("") : ""},
        {"imei", device.identifier()},
        {"ua", device.model()},
        {"platform", "ios"},
        {"source", "3"},
    };
}

}  // namespace quorvi
