/*
 * Tests for the change-password screen. fill sets the old, new and repeated password fields, and
 * each test taps 确认修改. The tests check what ModifyPassword sent, what is remembered, and where
 * navigation ends. An accepted change stores the user name and new password, clears the login and
 * its cached record, and returns to the root. After 0.35 s it presents the login screen in a
 * navigation controller. Refusals and failed form checks are shown to send or store nothing.
 */
#include "account/AccountTest.h"
#include "account/ChangePsViewController.h"
#include "account/LoginViewController.h"
#include "account/SavedPassword.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "service/CacheUtil.h"

using namespace platform;
using namespace quorvi;

namespace {

class ChangePsViewControllerTest : public AccountTest {
  protected:
    // Each field is cleared and then typed into only for non-empty text, so an empty value leaves
    // the field blank.
    void fill(const std::string& oldPassword, const std::string& password, const std::string& again) {
        for (const auto& [outlet, text] : {std::pair{"oldPasswordField", oldPassword}, std::pair{"passwordField", password},
                                           std::pair{"passwordAgainField", again}}) {
            driver->clear(By::outlet(outlet));
            if (!text.empty()) driver->type(By::outlet(outlet), text);
        }
    }
};

TEST_F(ChangePsViewControllerTest, AnAcceptedChangeLogsTheCustomerOutWithTheNewPasswordRemembered) {
    // The cached login record is written first, so the test can see the accepted change remove it.
    CacheUtil::writeCache(loginAnswer(), "cache_login_info.plist");
    auto screen = pushLoggedIn<ChangePsViewController>();
    // The submit button lives inside the scroll view at a fixed frame.
    EXPECT_EQ(screen->submitBtn->superview(), screen->scrollView);
    EXPECT_EQ(screen->submitBtn->frame(), (Rect{20, 150, 280, 40}));

    server.answerJson("ModifyPassword", {{"result", "1"}, {"notice", "密码修改成功"}});
    driver->type(By::outlet("phoneNumberField"), "13812345678");
    // The repeat differs only by a trailing space and still passes the match check. The first new
    // field, space included, is what gets encrypted and stored.
    fill("old pass", "new pass ", "new pass");
    driver->tap(By::text("确认修改").ofClass("Button"));
    const Json parameters = waitForRequest("ModifyPassword");
    // Keys must match exactly as written, cusotmerid included, with the customer id as a string.
    // Passwords are compared in their encrypted form.
    EXPECT_EQ(parameters, (Json{{"imei", Device::current().identifier()},
                                {"cusotmerid", "5021"},
                                {"oldpassword", encrypted("old pass")},
                                {"newpassword", encrypted("new pass ")},
                                {"version", "1.0.0"}}));

    auto& defaults = UserDefaults::standardUserDefaults();
    // The phone number typed on this screen becomes the remembered user name.
    EXPECT_EQ(defaults.stringForKey("last_username"), "13812345678");
    EXPECT_EQ(SavedPassword::stored(), "new pass ");
    auto alerts = PopupRegistry::alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title(), "提示");
    EXPECT_EQ(alerts[0]->message(), "密码修改成功，请重新登录!");
    // The stack is reset to the root at once. The login screen is presented only after the 0.35 s
    // advance.
    EXPECT_EQ(app->navigationController()->viewControllers().size(), 1u) << "back to the root";
    EXPECT_FALSE(app->loginInfo());
    EXPECT_FALSE(CacheUtil::readCacheOfType("cache_login_info.plist"));
    advance(0.35);
    auto presented = std::dynamic_pointer_cast<NavigationController>(
        app->navigationController()->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(presented->topViewController()));
}

TEST_F(ChangePsViewControllerTest, AnAcceptedChangeWithNoPhoneTypedKeepsTheRememberedUserName) {
    auto& defaults = UserDefaults::standardUserDefaults();
    // A remembered user name set beforehand: with no phone typed, the accepted change must keep
    // it.
    defaults.setString("13812345678", "last_username");
    pushLoggedIn<ChangePsViewController>();
    server.answerJson("ModifyPassword", {{"result", "1"}, {"notice", "密码修改成功"}});
    fill("old pass", "new pass", "new pass");
    driver->tap(By::text("确认修改").ofClass("Button"));
    waitForRequest("ModifyPassword");
    EXPECT_EQ(defaults.stringForKey("last_username"), "13812345678");
    EXPECT_EQ(SavedPassword::stored(), "new pass");
}

TEST_F(ChangePsViewControllerTest, ThePasswordsAreCheckedInOrderBeforeAnythingIsSent) {
    struct Case {
        std::string oldPassword, password, again, message;
    };
    // The order of the cases shows the order of the checks. The 4th case, for example, has an
    // empty old password but mismatched new ones, and gets the mismatch message, so the match is
    // checked before the old password. A new password of spaces counts as empty.
    const Case cases[] = {
        {"old", "", "x", "请输入密码"},
        {"old", "   ", "x", "请输入密码"},
        {"old", "new", "", "请再次输入密码"},
        {"", "new", "other", "两次输入的密码不相同"},
        {"", "new", "new", "请输入旧密码"},
        {"same", "same", "same", "新密码与原密码相同！"},
    };
    auto screen = pushLoggedIn<ChangePsViewController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fill(c.oldPassword, c.password, c.again);
        driver->tap(By::text("确认修改").ofClass("Button"));
        expectToast(c.message);
    }
    // Lets pending work run before checking that no ModifyPassword request went out.
    settle();
    EXPECT_EQ(sent("ModifyPassword"), 0u);

    // A mismatch empties both new fields and keeps the old one.
    fill("old", "new", "other");
    driver->tap(By::text("确认修改").ofClass("Button"));
    EXPECT_EQ(screen->passwordField->text(), "");
    EXPECT_EQ(screen->passwordAgainField->text(), "");
    EXPECT_EQ(screen->oldPasswordField->text(), "old");
}

// A refusal leaves the login in place, stores no password and keeps the typed new password on the
// screen.
TEST_F(ChangePsViewControllerTest, ARefusalShowsTheNoticeAndStoresNothing) {
    auto screen = pushLoggedIn<ChangePsViewController>();
    server.answerJson("ModifyPassword", {{"result", "0"}, {"notice", "原密码错误"}});
    fill("wrong", "new", "new");
    driver->tap(By::text("确认修改").ofClass("Button"));
    waitForRequest("ModifyPassword");
    expectAlert("", "原密码错误");
    EXPECT_TRUE(app->loginInfo());
    EXPECT_FALSE(SavedPassword::stored());
    EXPECT_EQ(screen->passwordField->text(), "new");
    EXPECT_TRUE(driver->topScreen<ChangePsViewController>());
}

}  // namespace
