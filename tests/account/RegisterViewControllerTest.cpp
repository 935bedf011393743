/*
 * Tests for the three-step registration screen, driven from the login screen on the My tab through
 * a harness. The harness answers server actions with canned JSON, types into outlets, taps buttons
 * by their text and advances simulated time so transitions finish. The tests follow a number
 * through step one, the code through step two and the password through step three, then check the
 * RegisterClient body and where the resulting login is kept: app state, defaults, keychain and the
 * login cache. Further tests cover the registration and retrieval purposes, form checks, refusals
 * and HTTP failures, the back button, swipe paging and the layout for each system version.
 */
#include "account/AccountTest.h"
#include "account/LoginViewController.h"
#include "account/RegisterViewController.h"
#include "account/SavedPassword.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextField.h"
#include "service/CacheUtil.h"

using namespace platform;
using namespace quorvi;

namespace {

// Shared steps for every test here: openFromLogin creates the screen, and reachStepThree then
// fills steps one and two on it, so it must run after openFromLogin.
class RegisterViewControllerTest : public AccountTest {
  protected:
    // The login screen opened from the My tab, then its registration or retrieval button.
    std::shared_ptr<RegisterViewController> openFromLogin(const std::string& button = "快速注册") {
        start();
        // Tab index 2 holds the My tab, whose login screen carries the registration and
        // forgotten-password buttons.
        driver->chooseTab(2);
        // Each 0.35 s advance lets a push or presentation finish, so the next tap finds the new
        // screen on top.
        advance(0.35);
        driver->tap(By::text(button).ofClass("Button"));
        advance(0.35);
        // The result is only usable as a RegisterViewController when the tap really pushed one.
        return driver->topScreen<RegisterViewController>();
    }

    // Steps 1 and 2 done with the code "5678" for the number.
    void reachStepThree(const std::string& number) {
        // The answer is registered before the tap so the request that the button sends finds it;
        // step two later types the same "5678", which is why that step passes.
        server.answerJson("GetVerificationCode", codeAnswer("5678"));
        driver->type(By::outlet("phoneNumberField"), number);
        driver->tap(By::text("获取验证码").ofClass("Button"));
        // The request goes out asynchronously, so the test waits for it before advancing to the
        // page change.
        waitForRequest("GetVerificationCode");
        advance(0.5);
        driver->type(By::outlet("verificationCodeField"), "5678");
        driver->tap(By::text("提交验证码").ofClass("Button"));
        advance(0.5);
    }

    static Json registeredAnswer() {
        // Built from the login answer so it still carries the customer that the login checks read,
        // such as customerId 5021.
        Json answer = loginAnswer();
        answer["notice"] = "注册成功";
        return answer;
    }
};

TEST_F(RegisterViewControllerTest, ARegistrationGoesThroughTheThreeStepsAndLogsTheCustomerIn) {
    auto screen = openFromLogin();
    EXPECT_EQ(screen->titleLabel->text(), "注册");
    EXPECT_EQ(screen->type, "1");
    EXPECT_EQ(screen->currentStep(), 0);
    // While step one shows, the code field is not reachable on screen.
    EXPECT_FALSE(driver->exists(By::outlet("verificationCodeField"))) << "step 2 is off screen";

    server.answerJson("GetVerificationCode", codeAnswer("5678"));
    // The leading space is deliberate. The request below carries the trimmed "13912345678", while
    // the stored login and last_username keep " 13912345678".
    driver->type(By::outlet("phoneNumberField"), " 13912345678");
    driver->tap(By::text("获取验证码").ofClass("Button"));
    waitForRequest("GetVerificationCode");
    advance(0.5);
    EXPECT_EQ(screen->currentStep(), 1);
    // Each step is one 320-point page, so step 1 rests at offset 320 and step 2 at 640.
    EXPECT_EQ(screen->containerView->contentOffset().x, 320);
    // The tip shows the first three and last four digits: 13912345678 becomes 139***5678.
    EXPECT_EQ(screen->tipLabel->text(), "验证码已发送至139***5678,");
    // The menu item for the current step is disabled, and the slide image is centred under it.
    EXPECT_FALSE(screen->itemTwo->isEnabled());
    EXPECT_TRUE(screen->itemOne->isEnabled());
    EXPECT_EQ(screen->slideImageView->center().x, screen->itemTwo->center().x);

    driver->type(By::outlet("verificationCodeField"), "5678");
    driver->tap(By::text("提交验证码").ofClass("Button"));
    advance(0.5);
    EXPECT_EQ(screen->currentStep(), 2);

    // Holding the response keeps the request pending, so the progress overlay can be seen before
    // the answer arrives.
    server.hold("RegisterClient");
    driver->type(By::outlet("passwordField"), " new pass");
    driver->tap(By::text("提交资料").ofClass("Button"));
    EXPECT_TRUE(shows("progress \"提交中...\"")) << driver->screenText();
    // The request is sent asynchronously, so the test pumps until the server has recorded it.
    ASSERT_TRUE(pumpUntil([&] { return server.lastRequest("RegisterClient").has_value(); }));
    // The password keeps its leading space but is encrypted, the code is sent only as a digest,
    // and type "1" marks a registration.
    EXPECT_EQ(*server.lastRequest("RegisterClient")->reqJson, (Json{{"msisdn", "13912345678"},
                                {"password", encrypted(" new pass")},
                                {"imei", Device::current().identifier()},
                                {"verificationcode", digestOf("5678")},
                                {"type", "1"},
                                {"version", "1.0.0"}}));

    // Clearing the posted notices makes count("login_success") below count only this registration.
    posted.clear();
    // Releases the held request by its index, answering it with the registration answer.
    server.respondJson(server.lastRequest("RegisterClient")->index, registeredAnswer());
    settle();
    auto login = app->loginInfo();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->customerId, 5021);
    EXPECT_EQ(login->phonenum, " 13912345678");
    EXPECT_EQ(login->passWord, " new pass");
    auto& defaults = UserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults.stringForKey("last_username"), " 13912345678");
    EXPECT_EQ(SavedPassword::stored(), " new pass");
    // Written so that the next start restores this customer, not an earlier one.
    EXPECT_EQ(CacheUtil::readCacheOfType("cache_login_info.plist"), registeredAnswer());
    EXPECT_EQ(count("login_success"), 1);
    advance(0.35);
    // Checked after a further 0.35 s so the dismissal animation has finished.
    EXPECT_FALSE(app->navigationController()->presentedViewController()) << "the login presentation closed";
}

