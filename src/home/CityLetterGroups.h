#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quorvi {

class CityInfo;

// The offered cities as the city picker wants them: one group per first letter of the pinyin,
// in pinyin order, the letters beside the cities.
struct CityLetterGroups {
    // Upper-cases every city's pinyin in place (the records are shared with their other
    // holders), sorts by pinyin ("#" before the letters) and groups by first letter.
    static CityLetterGroups build(const std::vector<std::shared_ptr<CityInfo>>& cities);

    std::vector<std::vector<std::string>> letters;
    std::vector<std::vector<std::shared_ptr<CityInfo>>> cities;
};

}  // namespace quorvi
