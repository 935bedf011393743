#pragma once

#include "shell/PartnerBaseTableViewController.h"

namespace quorvi {

// The base of the Home list. It keeps the merchant lists' filter state, choice lists and code
// getters (rebuilt on the same notifications) and owns a picker it never shows; the Home screen
// replaces its loader with its own.
class HomeProudctBaseTableViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(HomeProudctBaseTableViewController)

  public:
    using PartnerBaseTableViewController::PartnerBaseTableViewController;
};

}  // namespace quorvi
