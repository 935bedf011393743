#pragma once

#include <string>

#include "shell/BaseViewController.h"

namespace quorvi {

// The review-writing screen; its screen replaces this stand-in, keeping what openers set.
class PreCommentViewController : public BaseViewController {
    PLATFORM_CLASS(PreCommentViewController)

  public:
    int partnerId = 0;
    std::string partnerName;
};

}  // namespace quorvi
