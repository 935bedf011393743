#pragma once

#include "shell/PartnerBaseTableViewController.h"

namespace quorvi {

// The deal list of one preset category. Minimal stand-in: later work replaces its body; openers
// set the preset category and sub-category with their select indexes (-1: the preset counts).
class ProductTableViewController : public PartnerBaseTableViewController {
    PLATFORM_CLASS(ProductTableViewController)
};

}  // namespace quorvi
