#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The review list of a merchant or a product; its screen replaces this stand-in, keeping what
// openers set.
class CommentViewController : public BaseViewController {
    PLATFORM_CLASS(CommentViewController)

  public:
    int productId = 0;
    // No add-review button.
    bool notAddComment = false;
    // 1: the back control simply goes back.
    int fromType = 0;
};

}  // namespace quorvi
