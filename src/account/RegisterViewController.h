#pragma once

#include <memory>
#include <string>

#include "account/CodeFormViewController.h"
#include "platform/ui/ScrollViewDelegate.h"

namespace platform {
class ImageView;
class Label;
class ScrollView;
class TextField;
class View;
}  // namespace platform

namespace quorvi {

// Registration and password retrieval, in three steps on one screen: the number and a code
// request, the code, the password ("RegisterClient"). What it is for is stored under "judge" by
// its opener; an accepted answer logs the customer in and closes the login presentation.
class RegisterViewController : public CodeFormViewController, public platform::ScrollViewDelegate {
    PLATFORM_CLASS(RegisterViewController)

  public:
    RegisterViewController();

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    // By the sender's tag: 0 asks for a code, 1 checks it, any other submits.
    void submitAction(platform::Button& sender) override;
    void regetCode(platform::Button& sender);
    void switchAction(platform::Button& sender);
    void forgetPassword(platform::Button& sender);
    void getCode();
    void switchMe(int index);
    void submitPassword();

    void scrollViewDidEndDecelerating(platform::ScrollView& scrollView) override;

    // The step whose page shows (0 to 2).
    int currentStep() const { return step_; }

    std::shared_ptr<platform::View> menuView;
    std::shared_ptr<platform::Button> itemOne;
    std::shared_ptr<platform::Button> itemTwo;
    std::shared_ptr<platform::Button> itemThree;
    std::shared_ptr<platform::ImageView> slideImageView;
    std::shared_ptr<platform::ScrollView> containerView;
    std::shared_ptr<platform::View> item1;
    std::shared_ptr<platform::View> item2;
    std::shared_ptr<platform::View> item3;
    std::shared_ptr<platform::Label> tipLabel;
    std::shared_ptr<platform::Button> regetBtn;

  protected:
    std::shared_ptr<platform::Button> resendButton() const override { return regetBtn; }
    std::shared_ptr<platform::TextField> numberField() const override { return phoneNumberField; }

  private:
    void endEditing();
    void readPurpose();

    int step_ = 0;
};

}  // namespace quorvi
