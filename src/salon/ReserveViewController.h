#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The hair-salon list.
class ReserveViewController : public BaseViewController {
    PLATFORM_CLASS(ReserveViewController)
};

}  // namespace quorvi
