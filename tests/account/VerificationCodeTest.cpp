/*
 * Tests how the code forms ask the server for a verification code and count their resend button
 * down, over six entries built on four screen classes. forms() describes each entry as data: how
 * to open it, which field and button to use, which request parameters to expect and what the
 * countdown titles read. Most tests loop over those entries, open each screen, type a number, tap
 * the request button, and drive the clock with advance(). Each loop ends by popping to the root,
 * so the next entry opens on an empty stack. Requests to GetVerificationCode add up across
 * entries, so waits and counts use running totals.
 */
#include <functional>

#include "account/AccountTest.h"
#include "account/ChangeNumViewController.h"
#include "account/ChangePsViewController.h"
#include "account/RegisterViewController.h"
#include "account/VerficationCodeViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

using namespace platform;
using namespace quorvi;

namespace {

// How each of the four code forms asks for a code and counts down.
struct CodeForm {
    // Passed to SCOPED_TRACE, so a failure names the entry it happened in.
    std::string name;
    // Pushes the screen and returns it. The lambdas capture the fixture, so they can only run
    // while that test's fixture is alive.
    std::function<std::shared_ptr<CodeFormViewController>()> open;
    // Outlet of the phone number field that typeNumber clears and fills.
    std::string numberOutlet;
    // Locator for the button that sends the request: the step button on registration screens, the
    // resend outlet elsewhere.
    By requestButton;
    // Whether msisdn goes out without the spaces around the typed number. Only the phone change
    // entry sets it.
    bool sendsTrimmed;
    // The checktype parameter expected in the request: "0" for the register purpose and phone
    // change, "1" for retrieval and password change.
    std::string checktype;
    // True when 60 already shows half a second after the request. False when it first shows only
    // after the first whole second, so the test waits 1.5 s instead.
    bool firstTickAtOnce;
    std::string counting;  // with the count in place of %d
    // Title the button shows once the count has run out and it is enabled again.
    std::string rest;
    // Whether a blank number is reported in an alert (true) or in a toast (false).
    bool emptyAsAlert;
    // Whether the screen also checks the digit count. That decides the message for "12345", and
    // whether a number embedded in longer text is refused.
    bool checksLength;
};

class VerificationCodeTest : public AccountTest {
  protected:
    // Stores the purpose under the "judge" key before the push, so the value is already written
    // when the screen is created.
    template <class Screen>
    std::shared_ptr<CodeFormViewController> openWithPurpose(const std::string& judge) {
        UserDefaults::standardUserDefaults().setString(judge, "judge");
        return pushLoggedIn<Screen>();
    }

    // Builds a new vector on each call. The step button is found by its text and class, the resend
    // button by its outlet name.
    std::vector<CodeForm> forms() {
        const By stepButton = By::text("获取验证码").ofClass("Button");
        const By resendButton = By::outlet("regetMsgbtn");
        return {
            {"registration", [this] { return openWithPurpose<RegisterViewController>("register"); },
             "phoneNumberField", stepButton, false, "0", false, "%d秒后重获", "重新获取验证码", true, true},
            {"retrieval", [this] { return openWithPurpose<RegisterViewController>("retrievePassword"); },
             "phoneNumberField", stepButton, false, "1", false, "%d秒后重获", "重新获取验证码", true, true},
            {"password change", [this] { return pushLoggedIn<ChangePsViewController>(); }, "phoneNumberField",
             resendButton, false, "1", true, "验证码已发送 %d", "重发送验证码", false, false},
            {"phone change", [this] { return pushLoggedIn<ChangeNumViewController>(); }, "newphoneNumberField",
             resendButton, true, "0", true, "验证码已发 %d", "重发送验证码", true, false},
            {"code form registering", [this] { return openWithPurpose<VerficationCodeViewController>("register"); },
             "phoneNumberField", resendButton, false, "0", true, "验证码已发送 %d", "重发送验证码", false, false},
            {"code form retrieving",
             [this] { return openWithPurpose<VerficationCodeViewController>("retrievePassword"); },
             "phoneNumberField", resendButton, false, "1", true, "验证码已发送 %d", "重发送验证码", false, false},
        };
    }

