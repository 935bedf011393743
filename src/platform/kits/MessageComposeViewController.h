#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ViewController.h"

namespace platform {

class MessageComposeViewController;

enum class MessageComposeResult { Cancelled, Sent, Failed };

class MessageComposeViewControllerDelegate {
  public:
    virtual ~MessageComposeViewControllerDelegate() = default;
    virtual void didFinishWithResult(MessageComposeViewController& controller, MessageComposeResult result) = 0;
};

// The system's SMS composer, headless. The app fills recipients and body, sets the delegate and
// presents it; the composer never closes itself: its delegate dismisses it. A test or the console
// plays the user with finish(result). Whether the device can send texts is process-wide and
// settable.
class MessageComposeViewController : public ViewController {
    PLATFORM_CLASS(MessageComposeViewController)

  public:
    MessageComposeViewController();
    ~MessageComposeViewController() override;

    static bool canSendText();
    static void setCanSendText(bool can);

    const std::vector<std::string>& recipients() const { return recipients_; }
    void setRecipients(std::vector<std::string> recipients) { recipients_ = std::move(recipients); }
    const std::string& body() const { return body_; }
    void setBody(std::string body) { body_ = std::move(body); }
    std::shared_ptr<MessageComposeViewControllerDelegate> messageComposeDelegate() const {
        return delegate_.lock();
    }
    void setMessageComposeDelegate(std::weak_ptr<MessageComposeViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // The user sends, cancels, or the sending fails. Reaches the delegate at once; false when
    // the composer was answered already or has no delegate.
    bool finish(MessageComposeResult result);
    bool isAnswered() const { return answered_; }

    // Composers made and not yet answered or released, oldest first.
    static std::vector<std::shared_ptr<MessageComposeViewController>> openComposers();
    // Texts can be sent again and no composer is open.
    static void reset();

    void loadView() override;

  private:
    std::vector<std::string> recipients_;
    std::string body_;
    bool answered_ = false;
    std::weak_ptr<MessageComposeViewControllerDelegate> delegate_;
};

}  // namespace platform
