/*
 * Builds the parameters for the address delete request from a listed address and judges whether a
 * save or delete answer counts as done.
 */
#include "account/AddressRequests.h"

#include <string>

#include "model/AddressInfo.h"
#include "service/LoginSession.h"
#include "shell/AnswerRule.h"

using platform::Json;

namespace quorvi {

Json AddressRequests::deleteParameters(const AddressInfo& address) {
    Json parameters = Json::object();
    // A field the address lacks is sent as "" rather than left out.
    parameters["addressid"] = address.addressid.value_or("");
    parameters["customerid"] = LoginSession::customerIdText();
    parameters["buyname"] = address.consigneeName.value_or("");
    parameters["buytel"] = address.telNum.value_or("");
    parameters["provincecode"] = address.provincecode.value_or("");
    parameters["citycode"] = address.cityCode.value_or("");
    parameters["districtcode"] = address.districtcode.value_or("");
    parameters["street"] = "";
    parameters["sendaddr"] = address.addressDetail.value_or("");
    parameters["zipcode"] = address.zipcode.value_or("");
    parameters["status"] = "-1";
    return parameters;
}

bool AddressRequests::isDone(const std::optional<Json>& answer) {
    // A missing answer is never done.
    return answer && isAcceptedBy(AnswerRule::AcceptedAnswer, *answer);
}

}  // namespace quorvi