    // The button that shows the count.
    static std::shared_ptr<Button> countdownButton(const std::shared_ptr<CodeFormViewController>& screen) {
        // The registration screen shows its count on regetBtn and the other screens on
        // regetMsgbtn. The dynamic cast picks which one to read.
        auto registration = std::dynamic_pointer_cast<RegisterViewController>(screen);
        return registration ? registration->regetBtn : screen->regetMsgbtn;
    }

    // Replaces the first "%d" with the count, e.g. "%d秒后重获" and 60 give "60秒后重获". The format must
    // contain "%d": find would return npos, and replace would then throw std::out_of_range.
    static std::string withCount(const std::string& format, int n) {
        std::string text = format;
        text.replace(text.find("%d"), 2, std::to_string(n));
        return text;
    }

    // Clears first so each attempt replaces the text of the last one. An empty number leaves the
    // field cleared, without a type step.
    void typeNumber(const CodeForm& form, const std::string& number) {
        driver->clear(By::outlet(form.numberOutlet));
        if (!number.empty()) driver->type(By::outlet(form.numberOutlet), number);
    }
};

// A single server answer serves every form. The request count keeps growing because each form adds
// one more GetVerificationCode request.
TEST_F(VerificationCodeTest, EachFormAsksForACodeAndCountsItsResendButtonDown) {
    server.answerJson("GetVerificationCode", codeAnswer("4321"));
    size_t requests = 0;
    for (const CodeForm& form : forms()) {
        SCOPED_TRACE(form.name);
        auto screen = form.open();
        // The spaces around the number show which forms trim it before sending.
        typeNumber(form, " 13912345678 ");
        driver->tap(form.requestButton);
        // Waits for the running total, i.e. this form's own request, not an earlier form's.
        const Json sentParameters = waitForRequest("GetVerificationCode", ++requests);
        EXPECT_EQ(sentParameters, (Json{{"msisdn", form.sendsTrimmed ? "13912345678" : " 13912345678 "},
                                        {"checktype", form.checktype},
                                        {"imei", Device::current().identifier()},
                                        {"version", "1.0.0"}}));
        // The screen keeps the answered code, which later tests compare typed codes against.
        EXPECT_TRUE(screen->verificationCode);
        EXPECT_FALSE(shows("progress")) << "no overlay while a code is asked for";

        auto button = countdownButton(screen);
        ASSERT_TRUE(button);
        // The count starts at 60, at once or a second later, and ends with the button usable.
        advance(form.firstTickAtOnce ? 0.5 : 1.5);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->titleForState(ControlState::Disabled), withCount(form.counting, 60));
        // 59 more seconds bring the count from 60 down to 1, and the button is still disabled.
        advance(59);
        EXPECT_EQ(button->titleForState(ControlState::Disabled), withCount(form.counting, 1));
        EXPECT_FALSE(button->isEnabled());
        // The last second ends the count. The button comes back with the rest title, and the
        // screen drops its timer.
        advance(1);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->currentTitle(), form.rest);
        EXPECT_FALSE(screen->timer);
        // Pops to the root so the next form is pushed onto an empty stack.
        app->navigationController()->popToRootViewControllerAnimated(false);
    }
}

TEST_F(VerificationCodeTest, TheNumberIsCheckedBeforeACodeIsAskedFor) {
    for (const CodeForm& form : forms()) {
        SCOPED_TRACE(form.name);
        auto screen = form.open();
        // Two spaces count as no number on every form, so it is reported as missing rather than
        // malformed.
        typeNumber(form, "  ");
        driver->tap(form.requestButton);
        if (form.emptyAsAlert) {
            expectAlert("提示", "请输入手机号！");
        } else {
            expectToast("请输入手机号");
        }
        // Five digits get the digit-count message where the length is checked, and the format
        // message elsewhere.
        typeNumber(form, "12345");
        driver->tap(form.requestButton);
        expectAlert("提示", form.checksLength ? "手机号码位数不正确！" : "手机号码格式不正确！");
        // Eleven letters pass a length check, so every form reports the format instead.
        typeNumber(form, "abcdefghijk");
        driver->tap(form.requestButton);
        expectAlert("提示", "手机号码格式不正确！");
        // Lets any pending work run, so the zero count below also covers late requests.
        settle();
        EXPECT_EQ(sent("GetVerificationCode"), 0u);
        EXPECT_FALSE(screen->timer) << "no countdown without a request";
        app->navigationController()->popToRootViewControllerAnimated(false);
    }
}

