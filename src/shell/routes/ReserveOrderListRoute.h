#pragma once

#include "shell/Route.h"

namespace quorvi {

// The salon bookings.
struct ReserveOrderListRoute {};

}  // namespace quorvi
