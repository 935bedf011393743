#pragma once

#include <optional>
#include <string>

namespace quorvi {

// A salon service row as a screen would hold it.
class ProductModel {
  public:
    std::optional<std::string> iconUrl;
    std::optional<std::string> title;
    std::optional<std::string> detail;
    std::optional<std::string> priceNow;
    std::optional<std::string> priceOld;
};

}  // namespace quorvi
