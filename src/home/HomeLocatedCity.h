#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AlertViewDelegate;
struct AddressComponent;
}  // namespace platform

namespace quorvi {

class CityInfo;
class HomeBtnTableViewCell;

// The city the position lies in, beside the chosen one: Home offers a switch when the user is in
// one of the home province's main cities and has another chosen.
class HomeLocatedCity {
  public:
    static constexpr int kHomeProvince = 122;

    // Codes are compared as integers: "00122001" and "122001" name the same city.
    static int codeNumber(const std::optional<std::string>& code);
    static int chosenCityCode();
    // The home province's cities a switch is offered for.
    static std::vector<std::shared_ptr<CityInfo>> defaultCities();
    // YES when the located city lies in the home province.
    static bool isLocal();

    // The address on the header row and in the app's context.
    static void showAddress(HomeBtnTableViewCell* header, const platform::AddressComponent& address);
    // The address's city, "海口市" when it names none.
    static std::string locatedName(const platform::AddressComponent* address);
    // Keeps the city of that name as the located one, the fallback city when none has the name.
    static std::shared_ptr<CityInfo> locate(const std::string& locatedName);
    // Whether one of `cities` and the located name contain each other.
    static bool isAmong(const std::vector<std::shared_ptr<CityInfo>>& cities, const std::string& locatedName);
    // "检测到您所在的城市为“<city>”，是否切换？" with "取消" and "确定".
    static void offerSwitch(const CityInfo& located, std::weak_ptr<platform::AlertViewDelegate> delegate, int tag);
    // Makes `city` the chosen one; its districts are asked for when its code is another city's.
    static void choose(const std::shared_ptr<CityInfo>& city);
};

}  // namespace quorvi
