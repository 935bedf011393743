#pragma once

namespace quorvi {

// Told by the merchant review entry that its review was posted.
class CommentDelegate {
  public:
    virtual ~CommentDelegate() = default;
    virtual void commentSend() {}
};

}  // namespace quorvi
