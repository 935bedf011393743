#pragma once

#include <string>
#include <vector>

#include "shell/BaseViewController.h"

namespace quorvi {

// Full-screen pager of a salon's portfolio pictures. Stand-in: the booking screens replace this
// header with their own.
class FairPhotoViewController : public BaseViewController {
    PLATFORM_CLASS(FairPhotoViewController)

  public:
    std::vector<std::string> photoArrays;
};

}  // namespace quorvi
