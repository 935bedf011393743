#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace quorvi {

class PosterInfoList;

// One film in detail. Stand-in: its screen replaces this body, keeping what openers set.
class MovieDetailViewController : public BaseViewController {
    PLATFORM_CLASS(MovieDetailViewController)

  public:
    std::shared_ptr<PosterInfoList> info;
};

}  // namespace quorvi
