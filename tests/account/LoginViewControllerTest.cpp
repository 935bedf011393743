/*
 * Tests of the login screen: each case launches the application logged out, opens the login screen
 * from the My tab with a UiDriver, types into the name and password fields, taps the login button,
 * then checks both what the harness server received and how the application reacts to its answer.
 * The fixture records the name of every posted notification, so cases can count `login_success` or
 * `login_canceled`. `sent()` counts posted `LoginClient` actions, so a failed form check can be
 * shown to send nothing. `server.hold` and `respondJson` let a case look at the request and the
 * waiting state before the answer is applied, while `answer` and `answerJson` answer every request
 * at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "account/LoginViewController.h"
#include "account/RegisterViewController.h"
#include "account/SavedPassword.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "service/DataTool.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "shell/AppLaunchTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class LoginViewControllerTest : public AppLaunchTest {
  protected:
    void SetUp() override {
        AppLaunchTest::SetUp();
        // The observer is registered with an empty name, so every posted notification lands in
        // `posted` in the order it was posted. `observer_` is the object the registration is tied
        // to and lives as long as the fixture; the lambda captures `this`, so `posted` must
        // outlive any notification delivered during the test.
        observer_ = std::make_shared<int>(0);
        NotificationCenter::defaultCenter().addObserver(
            observer_, "", [this](const Notification& note) { posted.push_back(note.name); });
    }

    // The application started logged out, with the login screen opened from the My tab.
    std::shared_ptr<LoginViewController> openLogin() {
        launch();
        // The 3.5 s of simulated time carries the launch past its splash, as the logged-in fixture
        // does. `settle` then lets start-up work finish before the driver reads the screen.
        advance(3.5);
        settle();
        driver = std::make_unique<UiDriver>();
        // Tab index 2 is the My tab, the one whose selection is checked again after a successful
        // login.
        driver->chooseTab(2);
        // 0.35 s lets the login screen's transition end, the same wait `open()` uses after a push.
        advance(0.35);
        return driver->topScreen<LoginViewController>();
    }

    void fill(const std::string& user, const std::string& password) {
        // Only the name field is cleared here. A caller reusing the form clears the password field
        // itself, as the form-check test does before each case.
        driver->clear(By::outlet("usernameField"));
        // An empty argument types nothing, which leaves that field blank for the empty-input
        // cases.
        if (!user.empty()) driver->type(By::outlet("usernameField"), user);
        if (!password.empty()) driver->type(By::outlet("passwordField"), password);
    }

    size_t sent() const {
        // This counts the actions the application posted, not the requests the server answered, so
        // a form rejected before sending gives 0.
        const auto actions = postedActions();
        return static_cast<size_t>(std::count(actions.begin(), actions.end(), "LoginClient"));
    }

    // The match is a substring of the driver's text rendering, so a test can look for fragments
    // such as `toast "…"` or `progress "…"`.
    bool shows(const std::string& part) const { return driver->screenText().find(part) != std::string::npos; }

    std::unique_ptr<UiDriver> driver;
    std::vector<std::string> posted;

  private:
    std::shared_ptr<int> observer_;
};

TEST_F(LoginViewControllerTest, AnAcceptedLoginBecomesTheApplicationsLogin) {
    // Holding the request keeps the login waiting, so the progress overlay can be seen before any
    // answer arrives.
    server.hold("LoginClient");
    openLogin();
    // The spaces around the number are kept on purpose: the request, the saved `last_username` and
    // the login's `phonenum` must all carry the name exactly as typed.
    fill(" 13812345678 ", "pass 1");
    driver->tap(By::text("登录").ofClass("Button"));
    EXPECT_TRUE(shows("progress \"登录中...\"")) << driver->screenText();

    ASSERT_TRUE(pumpUntil([&] { return server.lastRequest("LoginClient").has_value(); }));
    auto request = server.lastRequest("LoginClient");
    ASSERT_TRUE(request->reqJson);
    // The password is sent DES-encrypted with a key made of the device identifier followed by the
    // deployment suffix. The expected body is rebuilt the same way, so an added, missing or
    // changed field fails the whole comparison.
    const std::string key = Device::current().identifier() + std::string(deployment::kPasswordKeySuffix);
    const Json expected = {{"msisdn", " 13812345678 "},
                           {"password", *EncryptUtil::encryptUseDES("pass 1", key)},
                           {"imei", Device::current().identifier()},
                           {"ua", Device::current().model()},
                           {"version", "1.0.0"},
                           {"platform", "ios"},
                           {"source", "3"}};
    EXPECT_EQ(*request->reqJson, expected);

    // Clearing here means only notifications caused by applying the answer are counted, so
    // `login_success` must be posted exactly once.
    posted.clear();
    server.respondJson(request->index, loginAnswer());
    settle();

    // The cached login is the server's answer unchanged, while the saved password is the plain
    // text typed, not the encrypted form.
    EXPECT_EQ(CacheUtil::readCacheOfType("cache_login_info.plist"), loginAnswer());
    auto& defaults = UserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults.stringForKey("last_username"), " 13812345678 ");
    EXPECT_EQ(SavedPassword::stored(), "pass 1");
    auto login = app->loginInfo();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->customerId, 5021);
    EXPECT_EQ(login->phonenum, " 13812345678 ");
    EXPECT_EQ(login->passWord, "pass 1");
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "login_success"), 1);

    // No points were held, so the new customer's are asked for (the My tab, back in front, asks too).
    const auto actions = postedActions();
    // This searches backwards for the last login action; `base()` of that reverse iterator points
    // just after it in forward order. For example, with actions [GetIntegral, LoginClient,
    // GetIntegral] the search stops at index 1, `base()` is index 2, and only the later
    // GetIntegral counts.
    const auto sentLogin = std::find(actions.rbegin(), actions.rend(), "LoginClient");
    EXPECT_NE(std::find(sentLogin.base(), actions.end(), "GetIntegral"), actions.end());
    // The Home screen asked for the logged-out points at start-up; that request may arrive late.
    auto customersPoints = [&]() -> std::optional<Json> {
        // The start-up request carries no `customerid` of 5021, so `value` falls back to a null
        // Json for it and only the new customer's request matches.
        for (const auto& request : server.requests("GetIntegral")) {
            if (request.reqJson && request.reqJson->value("customerid", Json()) == 5021) return *request.reqJson;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(pumpUntil([&] { return customersPoints().has_value(); }));
    // The points request uses the typed name, spaces included, as its `msisdn`.
    EXPECT_EQ((*customersPoints())["msisdn"], " 13812345678 ");

    advance(0.35);
    // After the transition ends, nothing is left presented on the outer navigation controller, and
    // the progress overlay is gone.
    EXPECT_FALSE(app->navigationController()->presentedViewController());
    EXPECT_EQ(app->tabbarController()->selectedIndex(), 2) << "the My tab stays selected";
    EXPECT_FALSE(shows("progress"));
}

TEST_F(LoginViewControllerTest, TheFormIsCheckedBeforeAnythingIsSent) {
    struct Case {
        std::string user, password, message;
        bool alert;
    };
    // A blank name, including spaces and a tab, and a blank or whitespace-only password give a
    // toast. Only the badly formed number gives an alert.
    const Case cases[] = {
        {"", "secret", "请输入用户名", false},
        {"  \t", "secret", "请输入用户名", false},
        {"12345", "secret", "您输入的手机号格式有误，请重试", true},
        {"13812345678", "", "请输入密码", false},
        {"13812345678", "   ", "请输入密码", false},
    };
    openLogin();
    for (const Case& c : cases) {
        SCOPED_TRACE("user \"" + c.user + "\" password \"" + c.password + "\"");
        // `fill` leaves the password alone, so it is cleared here to stop the previous case's
        // password carrying over.
        driver->clear(By::outlet("passwordField"));
        fill(c.user, c.password);
        driver->tap(By::text("登录").ofClass("Button"));
        if (c.alert) {
            auto alerts = PopupRegistry::alerts();
            ASSERT_EQ(alerts.size(), 1u);
            // The wrong-number alert has no title at all, unlike the refusal alert, whose title is
            // an empty string.
            EXPECT_FALSE(alerts[0]->title());
            EXPECT_EQ(alerts[0]->message(), c.message);
            // Dismissing the alert keeps the next case's count of alerts at one.
            driver->tapAlertButton("确定");
        } else {
            EXPECT_TRUE(shows("toast \"" + c.message + "\"")) << driver->screenText();
            // Time moves on between cases; without it, the second blank-name case could match the
            // first case's toast if that toast were still on screen.
            advance(3.0);
        }
        // The stored name is the raw field text, whitespace included, even when the form is
        // rejected.
        EXPECT_EQ(DataTool::sharedDataTool()->userName(), c.user) << "the name is kept whatever the outcome";
        settle();
        EXPECT_EQ(sent(), 0u);
    }
}

TEST_F(LoginViewControllerTest, AfterTheWrongNumberAlertTheNameTakesTheKeyboardAndIsCheckedAgain) {
    auto screen = openLogin();
    // Seven digits is too short for a phone number, so the tap raises the wrong-number alert.
    fill("1381234", "secret");
    driver->tap(By::text("登录").ofClass("Button"));
    EXPECT_TRUE(screen->isAlert());
    driver->tapAlertButton("确定");
    EXPECT_FALSE(screen->isAlert());
    // Dismissing the alert hands the keyboard to the name field, so the number can be corrected at
    // once.
    EXPECT_TRUE(screen->usernameField->isFirstResponder());

    driver->tap(By::text("登录").ofClass("Button"));
    // The first alert was dismissed, so a count of one here means a new alert was raised by the
    // second tap.
    EXPECT_EQ(PopupRegistry::alerts().size(), 1u) << "the number is checked again";
    settle();
    EXPECT_EQ(sent(), 0u);
}

TEST_F(LoginViewControllerTest, ARefusalShowsTheNoticeAndChangesNothing) {
    // `answerJson` answers every login request with this refusal, instead of holding it.
    server.answerJson("LoginClient", {{"result", "0"}, {"notice", "密码错误"}});
    openLogin();
    fill("13812345678", "wrong");
    driver->tap(By::text("登录").ofClass("Button"));
    ASSERT_TRUE(pumpUntil([] { return !PopupRegistry::alerts().empty(); }));

    auto alert = PopupRegistry::alerts().front();
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "密码错误");
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "知道了");
    EXPECT_FALSE(shows("progress"));
    driver->tapAlertButton("知道了");

    // After a refusal, nothing from the login path is stored: no login, no cache and no saved
    // password. The typed password and name stay for another try.
    EXPECT_FALSE(app->loginInfo());
    EXPECT_FALSE(CacheUtil::readCacheOfType("cache_login_info.plist"));
    EXPECT_FALSE(SavedPassword::stored());
    EXPECT_TRUE(driver->topScreen<LoginViewController>()) << "the screen stays open";
    EXPECT_EQ(driver->find<TextField>(By::outlet("passwordField"))->text(), "wrong");
    EXPECT_EQ(DataTool::sharedDataTool()->userName(), "13812345678");
}

TEST_F(LoginViewControllerTest, ANetworkFailureShowsTheToast) {
    // An HTTP 503 with a plain-text body is handled as a network failure, which ends in a toast
    // rather than an alert.
    server.answer("LoginClient", HarnessAnswer{503, "text/plain", "down", {}, std::nullopt});
    openLogin();
    fill("13812345678", "secret");
    driver->tap(By::text("登录").ofClass("Button"));
    ASSERT_TRUE(pumpUntil([&] { return shows("toast \"网络不给力！\""); })) << driver->screenText();
    EXPECT_FALSE(shows("progress"));
    EXPECT_FALSE(app->loginInfo());
    EXPECT_TRUE(driver->topScreen<LoginViewController>());
}

TEST_F(LoginViewControllerTest, TheLastNameIsOfferedUnlessItIsTheDefault) {
    struct Case {
        std::optional<std::string> stored;
        std::string shown;
    };
    // A missing name and the default `admin` both leave the field empty. The leading-space `
    // admin` is shown, so only an exact match counts as the default.
    const Case cases[] = {
        {std::nullopt, ""}, {"admin", ""}, {"13800000000", "13800000000"}, {" admin", " admin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        auto& defaults = UserDefaults::standardUserDefaults();
        // Removing the key first makes the empty case see no name, even after earlier cases stored
        // one.
        defaults.removeObjectForKey("userName");
        if (c.stored) DataTool::sharedDataTool()->setUserName(*c.stored);
        auto screen = std::make_shared<LoginViewController>();
        // Loading the view without pushing the screen is enough to fill the field.
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->usernameField->text(), c.shown);
    }
}

TEST_F(LoginViewControllerTest, OnSystemsSevenAndEightTheFormMovesBelowTheStatusBar) {
    // Only the major number counts: every 8.x moves, no 6.x does.
    const std::pair<const char*, bool> cases[] = {{"6.1", false}, {"6.9", false}, {"7.0", true},
                                                  {"8.1", true},  {"8.6", true},  {"9.0", false}};
    // The scroll view always ends at 568 points: 44 + 524 and 64 + 504. The login button keeps the
    // same frame inside it, so it moves down with the scroll view.
    for (const auto& [version, moves] : cases) {
        SCOPED_TRACE(version);
        Device::current().setSystemVersion(version);
        auto screen = std::make_shared<LoginViewController>();
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->navBgView->frame().size.height, moves ? 64 : 44);
        EXPECT_EQ(screen->scrollView->frame(), (Rect{0, moves ? 64.0 : 44.0, 320, moves ? 504.0 : 524.0}));
        ASSERT_TRUE(screen->loginButton);
        EXPECT_EQ(screen->loginButton->superview(), screen->scrollView);
        EXPECT_EQ(screen->loginButton->frame(), (Rect{20, 160, 280, 40}));
    }
}

TEST_F(LoginViewControllerTest, RegisteringAndRetrievingOpenTheRegistrationWithItsPurpose) {
    struct Case {
        std::string button, judge;
    };
    openLogin();
    // Each button records its purpose under the `judge` default before pushing the registration
    // screen.
    for (const Case& c : {Case{"快速注册", "register"}, Case{"忘记密码？", "retrievePassword"}}) {
        SCOPED_TRACE(c.judge);
        driver->tap(By::text(c.button).ofClass("Button"));
        advance(0.35);
        EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("judge"), c.judge);
        EXPECT_TRUE(driver->topScreen<RegisterViewController>());
        // Popping without animation puts the login screen back on top at once for the next case.
        driver->topScreen()->navigationController()->popViewControllerAnimated(false);
    }
}

TEST_F(LoginViewControllerTest, TheCancelButtonStaysTappableWhileTheLoginWaits) {
    server.hold("LoginClient");
    openLogin();
    fill("13812345678", "secret");
    driver->tap(By::text("登录").ofClass("Button"));
    ASSERT_TRUE(pumpUntil([&] { return server.lastRequest("LoginClient").has_value(); }));
    // The held request's index is kept so it can be answered at the end of the test.
    const size_t held = server.lastRequest("LoginClient")->index;
    ASSERT_TRUE(shows("progress")) << driver->screenText();

    posted.clear();
    // Cancel is tapped while the progress overlay is up; the overlay must not take the tap.
    driver->tap(By::text("取消").ofClass("Button"));
    EXPECT_NE(std::find(posted.begin(), posted.end(), "login_canceled"), posted.end())
        << "the overlay swallowed the tap";
    // Answering the held request before the test ends means no login is left waiting when the
    // fixture tears down.
    server.respondJson(held, {{"result", "0"}, {"notice", "密码错误"}});
    settle();
}
}  // namespace
