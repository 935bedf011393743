#pragma once

#include <string>

#include "shell/BaseViewController.h"

namespace quorvi {

// Booking at one salon. Stand-in: the booking screens replace this header with their own.
class ReserveChoseViewController : public BaseViewController {
    PLATFORM_CLASS(ReserveChoseViewController)

  public:
    std::string partnerId;
    std::string naviTitle;
};

}  // namespace quorvi
