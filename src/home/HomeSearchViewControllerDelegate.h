#pragma once

#include <memory>

namespace quorvi {

class CityInfo;

// Told the city chosen with the search screen's city button.
class HomeSearchViewControllerDelegate {
  public:
    virtual ~HomeSearchViewControllerDelegate() = default;
    virtual void homeSearchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) = 0;
};

}  // namespace quorvi
