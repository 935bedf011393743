#pragma once

#include <memory>

#include "platform/ui/AlertView.h"
#include "shell/BaseViewController.h"

namespace platform {
class Button;
class Control;
class TextField;
class View;
}  // namespace platform

namespace quorvi {

// The login screen: the customer's mobile number and password, sent as "LoginClient". Shown
// modally inside a bar-less navigation container; closed by the application delegate.
class LoginViewController : public BaseViewController, public platform::AlertViewDelegate {
    PLATFORM_CLASS(LoginViewController)

  public:
    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    void loginAction(platform::Button& sender);
    void registerAction(platform::Button& sender);
    void retrievePasswordAction(platform::Button& sender);
    void cancelLogin(platform::Button& sender);
    void textFieldDoneEditing(platform::Control& sender);
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    bool isAlert() const { return isAlert_; }

    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::View> scrollView;
    std::shared_ptr<platform::TextField> usernameField;
    std::shared_ptr<platform::TextField> passwordField;
    // Made in code, inside scrollView.
    std::shared_ptr<platform::Button> loginButton;

  private:
    bool isAlert_ = false;
};

}  // namespace quorvi
