#include "service/Area.h"

#include "service/SingletonSlot.h"

#include <string>

#include "model/CityInfo.h"
#include "model/ProvinceInfo.h"
#include "model/RecordReader.h"
#include "platform/foundation/UserDefaults.h"
#include "service/DataSource.h"

namespace quorvi {

namespace {

const char* const kCityKey = "saving_city_code";
const char* const kProvinceKey = "saving_province_code";
constexpr long long kDefaultCity = 122001;
constexpr long long kDefaultProvince = 122;

long long storedCode(const char* key, long long fallback) {
    long long code = platform::UserDefaults::standardUserDefaults().integerForKey(key);
    return code == 0 ? fallback : code;
}

bool hasProvinceCode(CityInfo& city) {
    return !city.provinceCode().value_or("").empty();
}

}  // namespace

std::shared_ptr<Area> Area::areaInfo() {
    if (!singletonSlot<Area>()) {
        singletonSlot<Area>() = std::shared_ptr<Area>(new Area());
        singletonSlot<Area>()->restore();
    }
    return singletonSlot<Area>();
}

void Area::resetAreaInfo() {
    singletonSlot<Area>().reset();
}

void Area::restore() {
    std::shared_ptr<DataSource> database = DataSource::sharedInstance();
    if (!database) return;
    setCity(database->getCityWithCityId(std::to_string(storedCode(kCityKey, kDefaultCity))));
    // The restored city's own province keeps the two in agreement; the stored
    // province only stands in when the city does not name one.
    if (city_ && hasProvinceCode(*city_)) return;
    setProvince(
        database->getProvinceWithProvinceId(std::to_string(storedCode(kProvinceKey, kDefaultProvince))));
}

void Area::setCity(std::shared_ptr<CityInfo> city) {
    city_ = std::move(city);
    if (!city_) return;  // no code to remember: the stored one stays
    platform::UserDefaults::standardUserDefaults().setString(city_->cityCode().value_or(""), kCityKey);
    platform::UserDefaults::standardUserDefaults().synchronize();

    std::shared_ptr<DataSource> database = DataSource::sharedInstance();
    if (!database) return;
    if (!hasProvinceCode(*city_)) {
        // Cities from the services carry no province; the database knows it.
        // A city the database does not know stays chosen as given.
        if (auto known = database->getCityWithCityId(city_->cityCode().value_or(""))) city_ = known;
    }
    std::string provinceCode = city_->provinceCode().value_or("");
    std::string currentCode = province_ ? province_->provinceCode() : "";
    if (!provinceCode.empty() && intValueOfText(provinceCode) != intValueOfText(currentCode)) {
        setProvince(database->getProvinceWithProvinceId(provinceCode));
    }
}

void Area::setProvinceInfo(std::shared_ptr<ProvinceInfo> province) {
    province_ = std::move(province);
    platform::UserDefaults::standardUserDefaults().setString(province_ ? province_->provinceCode() : "", kProvinceKey);
    platform::UserDefaults::standardUserDefaults().synchronize();
}

}  // namespace quorvi
