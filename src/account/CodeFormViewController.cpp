/*
 * Shared base of the SMS-code and password screens. A subclass builds its layout with buildForm
 * and passes in a CodeStyle. requestCode checks the number from numberField(), starts a 60-second
 * countdown on the resend button and posts "GetVerificationCode", keeping the returned code and
 * the number it was sent to. Submits compare the MD5 of the typed code with that stored code
 * through codeMatches, build their parameters with the helpers here, and post them with
 * postSubmit, which calls the caller's handler only for a successful answer. logIn and
 * rememberLogin keep the login and password for the next start.
 */
#include "account/CodeFormViewController.h"
#include "account/SavedPassword.h"

#include <algorithm>
#include <cctype>

#include "model/LoginInfo.h"
#include "model/RecordReader.h"
#include "model/ResponseState.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Utf16.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "service/APIClient.h"
#include "service/CacheUtil.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "service/LoginSession.h"
#include "service/StringAdditions.h"
#include "service/TTValidator.h"
#include "shell/AppDelegate.h"
#include "shell/StatusBar.h"
#include "shell/SysFunction.h"

using namespace platform;

namespace quorvi {

namespace {

// Casts to unsigned char before tolower, because passing a negative char is undefined; only ASCII
// letters change.
std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Replaces only the first "%d": "验证码已发送 %d" with 42 gives "验证码已发送 42", and a format without "%d"
// comes back unchanged.
std::string withCount(const std::string& format, int count) {
    std::string text = format;
    const auto at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(count));
    return text;
}

}  // namespace

// Each outlet name here is one that buildForm registers, except that the phone field's outlet name
// comes from FormRows.
void CodeFormViewController::bindings(LayoutBindings& b) {
    BaseViewController::bindings(b);
    b.outlet("navBgView", &CodeFormViewController::navBgView)
        .outlet("titleLabel", &CodeFormViewController::titleLabel)
        .outlet("scrollView", &CodeFormViewController::scrollView)
        .outlet("phoneNumberField", &CodeFormViewController::phoneNumberField)
        .outlet("passwordField", &CodeFormViewController::passwordField)
        .outlet("passwordAgainField", &CodeFormViewController::passwordAgainField)
        .outlet("verificationView", &CodeFormViewController::verificationView)
        .outlet("verificationCodeField", &CodeFormViewController::verificationCodeField)
        .outlet("regetMsgbtn", &CodeFormViewController::regetMsgbtn)
        .outlet("oldPasswordView", &CodeFormViewController::oldPasswordView)
        .outlet("oldPasswordField", &CodeFormViewController::oldPasswordField)
        .outlet("submitBtn", &CodeFormViewController::submitBtn)
        .action("submitAction:", &CodeFormViewController::submitAction)
        .action("textFieldDoneEditing:", &CodeFormViewController::textFieldDoneEditing);
}

// When this form is the only screen on the stack there is nothing to pop to, so the app delegate's
// loginSuccess runs instead.
void CodeFormViewController::backAction(View&) {
    auto nav = navigationController();
    if (nav && nav->viewControllers().size() > 1) {
        nav->popViewControllerAnimated(true);
    } else if (auto delegate = AppDelegate::shared()) {
        delegate->loginSuccess();
    }
}

// Every buildField field sends EditingDidEndOnExit here, so the Done key closes the keyboard.
void CodeFormViewController::textFieldDoneEditing(Control& sender) {
    sender.resignFirstResponder();
}

// Only the first button of the wrong-number alert counts. Clearing isAlert makes the next submit
// check the number again, and focus returns to the number field.
void CodeFormViewController::clickedButtonAtIndex(AlertView& alertView, int buttonIndex) {
    if (alertView.tag() != kWrongNumberAlertTag || buttonIndex != 0) return;
    isAlert = false;
    if (auto field = numberField()) field->becomeFirstResponder();
}

// ---- The code request

