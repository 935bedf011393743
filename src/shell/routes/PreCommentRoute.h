#pragma once

#include <optional>
#include <string>

#include "shell/Route.h"

namespace quorvi {

// The review of a merchant, or of a product at it.
struct PreCommentRoute {
    int partnerId = 0;
    std::optional<std::string> partnerName;
    int productId = 0;
    std::optional<std::string> productName;
};

}  // namespace quorvi
