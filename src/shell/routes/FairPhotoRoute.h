#pragma once

#include <string>
#include <vector>

#include "shell/Route.h"

namespace quorvi {

// A salon's hair-style photos.
struct FairPhotoRoute {
    std::vector<std::string> photoArrays;
};

}  // namespace quorvi
