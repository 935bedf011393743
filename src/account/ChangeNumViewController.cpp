/*
 * Screen for changing the bound mobile number, built on CodeFormViewController. Its layout is the
 * shared form, with the code row shown and the password rows hidden. regetMsgAction asks the base
 * class for a code sent to the typed number. submitAction checks the number and that code locally,
 * then posts "UpdateCustomerInfo" through postSubmit. On acceptance it stores the new number as
 * the last user name and in the current login, then pops.
 */
#include "account/ChangeNumViewController.h"

#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "service/LoginSession.h"

using namespace platform;

namespace quorvi {

PLATFORM_LAYOUT(ChangeNumViewController, "ChangeNumViewController", b) {
    // The password fields of the shared form are not used here: they stay in the hidden group.
    CodeFormViewController::buildForm(b, {"修改绑定手机号", "newphoneNumberField", 15, 45, 90, 65, 180, true, std::nullopt});
}

// The style sets how requestCode treats an empty or wrong-length number, which number text it
// sends, whether the countdown shows at once, and the two resend titles.
ChangeNumViewController::ChangeNumViewController()
    : CodeFormViewController(CodeStyle{true, false, true, true, "验证码已发 %d", "重发送验证码"}) {}

void ChangeNumViewController::bindings(LayoutBindings& b) {
    CodeFormViewController::bindings(b);
    b.outlet("newphoneNumberField", &ChangeNumViewController::newphoneNumberField)
        .action("regetMsgAction:", &ChangeNumViewController::regetMsgAction);
}

// Field looks and the status-bar shift come before the base viewDidLoad. After it, the code row is
// shown, the old-password group with the password fields is hidden, and the only submit button is
// made in code inside the form view.
void ChangeNumViewController::viewDidLoad() {
    giveFieldLook(*newphoneNumberField, std::string("login_tel.png"));
    giveFieldLook(*passwordField, std::string("login_tel.png"));
    giveFieldLook(*verificationCodeField, std::nullopt);
    moveBelowStatusBar(navBgView, scrollView, true);
    regetMsgbtn->setCornerRadius(12);
    regetMsgbtn->setClipsToBounds(true);
    CodeFormViewController::viewDidLoad();
    verificationView->setHidden(false);
    oldPasswordView->setHidden(true);
    submitBtn = makeSubmitButton({20, 120, 280, 40}, "确认提交", 0, &ChangeNumViewController::submitAction);
    scrollView->addSubview(submitBtn);
    // Cleared so that the first submit runs the full number check.
    isAlert = false;
}

void ChangeNumViewController::regetMsgAction(Button&) {
    requestCode("0");
}

void ChangeNumViewController::submitAction(Button&) {
    newphoneNumberField->resignFirstResponder();
    verificationCodeField->resignFirstResponder();
    const std::string typedNumber = newphoneNumberField->text();
    const std::string number = trimmed(typedNumber);
    const std::string code = trimmed(verificationCodeField->text());
    // The digest is taken up front, but it is compared only after the number and empty-code checks
    // pass.
    const std::string digest = codeDigest(code);

    if (!passesNumberChecks(number)) return;
    if (code.empty()) {
        showToast("请输入验证码");
        return;
    }
    // The server never sees the code: a code counts only for the number it was sent to.
    if (!codeMatches(digest) || codeNumber() != number) {
        showToast("验证码错误");
        return;
    }

    Json parameters = Json::object();
    parameters["customerid"] = LoginSession::customerId();
    parameters["imei"] = Device::current().identifier();
    parameters["mobile"] = number;
    auto self = sharedAs<ChangeNumViewController>();
    // sentFor pins the login session current at submit time, so a login that has replaced it
    // before the answer keeps its own number. The untrimmed text goes to last_username and the
    // trimmed one to the login.
    postSubmit("UpdateCustomerInfo", parameters,
               [self, typedNumber, number, sentFor = LoginSession::ticket()](const Json&) {
        self->showToast("手机绑定修改成功!");
        UserDefaults::standardUserDefaults().setString(typedNumber, "last_username");
        UserDefaults::standardUserDefaults().synchronize();
        // Later requests send the login's number; the old one is no longer the customer's.
        auto current = LoginSession::loginInfo();
        if (current && LoginSession::isCurrent(sentFor)) current->phonenum = number;
        if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
    });
}

}  // namespace quorvi
