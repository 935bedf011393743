#pragma once

#include "shell/Route.h"

namespace quorvi {

// The salon booking in steps.
struct NewSelfserviceRoute {};

}  // namespace quorvi
