#pragma once

#include "shell/Route.h"

namespace quorvi {

// The wealth (coins) screen.
struct MyWealthRoute {};

}  // namespace quorvi
