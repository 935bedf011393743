#pragma once

#include <memory>

namespace platform {
class TableView;
class TableViewCell;
}  // namespace platform

namespace quorvi {

// The one row of an empty list: "没有相关信息" centred in grey, not selectable, reused under
// "noDataIdentifier".
class NoDataCell {
  public:
    static constexpr const char* kIdentifier = "noDataIdentifier";
    static constexpr const char* kText = "没有相关信息";
    static constexpr double kHeight = 44;

    static std::shared_ptr<platform::TableViewCell> dequeue(platform::TableView& tableView);
};

}  // namespace quorvi
