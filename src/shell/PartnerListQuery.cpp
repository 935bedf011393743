/*
 * Builds the merchant-list request as a JSON object through chained setters. Each setter writes
 * its fixed keys into `parameters_` and returns the query, so calls can follow one another in a
 * single expression. The values are strings, or copies of values from the login, location and
 * device services. Two static helpers read the app's chosen area and are kept apart from the
 * parameters. `parameters()` hands the finished object to the sender.
 */
#include "shell/PartnerListQuery.h"

#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "model/ProvinceInfo.h"
#include "service/Area.h"
#include "service/CoordinateText.h"
#include "service/DeviceParameters.h"
#include "service/LoginSession.h"
#include "service/TTLocationService.h"
#include "shell/AppDelegate.h"

using platform::Json;

namespace quorvi {

PartnerListQuery::PartnerListQuery(const Json& sentBefore) {
    // Any non-object keeps the default empty object, so later setters can always index by key.
    if (sentBefore.is_object()) parameters_ = sentBefore;
}

PartnerListQuery& PartnerListQuery::sender(Sender number) {
    auto login = LoginSession::loginInfo();
    std::string text;
    // When no one is logged in, or the chosen number is unset, "msisdn" is still written, as an
    // empty string.
    if (login) text = (number == Sender::LoginName ? login->loginName : login->phonenum).value_or("");
    parameters_["msisdn"] = text;
    return *this;
}

PartnerListQuery& PartnerListQuery::position(double longitude, double latitude) {
    parameters_["longitude"] = formatCoordinate(longitude);
    parameters_["latitude"] = formatCoordinate(latitude);
    return *this;
}

PartnerListQuery& PartnerListQuery::userPosition() {
    // The position is read at call time, so a query built later carries the newer location.
    const platform::Location where = TTLocationService::sharedService()->location();
    return position(where.longitude, where.latitude);
}

PartnerListQuery& PartnerListQuery::keyword(const std::string& text) {
    parameters_["keyword"] = text;
    return *this;
}

PartnerListQuery& PartnerListQuery::province(const std::string& code) {
    parameters_["provincecode"] = code;
    return *this;
}

PartnerListQuery& PartnerListQuery::city(const std::string& code) {
    parameters_["citycode"] = code;
    return *this;
}

PartnerListQuery& PartnerListQuery::district(const std::string& code) {
    parameters_["districtcode"] = code;
    return *this;
}

PartnerListQuery& PartnerListQuery::bizzone(const std::string& code) {
    parameters_["bizzonecode"] = code;
    return *this;
}

PartnerListQuery& PartnerListQuery::category(const std::string& category, const std::string& subCategory) {
    parameters_["category"] = category;
    parameters_["subcategory"] = subCategory;
    return *this;
}

PartnerListQuery& PartnerListQuery::sort(const std::string& orderType, bool isAscending) {
    parameters_["ordertype"] = orderType;
    // `sort` delegates "isasc" to `ascending`, so both spell the flag the same way.
    return ascending(isAscending);
}

PartnerListQuery& PartnerListQuery::ascending(bool isAscending) {
    // The flag goes out as the string "true" or "false", not as a JSON boolean.
    parameters_["isasc"] = isAscending ? "true" : "false";
    return *this;
}

PartnerListQuery& PartnerListQuery::anyAveragePrice() {
    // Both bounds are the string "0", not the number.
    parameters_["minavgprice"] = "0";
    parameters_["maxavgprice"] = "0";
    return *this;
}

PartnerListQuery& PartnerListQuery::anyRecommendations() {
    parameters_["minrecommendnum"] = "0";
    parameters_["maxrecommendnum"] = "0";
    return *this;
}

PartnerListQuery& PartnerListQuery::group(const std::string& id) {
    parameters_["groupid"] = id;
    return *this;
}

PartnerListQuery& PartnerListQuery::product(const std::string& id) {
    parameters_["productid"] = id;
    return *this;
}

PartnerListQuery& PartnerListQuery::page(int size, int index, PageKeys keys) {
    const bool lower = keys == PageKeys::LowerCase;
    // For example, `page(20, 1)` writes "pageSize": "20" and "pageIndex": "1", while `LowerCase`
    // writes "pagesize" and "pageindex". Calling it twice with different key styles leaves both
    // pairs in the object.
    parameters_[lower ? "pagesize" : "pageSize"] = std::to_string(size);
    parameters_[lower ? "pageindex" : "pageIndex"] = std::to_string(index);
    return *this;
}

PartnerListQuery& PartnerListQuery::device() {
    // The device parameters are fetched afresh on each call, and only the two keys are copied,
    // whatever values they hold.
    const Json device = DeviceParameters::parameters();
    parameters_["imei"] = device["imei"];
    parameters_["ua"] = device["ua"];
    return *this;
}

PartnerListQuery& PartnerListQuery::client() {
    const Json device = DeviceParameters::parameters();
    parameters_["platform"] = device["platform"];
    parameters_["source"] = device["source"];
    return *this;
}

std::string PartnerListQuery::chosenProvinceCode() {
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    // A missing delegate, area or province at any step gives the empty string.
    return area && area->province() ? area->province()->provinceCode() : "";
}

std::string PartnerListQuery::chosenCityCode(const std::string& none) {
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    // If a city is chosen but has no code, the result is `none`, the same as when no city is
    // chosen; by default that is "0".
    return area && area->city() ? area->city()->cityCode().value_or(none) : none;
}

}  // namespace quorvi
