#pragma once

#include "shell/Route.h"

namespace quorvi {

// The travel deals.
struct TravelListRoute {};

}  // namespace quorvi
