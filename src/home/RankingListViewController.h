#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The ranking list. Stand-in: the ranking list screen replaces this header with its own.
class RankingListViewController : public BaseViewController {
    PLATFORM_CLASS(RankingListViewController)
};

}  // namespace quorvi
