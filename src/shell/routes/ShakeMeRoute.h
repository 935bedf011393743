#pragma once

#include "shell/Route.h"

namespace quorvi {

// The shake-for-a-merchant screen.
struct ShakeMeRoute {};

}  // namespace quorvi
