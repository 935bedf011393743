#pragma once

#include <string_view>

namespace quorvi {

// The statements that make and fill a fresh service database (seed.sql).
class SeedSql {
  public:
    static std::string_view text();
};

}  // namespace quorvi
