#pragma once

#include "shell/Route.h"

namespace quorvi {

// The orders waiting for payment; `fromType` 1 when a payment screen opens it.
struct MyWaitingVoucherRoute {
    int fromType = 0;
};

}  // namespace quorvi
