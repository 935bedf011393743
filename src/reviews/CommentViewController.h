#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The paged review list of a product; its screen replaces this stand-in, keeping what openers set.
class CommentViewController : public BaseViewController {
    PLATFORM_CLASS(CommentViewController)

  public:
    using BaseViewController::BaseViewController;

    int productId = 0;
    // Hides the add-review button.
    bool notAddComment = false;
    // 1: the back control simply pops the list.
    int fromType = 0;
};

}  // namespace quorvi
