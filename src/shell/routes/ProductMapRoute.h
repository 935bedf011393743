#pragma once

#include <optional>

#include "platform/foundation/Json.h"
#include "shell/Route.h"

namespace quorvi {

// The map of a list's products; `productType` 0 deals and coupons mixed, 1 coupons, 2 deals.
struct ProductMapRoute {
    int productType = 0;
    std::optional<platform::Json> params;
};

}  // namespace quorvi
