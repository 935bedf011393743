/*
 * Tests for the change-phone-number screen against the fake server. Each test pushes the screen
 * logged in. It has a code "2468" answered for a typed number, then fills the number and code
 * fields and taps 确认提交. The tests check what UpdateCustomerInfo sends and what is stored
 * afterwards. They also check the order of the form checks that stop anything being sent, and how
 * a refusal notice and a network failure are shown.
 */
#include "account/AccountTest.h"
#include "account/ChangeNumViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

using namespace platform;
using namespace quorvi;

namespace {

class ChangeNumViewControllerTest : public AccountTest {
  protected:
    // A code "2468" asked for the number as typed.
    std::shared_ptr<ChangeNumViewController> openWithCodeFor(const std::string& number) {
        auto screen = pushLoggedIn<ChangeNumViewController>();
        // The answer is registered before the tap, so the code request triggered by regetMsgbtn
        // gets "2468".
        server.answerJson("GetVerificationCode", codeAnswer("2468"));
        driver->type(By::outlet("newphoneNumberField"), number);
        driver->tap(By::outlet("regetMsgbtn"));
        // Waiting here ensures the screen holds the code, and knows which number it was asked for,
        // before any submit.
        waitForRequest("GetVerificationCode");
        return screen;
    }

    void submit(const std::string& number, const std::string& code) {
        // Each field is cleared first, so successive cases replace the previous text. An empty
        // argument leaves the field blank.
        driver->clear(By::outlet("newphoneNumberField"));
        if (!number.empty()) driver->type(By::outlet("newphoneNumberField"), number);
        driver->clear(By::outlet("verificationCodeField"));
        if (!code.empty()) driver->type(By::outlet("verificationCodeField"), code);
        driver->tap(By::text("确认提交").ofClass("Button"));
    }
};

TEST_F(ChangeNumViewControllerTest, TheNewNumberIsSavedAfterTheCodeIsCheckedHere) {
    auto screen = openWithCodeFor(" 13912345678 ");
    // After a code is requested, the code entry is visible and the old-password section stays
    // hidden.
    EXPECT_TRUE(screen->verificationView->isHidden() == false);
    EXPECT_TRUE(screen->oldPasswordView->isHidden());
    EXPECT_EQ(screen->regetMsgbtn->cornerRadius(), 12);

    server.answerJson("UpdateCustomerInfo", {{"result", "1"}, {"notice", ""}});
    // The number is padded with spaces. The request must carry it trimmed, while last_username
    // keeps it exactly as typed.
    submit(" 13912345678 ", "2468");
    const Json parameters = waitForRequest("UpdateCustomerInfo");
    EXPECT_EQ(parameters, (Json{{"customerid", 5021},
                                {"imei", Device::current().identifier()},
                                {"mobile", "13912345678"},
                                {"version", "1.0.0"}}))
        << "the id as a number, the number trimmed, no code";
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("last_username"), " 13912345678 ");
    EXPECT_EQ(app->loginInfo()->phonenum, "13912345678") << "later requests send the new number";
    // Lets the pop animation finish before the navigation stack is counted.
    advance(0.35);
    EXPECT_EQ(app->navigationController()->viewControllers().size(), 1u) << "the screen was popped";
}

TEST_F(ChangeNumViewControllerTest, TheFormIsCheckedBeforeTheNumberIsSent) {
    auto screen = openWithCodeFor("13912345678");
    struct Case {
        std::string number, code, message;
    };
    // The cases run in order on the same screen, each expecting a toast. The last one shows the
    // code is tied to the number it was sent to.
    const Case cases[] = {
        {" ", "2468", "请输入手机号"},
        {"13912345678", "", "请输入验证码"},
        {"13912345678", "2469", "验证码错误"},
        // The code was sent to another number: it does not prove this one.
        {"13700000000", "2468", "验证码错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number + " / " + c.code);
        submit(c.number, c.code);
        expectToast(c.message);
    }
    // "12345" passes the emptiness and code checks but fails the format check. That failure is
    // shown as an alert rather than a toast, and focus returns to the number field.
    submit("12345", "2468");
    EXPECT_TRUE(screen->isAlert);
    expectAlert(std::nullopt, "您输入的手机号格式有误，请重试");
    EXPECT_TRUE(screen->newphoneNumberField->isFirstResponder());
    // Lets pending work run, so a request sent late would still be counted.
    settle();
    EXPECT_EQ(sent("UpdateCustomerInfo"), 0u);
}

TEST_F(ChangeNumViewControllerTest, ARefusalShowsTheNoticeAndAFailureTheToast) {
    openWithCodeFor("13912345678");
    // A result of "0" is a refusal, whose notice is shown in an alert with an empty title.
    server.answerJson("UpdateCustomerInfo", {{"result", "0"}, {"notice", "该手机号已注册"}});
    submit("13912345678", "2468");
    waitForRequest("UpdateCustomerInfo");
    expectAlert("", "该手机号已注册");
    // Nothing is remembered on refusal, and the login record keeps its original number.
    EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey("last_username"));
    EXPECT_EQ(app->loginInfo()->phonenum, "13812345678");
    EXPECT_TRUE(driver->topScreen<ChangeNumViewController>());

    // A 503 plain-text answer counts as a network failure. The screen then shows the failure toast
    // and removes its progress indicator.
    server.answer("UpdateCustomerInfo", HarnessAnswer{503, "text/plain", "down", {}, std::nullopt});
    driver->tap(By::text("确认提交").ofClass("Button"));
    ASSERT_TRUE(pumpUntil([&] { return shows("toast \"网络不给力！\""); })) << driver->screenText();
    EXPECT_FALSE(shows("progress"));
}

}  // namespace
