#pragma once

#include "shell/Route.h"

namespace quorvi {

// The points history.
struct ScoreListRoute {};

}  // namespace quorvi
