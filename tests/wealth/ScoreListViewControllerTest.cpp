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
    EXPECT_EQ(sent["type"], 0);
    EXPECT_EQ(sent["customerid"], 10001);
    EXPECT_EQ(sent["pagesize"], 10);
    EXPECT_EQ(sent["pageindex"], "1");
    EXPECT_EQ(sent["source"], "3");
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
    server.answerJson(kScoreAction, Json{{"result", "1"}, {"hasmore", false}});
    auto screen = openScreen<ScoreListViewController>(kScoreAction);
    EXPECT_EQ(lastParameters(kScoreAction)["customerid"], 0);
    EXPECT_EQ(lastParameters(kScoreAction)["msisdn"], "");
    EXPECT_EQ(rowCount(*screen->tableView()), 0);
}

}  // namespace
