#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvi {

class CityInfo;
class CitySwitchViewControllerDelegate;

// The cities the city picker offers, and their grouping by the first letter of their pinyin.
class HomeCityList {
  public:
    using Cities = std::vector<std::shared_ptr<CityInfo>>;

    // "GetCityList", without the hidden city; `failed` on a network failure.
    static void load(std::function<void(Cities offered)> loaded, std::function<void()> failed);
    // A district tree of the chosen city; an accepted tree stamps its time and, for the cached
    // city, is kept.
    static void loadDistricts();

    static void upperCasePinyin(const Cities& cities);
    static Cities sortedByPinyin(const Cities& cities);
    // Each city's first pinyin letter; none without cities.
    static std::optional<std::vector<std::string>> initials(const Cities& cities);

    struct Groups {
        std::vector<std::vector<std::string>> letters;
        std::vector<Cities> cities;
    };
    // Cities of the same letter together, in the order the letters first come; none when the
    // letters do not match the cities one to one.
    static std::optional<Groups> group(const std::optional<std::vector<std::string>>& letters, const Cities& cities);

    // The city picker on the shell's stack, the current city marked.
    static void openPicker(const std::string& currentCity, std::weak_ptr<CitySwitchViewControllerDelegate> delegate,
                           const std::optional<Groups>& groups);
};

}  // namespace quorvi
