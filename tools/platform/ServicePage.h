#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class ServiceCall;

// One page of a list answer: "pageindex" and "pagesize" (or "pageIndex" and "pageSize";
// clamped) pick the rows of the query, read with LIMIT and OFFSET; each becomes an item,
// "totalcount" counts every row and "hasmore" tells whether a later page has any.
class ServicePage {
  public:
    static constexpr int kDefaultPageSize = 10;
    static constexpr int kMaxPageSize = 100;

    // sql: a SELECT with its ORDER BY and without LIMIT; bindings in the order of its "?".
    static platform::Json accepted(const ServiceCall& call, std::string_view sql,
                                   const std::vector<platform::Json>& bindings,
                                   const std::function<platform::Json(const platform::Json&)>& item);
};

}  // namespace quorvi
