/*
 * Answers the base-data host's requests for the welcome picture, the district and business-zone
 * lists, and an avatar upload. Each handler reads or writes the service database held by the call
 * and wraps its result with ServiceAnswer. Stored picture paths become addresses through
 * PictureMaker.
 */
#include "BaseDataService.h"

#include "ActionTable.h"
#include "PictureMaker.h"
#include "ServiceAnswer.h"
#include "ServiceCall.h"
#include "ServiceDatabase.h"
#include "UploadedPicture.h"
#include "service/Deployment.h"

namespace quorvi {

using platform::Json;

void BaseDataService::addActions(ActionTable& table) {
    table.add(deployment::kBaseDataHost, "GetWelcome", &BaseDataService::getWelcome);
    table.add(deployment::kBaseDataHost, "GetDistrictList", &BaseDataService::getDistrictList);
    table.add(deployment::kBaseDataHost, "UploadFile", &BaseDataService::uploadFile);
}

Json BaseDataService::getWelcome(const ServiceCall& call) {
    // A city's own picture comes before the one for every city.
    auto row = call.database.queryRow(
        "SELECT picture FROM welcome WHERE citycode IN (?, 0) ORDER BY citycode DESC, id LIMIT 1",
        {call.integer("citycode")});
    // A row matches when its citycode is either the requested city or 0. For citycode 5, DESC puts
    // 5 before 0, and id breaks ties. With no match the answer is still accepted, with an empty
    // imageurl.
    if (!row) return ServiceAnswer::accepted({{"imageurl", ""}});
    return ServiceAnswer::accepted({{"imageurl", PictureMaker::addressOf(columnText((*row)["picture"]))}});
}

Json BaseDataService::getDistrictList(const ServiceCall& call) {
    const long long city = call.integer("citycode");
    Json districts = Json::array();
    for (Json& row : call.database.query(
             "SELECT code, name, ordernum, citycode FROM district WHERE citycode = ? ORDER BY ordernum, code",
             {city})) {
        // Codes are sent as text, while name and ordernum keep their stored types.
        districts.push_back({{"code", columnText(row["code"])},
                             {"name", row["name"]},
                             {"ordernum", row["ordernum"]},
                             {"parentid", columnText(row["citycode"])}});
    }
    Json zones = Json::array();
    // Zones are found through their district's city and ordered by district order, then zone
    // order, so they come grouped by district.
    for (Json& row : call.database.query(
             "SELECT b.code, b.name, b.ordernum, b.districtcode, b.latitude, b.longitude, b.radius "
             "FROM bizzone b JOIN district d ON d.code = b.districtcode WHERE d.citycode = ? "
             "ORDER BY d.ordernum, b.ordernum, b.code",
             {city})) {
        zones.push_back({{"code", columnText(row["code"])},
                         {"name", row["name"]},
                         {"ordernum", row["ordernum"]},
                         {"parentid", columnText(row["districtcode"])},
                         {"BaiduLatitude", row["latitude"]},
                         {"BaiduLongitude", row["longitude"]},
                         {"Radius", row["radius"]}});
    }
    return ServiceAnswer::accepted(
        {{"districtinfo", std::move(districts)}, {"bizzoneinfo", std::move(zones)}});
}

Json BaseDataService::uploadFile(const ServiceCall& call) {
    const long long customerId = call.integer("customerid");
    if (!call.database.queryRow("SELECT customerid FROM customer WHERE customerid = ?", {customerId}))
        return ServiceAnswer::refused("用户不存在");
    const UploadedPicture::Kept picture = UploadedPicture::kept(call.textAsSent("files"), call.text("fileextension"));
    // A refusal from UploadedPicture ends the call before anything is stored.
    if (picture.refusal) return ServiceAnswer::refused(*picture.refusal);
    // INSERT OR REPLACE keeps one avatar per customer and replaces any earlier one.
    call.database.execute("INSERT OR REPLACE INTO customer_avatar (customerid, jpeg_base64) VALUES (?, ?)",
                          {customerId, picture.base64});
    // The address always names avatar/<customerid>.png, whatever "fileextension" was sent.
    return ServiceAnswer::accepted(
        {{"info", {{"fileurl", PictureMaker::addressOf("avatar/" + std::to_string(customerId) + ".png")}}}}, "上传成功");
}

}  // namespace quorvi
