#pragma once

#include <memory>

namespace quorvi {

class CityInfo;

// Told when the user picks a city on the keyword search screen.
// Stand-in: the keyword search screen's own declaration replaces this file.
class HomeSearchViewControllerDelegate {
  public:
    virtual ~HomeSearchViewControllerDelegate() = default;
    virtual void homeSearchViewControllerDidSelectCity(const std::shared_ptr<CityInfo>& city) = 0;
};

}  // namespace quorvi
