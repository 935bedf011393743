#pragma once

namespace quorvi {

// Told by the review of a used item that its review went through.
class CreateCommentViewControllerDelegate {
  public:
    virtual ~CreateCommentViewControllerDelegate() = default;
    virtual void commentSent() {}
};

}  // namespace quorvi
