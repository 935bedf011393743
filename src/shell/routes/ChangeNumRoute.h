#pragma once

#include "shell/Route.h"

namespace quorvi {

// The screen that changes the account's phone number.
struct ChangeNumRoute {};

}  // namespace quorvi
