#pragma once

#include <memory>

#include "platform/kits/ImagePickerController.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class ScrollView;
class TextField;
}  // namespace platform

namespace quorvi {

class MessageTextLimit;
class TKPlaceHolderTextView;

// A new tip-off: the merchant's name, what the customer knows of it and the reason, sent to the
// reviewers as one text. A photo can be taken but is not sent. The form stays open after a send.
class BreakViewController : public BaseViewController, public platform::ImagePickerControllerDelegate {
    PLATFORM_CLASS(BreakViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;
    void additionalInit();
    void submitAction(platform::Button& sender);
    void photoAction(platform::Button& sender);
    void didFinishPickingMediaWithInfo(platform::ImagePickerController& picker,
                                       const platform::ImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(platform::ImagePickerController& picker) override;

    std::shared_ptr<platform::TextField> partnerNameField;
    std::shared_ptr<TKPlaceHolderTextView> partnerInfoTextView;
    std::shared_ptr<TKPlaceHolderTextView> breakReasonTextView;
    std::shared_ptr<platform::ScrollView> containerView;

  private:
    void dismissPicker();

    std::shared_ptr<MessageTextLimit> textLimit_;
};

}  // namespace quorvi