bool CodeFormViewController::requestCode(const std::string& checktype, std::function<void()> onAccepted) {
    // Returns true once the request is sent, not once it is accepted. The checks run in order: an
    // empty number (alert or toast, as the style says), then a length of 11 UTF-16 units when the
    // style asks for it, then the format. Any failure returns false and sends nothing.
    auto field = numberField();
    const std::string typed = field ? field->text() : std::string();
    const std::string number = trimmed(typed);
    if (number.empty()) {
        if (style_.emptyNumberAlert) {
            showAlertWithTitle("提示", "请输入手机号！");
        } else {
            showToast("请输入手机号");
        }
        return false;
    }
    if (style_.checksLength && Utf16::length(number) != 11) {
        showAlertWithTitle("提示", "手机号码位数不正确！");
        return false;
    }
    if (!TTValidator::isValidMobileNumber(number)) {
        showAlertWithTitle("提示", "手机号码格式不正确！");
        return false;
    }

    // The countdown starts before the request goes out, so the resend button stays disabled for
    // the full count even if the request fails.
    startCountdown();

    Json parameters = Json::object();
    // As the style says, the server gets either the trimmed number or the text as typed; the
    // stored number is always the trimmed one.
    parameters["msisdn"] = style_.sendsTrimmedNumber ? number : typed;
    parameters["checktype"] = checktype;
    parameters["imei"] = Device::current().identifier();
    auto self = sharedAs<CodeFormViewController>();
    APIClient::sharedClient().postAction(
        "GetVerificationCode", parameters,
        [self, number, onAccepted](const APIOperation&, const std::optional<Json>& answer) {
            const Json body = answer.value_or(Json());
            QLOG("Response JSON is %s", body.dump().c_str());
            auto state = ResponseState::responseStateWithDic(body);
            if (!state->success()) {
                self->showAlertWithTitle("提示", state->responseMessage.value_or(""));
                return;
            }
            // Stored only for a successful answer; a refusal or a network error leaves any earlier
            // code and number in place.
            self->verificationCode = readText(body, "code");
            self->codeNumber_ = number;
            if (onAccepted) onAccepted();
        },
        [self](const APIOperation&, const APIError& error) {
            self->showToast("网络不给力！");
            QLOG("Response error is %s", error.description.c_str());
        });
    return true;
}

void CodeFormViewController::startCountdown() {
    // One countdown per screen: a new request starts it again from 60.
    if (timer) timer->invalidate();
    timerCount = 60;
    auto self = sharedAs<CodeFormViewController>();
    std::weak_ptr<CodeFormViewController> weakSelf = self;
    // The closure holds only a weak pointer, so a tick does nothing once the screen is gone.
    timer = Timer::scheduledTimer(1.0, true, self, [weakSelf](Timer&) {
        if (auto strong = weakSelf.lock()) strong->changeTimerNum();
    });
    // With firstTickAtOnce, the count shows at once instead of one second later.
    if (style_.firstTickAtOnce) changeTimerNum();
}

// A tick with timerCount at 1 or more shows the count and lowers it. From 60 the ticks show 60, 59
// … 1, and the tick that finds 0 restores restTitle, re-enables the button and stops the timer.
// Without a resend button only the count moves.
void CodeFormViewController::changeTimerNum() {
    auto button = resendButton();
    if (timerCount >= 1) {
        if (button) {
            button->setTitle(withCount(style_.countingTitle, timerCount), ControlState::Disabled);
            button->setEnabled(false);
        }
        --timerCount;
        return;
    }
    if (button) {
        button->setTitle(std::string(style_.restTitle), ControlState::Normal);
        button->setEnabled(true);
    }
    if (timer) timer->invalidate();
    timer.reset();
}

// False when no code has been received or the digest is empty. The comparison ignores letter case,
// so a hex code matches in upper or lower case.
bool CodeFormViewController::codeMatches(const std::string& digest) const {
    return verificationCode && !digest.empty() && lowerCased(*verificationCode) == lowerCased(digest);
}

// ---- Submits

bool CodeFormViewController::passesNumberChecks(const std::string& trimmedNumber) {
    // While isAlert is set the number passes unchecked; clickedButtonAtIndex clears it.
    if (isAlert) return true;
    if (trimmedNumber.empty()) {
        showToast("请输入手机号");
        return false;
    }
    if (!TTValidator::isValidMobileNumber(trimmedNumber)) {
        // The alert reports to this screen and carries kWrongNumberAlertTag, so
        // clickedButtonAtIndex can recognise it.
        isAlert = true;
        auto alert = std::make_shared<AlertView>(std::nullopt, "您输入的手机号格式有误，请重试",
                                                 sharedAs<AlertViewDelegate>(), "确定");
        alert->setTag(kWrongNumberAlertTag);
        alert->show();
        return false;
    }
    return true;
}

