#pragma once

#include "shell/Route.h"

namespace quorvi {

// The search screen.
struct HomeSearchRoute {};

}  // namespace quorvi
