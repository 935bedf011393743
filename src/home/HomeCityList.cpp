/*
 * Fetches the cities the picker offers, refreshes the chosen city's district tree and turns a city
 * list into letter groups for the picker. A usual path is load, then upperCasePinyin,
 * sortedByPinyin, initials and group, and finally openPicker with the groups. Each step is a
 * static function that takes and returns plain vectors, so the only shared state is the CityInfo
 * objects themselves, which upperCasePinyin changes in place. The app delegate supplies the login,
 * the area and the navigation stack; when any of them is absent, the request parameters fall back
 * to empty text or "0", or no screen is pushed.
 */
#include "home/HomeCityList.h"

#include <algorithm>
#include <cctype>

#include "home/CitySwitchViewController.h"
#include "home/HomeLocatedCity.h"
#include "home/HomeViewController.h"
#include "model/CityInfo.h"
#include "model/DistrictInfo.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/NavigationController.h"
#include "service/APIClient.h"
#include "service/AcceptedAnswer.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/DeviceParameters.h"
#include "service/DistrictManager.h"
#include "service/UpdateTime.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr int kHiddenCity = 122020;

}  // namespace

// `loaded` is always called on a reply, even when the answer is absent or does not parse; in those
// cases it gets an empty list. `failed` runs only on a request error.
void HomeCityList::load(std::function<void(Cities)> loaded, std::function<void()> failed) {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    Json parameters = Json::object();
    parameters["imei"] = Device::current().identifier();
    parameters["msisdn"] = login ? login->phonenum.value_or("") : "";
    APIClient::sharedClient().postAction(
        HomeViewController::kCityListAction, parameters,
        [loaded = std::move(loaded)](const APIOperation&, const std::optional<Json>& answer) {
            auto cities = answer ? CityInfo::cityListWithDic(*answer) : std::nullopt;
            Cities offered;
            for (const auto& city : cities.value_or(Cities{})) {
                // Null entries and the city whose code equals kHiddenCity are dropped; codeNumber
                // reads an absent code as 0.
                if (city && HomeLocatedCity::codeNumber(city->cityCode()) != kHiddenCity) offered.push_back(city);
            }
            loaded(std::move(offered));
        },
        [failed = std::move(failed)](const APIOperation&, const APIError& error) {
            failed();
            QLOG("error:%s", error.description.c_str());
        });
}

void HomeCityList::loadDistricts() {
    auto delegate = AppDelegate::shared();
    auto login = delegate ? delegate->loginInfo() : nullptr;
    auto place = delegate ? delegate->area() : nullptr;
    Json parameters = DeviceParameters::parameters();
    // This request sends the login name as msisdn, while load sends the phone number.
    parameters["msisdn"] = login ? login->loginName.value_or("") : "";
    parameters["citycode"] = place && place->city() ? place->city()->cityCode().value_or("0") : "0";
    APIClient::sharedClient().postAction(
        "GetDistrictList", parameters,
        [](const APIOperation&, const std::optional<Json>& answer) {
            // A rejected or unparsable answer changes nothing, so the stored time and the cache
            // stay as they were.
            if (!answer || !AcceptedAnswer::isAccepted(*answer)) return;
            auto districts = DistrictInfo::districtListWithDic(*answer);
            if (!districts) return;
            // The time is stamped for any parsed list, including an empty one; only the cache
            // write below depends on the city.
            UpdateTime::save(DistrictManager::kTimeFile, DistrictManager::kTimeKey);
            // The cached tree is read back at start as the cached city's: another city's would
            // put its districts under that city.
            if (!districts->empty() &&
                intValueOfText(districts->front()->parentId.value_or("")) == DistrictManager::kCachedCityCode)
                CacheUtil::writeCache(*answer, DistrictManager::kAnswerFile);
        },
        [](const APIOperation&, const APIError& error) {
            QLOG("Response error is %s", error.description.c_str());
        });
}

void HomeCityList::upperCasePinyin(const Cities& cities) {
    // Changes the shared CityInfo objects, so every holder of these pointers sees the upper-case
    // pinyin.
    for (const auto& city : cities) {
        if (!city || !city->cityPinyin) continue;
        for (char& c : *city->cityPinyin) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

HomeCityList::Cities HomeCityList::sortedByPinyin(const Cities& cities) {
    Cities sorted;
    for (const auto& city : cities) {
        if (city) sorted.push_back(city);
    }
    // std::string compares byte by byte, so "beijing" would sort after "Shanghai" ('b' 98 > 'S'
    // 83); running upperCasePinyin first removes that case effect. The sort is stable, so cities
    // with the same pinyin keep their input order, and cities without pinyin come first.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->cityPinyin.value_or("") < b->cityPinyin.value_or("");
    });
    return sorted;
}

std::optional<std::vector<std::string>> HomeCityList::initials(const Cities& cities) {
    if (cities.empty()) return std::nullopt;
    std::vector<std::string> letters;
    for (const auto& city : cities) {
        // Every entry is dereferenced, so the list should already be free of nulls, as
        // sortedByPinyin leaves it. An absent or empty pinyin gives an empty letter, keeping one
        // letter per city.
        auto characters = Utf16::characters(city->cityPinyin.value_or(""));
        letters.push_back(characters.empty() ? "" : characters.front());
    }
    return letters;
}

std::optional<HomeCityList::Groups> HomeCityList::group(const std::optional<std::vector<std::string>>& letters,
                                                        const Cities& cities) {
    if (!letters || letters->empty() || letters->size() != cities.size()) return std::nullopt;
    Groups groups;
    for (size_t i = 0; i < letters->size(); ++i) {
        const std::string& letter = (*letters)[i];
        // The group is found by its first letter; a linear search keeps groups in the order their
        // letters first appear. For letters B, S, B the result is letters [[B,B],[S]] and cities
        // [[c0,c2],[c1]].
        auto found = std::find_if(groups.letters.begin(), groups.letters.end(),
                                  [&](const auto& existing) { return existing.front() == letter; });
        if (found == groups.letters.end()) {
            groups.letters.push_back({letter});
            groups.cities.push_back({cities[i]});
        } else {
            found->push_back(letter);
            // The offset of the letter group gives the matching city group, because both vectors
            // grow together.
            groups.cities[static_cast<size_t>(found - groups.letters.begin())].push_back(cities[i]);
        }
    }
    return groups;
}

void HomeCityList::openPicker(const std::string& currentCity,
                              std::weak_ptr<CitySwitchViewControllerDelegate> delegate,
                              const std::optional<Groups>& groups) {
    auto picker = std::make_shared<CitySwitchViewController>();
    picker->currentCity = currentCity;
    picker->mDelegate = std::move(delegate);
    // Without groups the picker is pushed with its lists left at their defaults.
    if (groups) {
        picker->cityPYArray = groups->letters;
        picker->cityArray = groups->cities;
    }
    auto app = AppDelegate::shared();
    // Without an app delegate or navigation controller, the picker is made but never shown.
    if (app && app->navigationController()) app->navigationController()->pushViewController(picker, true);
}

}  // namespace quorvi
