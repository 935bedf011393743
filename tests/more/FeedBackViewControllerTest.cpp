/*
 * Drives the feedback screen through the More-tab harness. It checks the keyboard's delayed focus,
 * the empty-text alert, the exact request sent to "CoSendMessage", and how each server answer
 * decides whether the screen closes. The fixture's open() builds and shows a fresh screen. send()
 * types, taps the send button and waits for exactly one new request before the queued answers
 * arrive, so a test must queue its server answer before calling send().
 */
#include <memory>
#include <string>

#include "more/FeedBackViewController.h"
#include "more/MoreTest.h"
#include "platform/ui/Button.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;
using namespace quorvi;

namespace {

class FeedBackViewControllerTest : public MoreTest {
  protected:
    // Returns the shown screen so tests can compare it with the driver's top screen and read its
    // text view.
    std::shared_ptr<FeedBackViewController> open() {
        auto screen = std::make_shared<FeedBackViewController>();
        show(screen);
        return screen;
    }
    // Types the text and sends it, waiting for the request to arrive.
    void send(const std::string& text) {
        driver->type(By::outlet("textView"), text);
        // Counting before the tap makes the wait look for one request more than before, so earlier
        // sends in the same test cannot satisfy it.
        const size_t before = requestCount("CoSendMessage");
        driver->tap(By::text("发送"));
        ASSERT_TRUE(pumpUntil([&] { return requestCount("CoSendMessage") == before + 1; }));
        settleAnswers();
    }
};

TEST_F(FeedBackViewControllerTest, TheKeyboardShowsATenthOfASecondAfterTheScreenAppears) {
    auto screen = open();
    EXPECT_FALSE(screen->textView->isFirstResponder());
    // Before this advance the text view is not first responder; after 0.1 s of simulated time it
    // is.
    advance(0.1);
    EXPECT_TRUE(screen->textView->isFirstResponder());
}

TEST_F(FeedBackViewControllerTest, AnEmptyTextIsRefusedBeforeSendingButBlanksAreSent) {
    logIn();
    auto screen = open();
    driver->tap(By::text("发送"));
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("内容不能为空！"));
    EXPECT_EQ(requestCount("CoSendMessage"), 0u);
    answerAlert("确定");
    EXPECT_EQ(driver->topScreen(), screen);

    // Only the empty text is refused; three spaces pass the check and reach the service unchanged.
    server.answerJson("CoSendMessage", Json{{"result", "1"}});
    send("   ");
    EXPECT_EQ(lastParameters("CoSendMessage")["content"], "   ");
}

TEST_F(FeedBackViewControllerTest, AnAcceptedFeedbackGoesToTheReviewersAndClosesTheScreen) {
    logIn(7);
    server.answerJson("CoSendMessage", Json{{"result", "1"}});
    auto screen = open();
    send("希望多些火锅店");
    EXPECT_EQ(lastParameters("CoSendMessage"),
              (Json{{"customerid", "7"},
                    {"customernickname", ""},
                    {"msgtype", "1"},
                    {"title", ""},
                    {"content", "希望多些火锅店"},
                    {"touser", Json::array({{{"touserId", "103"}, {"tonickname", "审核人员"}}})}}));
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), std::optional<std::string>("意见反馈"));
    EXPECT_EQ(alert->message(), std::optional<std::string>("你的意见反馈成功！"));
    answerAlert("确定");
    EXPECT_NE(driver->topScreen(), screen);
}

TEST_F(FeedBackViewControllerTest, ARefusedOrFailedFeedbackKeepsTheScreenAndTheText) {
    logIn();
    auto screen = open();
    // Each of these answers counts as a refusal: a "0" result, a result that is the text "true"
    // rather than "1", and an answer with no result at all.
    for (const Json& refusal : {Json{{"result", "0"}}, Json{{"result", "true"}}, Json{{"notice", "忙"}}}) {
        SCOPED_TRACE(refusal.dump());
        server.answerJson("CoSendMessage", refusal);
        // Clearing first keeps typing from appending to the previous round's text, so the later
        // check can expect exactly this one word.
        screen->textView->setText("");
        send("意见");
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("由于系统原因，意见反馈失败，请稍后重试！"));
        answerAlert("确定");
        EXPECT_EQ(driver->topScreen(), screen);
        EXPECT_EQ(screen->textView->text(), "意见");
    }
    // A transport failure gets its own alert text, distinct from the refusal alert, and the screen
    // and text still stay.
    server.answer("CoSendMessage", networkFailure());
    screen->textView->setText("");
    send("意见");
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("网络不给力！"));
    answerAlert("确定");
    EXPECT_EQ(driver->topScreen(), screen);
    EXPECT_EQ(screen->textView->text(), "意见");
}

}  // namespace
