#pragma once

#include <memory>
#include <vector>

#include "shell/Route.h"

namespace quorvi {

class ReserveHairManListInfo;

// A salon's stylists.
struct HairManListRoute {
    std::vector<std::shared_ptr<ReserveHairManListInfo>> hairManArray;
};

}  // namespace quorvi
