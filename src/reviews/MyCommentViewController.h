#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's own reviews; its screen replaces this stand-in.
class MyCommentViewController : public BaseViewController {
    PLATFORM_CLASS(MyCommentViewController)
};

}  // namespace quorvi
