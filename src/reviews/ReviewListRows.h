#pragma once

#include <memory>
#include <string>

namespace platform {
class TableView;
class TableViewCell;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class NewCommentCell;

// The rows both review lists show: a review, and the grey line that stands for an empty list.
class ReviewListRows {
  public:
    // A reused or new review row filled with the review and its photos; `own` puts the merchant's
    // name where the reviewer's would be.
    static std::shared_ptr<NewCommentCell> reviewCell(platform::TableView& tableView, const std::shared_ptr<CommentInfo>& info,
                                                      bool own);
    // A plain row with the text centred in grey, not highlightable.
    static std::shared_ptr<platform::TableViewCell> noDataCell(platform::TableView& tableView,
                                                               const std::string& text);
};

}  // namespace quorvi
