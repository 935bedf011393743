#pragma once

#include "shell/Route.h"

namespace quorvi {

// The orders.
struct OrderListRoute {};

}  // namespace quorvi
