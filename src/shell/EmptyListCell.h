#pragma once

#include <memory>
#include <string>

namespace platform {
class TableView;
class TableViewCell;
}  // namespace platform

namespace quorvi {

// The one row of a list that has nothing to show: "没有相关信息" centred in the system font of 14
// points, in the list's grey, not selectable.
class EmptyListCell {
  public:
    static constexpr const char* kText = "没有相关信息";

    // From the table's reuse queue under the identifier, else new; `grey` is red, green and blue
    // alike, from 0 to 1.
    static std::shared_ptr<platform::TableViewCell> cell(platform::TableView& tableView,
                                                         const std::string& identifier, double grey);
};

}  // namespace quorvi
