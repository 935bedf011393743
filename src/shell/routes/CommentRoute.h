#pragma once

#include <optional>
#include <string>

#include "shell/Route.h"

namespace quorvi {

// The reviews of a product (`productId`) or a merchant (`partnerId`).
struct CommentRoute {
    int productId = 0;
    int partnerId = 0;
    std::optional<std::string> partnerName;
    bool notAddComment = false;
    int fromType = 0;
};

}  // namespace quorvi
