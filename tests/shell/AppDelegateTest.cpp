#include <gtest/gtest.h>

#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TransitionCoordinator.h"
#include "platform/ui/Window.h"
#include "service/LoginSession.h"
#include "service/ServiceSingletons.h"
#include "shell/AppDelegate.h"
#include "shell/BaseViewController.h"
#include "shell/TTGuideView.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class DetailScreen : public BaseViewController {
    PLATFORM_CLASS(DetailScreen)
};

class AppDelegateTest : public QuorviTest {
  protected:
    void TearDown() override {
        ServiceSingletons::reset();
        QuorviTest::TearDown();
    }
};

TEST_F(AppDelegateTest, StartsEmpty) {
    auto delegate = std::make_shared<AppDelegate>();
    EXPECT_FALSE(delegate->loginInfo());
    EXPECT_FALSE(delegate->area());
    EXPECT_FALSE(delegate->districtManager());
    EXPECT_FALSE(delegate->categoryManager());
    EXPECT_FALSE(delegate->window());
    EXPECT_FALSE(delegate->deviceToken());
    EXPECT_EQ(delegate->scene(), 0);
    EXPECT_FALSE(delegate->isLocal());
    EXPECT_EQ(delegate->lastSelectedIndex(), 0);
    EXPECT_FALSE(delegate->becomeActiveFirst());
}

TEST_F(AppDelegateTest, TheLoginIsTheOneServicesRead) {
    auto delegate = std::make_shared<AppDelegate>();
    auto login = LoginInfo::initWithDic(platform::Json{{"customerid", 7}});
    delegate->setLoginInfo(login);
    EXPECT_EQ(LoginSession::loginInfo(), login);
    EXPECT_EQ(delegate->loginInfo(), login);
    delegate->setLoginInfo(nullptr);
    EXPECT_FALSE(LoginSession::loginInfo());
}

TEST_F(AppDelegateTest, ScreensAreFoundThroughTheApplication) {
    EXPECT_FALSE(AppDelegate::shared());
    auto delegate = std::make_shared<AppDelegate>();
    Application::sharedApplication().setDelegate(delegate);
    EXPECT_EQ(AppDelegate::shared(), delegate);
}

TEST_F(AppDelegateTest, PushControllerPushesAboveTheTabs) {
    auto delegate = std::make_shared<AppDelegate>();
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({std::make_shared<DetailScreen>()});
    auto outer = std::make_shared<NavigationController>(tabs);
    auto window = std::make_shared<Window>(Rect{0, 0, 320, 568});
    window->setRootViewController(outer);
    window->makeKeyAndVisible();
    delegate->setNavigationController(outer);

    auto detail = std::make_shared<DetailScreen>();
    delegate->pushController(detail);
    EXPECT_EQ(outer->topViewController(), detail);
    EXPECT_EQ(outer->viewControllers().size(), 2u);
    EXPECT_FALSE(detail->isVisible()) << "animated: it shows once the transition ends";
    advance(TransitionCoordinator::kDuration);
    EXPECT_TRUE(detail->isVisible());
}

TEST_F(AppDelegateTest, ClearShakeMeDataForgetsTheSuggestedMerchants) {
    auto delegate = std::make_shared<AppDelegate>();
    auto& defaults = UserDefaults::standardUserDefaults();
    defaults.setString("kept", "other");
    delegate->clearShakeMeData();  // never written: nothing to change
    EXPECT_FALSE(defaults.hasKey("excludeIdArray"));
    EXPECT_EQ(defaults.stringForKey("other"), "kept");

    defaults.setObject(Json::array({3, 9}), "excludeIdArray");
    delegate->clearShakeMeData();
    restartDefaults();
    EXPECT_FALSE(UserDefaults::standardUserDefaults().hasKey("excludeIdArray"));
    EXPECT_EQ(UserDefaults::standardUserDefaults().stringForKey("other"), "kept");
}

TEST_F(AppDelegateTest, TheGuideShowsOnlyOnce) {
    auto delegate = std::make_shared<AppDelegate>();
    auto window = std::make_shared<Window>(Rect{0, 0, 320, 568});
    delegate->setWindow(window);

    delegate->showGuide();
    ASSERT_EQ(window->subviews().size(), 1u);
    auto guide = std::dynamic_pointer_cast<TTGuideView>(window->subviews().back());
    ASSERT_TRUE(guide);
    EXPECT_TRUE(UserDefaults::standardUserDefaults().boolForKey("app_launched"));
    advance(0.35);
    EXPECT_EQ(guide->alpha(), 1.0);

    delegate->showGuide();
    EXPECT_EQ(window->subviews().size(), 1u);
}

TEST_F(AppDelegateTest, NetworkStatusToastTexts) {
    auto delegate = std::make_shared<AppDelegate>();
    auto window = std::make_shared<Window>(Rect{0, 0, 320, 568});
    delegate->setWindow(window);
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "网络连接已断开"}, {1, "网络已连接"}, {2, "网络已连接"}, {7, ""}};
    for (const auto& [status, text] : cases) {
        SCOPED_TRACE(status);
        delegate->printF(Notification{"NetworkStatusChanged", nullptr, Json{{"status", status}}});
        auto label = window->subviews().empty() ? nullptr
                                                : std::dynamic_pointer_cast<Label>(window->subviews().back());
        if (text.empty()) {
            EXPECT_FALSE(label);
            continue;
        }
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), text);
        advance(2.0 + 0.5);
        EXPECT_TRUE(window->subviews().empty()) << "faded out and removed";
    }
}

}  // namespace
