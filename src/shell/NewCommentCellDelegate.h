#pragma once

namespace quorvi {

class NewCommentCell;

// Told when a review row's thumbnail is tapped; the row carries the addresses and the position.
class NewCommentCellDelegate {
  public:
    virtual ~NewCommentCellDelegate() = default;
    virtual void newCommentCellDidClickPhotoWith(NewCommentCell& cell) = 0;
};

}  // namespace quorvi
