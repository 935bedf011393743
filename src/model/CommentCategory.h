#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// One review category of a user's coupon: the review screen builds a rating row for each.
class CommentCategory {
  public:
    static std::shared_ptr<CommentCategory> initWithDic(const platform::Json& dic);

    int categoryId = 0;                     // "CategoryId"
    std::optional<std::string> scoreName;   // label of the rating row; no answer key fills it
    std::optional<std::string> scoreField;  // "ScoreFiled"
};

}  // namespace quorvi
