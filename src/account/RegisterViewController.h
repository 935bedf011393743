#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// Registration and password retrieval; what it is for is stored under "judge" by its opener.
class RegisterViewController : public BaseViewController {
    PLATFORM_CLASS(RegisterViewController)
};

}  // namespace quorvi