// Both texts are trimmed only for the checks. A mismatch empties both fields so the user types
// them again.
bool CodeFormViewController::passesNewPasswordChecks() {
    const std::string password = trimmed(passwordField->text());
    const std::string again = trimmed(passwordAgainField->text());
    if (password.empty()) {
        showToast("请输入密码");
        return false;
    }
    if (again.empty()) {
        showToast("请再次输入密码");
        return false;
    }
    if (password != again) {
        showToast("两次输入的密码不相同");
        passwordField->setText("");
        passwordAgainField->setText("");
        return false;
    }
    return true;
}

std::optional<std::pair<std::string, std::string>> CodeFormViewController::checkedPasswordChange() {
    if (trimmed(oldPasswordField->text()).empty()) {
        showToast("请输入旧密码");
        return std::nullopt;
    }
    // Emptiness is judged on the trimmed text, but the untrimmed text is encrypted. An encryption
    // failure is only logged: the caller gets none and the user sees nothing.
    const std::optional<std::string> oldPassword = encryptedPassword(oldPasswordField->text());
    const std::optional<std::string> newPassword = encryptedPassword(passwordField->text());
    if (!oldPassword || !newPassword) {
        QLOG("password could not be encrypted");
        return std::nullopt;
    }
    // Both texts are encrypted with the same key, so equal results mean the new password repeats
    // the old one.
    if (*oldPassword == *newPassword) {
        showToast("新密码与原密码相同！");
        return std::nullopt;
    }
    return std::make_pair(*oldPassword, *newPassword);
}

// The code is checked before the password is encrypted. The digest, not the typed code, goes out
// as verificationcode, together with the member type.
std::optional<Json> CodeFormViewController::registerParameters(const std::string& trimmedPhone,
                                                              const std::string& password, const std::string& digest) {
    if (digest.empty()) {
        showToast("请输入验证码");
        return std::nullopt;
    }
    if (!codeMatches(digest)) {
        showToast("验证码错误");
        return std::nullopt;
    }
    const std::optional<std::string> encrypted = encryptedPassword(password);
    if (!encrypted) {
        QLOG("password could not be encrypted");
        return std::nullopt;
    }
    return Json{{"msisdn", trimmedPhone},
                {"password", *encrypted},
                {"imei", Device::current().identifier()},
                {"verificationcode", digest},
                {"type", type}};
}

// Both passwords arrive already encrypted, as checkedPasswordChange returns them.
Json CodeFormViewController::modifyPasswordParameters(const std::pair<std::string, std::string>& passwords) {
    Json parameters = Json::object();
    parameters["imei"] = Device::current().identifier();
    parameters["cusotmerid"] = LoginSession::customerIdText();
    parameters["oldpassword"] = passwords.first;
    parameters["newpassword"] = passwords.second;
    return parameters;
}

void CodeFormViewController::rememberLogin(const std::string& phone, const std::string& password) {
    UserDefaults& defaults = UserDefaults::standardUserDefaults();
    // The password form need not show its phone field; an empty one must not wipe the name
    // the login screen fills in next time.
    if (!phone.empty()) defaults.setString(phone, "last_username");
    SavedPassword::store(password);
    defaults.synchronize();
}

void CodeFormViewController::logIn(const Json& answer, const std::string& phone, const std::string& password) {
    // The cache is what the next start restores; left alone it would hold an earlier customer
    // under this customer's number and password.
    CacheUtil::writeCache(answer, "cache_login_info.plist");
    // A null login still reaches the app delegate. The phone and password are set only on a parsed
    // login but are remembered either way.
    std::shared_ptr<LoginInfo> login = LoginInfo::loginInfoWithdic(answer);
    if (login) {
        login->passWord = password;
        login->phonenum = phone;
    }
    rememberLogin(phone, password);
    if (auto delegate = AppDelegate::shared()) {
        delegate->setLoginInfo(login);
        delegate->loginSuccess();
    }
}

