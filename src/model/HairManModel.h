#pragma once

#include <optional>
#include <string>

namespace quorvi {

// A stylist row as a screen would hold it.
class HairManModel {
  public:
    std::optional<std::string> iconUrl;
    std::optional<std::string> name;
    std::optional<std::string> age;
    std::optional<std::string> cityFrom;
};

}  // namespace quorvi
