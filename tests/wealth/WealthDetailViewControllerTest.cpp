/*
 * Exercises the wealth balance screen and the wealth history screen, with its three tabs (all,
 * earned, spent), against the fake server. History lines are checked from amounts in fen, from
 * answers giving yuan as numbers or strings, and from out-of-range values that spoil a whole
 * answer. Paging is followed through the more button's loading state, a held request and a network
 * failure. Each tab keeps its own entries, more flag and request type, and is chosen by tapping or
 * by swiping the paged container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/WealthConsumeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "wealth/MyWealthViewController.h"
#include "wealth/WealthDetailCell.h"
#include "wealth/WealthDetailViewController.h"
#include "wealth/WealthTest.h"

using namespace platform;
using namespace quorvi;

namespace {

constexpr const char* kWealthDetail = "GetCustomerWealthDetail";

class WealthDetailViewControllerTest : public WealthTest {
  protected:
    // A page of entries spelling its flag with a capital M.
    static Json entries(int first, int count, bool hasMore, const char* flagKey = "hasMore") {
        // Entry n spends n and leaves a balance of 100 minus n, with the day cycling 1 to 9; the
        // more flag goes under flagKey, so passing "hasmore" tests that only the capitalised key
        // is read.
        Json info = Json::array();
        for (int i = 0; i < count; ++i)
            info.push_back({{"amount", -(first + i)},
                            {"balance", 100 - first - i},
                            {"addtime", "2026-12-0" + std::to_string(1 + i % 9) + " 10:00:00"},
                            {"description", "购买" + std::to_string(first + i)}});
        return {{"result", "1"}, {flagKey, hasMore}, {"info", info}};
    }
    // Counts the history requests whose JSON body carries the given type, so a tab asking again
    // shows as a second request of its type; requests without a JSON body are skipped.
    size_t requestsOfType(const std::string& type) {
        return server
            .requestsWhere([&](const HarnessRequest& request) {
                return request.action == kWealthDetail && request.reqJson && request.reqJson->value("type", "") == type;
            })
            .size();
    }
};

TEST_F(WealthDetailViewControllerTest, AHistoryLineSaysEarnedOrSpentWithTheBalanceInPriceText) {
    struct Case {
        long long amountFen;
        long long balanceFen;
        std::string line;
    };
    // Amounts are in fen: 1050 shows as 10.50 and 800 as 8, dropping a whole number's decimals; a
    // positive amount takes the earned wording, and zero or less takes the spent wording without
    // its sign, so -1 reads 0.01.
    const Case cases[] = {
        {300, 1050, "2026-12-01 10:00:00 活动奖励赚取3，余额10.50"},
        {-250, 800, "2026-12-01 10:00:00 活动奖励花费2.50，余额8"},
        {0, 800, "2026-12-01 10:00:00 活动奖励花费0，余额8"},
        {-1, 0, "2026-12-01 10:00:00 活动奖励花费0.01，余额0"},
    };
    auto cell = LayoutResource::loadFirst<WealthDetailCell>(WealthDetailCell::kIdentifier);
    ASSERT_TRUE(cell);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WealthConsumeInfo info;
        info.amountFen = c.amountFen;
        info.balanceFen = c.balanceFen;
        info.addTime = "2026-12-01 10:00:00";
        info.description = "活动奖励";
        cell->setWealthInfo(std::make_shared<WealthConsumeInfo>(info));
        EXPECT_EQ(cell->contentLabel->text(), c.line);
    }
}

TEST_F(WealthDetailViewControllerTest, TheLinesShowEveryFenTheAnswerSent) {
    struct Case {
        Json amount;
        Json balance;
        std::string line;
    };
    // The answer gives yuan as numbers or strings, and each must land on the exact fen: 0.29 still
    // reads 0.29 and -131072.03 reads 131072.03.
    const Case cases[] = {
        {0.29, 19.99, "1 签到赚取0.29，余额19.99"},
        {-1.15, "200000.01", "1 签到花费1.15，余额200000.01"},
        {"200000.01", 200000.29, "1 签到赚取200000.01，余额200000.29"},
        {-131072.03, 0.01, "1 签到花费131072.03，余额0.01"},
    };
    Json info = Json::array();
    for (const auto& c : cases)
        info.push_back({{"amount", c.amount}, {"balance", c.balance}, {"addtime", "1"}, {"description", "签到"}});
    server.answerJson(kWealthDetail, Json{{"result", "1"}, {"hasMore", false}, {"info", info}});
    auto screen = openScreen<WealthDetailViewController>(kWealthDetail);
    // Rows follow answer order, and with the flag false no more row follows the four lines.
    ASSERT_EQ(rowCount(*screen->allTableView), 4);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(cases[row].line);
        auto cell = std::dynamic_pointer_cast<WealthDetailCell>(rowCell(*screen->allTableView, row));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->contentLabel->text(), cases[row].line);
    }
}

TEST_F(WealthDetailViewControllerTest, TheBalanceShowsThreeCountsAndOpensTheHistory) {
    server.answerJson("GetCustomerWealth",
                      Json{{"result", "1"}, {"amountgold", 58}, {"amountsilver", 5}, {"amountcopper", 0}});
    auto screen = openScreen<MyWealthViewController>("GetCustomerWealth");
    // The balance request carries only the customer id, as a string.
    EXPECT_EQ(lastParameters("GetCustomerWealth"), (Json{{"customerid", "10001"}}));
    EXPECT_EQ(screen->goldLabel->text(), "金币 58");
    EXPECT_EQ(screen->silverLabel->text(), "银币 5");
    EXPECT_EQ(screen->copperLabel->text(), "铜币 0");

    server.answerJson(kWealthDetail, entries(1, 2, false));
    driver->tap(By::text("财富明细"));
    waitFor(kWealthDetail, 1);
    EXPECT_TRUE(driver->topScreen<WealthDetailViewController>());

    // A refusal says so in the screen's own words, whatever the server said.
    server.answerJson("GetCustomerWealth", refusal("系统繁忙"));
    // The screen is opened a second time, so it waits for the second balance request; the refused
    // answer leaves every count at 0.
    auto again = openScreen<MyWealthViewController>("GetCustomerWealth", 1);
    EXPECT_TRUE(shows("toast \"加载财富信息失败!\"")) << driver->screenText();
    EXPECT_EQ(again->goldLabel->text(), "金币 0");
}

TEST_F(WealthDetailViewControllerTest, EachTabPagesItsOwnTypeAndReadsTheCapitalFlag) {
    server.answerJson(kWealthDetail, entries(1, 20, true));
    auto screen = openScreen<WealthDetailViewController>(kWealthDetail);
    // Unlike the score list, every parameter here is a string, and the all tab asks with type 0.
    EXPECT_EQ(lastParameters(kWealthDetail),
              (Json{{"customerid", "10001"}, {"type", "0"}, {"pagesize", "20"}, {"pageindex", "1"}}));
    EXPECT_EQ(rowCount(*screen->allTableView), 21) << "twenty lines and the more row";

    // Holding keeps the page-2 request unanswered, so the button's loading title and disabled
    // state can be seen before the answer arrives.
    server.hold(kWealthDetail);
    auto more = moreButtonIn(*screen->allTableView);
    ASSERT_TRUE(more);
    driver->tap(more);
    ASSERT_TRUE(server.waitForRequest(kWealthDetail, 2));
    EXPECT_EQ(lastParameters(kWealthDetail)["pageindex"], "2");
    EXPECT_EQ(more->currentTitle(), MoreButton::kLoadingTitle);
    EXPECT_FALSE(more->isEnabled());
    // The held request is answered by its index; 20 plus 3 entries make 23 rows, and the false
    // flag removes the more row.
    server.respondJson(*server.lastIndexOf(kWealthDetail), entries(21, 3, false));
    settle();
    EXPECT_EQ(more->currentTitle(), MoreButton::kTitle);
    ASSERT_TRUE(screen->entriesOf(WealthDetailViewController::kAll));
    EXPECT_EQ(screen->entriesOf(WealthDetailViewController::kAll)->size(), 23u);
    EXPECT_EQ(rowCount(*screen->allTableView), 23);
    server.stopHolding(kWealthDetail);

    // The earned tab: a lower-case flag is no flag; a refused first answer is asked again.
    server.answerJson(kWealthDetail, refusal("忙"));
    driver->tap(screen->itemTwo);
    waitFor(kWealthDetail, 3);
    EXPECT_EQ(lastParameters(kWealthDetail)["type"], "1");
    // The refused first answer leaves the earned tab with no entries at all (an empty optional,
    // not an empty list) and only the empty row.
    EXPECT_FALSE(screen->entriesOf(WealthDetailViewController::kEarned));
    EXPECT_EQ(rowCount(*screen->inTableView), 1);
    server.answerJson(kWealthDetail, entries(40, 2, true, "hasmore"));
    // The spent tab's first request, number 4, takes the lower-case answer; back on the earned
    // tab, request 5 is the second one of type 1.
    driver->tap(screen->itemThree);
    waitFor(kWealthDetail, 4);
    driver->tap(screen->itemTwo);
    waitFor(kWealthDetail, 5);
    EXPECT_EQ(requestsOfType("1"), 2u);
    // Without the capitalised flag the two entries show with no more row after them.
    EXPECT_FALSE(screen->hasMoreOf(WealthDetailViewController::kEarned));
    EXPECT_EQ(rowCount(*screen->inTableView), 2);

    // Once answered, even empty, a tab asks nothing more on selection; a swipe selects by page.
    struct Case {
        double offset;
        int kind;
    };
    // Offsets pick the nearest 320-point page: 150/320 rounds to page 0, 170/320 to page 1 and
    // 500/320 to page 2.
    const Case cases[] = {{150, WealthDetailViewController::kAll},
                          {170, WealthDetailViewController::kEarned},
                          {500, WealthDetailViewController::kSpent}};
    const size_t sent = requestCount(kWealthDetail);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        screen->containerView->setContentOffset({c.offset, 0}, false);
        screen->scrollViewDidEndDecelerating(*screen->containerView);
        EXPECT_EQ(screen->showType(), c.kind);
    }
    settle();
    // The spent tab counts as answered from request 4, so none of the three swipes adds a request.
    EXPECT_EQ(requestCount(kWealthDetail), sent);
}

TEST_F(WealthDetailViewControllerTest, ANetworkFailureSaysSoAndTheNextTapAsksTheSamePage) {
    server.answerJson(kWealthDetail, entries(1, 20, true));
    auto screen = openScreen<WealthDetailViewController>(kWealthDetail);
    server.answer(kWealthDetail, 500, "text/plain", "down");
    auto more = moreButtonIn(*screen->allTableView);
    ASSERT_TRUE(more);
    driver->tap(more);
    waitFor(kWealthDetail, 2);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->title(), std::optional<std::string>("提示"));
    EXPECT_EQ(topAlert()->message(), std::optional<std::string>("网络不给力！"));
    topAlert()->tapButtonAtIndex(0);
    advance(0.5);
    EXPECT_EQ(more->currentTitle(), MoreButton::kTitle);
    server.answerJson(kWealthDetail, entries(21, 1, false));
    driver->tap(more);
    waitFor(kWealthDetail, 3);
    // The failed page is not skipped: the retry still asks for page 2.
    EXPECT_EQ(lastParameters(kWealthDetail)["pageindex"], "2");
}

TEST_F(WealthDetailViewControllerTest, UnderTheStatusBarTheBarsTabsAndTablesMoveDown) {
    server.answerJson("GetCustomerWealth", Json{{"result", "1"}, {"amountgold", 1}});
    auto balance = openScreen<MyWealthViewController>("GetCustomerWealth");
    EXPECT_EQ(balance->navBgView->frame(), (Rect{0, 0, 320, 64}));
    EXPECT_EQ(balance->detailBgView->frame(), (Rect{10, 78, 300, 170}));

    server.answerJson(kWealthDetail, entries(1, 1, false));
    auto history = openScreen<WealthDetailViewController>(kWealthDetail);
    EXPECT_EQ(history->navBgView->frame(), (Rect{0, 0, 320, 64}));
    for (const auto& part : history->navBgView->subviews()) EXPECT_EQ(part->frame().origin.y, 20);
    EXPECT_EQ(history->detailBgView->frame(), (Rect{0, 64, 320, 40}));
    const std::shared_ptr<TableView> tables[] = {history->allTableView, history->inTableView, history->outTableView};
    // The three tables sit side by side, one 320-point page each, so the spent table starts at x
    // 640.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tables[i]->frame(), (Rect{i * 320.0, 20, 320, 464}));
}

TEST_F(WealthDetailViewControllerTest, AnAmountPastAnyPriceMakesTheAnswerBadAndShowsNoLine) {
    // Each case spoils one field of the second entry with a value past any price: 1e308, -1e308,
    // or a 2e15 balance. The whole answer is then rejected, not only that line.
    for (const auto& [key, value] : {std::pair<const char*, double>{"amount", 1e308}, {"amount", -1e308},
                                     {"balance", -1e308}, {"balance", 2e15}}) {
        SCOPED_TRACE(std::string(key) + " " + std::to_string(value));
        Json answer = entries(1, 3, false);
        answer["info"][1][key] = value;
        server.answerJson(kWealthDetail, answer);
        // Counts the history requests so far, so that the freshly opened screen waits for the next
        // one.
        const size_t asked =
            server.requestsWhere([](const HarnessRequest& request) { return request.action == kWealthDetail; }).size();
        auto screen = openScreen<WealthDetailViewController>(kWealthDetail, asked);
        EXPECT_TRUE(screen->entriesOf(WealthDetailViewController::kAll)
                        .value_or(std::vector<std::shared_ptr<WealthConsumeInfo>>{})
                        .empty());
        EXPECT_EQ(rowCount(*screen->allTableView), 1) << "the empty row alone";
        // Returning to the root between cases keeps only one history screen on the stack at a
        // time.
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }
}

}  // namespace
