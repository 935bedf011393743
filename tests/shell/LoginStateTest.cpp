/*
 * Launches the app against a stubbed server and checks how the My tab (index 2) behaves when
 * logged out and when logged in. SetUp answers the requests other tabs send when they show, and it
 * records the name of each posted notification in posted so tests can count them. When logged out,
 * choosing My presents a login screen in a flip-style container while My stays selected
 * underneath; cancelling posts login_canceled and goes back to an earlier tab. When logged in,
 * each choice of My posts loadNewUserInfo, and showLogin drops the cached login.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "account/LoginViewController.h"
#include "home/HomeViewController.h"
#include "model/LoginInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"
#include "service/AppContext.h"
#include "shell/AppLaunchTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class LoginStateTest : public AppLaunchTest {
  protected:
    void SetUp() override {
        AppLaunchTest::SetUp();
        // The More tab asks for the platform's applications each time it shows.
        server.answerJson("GetApp", Json{{"result", "1"}});
        // The Around me tab loads its merchants on opening; a failed load would alert over the tabs.
        server.answerJson("GetPartnerList", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
        observer_ = std::make_shared<int>(0);
        // The observer is registered with an empty name, and the tests rely on it receiving both
        // login_canceled and loadNewUserInfo.
        NotificationCenter::defaultCenter().addObserver(
            observer_, "", [this](const Notification& note) { posted.push_back(note.name); });
    }

    // Launched, with the splash gone and the silent re-login (if any) answered.
    void launchAndSettle() {
        launch();
        advance(3.5);
        settle();
    }

    std::shared_ptr<NavigationController> presentedContainer() const {
        return std::dynamic_pointer_cast<NavigationController>(
            app->navigationController()->presentedViewController());
    }

    int count(const std::string& name) const {
        return static_cast<int>(std::count(posted.begin(), posted.end(), name));
    }

    std::vector<std::string> posted;

  private:
    std::shared_ptr<int> observer_;
};

TEST_F(LoginStateTest, CancellingTheLoginFromMyReturnsToTheTabBefore) {
    // More is not returned to: Home shows instead.
    const std::map<int, int> cases = {{0, 0}, {1, 1}, {3, 0}};
    for (const auto& [from, back] : cases) {
        SCOPED_TRACE("from tab " + std::to_string(from));
        // Resets the application and the service singletons so each case launches fresh, without
        // login or tab state from the previous case.
        Application::sharedApplication().reset();
        ServiceSingletons::reset();
        launchAndSettle();
        UiDriver driver;
        if (from != 0) driver.chooseTab(from);

        driver.chooseTab(2);
        advance(0.35);
        auto container = presentedContainer();
        ASSERT_TRUE(container);
        EXPECT_TRUE(container->isNavigationBarHidden());
        EXPECT_EQ(container->modalTransitionStyle(), ModalTransitionStyle::FlipHorizontal);
        EXPECT_TRUE(driver.topScreen<LoginViewController>());
        EXPECT_EQ(app->tabbarController()->selectedIndex(), 2) << "My stays selected underneath";
        // While the login screen shows, lastSelectedIndex still holds the tab chosen before My.
        EXPECT_EQ(app->lastSelectedIndex(), from);

        // Cleared so that front() is the first notification the cancel posts.
        posted.clear();
        driver.tap(By::text("取消").ofClass("Button"));
        ASSERT_FALSE(posted.empty());
        EXPECT_EQ(posted.front(), "login_canceled");
        advance(0.35);
        EXPECT_FALSE(app->navigationController()->presentedViewController());
        EXPECT_EQ(app->tabbarController()->selectedIndex(), back);
        EXPECT_EQ(app->lastSelectedIndex(), back);
    }
}

TEST_F(LoginStateTest, CancellingLoadsNoPointsAndKeepsTheLoggedOutHome) {
    launchAndSettle();
    auto home = std::dynamic_pointer_cast<HomeViewController>(
        std::dynamic_pointer_cast<NavigationController>(app->tabbarController()->viewControllers().front())
            ->viewControllers()
            .front());
    ASSERT_TRUE(home && home->dengluchakan);
    // Sets the score display to its logged-out state; the test expects that state unchanged after
    // the cancel.
    AppContext::sharedContext()->setHomeViewScoreValue(false);
    EXPECT_FALSE(home->dengluchakan->isHidden());
    log->clear();  // the Home screen asks for points at start-up whoever is logged in

    UiDriver driver;
    driver.chooseTab(2);
    advance(0.35);
    driver.tap(By::text("取消").ofClass("Button"));
    advance(0.35);
    settle();

    const auto actions = postedActions();
    // Cancelling must not send a points request.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "GetIntegral"), 0);
    EXPECT_FALSE(home->dengluchakan->isHidden());
    // The score label is expected to show only its caption, with no value.
    EXPECT_EQ(home->scoreLabel->text(), "我的积分值/M值：");
}

TEST_F(LoginStateTest, ChoosingMyWhileLoggedInAsksForTheCustomerAgainEveryTime) {
    // A stored login plus a successful LoginClient answer makes the app come up logged in.
    storeLogin(loginAnswer(), "13812345678", "secret");
    server.answerJson("LoginClient", {{"result", "1"}});
    launchAndSettle();
    ASSERT_TRUE(app->loginInfo());

    UiDriver driver;
    posted.clear();
    driver.chooseTab(2);
    EXPECT_EQ(count("loadNewUserInfo"), 1);
    EXPECT_EQ(app->lastSelectedIndex(), 2);
    EXPECT_FALSE(app->navigationController()->presentedViewController());

    // Choosing the tab that is already selected still posts loadNewUserInfo again.
    driver.chooseTab(2);  // already selected
    EXPECT_EQ(count("loadNewUserInfo"), 2);

    driver.chooseTab(1);
    // Choosing another tab posts no loadNewUserInfo, but lastSelectedIndex follows the choice.
    EXPECT_EQ(count("loadNewUserInfo"), 2);
    EXPECT_EQ(app->lastSelectedIndex(), 1);
}

TEST_F(LoginStateTest, ShowLoginLogsOutAndForgetsTheCachedLogin) {
    storeLogin(loginAnswer(), "13812345678", "secret");
    server.answerJson("LoginClient", {{"result", "1"}});
    launchAndSettle();
    ASSERT_TRUE(app->loginInfo());

    app->showLogin();
    // The logged-in state and the cached login file are both cleared, but the last user name is
    // kept.
    EXPECT_FALSE(app->loginInfo());
    EXPECT_FALSE(CacheUtil::readCacheOfType("cache_login_info.plist"));
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("last_username"), "13812345678");
    advance(0.35);
    UiDriver driver;
    EXPECT_TRUE(driver.topScreen<LoginViewController>());
}

}  // namespace
