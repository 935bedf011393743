#pragma once

#include "shell/Route.h"

namespace quorvi {

// A salon's page.
struct PartnerHairDetailsRoute {
    int partnerId = 0;
};

}  // namespace quorvi
