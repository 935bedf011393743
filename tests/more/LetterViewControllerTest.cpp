/*
 * Tests the letter list screen against the "CoGetMessageList" service, including paging through a
 * more row. It also covers swipe deletion through "CoManageMessage" and the path from a letter to
 * its detail and to a reply sent through "CoSendMessage". The fixture builds answers with
 * letterItem() and page(). open() queues the first page, shows the screen and waits for that one
 * request, so the table is filled before a test reads it. contents() reads letters through
 * messageAt until none is returned, and more() taps the more button and waits the same way.
 */
#include <memory>
#include <string>
#include <vector>

#include "model/Message.h"
#include "more/DetailViewController.h"
#include "more/LetterViewController.h"
#include "more/MoreTest.h"
#include "more/ReplyViewController.h"
#include "shell/MoreButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"
#include "shell/TKPlaceHolderTextView.h"

using namespace platform;
using namespace quorvi;

namespace {

class LetterViewControllerTest : public MoreTest {
  protected:
    // msgid is sent as a string; the reply test shows a reply going to this id, 4 there.
    static Json letterItem(int id, const std::string& content, int type = 1) {
        return Json{{"msgid", std::to_string(id)}, {"title", "通知"},          {"content", content},
                    {"nickname", "Quorvi小秘书"},  {"messageType", type},      {"addtime", "2026-12-01 10:00:00"}};
    }
    // hasmore decides whether the table ends with the more row: two letters with true give three
    // rows, three letters with false give three.
    static Json page(std::vector<Json> items, bool more) {
        Json info = Json::array();
        for (auto& item : items) info.push_back(item);
        return Json{{"result", "1"}, {"hasmore", more}, {"info", info}};
    }
    // The answer must be queued before show(), because the request starts as the screen appears.
    std::shared_ptr<LetterViewController> open(const Json& first) {
        server.answerJson("CoGetMessageList", first);
        auto screen = std::make_shared<LetterViewController>();
        const size_t before = requestCount("CoGetMessageList");
        show(screen);
        EXPECT_TRUE(pumpUntil([&] { return requestCount("CoGetMessageList") == before + 1; }));
        settleAnswers();
        return screen;
    }
    static std::vector<std::string> contents(LetterViewController& screen) {
        std::vector<std::string> shown;
        // There is no upper bound; the loop stops at the first index for which messageAt returns
        // nothing.
        for (int i = 0;; ++i) {
            auto message = screen.messageAt(i);
            if (!message) break;
            // A letter without content reads as empty text.
            shown.push_back(message->content.value_or(""));
        }
        return shown;
    }
    void more(LetterViewController& screen, const Json& answer) {
        server.answerJson("CoGetMessageList", answer);
        const size_t before = requestCount("CoGetMessageList");
        driver->tap(screen.moreButton());
        ASSERT_TRUE(pumpUntil([&] { return requestCount("CoGetMessageList") == before + 1; }));
        settleAnswers();
    }
};

TEST_F(LetterViewControllerTest, PagesAppendWithoutRepeatsAndAnEmptyListSaysSo) {
    logIn(7);
    auto screen = open(page({letterItem(1, "a"), letterItem(2, "b")}, true));
    EXPECT_EQ(lastParameters("CoGetMessageList"),
              (Json{{"customerid", "7"}, {"msgtype", "0"}, {"gettype", "1"}, {"pageindex", "1"}, {"pagesize", "10"}}));
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 3) << "two letters and the more row";
    // This second page repeats id 2 and carries one non-object entry. The list keeps the first
    // "b", adds "c" and drops the non-object, so three letters remain. With hasmore false there is
    // no more row.
    more(*screen, page({letterItem(2, "b again"), letterItem(3, "c"), Json("not an object")}, false));
    EXPECT_EQ(lastParameters("CoGetMessageList")["pageindex"], "2");
    EXPECT_EQ(contents(*screen), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 3);

