#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The category screen.
class CategoryViewController : public BaseViewController {
    PLATFORM_CLASS(CategoryViewController)
};

}  // namespace quorvi
