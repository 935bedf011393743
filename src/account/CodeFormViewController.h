#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/Json.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "shell/BaseViewController.h"

namespace platform {
class Label;
class LayoutBuilder;
class TextField;
class Timer;
class View;
}  // namespace platform

namespace quorvi {

class LoginInfo;

// Base of the account forms that prove a phone number with an SMS code: asks "GetVerificationCode",
// counts the resend button down and checks a typed code against the digest the server answered.
// Each form says how it checks the number and what its button reads while counting.
class CodeFormViewController : public BaseViewController, public platform::AlertViewDelegate {
    PLATFORM_CLASS(CodeFormViewController)

  public:
    struct CodeStyle {
        bool emptyNumberAlert = false;  // "请输入手机号！" as an alert, else "请输入手机号" as a toast
        bool checksLength = false;      // 11 characters or "手机号码位数不正确！"
        bool sendsTrimmedNumber = false;
        bool firstTickAtOnce = true;
        const char* countingTitle = "";  // "%d" takes the seconds left
        const char* restTitle = "";
    };

    explicit CodeFormViewController(CodeStyle style) : style_(style) {}

    // The outlets below, "submitAction:" and "textFieldDoneEditing:".
    static void bindings(platform::LayoutBindings& b);

    virtual void submitAction(platform::Button& sender) = 0;

    // Pops this form, or closes the login presentation when it is the container's only screen.
    void backAction(platform::View& sender) override;
    using BaseViewController::backAction;
    void textFieldDoneEditing(platform::Control& sender);
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    // One second of the resend countdown.
    void changeTimerNum();

    // The members of the forms' layouts; each form's layout fills those it has.
    std::shared_ptr<platform::View> navBgView;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::View> scrollView;  // the form container
    std::shared_ptr<platform::TextField> phoneNumberField;
    std::shared_ptr<platform::TextField> passwordField;
    std::shared_ptr<platform::TextField> passwordAgainField;
    std::shared_ptr<platform::View> verificationView;
    std::shared_ptr<platform::TextField> verificationCodeField;
    std::shared_ptr<platform::Button> regetMsgbtn;
    std::shared_ptr<platform::View> oldPasswordView;
    std::shared_ptr<platform::TextField> oldPasswordField;
    std::shared_ptr<platform::Button> submitBtn;

    int timerCount = 0;
    std::shared_ptr<platform::Timer> timer;
    // Digest of the code the last accepted request sent by SMS.
    std::optional<std::string> verificationCode;
    std::optional<std::string> judgeStr;
    std::string type;
    bool isAlert = false;

    static constexpr int kWrongNumberAlertTag = 1;

    // The layout of the password and phone forms: a bar with the title and back, then in the
    // form container the phone field, the two new-password fields, the code group (code field
    // and resend button) and the old-password group, at the given heights.
    struct FormRows {
        const char* title;
        const char* phoneOutlet;
        double phoneY, passwordY, againY, codeY, oldY;
        bool passwordsInOldGroup;      // the new-password fields go into the old-password group
        std::optional<double> submitY;  // a submit button of the layout, bound to "submitAction:"
    };
    static void buildForm(platform::LayoutBuilder& b, const FormRows& rows);
    // The screen's view with the bar ("navBgView", "titleLabel", back to "backAction:").
    static std::shared_ptr<platform::View> buildScreen(platform::LayoutBuilder& b, const std::string& title);
    // A field whose return key sends "textFieldDoneEditing:".
    static std::shared_ptr<platform::TextField> buildField(platform::LayoutBuilder& b, const platform::Rect& frame,
                                                           const std::string& placeholder, bool secure);

  protected:
    // The button that shows the countdown and the field the wrong-number alert gives the keyboard.
    virtual std::shared_ptr<platform::Button> resendButton() const { return regetMsgbtn; }
    virtual std::shared_ptr<platform::TextField> numberField() const { return phoneNumberField; }

    // Checks the number in the number field, starts the countdown and asks for a code. onAccepted
    // runs after an accepted answer has been kept. False when a check stopped it.
    bool requestCode(const std::string& checktype, std::function<void()> onAccepted = {});
    // Whether the digest is that of the last accepted code, ignoring case.
    bool codeMatches(const std::string& digest) const;
    // The number the last accepted code was asked for, trimmed.
    const std::optional<std::string>& codeNumber() const { return codeNumber_; }

    // The submit's number checks, skipped while the wrong-number alert is up: the toast
    // "请输入手机号", or the alert. False when they stopped the submit.
    bool passesNumberChecks(const std::string& trimmedNumber);

    // The new password and its repetition given and alike, after trimming; a mismatch empties
    // both fields. Toasts and false otherwise.
    bool passesNewPasswordChecks();
    // The old password given and, encrypted, different from the new one, both as typed. Gives
    // the two encrypted texts; toasts (or, when they cannot be encrypted, logs) and none otherwise.
    std::optional<std::pair<std::string, std::string>> checkedPasswordChange();
    // "RegisterClient" for the number, the password as typed and the typed code's digest, once
    // the code is given and right; toasts (or logs an unencryptable password) and none otherwise.
    std::optional<platform::Json> registerParameters(const std::string& trimmedPhone, const std::string& password,
                                                     const std::string& digest);
    // "ModifyPassword" for the logged-in customer.
    static platform::Json modifyPasswordParameters(const std::pair<std::string, std::string>& passwords);

    // After an accepted registration or retrieval: the answer becomes the application's login,
    // with the typed number and password, and the login presentation closes.
    void logIn(const platform::Json& answer, const std::string& phone, const std::string& password);
    // After an accepted password change: the typed number and the new password are remembered.
    static void rememberLogin(const std::string& phone, const std::string& password);

    // Sends a submit under the overlay "提交中...". A refusal shows the server's notice in a
    // one-button alert, a network failure the toast "网络不给力！"; onAccepted gets the answer.
    void postSubmit(const std::string& action, const platform::Json& parameters,
                    std::function<void(const platform::Json& answer)> onAccepted);

    // Set-up helpers shared by the forms.
    static std::string trimmed(const std::string& text);
    // The lower-case MD5 of the trimmed code; empty for an empty code.
    static std::string codeDigest(const std::string& trimmedCode);
    // Under the key text the services decrypt passwords with; none when it cannot be encrypted.
    static std::optional<std::string> encryptedPassword(const std::string& password);
    static bool underStatusBar();
    static void giveFieldLook(platform::TextField& field, const std::optional<std::string>& iconName);
    // The pink button of the forms, white title, calling the screen's action on a tap.
    template <class Screen>
    std::shared_ptr<platform::Button> makeSubmitButton(const platform::Rect& frame, const std::string& title,
                                                       int tag, void (Screen::*action)(platform::Button&)) {
        std::weak_ptr<Screen> weakSelf = sharedAs<Screen>();
        return pinkButton(frame, title, tag, weakSelf, [weakSelf, action](platform::Control& sender) {
            if (auto self = weakSelf.lock()) ((*self).*action)(static_cast<platform::Button&>(sender));
        });
    }
    // Moves the form below the status bar on systems 7 and 8, with a black strip over the bar.
    void moveBelowStatusBar(const std::shared_ptr<platform::View>& navBg,
                            const std::shared_ptr<platform::View>& form, bool strip);

  private:
    static std::shared_ptr<platform::Button> pinkButton(const platform::Rect& frame, const std::string& title,
                                                        int tag, std::weak_ptr<void> target,
                                                        platform::Control::Action action);
    void startCountdown();

    CodeStyle style_;
    std::optional<std::string> codeNumber_;
};

}  // namespace quorvi
