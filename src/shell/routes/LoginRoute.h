#pragma once

#include "shell/Route.h"

namespace quorvi {

// The login screen (presented in its own navigation container by the opener).
struct LoginRoute {};

}  // namespace quorvi
