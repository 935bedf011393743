#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The customer's points history. Stand-in: its screen replaces this body.
class ScoreListViewController : public BaseViewController {
    PLATFORM_CLASS(ScoreListViewController)
};

}  // namespace quorvi
