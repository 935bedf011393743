#pragma once

#include <memory>

namespace quorvi {

class CityInfo;

// Told the city picked on the city picker.
class CitySwitchViewControllerDelegate {
  public:
    virtual ~CitySwitchViewControllerDelegate() = default;
    virtual void citySwitchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) = 0;
};

}  // namespace quorvi
