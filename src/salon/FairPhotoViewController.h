#pragma once

#include <string>
#include <vector>

#include "shell/BaseViewController.h"

namespace quorvi {

// Full-screen pager of a salon's or a stylist's work pictures.
class FairPhotoViewController : public BaseViewController {
    PLATFORM_CLASS(FairPhotoViewController)

  public:
    using BaseViewController::BaseViewController;

    std::vector<std::string> photoArrays;
    // The picture shown first.
    int showindex = 0;
    // 10: presented by the stylist page, which it dismisses to leave.
    int fromWhere = 0;
};

}  // namespace quorvi
