/*
 * Asks the server for the logged-in customer's points. It builds the "GetIntegral" parameters from
 * the login, logs them and posts them. It hands the answer to `taken` only if the same login
 * session is still current when the answer arrives. A failed request is only logged.
 */
#include "shell/PointsHeldLoad.h"

#include <optional>
#include <utility>

#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "service/APIClient.h"
#include "service/LoginSession.h"

using namespace platform;

namespace quorvi {

Json PointsHeldLoad::parameters(const std::shared_ptr<LoginInfo>& login) {
    Json parameters = Json::object();
    // When logged out, "msisdn" is empty and "customerid" is 0, and the request is still sent.
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    parameters["imei"] = Device::current().identifier();
    parameters["version"] = "1.0";
    parameters["source"] = "3";
    parameters["customerid"] = login ? login->customerId : 0;
    return parameters;
}

void PointsHeldLoad::load(const std::shared_ptr<LoginInfo>& login, Taken taken) {
    const Json asked = parameters(login);
    // Invalid UTF-8 is replaced in the dump, so logging cannot throw.
    QLOG("GetIntegral param:%s", asked.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
    APIClient::sharedClient().postAction(
        kAction, asked,
        [sentFor = LoginSession::ticket(), taken = std::move(taken)](const APIOperation&,
                                                                      const std::optional<Json>& answer) {
            // A missing answer becomes a null `Json`, which is still passed to `taken`.
            const Json body = answer.value_or(Json());
            QLOG("Response JSON is %s", body.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
            // The customer logged out or changed while the answer was on its way.
            if (!LoginSession::isCurrent(sentFor)) return;
            if (taken) taken(body);
        },
        [](const APIOperation&, const APIError& error) {
            // On failure `taken` is never called, so a caller waiting on it gets no signal.
            QLOG("GetIntegral failed: %s", error.description.c_str());
        });
}

}  // namespace quorvi
