/*
 * Tests for the verification-code screen, whose purpose comes from the "judge" default: register,
 * retrievePassword or changePassword. open writes that default, then pushes the screen for a
 * logged-in customer; fill clears three fields and types into any that are given text. The tests
 * check the title, caption, type and visible group for each purpose, plus the order of
 * registration checks and the RegisterClient body. They also check that a password change sends
 * ModifyPassword, drops the login and presents the login screen.
 */
#include "account/AccountTest.h"
#include "account/LoginViewController.h"
#include "account/SavedPassword.h"
#include "account/VerficationCodeViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

using namespace platform;
using namespace quorvi;

namespace {

class VerficationCodeViewControllerTest : public AccountTest {
  protected:
    std::shared_ptr<VerficationCodeViewController> open(const std::string& judge) {
        // Written before the screen is created, because the screen is built according to this
        // default.
        UserDefaults::standardUserDefaults().setString(judge, "judge");
        return pushLoggedIn<VerficationCodeViewController>();
    }

    void fill(const std::string& phone, const std::string& password, const std::string& again) {
        for (const auto& [outlet, text] : {std::pair{"phoneNumberField", phone}, std::pair{"passwordField", password},
                                           std::pair{"passwordAgainField", again}}) {
            driver->clear(By::outlet(outlet));
            // Empty text leaves the field cleared.
            if (!text.empty()) driver->type(By::outlet(outlet), text);
        }
    }
};

TEST_F(VerficationCodeViewControllerTest, ThePurposeSetsTitleCaptionTypeAndGroups) {
    struct Case {
        std::string judge, title, caption, type;
        bool codeShown;
    };
    // Only changePassword hides the code group and shows the old-password group instead.
    const Case cases[] = {{"register", "注册", "注册", "1", true},
                          {"retrievePassword", "找回密码", "提交", "2", true},
                          {"changePassword", "修改密码", "提交", "1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.judge);
        auto screen = open(c.judge);
        EXPECT_EQ(screen->titleLabel->text(), c.title);
        EXPECT_EQ(screen->submitBtn->currentTitle(), c.caption);
        EXPECT_EQ(screen->type, c.type);
        EXPECT_EQ(screen->verificationView->isHidden(), !c.codeShown);
        EXPECT_EQ(screen->oldPasswordView->isHidden(), c.codeShown);
        // Popping to root between cases makes each case open a fresh screen.
        app->navigationController()->popToRootViewControllerAnimated(false);
    }
}

TEST_F(VerficationCodeViewControllerTest, RegisteringSendsTheCodesDigestAndLogsIn) {
    auto screen = open("register");
    server.answerJson("GetVerificationCode", codeAnswer("1357"));
    // " pw" is taken to match "pw", as the second and third cases show by passing the repetition
    // check with it.
    fill(" 13912345678", "pw", " pw");
    driver->tap(By::outlet("regetMsgbtn"));
    waitForRequest("GetVerificationCode");

    // Checked in order: the repetition, then the code.
    struct Case {
        std::string again, code, message;
    };
    for (const Case& c : {Case{"px", "1357", "两次输入的密码不相同"}, Case{" pw", "", "请输入验证码"},
                          Case{" pw", "1358", "验证码错误"}}) {
        SCOPED_TRACE(c.message);
        fill(" 13912345678", "pw", c.again);
        driver->clear(By::outlet("verificationCodeField"));
        if (!c.code.empty()) driver->type(By::outlet("verificationCodeField"), c.code);
        driver->tap(By::text("注册").ofClass("Button"));
        expectToast(c.message);
    }
    settle();
    // None of the failing cases reaches the server.
    EXPECT_EQ(sent("RegisterClient"), 0u);

    server.answerJson("RegisterClient", loginAnswer());
    fill(" 13912345678", "pw", " pw");
    driver->clear(By::outlet("verificationCodeField"));
    driver->type(By::outlet("verificationCodeField"), "1357");
    posted.clear();
    driver->tap(By::text("注册").ofClass("Button"));
    // The number is sent trimmed, the password encrypted and the code only as its digest.
    EXPECT_EQ(waitForRequest("RegisterClient"), (Json{{"msisdn", "13912345678"},
                                                      {"password", encrypted("pw")},
                                                      {"imei", Device::current().identifier()},
                                                      {"verificationcode", digestOf("1357")},
                                                      {"type", "1"},
                                                      {"version", "1.0.0"}}));
    ASSERT_TRUE(app->loginInfo());
    // The stored login keeps the number as typed, leading space included.
    EXPECT_EQ(app->loginInfo()->phonenum, " 13912345678");
    EXPECT_EQ(app->loginInfo()->passWord, "pw");
    EXPECT_EQ(SavedPassword::stored(), "pw");
    EXPECT_EQ(count("login_success"), 1);
}

TEST_F(VerficationCodeViewControllerTest, AChangedPasswordDropsTheLoginAndStillAnnouncesALogin) {
    auto screen = open("changePassword");
    // The number is checked although the request does not carry it.
    fill("", "new", "new");
    driver->type(By::outlet("oldPasswordField"), "old");
    driver->tap(By::text("提交").ofClass("Button"));
    expectToast("请输入手机号");

    server.answerJson("ModifyPassword", {{"result", "1"}, {"notice", "密码修改成功"}});
    fill("13812345678", "new", "new");
    posted.clear();
    driver->tap(By::text("提交").ofClass("Button"));
    // The body carries no number; the key spelled "cusotmerid" is what is sent.
    EXPECT_EQ(waitForRequest("ModifyPassword"), (Json{{"imei", Device::current().identifier()},
                                                      {"cusotmerid", "5021"},
                                                      {"oldpassword", encrypted("old")},
                                                      {"newpassword", encrypted("new")},
                                                      {"version", "1.0.0"}}));
    // The login is cleared, yet exactly one login_success is posted, and the new password is the
    // one stored.
    EXPECT_FALSE(app->loginInfo());
    EXPECT_EQ(count("login_success"), 1);
    EXPECT_EQ(SavedPassword::stored(), "new");
    // The stack is back at root at once, and after the animation a navigation controller with the
    // login screen on top is presented.
    EXPECT_EQ(app->navigationController()->viewControllers().size(), 1u);
    advance(0.35);
    auto presented = std::dynamic_pointer_cast<NavigationController>(
        app->navigationController()->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(presented->topViewController()));
}

}  // namespace