// The loading view is hidden on both paths. A refused answer shows its message through
// SysFunction::AlertWithMessage, so onAccepted only ever sees successful bodies. The callbacks
// hold the screen until the answer arrives.
void CodeFormViewController::postSubmit(const std::string& action, const Json& parameters,
                                        std::function<void(const Json& answer)> onAccepted) {
    showLoadingViewWithMessage("提交中...");
    QLOG("%s parameters %s", action.c_str(), parameters.dump().c_str());
    auto self = sharedAs<CodeFormViewController>();
    APIClient::sharedClient().postAction(
        action, parameters,
        [self, onAccepted](const APIOperation&, const std::optional<Json>& answer) {
            self->hideLoadingView();
            const Json body = answer.value_or(Json());
            QLOG("Response JSON is %s", body.dump().c_str());
            auto state = ResponseState::responseStateWithDic(body);
            if (!state->success()) {
                SysFunction::AlertWithMessage(state->responseMessage.value_or(""));
                return;
            }
            onAccepted(body);
        },
        [self](const APIOperation&, const APIError& error) {
            self->hideLoadingView();
            self->showToast("网络不给力！");
            QLOG("Response error is %s", error.description.c_str());
        });
}

// ---- Helpers

std::shared_ptr<View> CodeFormViewController::buildScreen(LayoutBuilder& b, const std::string& title) {
    // The root is a fixed 320×568 screen; the 44-point bar at its top holds the centred title and
    // a back button wired to "backAction:".
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 568}));
    root->setBackgroundColor(Color::rgba(1, 1, 1));
    auto navBg = std::make_shared<View>(Rect{0, 0, 320, 44});
    navBg->setBackgroundColor(Color::rgb255(253, 98, 42));
    auto titleLabel = std::make_shared<Label>(Rect{90, 0, 140, 44});
    titleLabel->setText(title);
    titleLabel->setTextAlignment(TextAlignment::Center);
    titleLabel->setTextColor(Color::rgba(1, 1, 1));
    auto back = std::make_shared<Button>(Rect{0, 0, 60, 44});
    back->setTitle("返回");
    navBg->addSubview(titleLabel);
    navBg->addSubview(back);
    root->addSubview(navBg);
    b.outlet("navBgView", navBg);
    b.outlet("titleLabel", titleLabel);
    b.action(back, "backAction:");
    return root;
}

// The Done return key together with EditingDidEndOnExit sends the field to textFieldDoneEditing.
std::shared_ptr<TextField> CodeFormViewController::buildField(LayoutBuilder& b, const Rect& frame,
                                                              const std::string& placeholder, bool secure) {
    auto field = std::make_shared<TextField>(frame);
    field->setPlaceholder(placeholder);
    field->setSecureTextEntry(secure);
    field->setReturnKeyType(ReturnKeyType::Done);
    b.action(field, "textFieldDoneEditing:", ControlEvents::EditingDidEndOnExit);
    return field;
}

void CodeFormViewController::buildForm(LayoutBuilder& b, const FormRows& rows) {
    auto root = buildScreen(b, rows.title);
    auto field = [&b](const Rect& frame, const std::string& placeholder, bool secure) {
        return buildField(b, frame, placeholder, secure);
    };
    // The form view starts at y 44, below the bar, and is registered as "scrollView".
    auto form = std::make_shared<View>(Rect{0, 44, 320, 524});
    auto phone = field({20, rows.phoneY, 280, 40}, "请输入手机号", false);

    auto codeGroup = std::make_shared<View>(Rect{0, rows.codeY, 320, 40});
    auto code = field({20, 0, 160, 40}, "请输入验证码", false);
    auto reget = std::make_shared<Button>(Rect{190, 0, 110, 40});
    reget->setTitle("获取验证码");
    reget->setBackgroundColor(Color::rgb255(253, 98, 42));
    codeGroup->addSubview(code);
    codeGroup->addSubview(reget);

    // The old-password group grows from 40 to 130 points when it must also hold the two
    // new-password fields.
    auto oldGroup = std::make_shared<View>(Rect{0, rows.oldY, 320, rows.passwordsInOldGroup ? 130.0 : 40.0});
    auto old = field({20, 0, 280, 40}, "请输入原密码", true);
    oldGroup->addSubview(old);

    auto password = field({20, rows.passwordY, 280, 40}, "请输入新密码", true);
    auto again = field({20, rows.againY, 280, 40}, "请再次输入新密码", true);
    // The phone field always goes into the form. With passwordsInOldGroup the new-password fields
    // go into the old-password group instead, so their y values are measured inside that group and
    // hiding the group hides them too.
    for (const auto& added : {phone, password, again}) {
        if (added != phone && rows.passwordsInOldGroup) {
            oldGroup->addSubview(added);
        } else {
            form->addSubview(added);
        }
    }
    form->addSubview(codeGroup);
    form->addSubview(oldGroup);
    // Without submitY no button is made here, and the screen makes its own in code.
    if (rows.submitY) {
        auto submit = std::make_shared<Button>(Rect{20, *rows.submitY, 280, 40});
        submit->setTitle("提交");
        submit->setBackgroundImage(Image::named("btn_pink.png")->stretchableImage(25, 12));
        submit->setTitleColor(Color::rgba(1, 1, 1));
        form->addSubview(submit);
        b.outlet("submitBtn", submit);
        b.action(submit, "submitAction:");
    }
    // Inserted at index 0 so the navigation bar stays above the form.
    root->insertSubview(form, 0);

    b.outlet("scrollView", form);
    b.outlet(rows.phoneOutlet, phone);
    b.outlet("passwordField", password);
    b.outlet("passwordAgainField", again);
    b.outlet("verificationView", codeGroup);
    b.outlet("verificationCodeField", code);
    b.outlet("regetMsgbtn", reget);
    b.outlet("oldPasswordView", oldGroup);
    b.outlet("oldPasswordField", old);
    b.action(reget, "regetMsgAction:");
}

