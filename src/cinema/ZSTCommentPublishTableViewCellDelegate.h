#pragma once

#include <string>

namespace quorvi {

// The movie screen hears the comment box: its arrow, with the extra height the open box takes, and
// its send button, answering whether the box may clear its text.
class ZSTCommentPublishTableViewCellDelegate {
  public:
    virtual ~ZSTCommentPublishTableViewCellDelegate() = default;
    virtual void expandCommentPublishView(float height) = 0;
    virtual bool publishComment(const std::string& text) = 0;
};

}  // namespace quorvi
