#pragma once

#include <memory>

#include "shell/Route.h"

namespace quorvi {

class LikedHairManListInfo;
class ReserveHairManListInfo;

// A stylist's page; `infoLiked` when opened from the liked stylists.
struct HairManRoute {
    std::shared_ptr<ReserveHairManListInfo> info;
    std::shared_ptr<LikedHairManListInfo> infoLiked;
    int fromViewController = 0;
};

}  // namespace quorvi
