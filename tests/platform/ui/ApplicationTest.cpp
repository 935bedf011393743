/*
 * Checks the shared Application's lifecycle callbacks and what it records of requests made to the
 * system. JournalAppDelegate notes each callback with the application state at that moment, so the
 * expected lines show both the order and the state. The second test reads back opened URLs,
 * push-registration calls, badge, status bar and key window, then checks that reset clears them.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

class JournalAppDelegate : public ApplicationDelegate {
  public:
    bool didFinishLaunchingWithOptions(Application& app, const Json& options) override {
        note("launch " + options.dump() + " " + state(app));
        return true;
    }
    void applicationDidBecomeActive(Application& app) override { note("active " + state(app)); }
    void applicationWillResignActive(Application& app) override { note("resign " + state(app)); }
    void applicationDidEnterBackground(Application& app) override { note("background " + state(app)); }
    void applicationWillEnterForeground(Application& app) override { note("foreground " + state(app)); }
    void didReceiveRemoteNotification(Application&, const Json& info) override {
        note("push " + info.dump());
    }
    bool openURL(Application&, const std::string& url, const std::string& source, const Json&) override {
        note("open " + url + " from " + source);
        return true;
    }

    Lines lines;

  private:
    // Turns the state into a suffix; a value outside the three cases gives an empty string.
    static std::string state(Application& app) {
        switch (app.applicationState()) {
            case Application::State::Active:
                return "(active)";
            case Application::State::Inactive:
                return "(inactive)";
            case Application::State::Background:
                return "(background)";
        }
        return "";
    }
    void note(const std::string& line) { lines.push_back(line); }
};

class ApplicationTest : public QuorviTest {
  protected:
    Application& app = Application::sharedApplication();
    std::shared_ptr<JournalAppDelegate> delegate = std::make_shared<JournalAppDelegate>();
};

TEST_F(ApplicationTest, TheDelegateHearsTheLifecycleInTheSystemsOrder) {
    app.setDelegate(delegate);
    // Launch reports inactive inside the callback, then goes active on its own, which gives the
    // second line.
    EXPECT_TRUE(app.launch({{"k", 1}}));
    // Already active, so this adds no line.
    app.becomeActive();  // already active: nothing
    // Going to the background from active passes through resign (inactive) first.
    app.enterBackground();
    // Coming to the foreground leaves the app inactive; only the later becomeActive gives "active"
    // again.
    app.enterForeground();
    app.receiveRemoteNotification({{"Type", 1}});
    app.becomeActive();
    EXPECT_EQ(delegate->lines, (Lines{"launch {\"k\":1} (inactive)", "active (active)", "resign (inactive)",
                                      "background (background)", "foreground (inactive)", "push {\"Type\":1}",
                                      "active (active)"}));
    EXPECT_TRUE(app.openIncomingURL("quorvi://x", "com.example.chat"));
    EXPECT_EQ(delegate->lines.back(), "open quorvi://x from com.example.chat");
}

TEST_F(ApplicationTest, RecordsWhatTheAppAsksOfTheSystem) {
    EXPECT_TRUE(app.openURL("tel://95105"));
    // Fails because the scheme is not marked openable yet, but it is still recorded in openedURLs.
    EXPECT_FALSE(app.openURL("weixin://app"));
    app.setCanOpenScheme("weixin", true);
    // The scheme compares without regard to case; a string with no scheme is never openable.
    EXPECT_TRUE(app.canOpenURL("WEIXIN://app"));
    EXPECT_FALSE(app.canOpenURL("no scheme"));
    EXPECT_EQ(app.openedURLs(), (Lines{"tel://95105", "weixin://app"}));

    app.unregisterForRemoteNotifications();
    app.registerForRemoteNotificationTypes(Application::Badge | Application::Sound | Application::Alert);
    ASSERT_EQ(app.remoteNotificationCalls().size(), 2u);
    EXPECT_FALSE(app.remoteNotificationCalls()[0].registered);
    // The three flags or'ed together give 7; the earlier unregister call is recorded with
    // registered false.
    EXPECT_EQ(app.remoteNotificationCalls()[1].types, 7);
    EXPECT_TRUE(app.isRegisteredForRemoteNotifications());

    app.setApplicationIconBadgeNumber(3);
    app.setStatusBarStyle(Application::StatusBarStyle::LightContent);
    EXPECT_EQ(app.applicationIconBadgeNumber(), 3);
    EXPECT_EQ(app.statusBarStyle(), Application::StatusBarStyle::LightContent);

    auto window = std::make_shared<Window>();
    // No window is key until one calls makeKeyAndVisible.
    EXPECT_EQ(app.keyWindow(), nullptr);
    window->makeKeyAndVisible();
    EXPECT_EQ(app.keyWindow(), window);

    // Clears recorded URLs and brings the badge back to 0.
    app.reset();
    EXPECT_TRUE(app.openedURLs().empty());
    EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
}

}  // namespace
