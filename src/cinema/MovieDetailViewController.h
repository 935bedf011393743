#pragma once

#include <memory>

#include "model/PosterInfoList.h"
#include "shell/BaseViewController.h"

namespace quorvi {

// The detail of one film. Stand-in: its screen replaces this body.
class MovieDetailViewController : public BaseViewController {
    PLATFORM_CLASS(MovieDetailViewController)

  public:
    std::shared_ptr<PosterInfoList> info;
};

}  // namespace quorvi
