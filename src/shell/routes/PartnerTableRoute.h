#pragma once

#include "shell/Route.h"

namespace quorvi {

// The filtered list of merchants; the opener sets its filters on the `PartnerBaseTableViewController` it is.
struct PartnerTableRoute {};

}  // namespace quorvi
