#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The wealth coins and their history; its screen replaces this stand-in.
class MyWealthViewController : public BaseViewController {
    PLATFORM_CLASS(MyWealthViewController)
};

}  // namespace quorvi
