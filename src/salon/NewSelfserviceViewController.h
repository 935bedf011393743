#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The four-step self-service salon booking. Stand-in: the booking screen replaces this header
// with its own.
class NewSelfserviceViewController : public BaseViewController {
    PLATFORM_CLASS(NewSelfserviceViewController)
};

}  // namespace quorvi
