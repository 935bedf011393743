/*
 * Drives the score history screen against the fake server and checks what it sends and shows. It
 * covers the parameters of the score request and the rows built from each page: one per entry,
 * plus a trailing more row while the answer says more remain. It also covers paging by the more
 * button and by a pull down, the no-data row, the date cut in each cell and the frames under the
 * status bar. The fixture logs in as customer 10001, which is where the expected customer id comes
 * from.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/ScoreInfo.h"
#include "platform/ui/Label.h"
#include "wealth/ScoreListCell.h"
#include "wealth/ScoreListViewController.h"
#include "wealth/WealthTest.h"

using namespace platform;
using namespace quorvi;

namespace {

constexpr const char* kScoreAction = "GetIntegralDetail";

class ScoreListViewControllerTest : public WealthTest {
  protected:
    // Builds one answer page of count entries numbered from first, every field a string, with the
    // given more flag; scores(11, 2, false) gives entries 11 and 12 and no more row.
    static Json scores(int first, int count, bool hasMore) {
        Json info = Json::array();
        for (int i = 0; i < count; ++i)
            info.push_back({{"productname", "积分商品" + std::to_string(first + i)},
                            {"description", "使用850积分兑换1件"},
                            {"addtime", "2015-05-15 10:20:30"},
                            {"integralamount", "850"}});
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }
};

TEST_F(ScoreListViewControllerTest, TheHistoryPagesByTenWithItsNumbersSentAsNumbers) {
    server.answerJson(kScoreAction, scores(1, 10, true));
    auto screen = openScreen<ScoreListViewController>(kScoreAction);
    const Json sent = lastParameters(kScoreAction);
    // Type, customer id and page size go out as JSON numbers while page index and source stay
    // strings, so these compare against ints and strings on purpose.
    EXPECT_EQ(sent["type"], 0);
    EXPECT_EQ(sent["customerid"], 10001);
    EXPECT_EQ(sent["pagesize"], 10);
    EXPECT_EQ(sent["pageindex"], "1");
    EXPECT_EQ(sent["source"], "3");
    // Ten entries plus the more row, because the answer's more flag is true.
    EXPECT_EQ(rowCount(*screen->tableView()), 11);
    auto cell = std::dynamic_pointer_cast<ScoreListCell>(rowCell(*screen->tableView(), 0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel->text(), "积分商品1");
    EXPECT_EQ(cell->dateLabel->text(), "2015-05-15");
    EXPECT_TRUE(cell->valueLabel->isHidden());

    server.answerJson(kScoreAction, scores(11, 2, false));
    auto more = moreButtonIn(*screen->tableView());
    ASSERT_TRUE(more);
    driver->tap(more);
    waitFor(kScoreAction, 2);
    EXPECT_EQ(lastParameters(kScoreAction)["pageindex"], "2");
    // Ten kept plus two appended makes 12, and the false flag drops the more row.
    EXPECT_EQ(rowCount(*screen->tableView()), 12);

    // A network failure keeps the rows; an empty first page shows the one no-data row.
    server.answer(kScoreAction, 500, "text/plain", "down");
    pullDown(*screen->tableView());
    waitFor(kScoreAction, 3);
    EXPECT_EQ(rowCount(*screen->tableView()), 12);
    server.answerJson(kScoreAction, scores(1, 0, false));
    pullDown(*screen->tableView());
    waitFor(kScoreAction, 4);
    EXPECT_EQ(rowCount(*screen->tableView()), 1);
    EXPECT_TRUE(driver->exists(By::text("没有信息 ")));
}

TEST_F(ScoreListViewControllerTest, NobodyLoggedInAsksForCustomerZeroAndAFirstPageWithoutAListShowsNoRow) {
    LoginSession::setLoginInfo(nullptr);
    // Without a login the request still goes out, with customer 0 and an empty number; the answer
    // has no info list, so not even the no-data row appears.
    server.answerJson(kScoreAction, Json{{"result", "1"}, {"hasmore", false}});
    auto screen = openScreen<ScoreListViewController>(kScoreAction);
    EXPECT_EQ(lastParameters(kScoreAction)["customerid"], 0);
    EXPECT_EQ(lastParameters(kScoreAction)["msisdn"], "");
    EXPECT_EQ(rowCount(*screen->tableView()), 0);
}

TEST_F(ScoreListViewControllerTest, EveryAnswerIsAPageWhateverItsResult) {
    struct Case {
        const char* name;
        Json answer;
        int rows;
    };
    // Rows per case: two entries plus the more row when the flag is true, two alone when it is
    // false, and the single no-data row for an empty list, whatever the result field holds.
    const Case cases[] = {
        {"result 0", Json{{"result", "0"}, {"hasmore", true}, {"info", scores(1, 2, true)["info"]}}, 3},
        {"no result", Json{{"hasmore", false}, {"info", scores(1, 2, false)["info"]}}, 2},
        {"result false", Json{{"result", false}, {"hasmore", false}, {"info", Json::array()}}, 1},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answerJson(kScoreAction, c.answer);
        // Each case opens a fresh screen, so it waits for one more request than the cases before
        // it have sent.
        auto screen = openScreen<ScoreListViewController>(kScoreAction, sent++);
        EXPECT_EQ(rowCount(*screen->tableView()), c.rows);
    }
}

TEST_F(ScoreListViewControllerTest, TheDateIsCutAtTenCharactersNotTenBytes) {
    struct Case {
        std::string addtime;
        std::string date;
    };
    const Case cases[] = {
        {"2015年5月15日 10:20:30", "2015年5月15日"},
        {"2015-05-15 10:20:30", "2015-05-15"},
        {"2015-05-15", "2015-05-15"},
        {"五月十五", "五月十五"},
        {"", ""},
        {"😀😀😀😀😀😀", "😀😀😀😀😀"},  // two units each
    };
    // Each emoji takes two UTF-16 units, so six emoji are twelve units and a ten-unit cut keeps
    // five; shorter text such as the bare date or an empty string passes through unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addtime);
        EXPECT_EQ(ScoreListCell::dateText(c.addtime), c.date);
    }
    // The same cut must also reach the cell's label on the real screen, not only the static
    // helper.
    Json answer = scores(1, 1, false);
    answer["info"][0]["addtime"] = "2015年5月15日 10:20:30";
    server.answerJson(kScoreAction, answer);
    auto screen = openScreen<ScoreListViewController>(kScoreAction);
    auto cell = std::dynamic_pointer_cast<ScoreListCell>(rowCell(*screen->tableView(), 0));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->dateLabel->text(), "2015年5月15日");
}

TEST_F(ScoreListViewControllerTest, UnderTheStatusBarTheBarAndTheListMoveDown) {
    server.answerJson(kScoreAction, scores(1, 1, false));
    auto screen = openScreen<ScoreListViewController>(kScoreAction);
    // The bar is 64 points tall to cover the 20-point status bar, its parts sit at y 20, and the
    // table takes the rest: 64 plus 504 makes 568.
    EXPECT_EQ(screen->navBgView->frame(), (Rect{0, 0, 320, 64}));
    for (const auto& part : screen->navBgView->subviews()) EXPECT_EQ(part->frame().origin.y, 20);
    EXPECT_EQ(screen->tableView()->frame(), (Rect{0, 64, 320, 504}));
}

}  // namespace