    // A new screen given an empty page shows a single row carrying the "没有消息" text.
    auto empty = open(page({}, false));
    EXPECT_EQ(empty->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_NE(driver->screenText().find("没有消息"), std::string::npos);
}

TEST_F(LetterViewControllerTest, EveryAnswerIsAPageWhateverItsResult) {
    logIn(7);
    struct Case {
        const char* name;
        Json result;
    };
    // An answer with an info list is read as a page whatever its result: missing, the number 1,
    // true, the text "0" or false.
    const Case cases[] = {{"result missing", Json()}, {"result 1", 1}, {"result true", true},
                          {"result 0", "0"},          {"result false", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json first = page({letterItem(1, "a"), letterItem(2, "b")}, true);
        // A null case value erases the result key instead of setting it.
        if (c.result.is_null())
            first.erase("result");
        else
            first["result"] = c.result;
        auto screen = open(first);
        EXPECT_EQ(contents(*screen), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 3) << "two letters and the more row";
    }
}

TEST_F(LetterViewControllerTest, ARefusedFirstPageSaysNoMessagesAndAnAnswerWithoutAListKeepsHasMore) {
    logIn(7);
    // An answer without an info list still shows the single empty-list row.
    auto refused = open(Json{{"result", "0"}, {"notice", "系统繁忙"}});
    EXPECT_EQ(refused->tableView()->numberOfRowsInSection(0), 1);
    EXPECT_NE(driver->screenText().find("没有消息"), std::string::npos) << driver->screenText();

    auto screen = open(page({letterItem(1, "a"), letterItem(2, "b")}, true));
    // This answer has hasmore false but no list. The page index still advances and the flag stays
    // true, so the next tap asks for page 3.
    more(*screen, Json{{"result", "0"}, {"hasmore", false}});
    EXPECT_EQ(lastParameters("CoGetMessageList")["pageindex"], "2");
    EXPECT_TRUE(screen->hasMore()) << "an answer without a list keeps the flag";
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 3);
    more(*screen, page({letterItem(3, "c")}, false));
    EXPECT_EQ(lastParameters("CoGetMessageList")["pageindex"], "3");
    EXPECT_EQ(contents(*screen), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(screen->hasMore());
}

TEST_F(LetterViewControllerTest, ASwipedLetterIsDeletedOnlyWhenTheServiceAgrees) {
    logIn(7);
    auto screen = open(page({letterItem(1, "a"), letterItem(2, "b")}, false));
    // The first delete is refused: the letter stays and only a toast shows.
    server.answerJson("CoManageMessage", Json{{"result", "0"}});
    ASSERT_TRUE(screen->tableView()->swipeToDeleteRowAtIndexPath({0, 0}));
    screen->tableView()->deleteConfirmationButton()->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CoManageMessage") == 1; }));
    settleAnswers();
    EXPECT_EQ(lastParameters("CoManageMessage"), (Json{{"customerid", "7"}, {"messageid", "1"}, {"optype", "2"}}));
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"删除失败！"}));
    EXPECT_EQ(contents(*screen).size(), 2u);
    advance(3);

    server.answerJson("CoManageMessage", Json{{"result", "1"}});
    // Each accepted delete removes the first row; after two the list is empty and shows the
    // empty-list text.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(screen->tableView()->swipeToDeleteRowAtIndexPath({0, 0}));
        screen->tableView()->deleteConfirmationButton()->sendActionsForControlEvents(ControlEvents::TouchUpInside);
        // The expected totals are 2 and then 3, because the refused delete already counted one
        // request.
        ASSERT_TRUE(pumpUntil([&] { return requestCount("CoManageMessage") == static_cast<size_t>(2 + i); }));
        settleAnswers();
    }
    EXPECT_TRUE(contents(*screen).empty());
    EXPECT_NE(driver->screenText().find("没有消息"), std::string::npos);
}

TEST_F(LetterViewControllerTest, ALetterOpensItsDetailWhoseReplyGoesBackToItsSender) {
    logIn(7);
    auto screen = open(page({letterItem(4, "本周末八折")}, false));
    driver->chooseRow(IndexPath{0, 0});
    advance(0.5);
    auto detail = driver->topScreen<DetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->titleLabel->text(), "Quorvi小秘书");
    EXPECT_EQ(detail->contentTextView->text(), "本周末八折");

    driver->tap(By::text("回复"));
    advance(0.5);
    auto reply = driver->topScreen<ReplyViewController>();
    ASSERT_TRUE(reply);
    server.answerJson("CoSendMessage", Json{{"result", "1"}});
    driver->type(By::outlet("contentTextView"), "谢谢");
    driver->tap(By::text("发送"));
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CoSendMessage") == 1; }));
    settleAnswers();
    // The reply goes to the letter's msgid and nickname with msgtype "0" and a one-space title;
    // feedback sends msgtype "1" and an empty title.
    EXPECT_EQ(lastParameters("CoSendMessage"),
              (Json{{"customerid", "7"},
                    {"customernickname", ""},
                    {"msgtype", "0"},
                    {"title", " "},
                    {"content", "谢谢"},
                    {"touser", Json::array({{{"touserId", "4"}, {"tonickname", "Quorvi小秘书"}}})}}));
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"回复成功"}));
    // At 0.4 s after the toast the reply is still on top; by 1.1 s the detail is back.
    advance(0.4);
    EXPECT_EQ(driver->topScreen(), reply);
    advance(0.2);
    advance(0.5);
    EXPECT_EQ(driver->topScreen(), detail) << "closed half a second after the toast";
}

TEST_F(LetterViewControllerTest, ARefusedReplyStaysWithItsTextAndAFormWithoutRecipientSendsNothing) {
    logIn(7);
    // A reply screen without a letter sends no request when the send button is tapped.
    auto lonely = std::make_shared<ReplyViewController>();
    show(lonely);
    driver->tap(By::text("发送"));
    pump();
    EXPECT_EQ(requestCount("CoSendMessage"), 0u);

    auto reply = std::make_shared<ReplyViewController>();
    // A letter with only an id still sends; its empty nickname and the empty reply text both go
    // out as empty strings.
    reply->letter = Message::initWithDic(Json{{"msgid", "9"}});
    show(reply);
    server.answerJson("CoSendMessage", Json{{"result", "0"}, {"notice", "对方不接收消息"}});
    driver->tap(By::text("发送"));
    ASSERT_TRUE(pumpUntil([&] { return requestCount("CoSendMessage") == 1; }));
    settleAnswers();
    EXPECT_EQ(lastParameters("CoSendMessage")["touser"][0]["tonickname"], "") << "an empty name is sent empty";
    EXPECT_EQ(lastParameters("CoSendMessage")["content"], "") << "an empty reply is sent too";
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->title(), std::optional<std::string>("提示"));
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("对方不接收消息"));
    answerAlert("确定");
    // After the alert and one more second the reply screen is still on top, unlike after an
    // accepted reply.
    advance(1);
    EXPECT_EQ(driver->topScreen(), reply);
}

}  // namespace
