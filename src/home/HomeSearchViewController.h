#pragma once

#include <memory>
#include <string>
#include <vector>

#include "home/HomeSearchViewControllerDelegate.h"
#include "shell/BaseViewController.h"

namespace quorvi {

class CityInfo;

// The keyword search screen. Stand-in: the search screen replaces this header with its own.
class HomeSearchViewController : public BaseViewController {
    PLATFORM_CLASS(HomeSearchViewController)

  public:
    std::string currentCity;
    std::vector<std::shared_ptr<CityInfo>> cityArray;
    std::weak_ptr<HomeSearchViewControllerDelegate> mDelegate;
};

}  // namespace quorvi
