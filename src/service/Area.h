#pragma once

#include <memory>

namespace quorvi {

class CityInfo;
class ProvinceInfo;

// The chosen city and its province, for the whole application. The city is
// remembered across restarts in user defaults ("saving_city_code") and both
// are restored from the local province and city database.
class Area {
  public:
    // The first call creates and restores the area.
    static std::shared_ptr<Area> areaInfo();
    // Forgets the area, as a restart does.
    static void resetAreaInfo();

    const std::shared_ptr<CityInfo>& city() const { return city_; }
    const std::shared_ptr<ProvinceInfo>& province() const { return province_; }

    // Makes the city the chosen one, stores its code and brings its province along.
    void setCity(std::shared_ptr<CityInfo> city);
    // Sets the province and stores its code under "saving_province_code".
    void setProvinceInfo(std::shared_ptr<ProvinceInfo> province);
    // Stores nothing.
    void setProvince(std::shared_ptr<ProvinceInfo> province) { province_ = std::move(province); }

  private:
    Area() = default;
    void restore();

    std::shared_ptr<CityInfo> city_;
    std::shared_ptr<ProvinceInfo> province_;
};

}  // namespace quorvi
