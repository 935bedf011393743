#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class TKPlaceHolderTextView;

// One review whole: the reviewer's name as the title and the full text below it.
class CommentDetailViewController : public BaseViewController {
    PLATFORM_CLASS(CommentDetailViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    // Replying is not offered.
    void replyAction(platform::Button& sender);

    // Set by the opener before the screen loads.
    std::shared_ptr<CommentInfo> commentInfo;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<TKPlaceHolderTextView> contentTextView;
    std::shared_ptr<platform::ImageView> contentBgImageView;
};

}  // namespace quorvi
