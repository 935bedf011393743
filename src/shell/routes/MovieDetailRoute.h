#pragma once

#include <memory>

#include "shell/Route.h"

namespace quorvi {

class PosterInfoList;

// A film's page.
struct MovieDetailRoute {
    std::shared_ptr<PosterInfoList> info;
};

}  // namespace quorvi
