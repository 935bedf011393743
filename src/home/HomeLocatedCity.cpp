/*
 * Resolves the user's located city, the cities Home offers by default and a switch to a new chosen
 * city. Located and chosen cities live on the app delegate, and city records come from the
 * DataSource database. A caller gets an address from geocoding, passes locatedName to locate, and,
 * if the result is not among the offered cities, can prompt with offerSwitch before calling
 * choose. Codes are compared as integers through codeNumber.
 */
#include "home/HomeLocatedCity.h"

#include <algorithm>
#include <iterator>

#include "home/HomeBtnTableViewCell.h"
#include "model/CityInfo.h"
#include "model/RecordReader.h"
#include "platform/kits/GeoCodeSearch.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Label.h"
#include "service/AppContext.h"
#include "service/Area.h"
#include "service/DataSource.h"
#include "service/DistrictManager.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

namespace {

constexpr int kDefaultCities[] = {122001, 122004, 122002};
constexpr const char* kFallbackCityId = "122001";
constexpr const char* kFallbackCityName = "海口市";

bool containsText(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

int HomeLocatedCity::codeNumber(const std::optional<std::string>& code) {
    // An absent code counts as "0", so callers comparing codes treat it as 0.
    return intValueOfText(code.value_or("0"));
}

int HomeLocatedCity::chosenCityCode() {
    auto delegate = AppDelegate::shared();
    auto area = delegate ? delegate->area() : nullptr;
    // Returns 0 when no city is chosen, which never equals a real parsed code.
    return area && area->city() ? codeNumber(area->city()->cityCode()) : 0;
}

std::vector<std::shared_ptr<CityInfo>> HomeLocatedCity::defaultCities() {
    std::vector<std::shared_ptr<CityInfo>> cities;
    auto database = DataSource::sharedInstance();
    if (!database) return cities;
    // Only the database's cities of kHomeProvince whose codes are in kDefaultCities are kept, in
    // database order rather than table order. Without a database the list is empty.
    for (const auto& city : database->getCityArrayWithProvinceId(std::to_string(kHomeProvince))) {
        if (!city) continue;
        const int code = codeNumber(city->cityCode());
        if (std::find(std::begin(kDefaultCities), std::end(kDefaultCities), code) != std::end(kDefaultCities))
            cities.push_back(city);
    }
    return cities;
}

bool HomeLocatedCity::isLocal() {
    auto delegate = AppDelegate::shared();
    auto located = delegate ? delegate->locatedCity() : nullptr;
    // False when no city has been located or its province code is absent.
    return located && intValueOfText(located->provinceCode().value_or("0")) == kHomeProvince;
}

void HomeLocatedCity::showAddress(HomeBtnTableViewCell* header, const AddressComponent& address) {
    // The label separates city, district and street with spaces; the context string below joins
    // them without spaces.
    if (header && header->addressLabel)
        header->addressLabel->setText(address.city + " " + address.district + " " + address.streetName);
    if (auto context = AppContext::sharedContext())
        context->setAddressStr(address.city + address.district + address.streetName);
}

std::string HomeLocatedCity::locatedName(const AddressComponent* address) {
    // An address that is missing, or one without a city, falls back to the fixed default city
    // name.
    return address && !address->city.empty() ? address->city : kFallbackCityName;
}

std::shared_ptr<CityInfo> HomeLocatedCity::locate(const std::string& locatedName) {
    auto delegate = AppDelegate::shared();
    if (!delegate) return nullptr;
    auto database = DataSource::sharedInstance();
    // The city is looked up by name first and then by the fallback id; the result is stored on the
    // delegate and may still be null when the database is missing.
    delegate->setLocatedCity(database ? database->cityInfoWithCityName(locatedName) : nullptr);
    if (!delegate->locatedCity() && database) delegate->setLocatedCity(database->getCityWithCityId(kFallbackCityId));
    return delegate->locatedCity();
}

bool HomeLocatedCity::isAmong(const std::vector<std::shared_ptr<CityInfo>>& cities, const std::string& locatedName) {
    for (const auto& city : cities) {
        const std::string name = city ? city->cityName.value_or("") : "";
        if (name.empty()) continue;
        // Names match when either contains the other, so a stored name "Xcity" matches a located
        // "X". Cities with empty names are skipped so they cannot match everything.
        if (containsText(name, locatedName) || containsText(locatedName, name)) return true;
    }
    return false;
}

void HomeLocatedCity::offerSwitch(const CityInfo& located, std::weak_ptr<AlertViewDelegate> delegate, int tag) {
    auto alert = std::make_shared<AlertView>("提示", "检测到您所在的城市为“" + located.cityName.value_or("") + "”，是否切换？",
                                             std::move(delegate), "取消", std::vector<std::string>{"确定"});
    // The tag lets the alert delegate tell this prompt apart from its other alerts; the prompt has
    // one cancel button and one confirm button.
    alert->setTag(tag);
    alert->show();
}

void HomeLocatedCity::choose(const std::shared_ptr<CityInfo>& city) {
    auto delegate = AppDelegate::shared();
    if (!city || !delegate || !delegate->area()) return;
    // The previous code is read before setCity, so the comparison sees the old city.
    const int previous = chosenCityCode();
    delegate->area()->setCity(city);
    auto code = city->cityCode();
    // Districts are fetched again only when the new city has a non-empty code that differs from
    // the previous one; picking the same city again costs no request.
    if (code && !code->empty() && codeNumber(code) != previous && delegate->districtManager())
        delegate->districtManager()->getDistrictListFromNetwork();
}

}  // namespace quorvi
