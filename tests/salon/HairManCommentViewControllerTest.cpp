/*
 * Tests the stylist comment list screen, first against scripted server answers and then against a
 * local PlatformServer holding seeded comments. The fixture queues one answer, pushes the list
 * with its product and partner ids, waits for the single list request and settles it. The row
 * helpers read counts and cells straight from the list's own table data source, so the counts
 * include the more row or the no-data row. The tests cover what a page sends, what each row shows,
 * how tall it is, how paging by the more row and refreshing by a pull replace or extend the rows,
 * and what a refused or failed request shows. The second fixture swaps the scripted answers for
 * the local server by pointing the shared HttpClient at the port the server starts on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "PlatformServer.h"
#include "platform/net/HttpClient.h"
#include "shell/MoreButton.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "salon/HairManCommentViewController.h"
#include "salon/HairManViewCommentCell.h"
#include "salon/SalonBookingTest.h"

using namespace platform;
using namespace quorvi;

namespace {

using C = HairManCommentViewController;

class HairManCommentViewControllerTest : public SalonBookingTest {
  protected:
    // One comment record. The nickname and the day digit both come from the id: the day is id % 9
    // + 1 after a "0", so id 2 gives day 03 and id 9 wraps round to day 01, which keeps the time
    // text well formed for any id.
    static Json comment(int id, const std::string& text) {
        return {{"commentid", id},
                {"customernickname", "顾客" + std::to_string(id)},
                {"commenttext", text},
                {"addtime", "2026-12-0" + std::to_string(id % 9 + 1) + " 10:00:00"},
                {"imageurl", ""}};
    }
    // A list answer of `count` comments numbered from `first`, all with the same text. For
    // example, page(21, 5, true) holds ids 21 to 25 and says more pages follow.
    static Json page(int first, int count, bool hasMore) {
        Json info = Json::array();
        for (int i = 0; i < count; ++i) info.push_back(comment(first + i, "剪得不错"));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }
    // The answer is queued before the push, so the request the list sends on appearing finds it.
    // The count is read before the push, so the wait looks only for the request this opening
    // sends. Both ids are set before the push because expectPage checks that they are sent as the
    // strings "2025" and "1019".
    void openList(const HarnessAnswer& first) {
        server.answer(C::kAction, first);
        list = std::make_shared<C>();
        list->productId = 2025;
        list->partnerId = 1019;
        const size_t before = requestCount(C::kAction);
        show(list);
        EXPECT_TRUE(server.waitForRequest(C::kAction, before + 1));
        settleAnswers();
    }
    // The count comes from the list's data source for section 0, so it includes the more row when
    // hasmore was true and the single no-data row when the page was empty.
    int rows() { return list->numberOfRowsInSection(*list->tableView(), 0); }
    // A finger on the more row, brought on screen first.
    void tapMore() {
        // rows() - 1 is the more row only while hasmore was true. The scroll makes its cell exist
        // and the pump lays it out before the tap looks for the button's title on screen.
        list->tableView()->scrollToRowAtIndexPath(IndexPath{0, rows() - 1}, TableViewScrollPosition::Bottom, false);
        pump();
        driver->tap(By::text(MoreButton::kTitle));
    }
    // A pull down far enough to refresh.
    void pull() {
        // The offset goes back to the top first, so the drag measures its 70 points from there and
        // not from wherever an earlier scroll left the table.
        list->tableView()->setContentOffset({0, 0});
        list->tableView()->dragTo({0, -70});
    }
    std::shared_ptr<TableViewCell> row(int i) {
        return list->cellForRowAtIndexPath(*list->tableView(), IndexPath{0, i});
    }
    // The whole parameter object is compared, so an extra or missing key fails too. Every value,
    // the page index included, is sent as a string, and the page size is 20.
    void expectPage(const std::string& index) {
        EXPECT_EQ(lastParameters(C::kAction), Json({{"productid", "2025"},
                                                    {"partnerid", "1019"},
                                                    {"commenttype", "3"},
                                                    {"pagesize", "20"},
                                                    {"pageindex", index}}));
    }
    std::shared_ptr<C> list;
};

// Two comments with hasmore false give two rows and no more row. The second comment's long text
// must make its row taller than the one-character row.
TEST_F(HairManCommentViewControllerTest, RowsShowTheirOwnCommentAndAreAsTallAsItsText) {
    Json answer = {{"result", "1"}, {"hasmore", false},
                   {"info", Json::array({comment(1, "好"), comment(2, std::string(60, 'x') + "发型很满意，下次还来")})}};
    openList(HarnessAnswer::json(answer));
    expectPage("1");
    EXPECT_FALSE(list->tableView()->isHidden());
    ASSERT_EQ(rows(), 2) << "no more row once hasmore is false";
    // The cast fails, and the ASSERT stops the test, if the row is not a comment cell.
    auto second = std::dynamic_pointer_cast<HairManViewCommentCell>(row(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->nameLabel->text(), "顾客2");
    // Comment id 2 gives nickname suffix 2 and day 03, which shows the row is bound to its own
    // record and not to the first one.
    EXPECT_EQ(second->timeLabel->text(), "2026-12-03 10:00:00");
    EXPECT_NE(second->detailLabel->text().find("发型很满意"), std::string::npos);
    EXPECT_TRUE(second->isCommentDetail);
    const double shortRow = *list->heightForRowAtIndexPath(*list->tableView(), IndexPath{0, 0});
    const double longRow = *list->heightForRowAtIndexPath(*list->tableView(), IndexPath{0, 1});
    EXPECT_GT(longRow, shortRow);
    // The height the list reports must equal the CELL_H the cell holds after row(1) built it,
    // which ties the height calculation to the cell's own layout.
    EXPECT_EQ(longRow, second->CELL_H);
}

// An empty first page gives one no-data row 44 high. Each failure case below then refreshes by a
// pull. A refused answer names the failure in a toast, a 500 shows no toast, and after either the
// list is no longer loading and keeps its single row.
TEST_F(HairManCommentViewControllerTest, NoCommentsShowOneNoDataRowAndFailuresAreQuietUntilCommentsShow) {
    openList(HarnessAnswer::json(page(1, 0, false)));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(row(0)->textLabel()->text(), C::kNoDataText);
    EXPECT_EQ(*list->heightForRowAtIndexPath(*list->tableView(), IndexPath{0, 0}), 44);

    struct Case {
        const char* name;
        HarnessAnswer answer;
        const char* toast;
    };
    const Case cases[] = {
        {"refused", HarnessAnswer::json(Json{{"result", "0"}}), "加载失败"},
        {"network", HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock moves three seconds before each case so the cases do not overlap on screen.
        advance(3);
        server.answer(C::kAction, c.answer);
        const size_t before = requestCount(C::kAction);
        pull();
        EXPECT_TRUE(server.waitForRequest(C::kAction, before + 1));
        settleAnswers();
        if (c.toast) EXPECT_TRUE(showsToast(c.toast));
        else EXPECT_EQ(driver->screenText().find("toast"), std::string::npos);
        EXPECT_FALSE(list->isLoading());
        EXPECT_EQ(rows(), 1);
    }
}

// Twenty comments with hasmore true give 21 rows. The more row fetches page 2 with five comments,
// giving 26 rows. A pull reloads page 1 and replaces all the rows, giving 21 again. The next more
// row asks for page 2 again, not page 3.
TEST_F(HairManCommentViewControllerTest, APullAfterTwoPagesKeepsPageOneAndMoreAsksPageTwoAgain) {
    openList(HarnessAnswer::json(page(1, 20, true)));
    EXPECT_EQ(rows(), 21);
    server.answerJson(C::kAction, page(21, 5, true));
    size_t before = requestCount(C::kAction);
    tapMore();
    EXPECT_TRUE(server.waitForRequest(C::kAction, before + 1));
    settleAnswers();
    expectPage("2");
    EXPECT_EQ(rows(), 26);

    server.answerJson(C::kAction, page(1, 20, true));
    before = requestCount(C::kAction);
    pull();
    EXPECT_TRUE(server.waitForRequest(C::kAction, before + 1));
    settleAnswers();
    EXPECT_EQ(rows(), 21);

    // A 500 on that page 2 shows the network toast, because comments are on screen, and leaves the
    // page index at 1, so a failed page does not count as loaded.
    server.answer(C::kAction, HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt});
    before = requestCount(C::kAction);
    tapMore();
    EXPECT_TRUE(server.waitForRequest(C::kAction, before + 1));
    settleAnswers();
    expectPage("2");
    EXPECT_TRUE(showsToast("网络不给力！")) << "comments are on show";
    EXPECT_EQ(list->pageIndex(), 1);
}

// The first record carries a picture URL and the second an empty one. The second row must not show
// the first row's picture, even if the cell is reused.
TEST_F(HairManCommentViewControllerTest, EachRowShowsItsWritersPictureOrThePlaceholder) {
    Json withPicture = comment(1, "很满意");
    withPicture["imageurl"] = "http://img.quorvi.test/pictures/avatar/10002.png";
    openList(HarnessAnswer::json({{"result", "1"}, {"hasmore", false},
                                  {"info", Json::array({withPicture, comment(2, "还行")})}}));
    auto first = std::dynamic_pointer_cast<HairManViewCommentCell>(row(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->iconView->imageURL(), "http://img.quorvi.test/pictures/avatar/10002.png");
    EXPECT_EQ(first->detailLabel->text(), "很满意");
    auto second = std::dynamic_pointer_cast<HairManViewCommentCell>(row(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->nameLabel->text(), "顾客2") << "a reused row keeps nothing of another comment";
    // An empty imageurl leaves the image view's URL empty.
    EXPECT_EQ(second->iconView->imageURL(), "");
}

// The list against the stand-in platform and its seeded comments.
class HairManCommentStandInTest : public HairManCommentViewControllerTest {
  protected:
    // The base SetUp runs first so the home directory and driver exist. Port 0 is passed in the
    // options, and the port that start() returns is the one the client connects to.
    void SetUp() override {
        HairManCommentViewControllerTest::SetUp();
        platform_ = std::make_unique<PlatformServer>(PlatformServer::Options{0, home() + "/platform", false});
        HttpClient::shared().setConnectTo("127.0.0.1:" + std::to_string(platform_->start()));
    }
    // The client gets up to ten seconds to finish every request in flight, so no answer arrives
    // during the base teardown. The server is stopped last.
    void TearDown() override {
        EXPECT_TRUE(HttpClient::shared().waitUntilIdle(std::chrono::seconds(10)));
        HairManCommentViewControllerTest::TearDown();
        platform_.reset();
    }
    // No answer is queued here: the seeded server answers. The wait ends once the first load has
    // finished, and on failure it prints the screen text.
    void openComments(int productId, int partnerId) {
        list = std::make_shared<C>();
        list->productId = productId;
        list->partnerId = partnerId;
        show(list);
        ASSERT_TRUE(pumpUntil([&] { return list->loadedOnce && !list->isLoading(); })) << driver->screenText();
    }
    std::unique_ptr<PlatformServer> platform_;
};

// The seeded data holds more than twenty comments for product 2025, so the first page is full and
// ends in a more row. Product 2026 has none and shows the no-data row.
TEST_F(HairManCommentStandInTest, AServicesCommentsPageByTheMoreRowAndAServiceWithoutAnyShowsTheNoDataRow) {
    openComments(2025, 1019);
    ASSERT_EQ(rows(), 21) << "twenty comments and the more row";
    auto newest = std::dynamic_pointer_cast<HairManViewCommentCell>(row(0));
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->nameLabel->text(), "小美");
    EXPECT_EQ(newest->timeLabel->text(), "2026-12-01 18:20:00");
    EXPECT_NE(newest->detailLabel->text().find("总监剪得很用心"), std::string::npos);
    EXPECT_NE(newest->iconView->imageURL().find("/pictures/avatar/10002.png"), std::string::npos);
    // The newest comment's long text makes its row taller than the second one.
    EXPECT_GT(*list->heightForRowAtIndexPath(*list->tableView(), IndexPath{0, 0}),
              *list->heightForRowAtIndexPath(*list->tableView(), IndexPath{0, 1}))
        << "the long comment's row is the taller";

    // Row 20 is the more row after twenty comments.
    list->tableView()->scrollToRowAtIndexPath(IndexPath{0, 20}, TableViewScrollPosition::Bottom, false);
    pump();
    driver->tap(By::text(MoreButton::kTitle));
    // One more comment on page 2 makes 22 rows with no more row, and the page index moves to 2.
    ASSERT_TRUE(pumpUntil([&] { return rows() == 22 && !list->isLoading(); })) << driver->screenText();
    EXPECT_EQ(list->pageIndex(), 2);
    auto oldest = std::dynamic_pointer_cast<HairManViewCommentCell>(row(21));
    ASSERT_TRUE(oldest);
    EXPECT_EQ(oldest->nameLabel->text(), "顾客1");

    // The stack is popped to the root before the second list is pushed, so the checks read the new
    // list and not the old one.
    navigation->popToRootViewControllerAnimated(false);
    pump();
    openComments(2026, 1019);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(row(0)->textLabel()->text(), C::kNoDataText);
    EXPECT_NE(driver->screenText().find(C::kNoDataText), std::string::npos) << "the none row is on screen";
}

}  // namespace
