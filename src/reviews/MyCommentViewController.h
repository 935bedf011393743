#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's own reviews. Stand-in: its screen replaces this body.
class MyCommentViewController : public BaseViewController {
    PLATFORM_CLASS(MyCommentViewController)
};

}  // namespace quorvi
