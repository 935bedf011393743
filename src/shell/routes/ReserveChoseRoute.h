#pragma once

#include <string>

#include "shell/Route.h"

namespace quorvi {

// A salon's booking form.
struct ReserveChoseRoute {
    std::string partnerId;
    std::string naviTitle;
};

}  // namespace quorvi
