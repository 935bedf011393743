#pragma once

#include "shell/Route.h"

namespace quorvi {

// The favourites.
struct FavouriteRoute {};

}  // namespace quorvi
