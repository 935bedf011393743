#pragma once

#include <optional>
#include <string>

namespace quorvi {

// The region picked for an address; filled by the district picker, never by an answer.
class ProvinceAndCityInfo {
  public:
    std::optional<std::string> provinceName;
    std::optional<std::string> provinceCode;
    std::optional<std::string> cityName;
    std::optional<std::string> cityCode;
    std::optional<std::string> districtName;
    std::optional<std::string> districtCode;
};

}  // namespace quorvi
