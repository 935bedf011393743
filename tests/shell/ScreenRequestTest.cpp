/*
 * Tests ScreenRequest::send against a test server, run from a screen inside a navigation
 * controller in a key window. Each call records whether its accepted, refused or failed block ran.
 * The style decides which answer rule judges the answer and what overlay, alert or toast appears
 * for a refusal or a network failure. The tests also check that the overlay is gone once the
 * answer is handled, and how the screen's lifetime depends on the request's hold. The singletons
 * are reset after every test.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/ProgressOverlay.h"
#include "platform/kits/Toast.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/Window.h"
#include "service/ServiceSingletons.h"
#include "shell/AnswerRule.h"
#include "shell/BaseViewController.h"
#include "shell/ScreenRequest.h"
#include "support/ServerTest.h"

using namespace platform;
using namespace quorvi;

namespace {

constexpr const char* kAction = "UpdateCustomerInfo";

// A minimal screen, registered with the platform by its class macro, that owns the request's
// progress overlay.
class RequestScreen : public BaseViewController {
    PLATFORM_CLASS(RequestScreen)
};

class ScreenRequestTest : public ServerTest {
  protected:
    void SetUp() override {
        ServerTest::SetUp();
        screen = std::make_shared<RequestScreen>();
        window = std::make_shared<Window>();
        window->setRootViewController(std::make_shared<NavigationController>(screen));
        window->makeKeyAndVisible();
        // Pumping lets the window finish showing the screen before any request is sent.
        pump();
    }
    void TearDown() override {
        ServerTest::TearDown();
        // The service singletons are reset after the server teardown so that no state from one
        // test reaches the next.
        ServiceSingletons::reset();
    }

    // Sends with the style and waits until the answer has been handled.
    void send(const ScreenRequest::Style& style) {
        ScreenRequest::send(
            *screen, kAction, Json{{"customerid", "5021"}}, style,
            [this](const Json& answer) { outcomes.push_back("accepted " + answer.value("notice", "")); },
            [this](const Json&) { outcomes.push_back("refused"); }, [this] { outcomes.push_back("failed"); });
        // The overlay is checked straight after send, before settle, because handling the answer
        // removes it.
        if (style.overlayText) {
            ASSERT_TRUE(screen->hud());
            EXPECT_EQ(screen->hud()->labelText(), style.overlayText);
        }
        settle();
        EXPECT_FALSE(screen->hud()) << "the overlay went";
    }
    std::vector<std::string> toastTexts() {
        std::vector<std::string> texts;
        for (const auto& toast : Toast::visibleToasts()) texts.push_back(toast->text());
        return texts;
    }
    std::optional<std::string> alertMessage() {
        auto alerts = PopupRegistry::alerts();
        // Returns nothing unless exactly one alert is showing; an alert without a message reads
        // "(none)".
        if (alerts.size() != 1) return std::nullopt;
        return alerts[0]->message().value_or("(none)");
    }

    std::shared_ptr<RequestScreen> screen;
    std::shared_ptr<Window> window;
    std::vector<std::string> outcomes;
};

TEST_F(ScreenRequestTest, AnAcceptedAnswerGoesToItsBlockOnly) {
    server.answerJson(kAction, Json{{"result", "1"}, {"notice", "好"}});
    send({.overlayText = "上传中...", .refusal = ScreenRequest::RefusalNotice::Alert});
    // The alert style for refusals shows nothing here, because an accepted answer runs only the
    // accepted block.
    EXPECT_EQ(outcomes, std::vector<std::string>{"accepted 好"});
    EXPECT_TRUE(PopupRegistry::alerts().empty());
    EXPECT_TRUE(toastTexts().empty());
    EXPECT_EQ(server.requests(kAction).at(0).reqJson->value("customerid", ""), "5021");
}

TEST_F(ScreenRequestTest, TheNamedRuleJudgesTheAnswer) {
    struct Case {
        const char* name;
        Json answer;
        AnswerRule rule;
        bool accepted;
    };
    const Case cases[] = {
        {"text 1, strict", Json{{"result", "1"}}, AnswerRule::AcceptedAnswer, true},
        {"number 1, strict", Json{{"result", 1}}, AnswerRule::AcceptedAnswer, false},
        {"true, strict", Json{{"result", "true"}}, AnswerRule::AcceptedAnswer, false},
        {"number 1, state", Json{{"result", 1}}, AnswerRule::ResponseState, true},
        {"true, state", Json{{"result", "true"}}, AnswerRule::ResponseState, true},
        {"0, state", Json{{"result", "0"}}, AnswerRule::ResponseState, false},
        {"no result, state", Json::object(), AnswerRule::ResponseState, false},
        {"text 1, integer", Json{{"result", "1"}}, AnswerRule::ResultIsOne, true},
        {"number 1, integer", Json{{"result", 1}}, AnswerRule::ResultIsOne, true},
        {"true, integer", Json{{"result", "true"}}, AnswerRule::ResultIsOne, false},
        {"2, integer", Json{{"result", 2}}, AnswerRule::ResultIsOne, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // isAcceptedBy is checked directly as well, so the rule and the block that send chooses
        // must agree.
        EXPECT_EQ(isAcceptedBy(c.rule, c.answer), c.accepted);
        outcomes.clear();
        server.answerJson(kAction, c.answer);
        send({.rule = c.rule});
        // An accepted answer here has no notice, so its outcome ends with an empty notice.
        EXPECT_EQ(outcomes, std::vector<std::string>{c.accepted ? "accepted " : "refused"});
    }
}

TEST_F(ScreenRequestTest, ARefusalShowsTheNoticeTheStyleAsks) {
    server.answerJson(kAction, Json{{"result", "0"}, {"notice", "昵称已被使用"}});
    send({.overlayText = "上传中...", .refusal = ScreenRequest::RefusalNotice::Alert});
    EXPECT_EQ(outcomes, std::vector<std::string>{"refused"});
    EXPECT_EQ(alertMessage(), "昵称已被使用");
    EXPECT_FALSE(PopupRegistry::alerts()[0]->title());
    // The alert is dismissed so the later checks for no alerts are not affected by it.
    PopupRegistry::alerts()[0]->dismissWithClickedButtonIndex(0, false);

    // Without a notice the style's text shows; without either, an empty toast.
    server.answerJson(kAction, Json{{"result", "0"}});
    // The answer has no notice, so the toast shows the style's refusal text.
    send({.refusal = ScreenRequest::RefusalNotice::Toast, .refusalText = "提交失败"});
    server.answerJson(kAction, Json{{"result", "0"}, {"notice", ""}});
    // The notice is present but empty and the style gives no text, so the toast is empty.
    send({.refusal = ScreenRequest::RefusalNotice::Toast});
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"提交失败", ""}));

    // The server repeats its last answer, but RefusalNotice::None adds no toast or alert; only the
    // refused block runs.
    send({.refusal = ScreenRequest::RefusalNotice::None});
    EXPECT_EQ(toastTexts().size(), 2u);
    EXPECT_TRUE(PopupRegistry::alerts().empty());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"refused", "refused", "refused", "refused"}));
}

TEST_F(ScreenRequestTest, ATextToastShowsTheStylesTextWhateverTheNotice) {
    server.answerJson(kAction, Json{{"result", "0"}, {"notice", "服务器忙"}});
    // TextToast ignores the server's notice and always shows the style's text.
    send({.refusal = ScreenRequest::RefusalNotice::TextToast, .refusalText = "加载失败"});
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"加载失败"});
    EXPECT_EQ(outcomes, std::vector<std::string>{"refused"});
}

TEST_F(ScreenRequestTest, AWeakRequestDoesNotKeepAClosedScreenAndItsAnswerFindsNothing) {
    for (const auto hold : {ScreenRequest::ScreenHold::Strong, ScreenRequest::ScreenHold::Weak}) {
        const bool weak = hold == ScreenRequest::ScreenHold::Weak;
        SCOPED_TRACE(weak ? "weak" : "strong");
        outcomes.clear();
        // The server holds the request unanswered so the screen can be replaced while it is still
        // in flight.
        server.hold(kAction);
        const size_t before = server.requests(kAction).size();
        ScreenRequest::send(
            *screen, kAction, Json::object(),
            {.overlayText = "加载中...", .failure = ScreenRequest::FailureNotice::None, .hold = hold},
            [this](const Json&) { outcomes.push_back("accepted"); }, [this](const Json&) { outcomes.push_back("refused"); },
            [this] { outcomes.push_back("failed"); });
        ASSERT_TRUE(server.waitForRequest(kAction, before + 1));
        const size_t held = server.requests(kAction).back().index;

        std::weak_ptr<RequestScreen> gone = screen;
        window->setRootViewController(std::make_shared<NavigationController>(std::make_shared<RequestScreen>()));
        screen.reset();
        pump();
        // A strong hold keeps the replaced screen alive until the answer arrives; a weak hold lets
        // it expire at once.
        EXPECT_EQ(gone.expired(), weak);

        server.respondJson(held, Json{{"result", "1"}});
        settle();
        // With a weak hold the screen is gone when the answer arrives, so no block runs at all.
        EXPECT_EQ(outcomes, weak ? std::vector<std::string>{} : std::vector<std::string>{"accepted"});
        EXPECT_TRUE(gone.expired()) << "once answered, nothing holds it";
        server.stopHolding(kAction);
        // A fresh screen is installed so that the next iteration sends from a live, visible
        // screen.
        screen = std::make_shared<RequestScreen>();
        window->setRootViewController(std::make_shared<NavigationController>(screen));
        pump();
    }
}

TEST_F(ScreenRequestTest, ANetworkFailureSaysTheNetworkIsNotAvailable) {
    // An HTTP 500 is a network failure: neither accepted nor refused, only the failed block runs.
    server.answer(kAction, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    send({.overlayText = "加载中..."});
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    ASSERT_EQ(PopupRegistry::alerts().size(), 1u);
    // With no failure notice in the style, the default is an alert with a title and a fixed
    // message.
    EXPECT_EQ(PopupRegistry::alerts()[0]->title(), "提示");
    EXPECT_EQ(PopupRegistry::alerts()[0]->message(), "网络不给力！");
    PopupRegistry::alerts()[0]->dismissWithClickedButtonIndex(0, false);

    send({.failure = ScreenRequest::FailureNotice::Toast, .failureText = "网络加载失败"});
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"网络加载失败"});
    // FailureNotice::None adds no toast or alert, so only the earlier toast remains.
    send({.failure = ScreenRequest::FailureNotice::None});
    EXPECT_EQ(toastTexts().size(), 1u);
    EXPECT_TRUE(PopupRegistry::alerts().empty());
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed", "failed", "failed"}));
}

}  // namespace
