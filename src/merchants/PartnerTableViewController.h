#pragma once

#include "shell/PartnerBaseTableViewController.h"

namespace quorvi {

// The merchant list narrowed by preset filters. Minimal stand-in: later work replaces its body;
// openers set the preset district, business zone, category or sub-category with its select
// index -1.
class PartnerTableViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(PartnerTableViewController)
};

}  // namespace quorvi
