#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's wealth coins. Stand-in: its screen replaces this body.
class MyWealthViewController : public BaseViewController {
    PLATFORM_CLASS(MyWealthViewController)
};

}  // namespace quorvi
