#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class Timer;
class View;
}  // namespace platform

namespace quorvi {

class CommentInfo;
class Message;
class MessageTextLimit;
class TKPlaceHolderTextView;

// The reply form: an answer to a letter, or to a review's author, sent as a letter. A sent reply
// closes the form half a second after its toast; a refused one stays with its text.
class ReplyViewController : public BaseViewController {
    PLATFORM_CLASS(ReplyViewController)

  public:
    static constexpr double kCloseDelay = 0.5;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void sendAction(platform::Button& sender);
    void resignFirstResponder(platform::View& sender);
    void goBack();

    std::shared_ptr<Message> letter;
    std::shared_ptr<CommentInfo> commentInfo;
    std::shared_ptr<TKPlaceHolderTextView> contentTextView;
    std::shared_ptr<platform::ImageView> contentBgImageView;

  private:
    std::shared_ptr<platform::Timer> closeTimer_;
    std::shared_ptr<MessageTextLimit> textLimit_;
};

}  // namespace quorvi
