#pragma once

#include "shell/Route.h"

namespace quorvi {

// The customer's reviews.
struct MyCommentRoute {};

}  // namespace quorvi
