/*
 * Reads the city list and serves city and province codes zero-filled to a fixed width. The filled
 * text is written back into the stored code, so later reads return it unchanged.
 */
#include "model/CityInfo.h"

#include "model/RecordText.h"

namespace quorvi {

namespace {

// Leaves a missing or empty code as it is. Otherwise it pads the code with zeroFilled and stores
// the result through the reference, changing the caller's member.
std::optional<std::string> filledCode(std::optional<std::string>& code, size_t length) {
    if (!code || code->empty()) return code;
    code = zeroFilled(*code, length);
    return code;
}

}  // namespace

std::optional<std::string> CityInfo::cityCode() {
    return filledCode(cityCode_, 8);
}

std::optional<std::string> CityInfo::provinceCode() {
    return filledCode(provinceCode_, 5);
}

RecordList<CityInfo> CityInfo::cityListWithDic(const platform::Json& answer) {
    return buildRecordList<CityInfo>(answer, "info", [](const platform::Json& item) {
        auto city = std::make_shared<CityInfo>();
        city->setCityCode(readText(item, "citycode"));
        city->cityName = readText(item, "cityname");
        city->cityPinyin = readText(item, "citypinyin");
        // A city without pinyin gets "#" so the field is always set.
        if (!city->cityPinyin) city->cityPinyin = "#";
        city->cityType = readInt(item, "type");
        city->cityOrderNum = readInt(item, "ordernum");
        // Calling cityCode() here already fills and stores the city code.
        RECORD_LOG(consoleText(city->cityName) + " --" + consoleText(city->cityCode()));
        return city;
    });
}

}  // namespace quorvi
