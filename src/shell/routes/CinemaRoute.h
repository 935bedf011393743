#pragma once

#include <memory>

#include "shell/Route.h"

namespace quorvi {

class MoviesPartnerList;

// A cinema's page.
struct CinemaRoute {
    std::shared_ptr<MoviesPartnerList> partnerInfo;
};

}  // namespace quorvi
