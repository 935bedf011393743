#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The travel product list. Stand-in: the travel list replaces this header with its own.
class TravelListViewController : public BaseViewController {
    PLATFORM_CLASS(TravelListViewController)
};

}  // namespace quorvi
