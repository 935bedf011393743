/*
 * Holds the district and business-zone tree of the chosen city in one shared manager. The first
 * districtManager call creates the manager and loads the tree. If the saved update time says the
 * data is stale, it asks the services; otherwise it reads the cache file, and falls back to the
 * services when that file is missing, malformed or belongs to another city. The network answer
 * arrives later through a callback. It replaces the tree, records the update time when the answer
 * parses, and posts the update notification. Lookups read whatever tree is loaded, which is empty
 * until then.
 */
#include "service/DistrictManager.h"

#include "service/SingletonSlot.h"

#include "model/BizzoneInfo.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "service/APIClient.h"
#include "service/AcceptedAnswer.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/DeviceParameters.h"
#include "service/JsonWriter.h"
#include "service/UpdateTime.h"

namespace quorvi {

namespace {

// The chosen city's code as requests send it; none when no city is chosen.
std::optional<std::string> chosenCityCode() {
    // The chosen city is read at each call, so requests and cache checks use whichever city is
    // chosen at that moment.
    const std::shared_ptr<CityInfo>& city = Area::areaInfo()->city();
    return city ? city->cityCode() : std::nullopt;
}

std::string logText(const platform::Json& value) {
    return JsonWriter::write(value).value_or("(unwritable)");
}

}  // namespace

std::shared_ptr<DistrictManager> DistrictManager::districtManager() {
    // The manager is created and loaded once, until resetDistrictManager runs. The load may start
    // a request whose callback holds its own reference to the manager.
    if (!singletonSlot<DistrictManager>()) {
        singletonSlot<DistrictManager>() = std::shared_ptr<DistrictManager>(new DistrictManager());
        singletonSlot<DistrictManager>()->loadDistrictData();
    }
    return singletonSlot<DistrictManager>();
}

void DistrictManager::resetDistrictManager() {
    singletonSlot<DistrictManager>().reset();
}

void DistrictManager::loadDistrictData() {
    if (checkDistirctNeedUpdate()) {
        getDistrictListFromNetwork();
    } else {
        getDistrictListFromCache();
    }
}

bool DistrictManager::checkDistirctNeedUpdate() const {
    return UpdateTime::needsUpdate(kTimeFile, kTimeKey);
}

void DistrictManager::getDistrictListFromNetwork() {
    std::optional<std::string> cityCode = chosenCityCode();
    platform::Json parameters = DeviceParameters::parameters();
    // With no chosen city, the request sends "0" as the code.
    parameters["citycode"] = cityCode.value_or("0");
    QLOG("citycode %s", cityCode.value_or("(null)").c_str());
    QLOG("%s", logText(parameters).c_str());

    // This pointer keeps the manager alive for the callback, even after resetDistrictManager
    // empties the slot. shared_from_this needs a shared_ptr owner, and districtManager creates one
    // before it loads.
    std::shared_ptr<DistrictManager> self = shared_from_this();
    APIClient::sharedClient().postAction(
        "GetDistrictList", parameters,
        [self](const APIOperation&, const std::optional<platform::Json>& answer) {
            QLOG("%s", answer ? logText(*answer).c_str() : "(null)");
            // Missing or rejected answers are only logged: the tree and the update time stay as
            // they were, and nothing is posted.
            if (answer && AcceptedAnswer::isAccepted(*answer)) self->takeAnswer(*answer);
        },
        [](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
        });
}

void DistrictManager::takeAnswer(const platform::Json& answer) {
    const platform::Json* districts = valueForKeyNotNull(answer, "districtinfo");
    QLOG("%s", districts ? logText(*districts).c_str() : "(null)");

    // Parses the whole answer, not the districts value logged above. If parsing yields none, the
    // earlier tree is replaced by none and no update time is saved. The notification below is
    // still posted.
    districtArray_ = DistrictInfo::districtListWithDic(answer);
    if (districtArray_) {
        saveUpdateTime(kTimeFile, kTimeKey);
        // An empty list names no city, so it is not kept as any city's districts.
        if (!districtArray_->empty() &&
            intValueOfText(districtArray_->front()->parentId.value_or("")) == kCachedCityCode) {
            CacheUtil::writeCache(answer, kAnswerFile);
        }
    }
    platform::NotificationCenter::defaultCenter().postNotificationName(kUpdateNotification);
}

void DistrictManager::getDistrictListFromCache() {
    std::optional<platform::Json> answer = CacheUtil::readCacheOfType(kAnswerFile);
    // A missing or non-object cache goes to the network instead.
    if (!answer || !answer->is_object()) {
        getDistrictListFromNetwork();
        return;
    }
    RecordList<DistrictInfo> tree = DistrictInfo::districtListWithDic(*answer);
    // A cached list is used only if it is non-empty and the parent code of its first district
    // equals the chosen city's code; otherwise the services are asked.
    if (!tree || tree->empty() ||
        intValueOfText(tree->front()->parentId.value_or("")) !=
            intValueOfText(chosenCityCode().value_or(""))) {
        getDistrictListFromNetwork();
        return;
    }
    // The cache path posts no notification and saves no update time.
    districtArray_ = std::move(tree);
}

void DistrictManager::saveUpdateTime(const std::string& timeFile, const std::string& key) const {
    UpdateTime::save(timeFile, key);
}

std::vector<std::shared_ptr<DistrictInfo>> DistrictManager::getDistrictList() const {
    // Returns a copy; the result is empty while the tree is none.
    return districtArray_.value_or(std::vector<std::shared_ptr<DistrictInfo>>{});
}

std::optional<std::string> DistrictManager::getDistrictNameById(const std::string& code) const {
    const int wanted = intValueOfText(code);
    std::optional<std::string> name;
    for (const auto& district : getDistrictList()) {
        // The loop has no break, so later matches overwrite earlier ones; the result is the last
        // match's name, which may itself be none.
        if (intValueOfText(district->code.value_or("")) == wanted) name = district->name;
    }
    return name;
}

std::optional<std::string> DistrictManager::getBizzoneNameById(const std::string& code) const {
    const int wanted = intValueOfText(code);
    std::optional<std::string> name;
    for (const auto& district : getDistrictList()) {
        // Districts without a zone list are skipped.
        if (!district->bizzoneArray) continue;
        for (const auto& zone : *district->bizzoneArray) {
            if (intValueOfText(zone->code.value_or("")) == wanted) name = zone->name;
        }
    }
    return name;
}

std::vector<std::shared_ptr<BizzoneInfo>> DistrictManager::getBizzoneListByDistrictId(
    const std::string& code) const {
    const int wanted = intValueOfText(code);
    for (const auto& district : getDistrictList()) {
        if (intValueOfText(district->code.value_or("")) != wanted) continue;
        // Returns at the first district with the code, even when its zone list is none; an empty
        // vector comes back and later districts are not searched.
        return district->bizzoneArray.value_or(std::vector<std::shared_ptr<BizzoneInfo>>{});
    }
    return {};
}

}  // namespace quorvi
