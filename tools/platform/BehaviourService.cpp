/*
 * Registers the CustomerLoginClient action on the behaviour host and stores each call as a new
 * device_registration row holding device id, push token, customer id, address, coordinates and
 * login time. A call without a device id is refused before anything is written, and nothing checks
 * for an earlier row.
 */
#include "BehaviourService.h"

#include "ActionTable.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "service/Deployment.h"

namespace quorvi {

void BehaviourService::addActions(ActionTable& table) {
    table.add(deployment::kBehaviourHost, "CustomerLoginClient", &BehaviourService::customerLoginClient);
}

platform::Json BehaviourService::customerLoginClient(const ServiceCall& call) {
    const std::string deviceId = call.text("deviceid");
    if (deviceId.empty()) return ServiceAnswer::refused(kMissingDeviceNotice);
    call.database.execute(
        "INSERT INTO device_registration (deviceid, devicetoken, customerid, address, longitude, latitude, "
        "logintime) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {deviceId, call.text("devicetoken"), call.integer("customerid"), call.text("address"),
         call.text("baidulongitude"), call.text("baidulatitude"), call.text("logintime")});
    return ServiceAnswer::accepted();
}

}  // namespace quorvi
