/*
 * Tests how the application routes remote pushes and incoming links to detail screens above the
 * tab bar. A fake clock is advanced to run the router's one-second open delay and the push
 * animation. Each case resets the navigation stack and analytics first, so opened screens and
 * "PushOpen" labels are judged one case at a time. The tests cover which payload types and ids
 * open which screen, and that a push only opens something when it arrives while coming back from
 * the background. They also cover which link sources the chat kit answers for, and how the push
 * token is stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "platform/kits/Analytics.h"
#include "platform/kits/ChatKit.h"
#include "platform/kits/PushKit.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TransitionCoordinator.h"
#include "shell/AppLaunchTest.h"
#include "shell/BrowserViewController.h"
#include "shell/PushRouter.h"

using namespace platform;
using namespace quorvi;

namespace {

// What a push or a link is expected to open: the screen's class and the id (or
// address) it was given; an empty class for nothing.
struct Opened {
    std::string screen;
    std::string id;
};

// Reduces a screen to a comparable tag and id: known detail screens give their numeric id as text,
// a browser gives its target address or "(none)". Any other screen gives its class name with an
// empty id, and a null screen gives an empty tag.
Opened describe(const std::shared_ptr<ViewController>& screen) {
    if (auto coupon = std::dynamic_pointer_cast<NewCouponDetailViewController>(screen)) {
        return {"coupon", std::to_string(coupon->couponId())};
    }
    if (auto deal = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(screen)) {
        return {"deal", std::to_string(deal->productId())};
    }
    if (auto partner = std::dynamic_pointer_cast<PartnerDetailsViewController>(screen)) {
        return {"partner", std::to_string(partner->partnerId())};
    }
    if (auto browser = std::dynamic_pointer_cast<BrowserViewController>(screen)) {
        return {"browser", browser->targetUrl.value_or("(none)")};
    }
    return {screen ? screen->className() : "", ""};
}

class PushRouterTest : public AppLaunchTest {
  protected:
    // The application's outer stack, whose root is the tab bar controller; anything a push or link
    // opens is pushed above it.
    NavigationController& outer() { return *app->navigationController(); }

    // The screen above the tabs, once the one-second delay and the push's animation are over.
    Opened openedAfterDelay() {
        advance(PushRouter::kOpenDelay + TransitionCoordinator::kDuration);
        // With only the tabs on the stack nothing was opened, so an empty description is returned
        // instead of describing the tab bar.
        if (outer().viewControllers().size() < 2) return {};
        return describe(outer().topViewController());
    }

    // Back to the tabs alone, with no event counted.
    void backToTabs() {
        // Popping without animation needs no clock time. Resetting analytics keeps one case's
        // "PushOpen" events out of the next case's check.
        outer().popToRootViewControllerAnimated(false);
        Analytics::shared().reset();
    }

    std::vector<std::string> pushOpenLabels() const {
        std::vector<std::string> labels;
        // An event without a label is listed as an empty string, so it still counts towards the
        // number of events.
        for (const auto& record : Analytics::shared().events("PushOpen"))
            labels.push_back(record.label.value_or(""));
        return labels;
    }

    // A push tapped while the application was in the background.
    void tapPushFromBackground(const Json& payload) {
        auto& application = Application::sharedApplication();
        // The push arrives after entering the foreground but before becoming active; the
        // active-state test shows that this is the only window in which a push is routed.
        application.enterBackground();
        application.enterForeground();
        application.receiveRemoteNotification(payload);
        application.becomeActive();
    }
};

TEST_F(PushRouterTest, APushThatLaunchesTheAppOpensItsScreenOneSecondLater) {
    launch(Json{{Application::kLaunchOptionsRemoteNotificationKey, {{"Type", 2}, {"Id", "123"}}}});
    // Stopping 0.01 seconds short of the delay shows that routing has already counted its event
    // even though the screen is not yet pushed.
    advance(PushRouter::kOpenDelay - 0.01);
    EXPECT_EQ(outer().viewControllers().size(), 1u) << "nothing before the second is over";
    EXPECT_EQ(pushOpenLabels(), std::vector<std::string>{"coupon"}) << "counted when routed";

    advance(0.01);
    ASSERT_EQ(outer().viewControllers().size(), 2u);
    EXPECT_EQ(outer().viewControllers().front(), app->tabbarController()) << "above the tabs";
    auto opened = describe(outer().topViewController());
    EXPECT_EQ(opened.screen, "coupon");
    EXPECT_EQ(opened.id, "123");
    // Launching with a push in the options still sets the push kit up exactly once.
    EXPECT_EQ(PushKit::shared().setupOptions().size(), 1u);
}

TEST_F(PushRouterTest, PushesFromTheBackgroundOpenByTypeAndId) {
    struct Case {
        const char* name;
        Json payload;
        Opened opened;
        const char* label;
    } cases[] = {
        {"coupon", {{"Type", 2}, {"Id", "123"}}, {"coupon", "123"}, "coupon"},
        {"deal, type as text, id as number", {{"Type", "3"}, {"Id", 456}}, {"deal", "456"}, "grouppurchase"},
        {"merchant", {{"Type", 1}, {"Id", "77"}}, {"partner", "77"}, "partner"},
        {"id that is no number", {{"Type", 1}, {"Id", "abc"}}, {"partner", "0"}, "partner"},
        {"web page without a type",
         {{"Id", "http://m.quorvi.test/act/1"}},
         {"browser", "http://m.quorvi.test/act/1"},
         "url"},
        {"web page with a numeric id", {{"Type", 0}, {"Id", 2048}}, {"browser", "2048"}, "url"},
        {"web page id \"0\"", {{"Type", 0}, {"Id", "0"}}, {}, nullptr},
        {"web page id 0", {{"Type", 0}, {"Id", 0}}, {}, nullptr},
        {"web page id empty", {{"Type", 0}, {"Id", ""}}, {}, nullptr},
        {"web page without id", {{"Type", 0}}, {}, nullptr},
        {"null id", {{"Type", 0}, {"Id", nullptr}}, {}, nullptr},
        {"unknown type", {{"Type", 4}, {"Id", "9"}}, {}, nullptr},
        {"no push at all", {{"url", "http://www.quorvi.test/tuan/1.html"}}, {}, nullptr},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The application is launched once and reset per case, so every case starts from the tabs
        // alone with an empty analytics log.
        backToTabs();
        tapPushFromBackground(c.payload);
        Opened opened = openedAfterDelay();
        EXPECT_EQ(opened.screen, c.opened.screen);
        EXPECT_EQ(opened.id, c.opened.id);
        EXPECT_EQ(pushOpenLabels(), c.label ? std::vector<std::string>{c.label} : std::vector<std::string>{});
    }
    // Every payload, routed or not, is handed to the push kit, so its count equals the number of
    // cases.
    EXPECT_EQ(PushKit::shared().handledNotifications().size(), std::size(cases))
        << "every push reaches the kit";
}

TEST_F(PushRouterTest, APushWhileActiveOnlyReachesThePushKit) {
    launch();
    Json payload = {{"Type", 3}, {"Id", "456"}};
    // A push received while the application is already active is handed to the push kit only: it
    // opens no screen and counts no event.
    Application::sharedApplication().receiveRemoteNotification(payload);
    EXPECT_EQ(openedAfterDelay().screen, "");
    EXPECT_TRUE(pushOpenLabels().empty());
    EXPECT_EQ(PushKit::shared().handledNotifications(), std::vector<Json>{payload});

    // Back from the background, routing is allowed only until the application is active again.
    auto& application = Application::sharedApplication();
    application.enterBackground();
    application.enterForeground();
    application.becomeActive();
    // Once becomeActive has run, the foreground window is closed again, so the same push is not
    // routed.
    application.receiveRemoteNotification(payload);
    EXPECT_EQ(openedAfterDelay().screen, "");
}

TEST_F(PushRouterTest, WebSiteLinksOpenTheirDetailAboveTheTabs) {
    struct Case {
        std::string url;
        Opened opened;
    } cases[] = {
        {"http://www.quorvi.test/tuan/456.html", {"deal", "456"}},
        {"http://www.quorvi.test/tuan/456", {"deal", "456"}},
        {"https://m.quorvi.test:8080/youhui/12.html?from=sms", {"coupon", "12"}},
        {"http://www.quorvi.test/Partner/8.html", {"partner", "8"}},
        {"http://www.quorvi.test/partner/8.html", {}},
        {"http://www.quorvi.test/m/tuan/456.html", {}},
        {"http://www.quorvi.test/tuan/456/", {}},
        {"http://www.quorvi.test/", {}},
        {"http://elsewhere.example/tuan/456.html", {}},
        {"quorvi.test/tuan/456.html", {}},
        {"quorvi:/tuan/456.html", {}},
    };
    launch();
    advance(3.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        backToTabs();
        // A screen the user had open goes at once for a routed link, and stays otherwise.
        outer().pushViewController(std::make_shared<PartnerDetailsViewController>(), false);
        // From an ordinary source application every link is reported as handled, whether or not it
        // is routed.
        EXPECT_TRUE(Application::sharedApplication().openIncomingURL(c.url, "com.example.browser"));
        // A routed link pops back to the tabs at once, leaving one controller. An unrouted one
        // leaves the partner screen, which is popped by hand so that openedAfterDelay then sees
        // nothing.
        EXPECT_EQ(outer().viewControllers().size(), c.opened.screen.empty() ? 2u : 1u);
        if (c.opened.screen.empty()) outer().popToRootViewControllerAnimated(false);
        Opened opened = openedAfterDelay();
        EXPECT_EQ(opened.screen, c.opened.screen);
        EXPECT_EQ(opened.id, c.opened.id);
        EXPECT_TRUE(pushOpenLabels().empty()) << "links count no event";
    }
}

TEST_F(PushRouterTest, LinksFromTheChatApplicationAlsoGoToTheChatKit) {
    launch();
    advance(3.5);
    // A web-site link is routed and the kit, which does not know it, says no.
    EXPECT_FALSE(Application::sharedApplication().openIncomingURL("http://www.quorvi.test/tuan/5.html",
                                                                  PushRouter::kChatApplication));
    // The chat source's answer of false does not stop routing: the deal still opens after the
    // delay.
    EXPECT_EQ(openedAfterDelay().screen, "deal");

    std::string callback =
        ChatKit::shared().deliverRequest(ChatRequest{ChatRequest::Kind::LaunchFromChat, {}});
    // A callback address produced by the chat kit itself is one the kit accepts, so this call
    // returns true.
    EXPECT_TRUE(Application::sharedApplication().openIncomingURL(callback, PushRouter::kChatApplication));
    // The payment application's links and any other source are taken.
    EXPECT_TRUE(
        Application::sharedApplication().openIncomingURL("pay://done", PushRouter::kPaymentApplication));
    // The same callback from a source other than the chat application is also reported as handled.
    EXPECT_TRUE(Application::sharedApplication().openIncomingURL(callback, "com.example.other"));
}

TEST_F(PushRouterTest, ThePushTokenIsKeptAsPlainHexadecimal) {
    launch();
    EXPECT_FALSE(app->deviceToken()) << "none until the system answers";
    // The explicit length of 8 keeps the embedded zero byte, which a plain C-string constructor
    // would treat as the end.
    const std::string bytes("\x0a\xbc\x00\xff\x12\x34\x56\x78", 8);
    // The description is lowercase hex in angle brackets, split into groups of four bytes by a
    // space, with leading zeros kept.
    EXPECT_EQ(PushRouter::tokenDescription(bytes), "<0abc00ff 12345678>");
    Application::sharedApplication().answerRemoteNotificationRegistration(bytes);
    // The stored token drops the brackets and spaces from the description, while the push kit
    // receives the raw bytes.
    EXPECT_EQ(app->deviceToken(), "0abc00ff12345678");
    EXPECT_EQ(PushKit::shared().deviceToken(), bytes) << "the kit gets the bytes";

    Application::sharedApplication().failRemoteNotificationRegistration("no entitlement");
    // A registration failure replaces the token with an empty string, which is distinct from the
    // initial empty optional.
    EXPECT_EQ(app->deviceToken(), "") << "a failure leaves an empty token, not none";
}

}  // namespace