// Each purpose in a fresh installation: a registration leaves a login behind that would change
// what the My tab shows at the next start.
struct Purpose {
    // The button tapped on the login screen, the screen title it leads to, the type sent in
    // RegisterClient and the checktype sent in GetVerificationCode.
    std::string button, title, type, checktype;
};

class RegisterPurposeTest : public RegisterViewControllerTest, public ::testing::WithParamInterface<Purpose> {};

TEST_P(RegisterPurposeTest, RetrievalDiffersInTitleTypeAndChecktype) {
    const Purpose& c = GetParam();
    // Answered before the screen opens, so either purpose gets a successful registration and a
    // login.
    server.answerJson("RegisterClient", registeredAnswer());
    auto screen = openFromLogin(c.button);
    EXPECT_EQ(screen->titleLabel->text(), c.title);
    reachStepThree("13912345678");
    // The first GetVerificationCode request is the one reachStepThree sent.
    EXPECT_EQ(server.requests("GetVerificationCode").at(0).reqJson->value("checktype", ""), c.checktype);
    driver->type(By::outlet("passwordField"), "secret");
    driver->tap(By::text("提交资料").ofClass("Button"));
    EXPECT_EQ(waitForRequest("RegisterClient")["type"], c.type);
    EXPECT_TRUE(app->loginInfo());
}

// Registration sends type "1" and checktype "0"; retrieval sends type "2" and checktype "1".
INSTANTIATE_TEST_SUITE_P(Purposes, RegisterPurposeTest,
                         ::testing::Values(Purpose{"快速注册", "注册", "1", "0"},
                                           Purpose{"忘记密码？", "取回密码", "2", "1"}));

TEST_F(RegisterViewControllerTest, TheForgottenPasswordButtonTurnsTheScreenIntoRetrieval) {
    auto screen = openFromLogin();
    driver->tap(By::text("忘记密码？").ofClass("Button"));
    EXPECT_EQ(screen->titleLabel->text(), "取回密码");
    EXPECT_EQ(screen->type, "2");
    // The purpose is also written to the "judge" default, the same key that the verification-code
    // screen reads.
    EXPECT_EQ(screen->judgeStr, "retrievePassword");
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("judge"), "retrievePassword");
    server.answerJson("GetVerificationCode", codeAnswer("5678"));
    driver->type(By::outlet("phoneNumberField"), "13912345678");
    driver->tap(By::text("获取验证码").ofClass("Button"));
    EXPECT_EQ(waitForRequest("GetVerificationCode")["checktype"], "1");
}

