#pragma once

#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// A city, from "GetCityList" or the local province and city database.
class CityInfo {
  public:
    static RecordList<CityInfo> cityListWithDic(const platform::Json& answer);

    // Codes read zero-filled (8 characters for the city, 5 for the province)
    // and keep the filled text; an empty code reads unchanged.
    std::optional<std::string> cityCode();
    void setCityCode(std::optional<std::string> code) { cityCode_ = std::move(code); }
    std::optional<std::string> provinceCode();
    void setProvinceCode(std::optional<std::string> code) { provinceCode_ = std::move(code); }

    std::optional<std::string> cityPinyin;
    std::optional<std::string> cityPinyinLib;
    std::optional<std::string> cityName;
    int cityType = 0;
    int cityOrderNum = 0;

  private:
    std::optional<std::string> cityCode_;
    std::optional<std::string> provinceCode_;
};

}  // namespace quorvi
