#pragma once

#include <optional>
#include <string>

namespace quorvi {

// One entry of a list screen's sort menu. Made with the label and the id,
// as std::make_shared<SortInfo>(label, id).
class SortInfo {
  public:
    SortInfo() = default;
    SortInfo(std::optional<std::string> name, std::optional<std::string> sortId)
        : name(std::move(name)), sortId(std::move(sortId)) {}

    std::optional<std::string> name;
    std::optional<std::string> sortId;  // sent as "ordertype"
};

}  // namespace quorvi
