/*
 * Builds the parameter object for a product index request from the signed-in customer, the
 * device's current position, an optional salon id, the product type and the chosen city, plus
 * fixed filter, ordering and paging values. Every value is sent as text, and the page index is the
 * only paging value the caller picks.
 */
#include "salon/ProductIndexQuery.h"

#include "model/LoginInfo.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/PartnerListQuery.h"

using platform::Json;
using platform::Location;

namespace quorvi {

Json ProductIndexQuery::parameters(const std::optional<std::string>& partnerId, const char* productType,
                                   int32_t page) {
    auto login = LoginSession::loginInfo();
    const Location position = TTLocationService::sharedService()->location();
    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerIdText();
    // With no login info the level is sent as 0.
    parameters["customerlevel"] = std::to_string(login ? login->customerLevel : 0);
    parameters["source"] = "3";
    // Without an id the key is left out entirely rather than sent empty.
    if (partnerId) parameters["partnerid"] = *partnerId;
    parameters["longitude"] = std::to_string(position.longitude);
    parameters["latitude"] = std::to_string(position.latitude);
    parameters["producttype"] = productType;
    parameters["citycode"] = PartnerListQuery::chosenCityCode();
    parameters["bigzonecode"] = "";
    parameters["districtcode"] = "";
    parameters["category"] = "3";
    parameters["subcategory"] = "0";
    parameters["ordertype"] = "6";
    parameters["isasc"] = "true";
    parameters["upleftlongitude"] = "0";
    parameters["upleftlatitude"] = "0";
    parameters["lowrightlongitude"] = "0";
    parameters["lowrightlatitude"] = "0";
    parameters["pagesize"] = "10";
    // Pages hold ten records, so page 1 covers the first ten products.
    parameters["pageindex"] = std::to_string(page);
    return parameters;
}

}  // namespace quorvi
