#pragma once

#include <memory>

#include "platform/ui/AlertView.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Timer;
class View;
}  // namespace platform

namespace quorvi {

class MessageTextLimit;
class TKPlaceHolderTextView;

// Feedback: the logged-in customer writes a comment and sends it to the reviewers as a feedback
// message. A sent comment closes the screen once its alert is answered; a refused or failed
// one leaves the text in place for another try.
class FeedBackViewController : public BaseViewController, public platform::AlertViewDelegate {
    PLATFORM_CLASS(FeedBackViewController)

  public:
    static constexpr double kKeyboardDelay = 0.1;
    static constexpr int kSentAlertTag = 1;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initSubview();
    void feedback(platform::Button& sender);
    void resignFirstResponder(platform::View& sender);
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<TKPlaceHolderTextView> textView;

  private:
    std::shared_ptr<platform::Timer> keyboardTimer_;
    std::shared_ptr<MessageTextLimit> textLimit_;
};

}  // namespace quorvi
