/*
 * Drives a shared code form in one of three modes, chosen by the "judge" string in the user
 * defaults: registration, password retrieval or password change. viewDidLoad sets the title, the
 * button text, the request type and which of the code group and old-password group shows.
 * submitAction dismisses the keyboard, runs the checks, builds the register or change-password
 * parameters and posts them. On success it reports the message and either logs in with the typed
 * number and password or, after a password change, remembers them and restarts at the login
 * screen.
 */
#include "account/VerficationCodeViewController.h"

#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "model/ResponseState.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

PLATFORM_LAYOUT(VerficationCodeViewController, "VerficationCodeViewController", b) {
    // The code group and the old-password group share a place: one of them shows.
    CodeFormViewController::buildForm(b, {"注册", "phoneNumberField", 10, 55, 100, 145, 145, false, 200.0});
}

VerficationCodeViewController::VerficationCodeViewController()
    : CodeFormViewController(CodeStyle{false, false, false, true, "验证码已发送 %d", "重发送验证码"}) {}

void VerficationCodeViewController::bindings(LayoutBindings& b) {
    CodeFormViewController::bindings(b);
    b.action("regetMsgAction:", &VerficationCodeViewController::regetMsgAction);
}

void VerficationCodeViewController::viewDidLoad() {
    CodeFormViewController::viewDidLoad();
    // The code group shows by default; only the password-change mode swaps it for the old-password
    // group.
    verificationView->setHidden(false);
    oldPasswordView->setHidden(true);
    judgeStr = UserDefaults::standardUserDefaults().stringForKey("judge");
    // Registration and password change both use type "1", and retrieval uses "2". Any other
    // "judge" value that is not a password change leaves the title, button and type as the form
    // set them.
    if (judgeStr == "register") {
        titleLabel->setText("注册");
        submitBtn->setTitle("注册");
        type = "1";
    } else if (judgeStr == "retrievePassword") {
        titleLabel->setText("找回密码");
        submitBtn->setTitle("提交");
        type = "2";
    } else if (changesPassword()) {
        titleLabel->setText("修改密码");
        submitBtn->setTitle("提交");
        type = "1";
        oldPasswordView->setHidden(false);
        verificationView->setHidden(true);
    }
    isAlert = false;
}

void VerficationCodeViewController::regetMsgAction(Button&) {
    // Requests a new code with "0" in registration mode and "1" in every other mode.
    requestCode(judgeStr == "register" ? "0" : "1");
}

void VerficationCodeViewController::submitAction(Button&) {
    // All five fields give up focus so the keyboard closes before any alert or request.
    for (const auto& field :
         {phoneNumberField, passwordField, passwordAgainField, verificationCodeField, oldPasswordField})
        field->resignFirstResponder();
    const std::string phoneText = phoneNumberField->text();
    const std::string passwordText = passwordField->text();
    // The code digest is taken from the trimmed code before any check runs.
    const std::string digest = codeDigest(trimmed(verificationCodeField->text()));

    // The number is checked trimmed, while the untrimmed text is kept for rememberLogin and logIn.
    if (!passesNumberChecks(trimmed(phoneText))) return;
    if (!passesNewPasswordChecks()) return;

    std::string action;
    Json parameters;
    if (changesPassword()) {
        const auto passwords = checkedPasswordChange();
        // A password change that fails its own checks stops here and posts nothing.
        if (!passwords) return;
        action = "ModifyPassword";
        parameters = modifyPasswordParameters(*passwords);
    } else {
        const auto registration = registerParameters(trimmed(phoneText), passwordText, digest);
        if (!registration) return;
        action = "RegisterClient";
        parameters = *registration;
    }

    auto self = sharedAs<VerficationCodeViewController>();
    // The lambda holds the controller strongly, along with copies of the number and password,
    // until the answer arrives.
    postSubmit(action, parameters, [self, phoneText, passwordText](const Json& answer) {
        self->showToast(ResponseState::responseStateWithDic(answer)->responseMessage.value_or(""));
        if (self->changesPassword()) {
            rememberLogin(phoneText, passwordText);
            self->showAlertWithTitle("提示", "密码修改成功，请重新登录!");
            // Pops to the root without animation before showing the login screen, so the user
            // signs in again with the new password.
            if (auto nav = self->navigationController()) nav->popToRootViewControllerAnimated(false);
            if (auto app = AppDelegate::shared()) app->showLogin();
        } else {
            self->logIn(answer, phoneText, passwordText);
        }
        // Posted after both branches, so a password change also sends "login_success".
        NotificationCenter::defaultCenter().postNotificationName("login_success");
    });
}

}  // namespace quorvi
