#pragma once

namespace quorvi {

class CommentPhotoBookViewController;

// Told which picked photo the user deleted in the photo book (its delIndex).
class CommentPhotoBookViewControllerDelegate {
  public:
    virtual ~CommentPhotoBookViewControllerDelegate() = default;
    virtual void commentPhothBookVCdidClickDel(CommentPhotoBookViewController& photoBook) = 0;
};

}  // namespace quorvi
