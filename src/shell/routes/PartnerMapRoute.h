#pragma once

#include <any>
#include <optional>
#include <vector>

#include "platform/foundation/Json.h"
#include "shell/Route.h"

namespace quorvi {

// The map of merchants: one merchant's pin, or a list's pins with its paging.
struct PartnerMapRoute {
    bool listMode = false;
    std::vector<std::any> partners;
    bool hasMore = false;
    int fromType = 0;
    std::optional<platform::Json> params;
};

}  // namespace quorvi