TEST_F(VerificationCodeTest, OnlyTheRegistrationCountsCharacters) {
    // A number the detector finds in a longer text.
    server.answerJson("GetVerificationCode", codeAnswer("4321"));
    for (const CodeForm& form : forms()) {
        SCOPED_TRACE(form.name);
        form.open();
        // Taken per form, because earlier forms' requests are still counted.
        const size_t before = sent("GetVerificationCode");
        typeNumber(form, "电话13912345678");
        driver->tap(form.requestButton);
        // Forms that count characters refuse the longer text. The others send it exactly as typed.
        if (form.checksLength) {
            expectAlert("提示", "手机号码位数不正确！");
            settle();
            EXPECT_EQ(sent("GetVerificationCode"), before);
        } else {
            EXPECT_EQ(waitForRequest("GetVerificationCode", before + 1)["msisdn"], "电话13912345678");
        }
        app->navigationController()->popToRootViewControllerAnimated(false);
    }
}

TEST_F(VerificationCodeTest, ARefusalOrANetworkFailureLeavesTheCountdownRunning) {
    server.answerJson("GetVerificationCode", codeAnswer("1111"));
    // Meant to serve the first and second requests in turn: a code, then a refusal with a notice.
    server.answerJson("GetVerificationCode", {{"result", "0"}, {"notice", "发送过于频繁"}});
    auto screen = pushLoggedIn<ChangeNumViewController>();
    driver->type(By::outlet("newphoneNumberField"), "13912345678");
    driver->tap(By::outlet("regetMsgbtn"));
    waitForRequest("GetVerificationCode", 1);
    const auto first = screen->verificationCode;
    ASSERT_TRUE(first);

    // Runs out the first 60-second count so the resend button can be tapped again.
    advance(60);
    driver->tap(By::outlet("regetMsgbtn"));
    waitForRequest("GetVerificationCode", 2);
    expectAlert("提示", "发送过于频繁");
    EXPECT_EQ(screen->verificationCode, first) << "a refusal keeps the last code";
    // The countdown restarted with the tap, even though the server then refused.
    EXPECT_FALSE(screen->regetMsgbtn->isEnabled());

    advance(60);
    // A 503 answer with a plain-text body stands for the network failing.
    server.answer("GetVerificationCode", HarnessAnswer{503, "text/plain", "down", {}, std::nullopt});
    driver->tap(By::outlet("regetMsgbtn"));
    // The toast is awaited by pumping, since no request count marks when it appears.
    ASSERT_TRUE(pumpUntil([&] { return shows("toast \"网络不给力！\""); })) << driver->screenText();
    EXPECT_FALSE(screen->regetMsgbtn->isEnabled());
    EXPECT_TRUE(screen->timer);
}