// Strips spaces and tabs only: "  123\t" gives "123", and an all-blank text gives "".
std::string CodeFormViewController::trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// An MD5 failure gives "", which codeMatches never accepts.
std::string CodeFormViewController::codeDigest(const std::string& trimmedCode) {
    return MD5String(trimmedCode).value_or("");
}

std::optional<std::string> CodeFormViewController::encryptedPassword(const std::string& password) {
    // The key is the device identifier followed by the deployment's suffix.
    const std::string key = Device::current().identifier() + std::string(deployment::kPasswordKeySuffix);
    return EncryptUtil::encryptUseDES(password, key);
}

bool CodeFormViewController::underStatusBar() {
    return drawsUnderStatusBar();
}

// The icon is optional, 20×20 and always shown when given; every field gets the same 1-point light
// grey border.
void CodeFormViewController::giveFieldLook(TextField& field, const std::optional<std::string>& iconName) {
    if (iconName) {
        auto icon = std::make_shared<ImageView>(Image::named(*iconName));
        icon->setFrame({0, 0, 20, 20});
        field.setLeftView(icon);
        field.setLeftViewMode(TextFieldViewMode::Always);
    }
    field.setBorderWidth(1);
    field.setBorderColor(Color::rgba(221.0 / 255, 221.0 / 255, 221.0 / 255, 1));
}

// The highlighted state has its own image; the target is held weakly and fires on touch-up inside.
std::shared_ptr<Button> CodeFormViewController::pinkButton(const Rect& frame, const std::string& title, int tag,
                                                           std::weak_ptr<void> target, Control::Action action) {
    auto button = std::make_shared<Button>(frame);
    button->setBackgroundImage(Image::named("btn_pink.png")->stretchableImage(25, 12));
    button->setBackgroundImage(Image::named("btn_pink_h.png")->stretchableImage(25, 12), ControlState::Highlighted);
    button->setTitle(title);
    button->setTitleColor(Color::rgba(1, 1, 1));
    button->setTag(tag);
    button->addTarget(std::move(target), std::move(action), ControlEvents::TouchUpInside);
    return button;
}

void CodeFormViewController::moveBelowStatusBar(const std::shared_ptr<View>& navBg, const std::shared_ptr<View>& form,
                                                bool strip) {
    // Nothing moves unless the screen draws under the status bar. With strip, a 20-point black
    // band is added to the view last, so it sits above everything at the top.
    if (!underStatusBar()) return;
    fitBelowStatusBar(navBg.get(), form.get(), true);
    if (strip) {
        auto black = std::make_shared<View>(Rect{0, 0, 320, 20});
        black->setBackgroundColor(Color::rgba(0, 0, 0, 1));
        view()->addSubview(black);
    }
}

}  // namespace quorvi