TEST_F(RegisterViewControllerTest, TheLastStepChecksTheFormWithToasts) {
    auto screen = openFromLogin();
    reachStepThree("13912345678");
    ASSERT_EQ(screen->currentStep(), 2);

    // The number on step 1 is still read: wrong, it opens the alert, which then gives it the keyboard.
    screen->phoneNumberField->setText("12345");
    driver->type(By::outlet("passwordField"), "secret");
    driver->tap(By::text("提交资料").ofClass("Button"));
    // isAlert is true while the alert is open and is reset once expectAlert dismisses it.
    EXPECT_TRUE(screen->isAlert);
    expectAlert(std::nullopt, "您输入的手机号格式有误，请重试");
    EXPECT_FALSE(screen->isAlert);
    EXPECT_TRUE(screen->phoneNumberField->isFirstResponder());

    struct Case {
        std::string phone, password, code, message;
    };
    // Each case breaks one field only. Whitespace-only text counts as empty, and "5679" differs
    // from the accepted "5678".
    const Case cases[] = {
        {"   ", "secret", "5678", "请输入手机号"},
        {"13912345678", "  ", "5678", "请输入密码"},
        {"13912345678", "secret", " ", "请输入验证码"},
        {"13912345678", "secret", "5679", "验证码错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        screen->phoneNumberField->setText(c.phone);
        screen->passwordField->setText(c.password);
        screen->verificationCodeField->setText(c.code);
        driver->tap(By::text("提交资料").ofClass("Button"));
        expectToast(c.message);
    }
    settle();
    // Checked after settle so that no late request from any case can slip by.
    EXPECT_EQ(sent("RegisterClient"), 0u);

    // A number changed after the code was accepted is sent with that code.
    server.answerJson("RegisterClient", registeredAnswer());
    screen->phoneNumberField->setText("13700000000");
    screen->verificationCodeField->setText("5678");
    driver->tap(By::text("提交资料").ofClass("Button"));
    EXPECT_EQ(waitForRequest("RegisterClient")["msisdn"], "13700000000");
}

TEST_F(RegisterViewControllerTest, ARefusalKeepsTheLastStepAndAFailureShowsTheToast) {
    auto screen = openFromLogin();
    reachStepThree("13912345678");
    // Result "0" is a refusal, and its notice becomes the alert message.
    server.answerJson("RegisterClient", {{"result", "0"}, {"notice", "该手机号已注册"}});
    driver->type(By::outlet("passwordField"), "secret");
    driver->tap(By::text("提交资料").ofClass("Button"));
    waitForRequest("RegisterClient");
    EXPECT_FALSE(shows("progress"));
    // The alert has an empty title, and the screen stays on step 2 with no login or stored
    // password.
    expectAlert("", "该手机号已注册");
    EXPECT_EQ(screen->currentStep(), 2);
    EXPECT_FALSE(app->loginInfo());
    EXPECT_FALSE(SavedPassword::stored());

    // An HTTP 503 is a failure rather than a refusal: it shows the network toast and the screen
    // stays on top.
    server.answer("RegisterClient", HarnessAnswer{503, "text/plain", "down", {}, std::nullopt});
    driver->tap(By::text("提交资料").ofClass("Button"));
    ASSERT_TRUE(pumpUntil([&] { return shows("toast \"网络不给力！\""); })) << driver->screenText();
    EXPECT_FALSE(shows("progress"));
    EXPECT_TRUE(driver->topScreen<RegisterViewController>());
}

TEST_F(RegisterViewControllerTest, BackLeavesTheScreenFromAnyStep) {
    auto screen = openFromLogin();
    reachStepThree("13912345678");
    // From step 3 the back button pops to the login screen instead of stepping back.
    driver->tap(By::text("返回").ofClass("Button"));
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<LoginViewController>());

    // Alone in its container it closes the presentation instead.
    auto alone = std::make_shared<RegisterViewController>();
    auto container = std::make_shared<NavigationController>(alone);
    // The login presentation is dismissed first so that the root navigation controller is free to
    // present the new container.
    app->navigationController()->dismissViewControllerAnimated(false);
    app->navigationController()->presentViewController(container, false);
    driver->tap(By::text("返回").ofClass("Button"));
    advance(0.35);
    EXPECT_FALSE(app->navigationController()->presentedViewController());
}

TEST_F(RegisterViewControllerTest, ASwipedContainerShowsTheStepItRestsOn) {
    auto screen = openFromLogin();
    // Offset 640 is two pages of 320, so the screen reports step 2 and disables its third item.
    screen->containerView->setContentOffset({640, 0});
    screen->scrollViewDidEndDecelerating(*screen->containerView);
    EXPECT_EQ(screen->currentStep(), 2);
    EXPECT_FALSE(screen->itemThree->isEnabled());
    // 470 / 320 ≈ 1.47, which rests on step 1.
    screen->containerView->setContentOffset({470, 0});
    screen->scrollViewDidEndDecelerating(*screen->containerView);
    EXPECT_EQ(screen->currentStep(), 1);
}

TEST_F(RegisterViewControllerTest, OnSystemsSevenAndEightTheStepsMoveBelowTheStatusBar) {
    // 6.1 stays at a 44-point bar; 8.4 adds 20 points, giving 64.
    for (const auto& [version, moves] : {std::pair{"6.1", false}, std::pair{"8.4", true}}) {
        SCOPED_TRACE(version);
        Device::current().setSystemVersion(version);
        auto screen = std::make_shared<RegisterViewController>();
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->navBgView->frame().size.height, moves ? 64 : 44);
        EXPECT_EQ(screen->menuView->frame().origin.y, moves ? 64 : 44);
        // The scroll view starts 42 points below the menu (44 + 42 = 86, 64 + 42 = 106), and its
        // height fills the rest of 568: 86 + 482 and 106 + 462.
        EXPECT_EQ(screen->scrollView->frame(), (Rect{0, moves ? 106.0 : 86.0, 320, moves ? 462.0 : 482.0}));
        // The width is three pages of 320.
        EXPECT_EQ(screen->containerView->contentSize(), (Size{960, 0}));
    }
}

}  // namespace