// A second request in the middle of a count restarts it from 60 with a single timer.
TEST_F(VerificationCodeTest, ANewRequestRestartsTheCountWithOneTimer) {
    server.answerJson("GetVerificationCode", codeAnswer("1111"));
    auto screen = openWithPurpose<RegisterViewController>("register");
    driver->type(By::outlet("phoneNumberField"), "13912345678");
    driver->tap(By::text("获取验证码").ofClass("Button"));
    waitForRequest("GetVerificationCode", 1);
    advance(0.5);
    // Back on step 1, the step button asks again half-way through the count.
    auto registration = std::static_pointer_cast<RegisterViewController>(screen);
    // Step 1 holds the step button, which can ask again while the first count still runs.
    registration->switchMe(0);
    advance(30);
    driver->tap(By::text("获取验证码").ofClass("Button"));
    waitForRequest("GetVerificationCode", 2);
    // Just past the restart, the title reads 60 again instead of the first count's value.
    advance(1.2);
    EXPECT_EQ(registration->regetBtn->titleForState(ControlState::Disabled), "60秒后重获");
    // If the first timer still ran, two ticks would land in this second and the title would drop
    // below 59.
    advance(1);
    EXPECT_EQ(registration->regetBtn->titleForState(ControlState::Disabled), "59秒后重获")
        << "one tick a second: the first timer is gone";
    // The remaining 59 seconds finish the new count and re-enable the button.
    advance(59);
    EXPECT_TRUE(registration->regetBtn->isEnabled());
}

// The typed code is compared with the code from the last accepted answer. The first answer comes
// from codeAnswer("ab12"), the second carries digestOf("9876").
TEST_F(VerificationCodeTest, ATypedCodeMatchesOnlyTheLastAcceptedDigest) {
    // Step 2 of the registration checks the code by itself, which shows the rule plainly.
    server.answerJson("GetVerificationCode", codeAnswer("ab12"));
    server.answerJson("GetVerificationCode", {{"result", "1"}, {"code", digestOf("9876")}});  // lower case too
    auto screen = std::static_pointer_cast<RegisterViewController>(openWithPurpose<RegisterViewController>("register"));

    // Before any code: wrong.
    screen->switchMe(1);
    // Without any request yet, even "ab12" is refused.
    advance(0.5);
    driver->type(By::outlet("verificationCodeField"), "ab12");
    driver->tap(By::text("提交验证码").ofClass("Button"));
    expectAlert("提示", "验证码错误！");

    screen->switchMe(0);
    advance(0.5);
    driver->type(By::outlet("phoneNumberField"), "13912345678");
    driver->tap(By::text("获取验证码").ofClass("Button"));
    waitForRequest("GetVerificationCode", 1);
    advance(0.5);
    // An accepted request moves registration on to step 1.
    EXPECT_EQ(screen->currentStep(), 1);

    struct Case {
        std::string typed;
        bool right;
    };
    // "AB12" fails because case matters. " ab12 " passes because the spaces are dropped. "ab1"
    // fails, and an empty field gets its own message.
    const Case cases[] = {{"AB12", false}, {" ab12 ", true}, {"ab1", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        screen->switchMe(1);
        advance(0.5);
        driver->clear(By::outlet("verificationCodeField"));
        if (!c.typed.empty()) driver->type(By::outlet("verificationCodeField"), c.typed);
        driver->tap(By::text("提交验证码").ofClass("Button"));
        if (c.right) {
            // A right code raises no alert and moves on to step 2.
            EXPECT_TRUE(PopupRegistry::alerts().empty());
            EXPECT_EQ(screen->currentStep(), 2);
        } else {
            expectAlert("提示", c.typed.empty() ? "请输入验证码！" : "验证码错误！");
            EXPECT_EQ(screen->currentStep(), 1);
        }
    }

    // A second accepted code replaces the first.
    screen->switchMe(0);
    // Waits past the whole first count before asking again.
    advance(61);
    driver->tap(By::text("获取验证码").ofClass("Button"));
    waitForRequest("GetVerificationCode", 2);
    advance(0.5);
    // After the second answer, "ab12" no longer matches and "9876" does.
    for (const auto& [typed, right] : {std::pair{"ab12", false}, std::pair{"9876", true}}) {
        SCOPED_TRACE(typed);
        screen->switchMe(1);
        advance(0.5);
        driver->clear(By::outlet("verificationCodeField"));
        driver->type(By::outlet("verificationCodeField"), typed);
        driver->tap(By::text("提交验证码").ofClass("Button"));
        if (right) {
            EXPECT_EQ(screen->currentStep(), 2);
        } else {
            expectAlert("提示", "验证码错误！");
        }
    }
}

}  // namespace
