#pragma once

#include <memory>

#include "shell/Route.h"

namespace quorvi {

class PartnerInfo;

// A merchant's page, by id; `partnerInfo` is the list's row when there is one.
struct PartnerDetailsRoute {
    int partnerId = 0;
    std::shared_ptr<PartnerInfo> partnerInfo;
};

}  // namespace quorvi
