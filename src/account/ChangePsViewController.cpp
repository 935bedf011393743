/*
 * Password-change screen on the shared code form: three password fields in the old-password group
 * and a submit button made in code. submitAction runs the base checks, encrypts the old and new
 * passwords, and posts "ModifyPassword". On acceptance it saves the new password for the login
 * screen, returns to the root screen and has the app delegate show the login screen.
 */
#include "account/ChangePsViewController.h"

#include "model/ResponseState.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "shell/AppDelegate.h"

using namespace platform;

namespace quorvi {

PLATFORM_LAYOUT(ChangePsViewController, "ChangePsViewController", b) {
    // The submit button is made in code at y 150, below the three password fields.
    CodeFormViewController::buildForm(b, {"修改密码", "phoneNumberField", 205, 55, 100, 250, 10, false, std::nullopt});
}

ChangePsViewController::ChangePsViewController()
    : CodeFormViewController(CodeStyle{false, false, false, true, "验证码已发送 %d", "重发送验证码"}) {}

void ChangePsViewController::bindings(LayoutBindings& b) {
    CodeFormViewController::bindings(b);
    b.action("regetMsgAction:", &ChangePsViewController::regetMsgAction);
}

// Lock icons are set before the base setup; the button is added to the form view once that setup
// has run.
void ChangePsViewController::viewDidLoad() {
    for (const auto& field : {oldPasswordField, passwordField, passwordAgainField})
        giveFieldLook(*field, std::string("login_lock.png"));
    moveBelowStatusBar(navBgView, scrollView, true);
    CodeFormViewController::viewDidLoad();
    submitBtn = makeSubmitButton({20, 150, 280, 40}, "确认修改", 0, &ChangePsViewController::submitAction);
    scrollView->addSubview(submitBtn);
}

void ChangePsViewController::regetMsgAction(Button&) {
    requestCode("1");
}

void ChangePsViewController::submitAction(Button&) {
    for (const auto& field : {oldPasswordField, passwordField, passwordAgainField}) field->resignFirstResponder();
    // Both texts are captured for the answer handler, which runs later, after the fields may have
    // been edited or cleared.
    const std::string newText = passwordField->text();
    const std::string phoneText = phoneNumberField->text();
    if (!passesNewPasswordChecks()) return;
    const auto passwords = checkedPasswordChange();
    if (!passwords) return;

    auto self = sharedAs<ChangePsViewController>();
    postSubmit("ModifyPassword", modifyPasswordParameters(*passwords), [self, phoneText, newText](const Json& answer) {
        self->showToast(ResponseState::responseStateWithDic(answer)->responseMessage.value_or(""));
        // phoneText is empty when the form shows no phone number, and rememberLogin then keeps the
        // stored user name.
        rememberLogin(phoneText, newText);
        self->showAlertWithTitle("提示", "密码修改成功，请重新登录!");
        // The pop has no animation, so the stack is already at its root when the app delegate
        // takes over.
        if (auto nav = self->navigationController()) nav->popToRootViewControllerAnimated(false);
        if (auto app = AppDelegate::shared()) {
            app->loginSuccess();
            app->showLogin();
        }
    });
}

}  // namespace quorvi
