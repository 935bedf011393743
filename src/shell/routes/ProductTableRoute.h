#pragma once

#include "shell/Route.h"

namespace quorvi {

// The filtered list of a category's products; the opener sets its filters on the `PartnerBaseTableViewController` it is.
struct ProductTableRoute {};

}  // namespace quorvi
