#pragma once

#include <functional>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class ServiceCall;

// One page of a list answer: "pageindex" and "pagesize" (clamped) pick the rows, each becomes an
// item, and "hasmore" tells whether a later page has any.
class ServicePage {
  public:
    static constexpr int kDefaultPageSize = 10;
    static constexpr int kMaxPageSize = 100;

    static platform::Json accepted(const ServiceCall& call, const std::vector<platform::Json>& rows,
                                   const std::function<platform::Json(const platform::Json&)>& item);
};

}  // namespace quorvi
