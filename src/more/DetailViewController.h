#pragma once

#include <memory>

#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
}  // namespace platform

namespace quorvi {

class Message;

// One platform message: its correspondent's name and its text, with the way to reply and to the
// conversation screen.
class DetailViewController : public BaseViewController {
    PLATFORM_CLASS(DetailViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void replyAction(platform::Button& sender);
    // The conversation screen.
    void conversationAction(platform::Button& sender);

    std::shared_ptr<Message> letter;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::TextView> contentTextView;
    std::shared_ptr<platform::ImageView> contentBgImageView;
};

}  // namespace quorvi
