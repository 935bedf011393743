/*
 * Tests CommentViewController, the review list, against the ReviewTest harness server, which
 * answers the screen's action with JSON pages from reviewPage. `open` sets the partner and
 * product, shows the screen and waits for its first request. `tapMore` scrolls to the last row,
 * taps the "加载更多" row and waits for exactly one more request. The tests cover paging and the extra
 * "more" row, pull-to-refresh, the empty placeholder, failure toasts, a response that arrives out
 * of date, the photo viewer, and the login required before adding a review. They end with back
 * navigation.
 */
#include <gtest/gtest.h>

#include "account/LoginViewController.h"
#include "model/CommentInfo.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/RefreshHeaderView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "reviews/CommentViewController.h"
#include "reviews/ImgShowViewController.h"
#include "reviews/PreCommentViewController.h"
#include "reviews/ReviewTest.h"
#include "shell/NewCommentCell.h"

using namespace platform;
using namespace quorvi;

namespace {

class CommentViewControllerTest : public ReviewTest {
  protected:
    static constexpr const char* kAction = CommentViewController::kAction;

    std::shared_ptr<CommentViewController> open(const Json& firstPage, int partner = 1001, int product = 0) {
        server.answerJson(kAction, firstPage);
        list = std::make_shared<CommentViewController>();
        list->partnerId = partner;
        list->partnerName = "蜀香源火锅";
        list->productId = product;
        list->fromType = 1;
        show(list);
        waitFor(kAction);
        return list;
    }
    int rows() { return list->tableView()->numberOfRowsInSection(0); }
    // The request count is taken before the tap, so the wait is for the request this tap causes,
    // not for one already seen.
    void tapMore() {
        const size_t before = requestCount(kAction);
        list->tableView()->scrollToRowAtIndexPath(IndexPath{0, rows() - 1}, TableViewScrollPosition::Bottom, false);
        driver->tap(By::text("加载更多"));
        waitFor(kAction, before + 1);
    }
    // Reads a parameter of the most recent request, giving "(missing)" when the key was not sent.
    std::string sent(const std::string& key) { return lastParameters(kAction).value(key, "(missing)"); }

    std::shared_ptr<CommentViewController> list;
};

TEST_F(CommentViewControllerTest, PagesOfTwentyReviewsWithAMoreRowUntilTheLastPage) {
    open(reviewPage(1, 20, true));
    // Every parameter goes as a string. A partner list sends productid "0", and the first page is
    // pageindex 1 with pagesize 20.
    EXPECT_EQ(lastParameters(kAction), (Json{{"productid", "0"}, {"partnerid", "1001"}, {"commenttype", "3"},
                                             {"pagesize", "20"}, {"pageindex", "1"}}));
    // Twenty reviews plus one "more" row, since the page says more exist.
    EXPECT_EQ(rows(), 21);
    server.answerJson(kAction, reviewPage(21, 5, false));
    tapMore();
    EXPECT_EQ(sent("pageindex"), "2");
    // The second page's five reviews are appended after the twenty, and the "more" row goes
    // because hasmore is false: 20 + 5 = 25.
    EXPECT_EQ(rows(), 25);
    EXPECT_EQ(list->commentlist()->back()->commentId, 25);

    // A pull from the top brings page 1 back alone; "more" then asks for page 2 again.
    server.answerJson(kAction, reviewPage(1, 20, true));
    // The offset is reset to the top first so that the 80-point downward drag counts as a pull to
    // refresh, which is the third request.
    list->tableView()->setContentOffset(Point{0, 0});
    driver->scroll(By::outlet("tableView"), Point{0, -80});
    waitFor(kAction, 3);
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_EQ(rows(), 21);
    server.answerJson(kAction, reviewPage(21, 1, false));
    tapMore();
    EXPECT_EQ(sent("pageindex"), "2");
}

TEST_F(CommentViewControllerTest, AnEmptyListShowsOneLineAndAProductListSendsItsProduct) {
    open(Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}}, 0, 2001);
    EXPECT_EQ(sent("productid"), "2001");
    EXPECT_EQ(sent("partnerid"), "0");
    ASSERT_EQ(rows(), 1);
    auto cell = list->tableView()->cellForRowAtIndexPath(IndexPath{0, 0});
    EXPECT_EQ(cell->textLabel()->text(), "没有点评信息");
    EXPECT_EQ(cell->selectionStyle(), TableViewCellSelectionStyle::None);
}

TEST_F(CommentViewControllerTest, FailuresKeepTheReviewsAndAFailedFirstLoadCanBePulledAgain) {
    // The first load fails with HTTP 500: no rows appear, no toast shows, and loading ends.
    server.answer(kAction, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    list = std::make_shared<CommentViewController>();
    list->partnerId = 1001;
    show(list);
    waitFor(kAction);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(shows("toast")) << "nothing is said while nothing is shown";
    EXPECT_FALSE(list->isLoading());

    server.answerJson(kAction, reviewPage(1, 3, false));
    driver->scroll(By::outlet("tableView"), Point{0, -80});
    waitFor(kAction, 2);
    EXPECT_EQ(rows(), 3);

    // A reply with result "0" is a refusal, shown as "加载失败", while the three rows stay. The 2.5 s
    // advance lets that toast clear before the next failure is checked.
    server.answerJson(kAction, Json{{"result", "0"}});
    list->tableView()->setContentOffset(Point{0, 0});
    driver->scroll(By::outlet("tableView"), Point{0, -80});
    waitFor(kAction, 3);
    EXPECT_TRUE(shows("toast \"加载失败\"")) << driver->screenText();
    EXPECT_EQ(rows(), 3);
    advance(2.5);

    // A transport failure shows "网络不给力！" instead and still keeps the rows.
    server.answer(kAction, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    list->tableView()->setContentOffset(Point{0, 0});
    driver->scroll(By::outlet("tableView"), Point{0, -80});
    waitFor(kAction, 4);
    EXPECT_TRUE(shows("toast \"网络不给力！\"")) << driver->screenText();
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(list->isLoading());
}

TEST_F(CommentViewControllerTest, ARefusedNextPageIsAskedAgainAndAnOutdatedPageIsDropped) {
    open(reviewPage(1, 20, true));
    server.answerJson(kAction, Json{{"result", "0"}});
    tapMore();
    EXPECT_EQ(sent("pageindex"), "2");
    // The refused page leaves pageIndex at 1, so the next "more" asks for page 2 again.
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_EQ(rows(), 21);
    advance(2.5);

    // A page 2 is on its way when a posted review asks page 1 again; page 2 lands first.
    server.hold(kAction);
    list->tableView()->scrollToRowAtIndexPath(IndexPath{0, rows() - 1}, TableViewScrollPosition::Bottom, false);
    driver->tap(By::text("加载更多"));
    ASSERT_TRUE(server.waitForRequest(kAction, 3));
    const size_t nextPage = server.requests(kAction).back().index;
    EXPECT_EQ(sent("pageindex"), "2") << "the refused page is asked again";
    NotificationCenter::defaultCenter().postNotificationName(PreCommentViewController::kSentNotification);
    ASSERT_TRUE(server.waitForRequest(kAction, 4));
    const size_t firstPage = server.requests(kAction).back().index;
    server.respondJson(nextPage, reviewPage(21, 5, false));
    settle();
    // Page 2 belongs to the list the reload is replacing, so it is dropped, and the screen keeps
    // loading for the reload.
    EXPECT_EQ(rows(), 21) << "the old page 2 is not appended";
    EXPECT_TRUE(list->isLoading());
    // Page 1 of the reload replaces the list: two rows with ids starting at 100 and no "more" row.
    server.respondJson(firstPage, reviewPage(100, 2, false));
    server.stopHolding(kAction);
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    settle();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(list->commentlist()->front()->commentId, 100);
}

TEST_F(CommentViewControllerTest, APhotoOfARowOpensTheViewerAtThatPhoto) {
    // The one review carries three photos. Tapping its second image opens the viewer at index 1
    // with every photo URL of that review.
    Json page = {{"result", "1"}, {"hasmore", false}, {"info", Json::array({review(7, "有图", 3)})}};
    open(page);
    auto cell = std::dynamic_pointer_cast<NewCommentCell>(list->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    driver->tap(std::static_pointer_cast<View>(cell->imageViewTwo));
    advance(0.35);
    auto viewer = std::dynamic_pointer_cast<ImgShowViewController>(list->presentedViewController());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->index, 1);
    EXPECT_EQ(viewer->dataURLs, (std::vector<std::string>{"http://img.quorvi.test/pictures/deal/70.png",
                                                          "http://img.quorvi.test/pictures/deal/71.png",
                                                          "http://img.quorvi.test/pictures/deal/72.png"}));
}

TEST_F(CommentViewControllerTest, AddingAReviewAsksForALoginThenOpensTheEntryAndReloadsAfterIt) {
    open(reviewPage(1, 2, false));
    // Without a login, "写点评" presents a navigation controller topped by the login screen, which
    // the test dismisses at once.
    driver->tap(By::text("写点评"));
    advance(0.35);
    auto presented = std::dynamic_pointer_cast<NavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginViewController>(presented->topViewController()));
    navigation->dismissViewControllerAnimated(false);

    logIn();
    driver->tap(By::text("写点评"));
    advance(0.35);
    auto entry = std::dynamic_pointer_cast<PreCommentViewController>(list->presentedViewController());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->partnerId, 1001);
    EXPECT_EQ(entry->partnerName, "蜀香源火锅");

    // Both the add call and the reload of the list are answered in advance. The reload is asked
    // twice after posting, so the count reaches 1 + 2 = 3 and no further.
    server.answerJson("AddComment", Json{{"result", "1"}});
    server.answerJson(kAction, reviewPage(100, 3, false));
    driver->type(By::outlet("commentTextView"), "新的点评");
    driver->tap(By::text("发表"));
    waitFor("AddComment");
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= 3; }));
    settleAnswers();
    EXPECT_EQ(requestCount(kAction), 3u) << "told by the entry and by the notification";
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(list->commentlist()->front()->commentId, 100);
    advance(0.6);
    EXPECT_FALSE(list->presentedViewController()) << "the entry closes half a second later";
}

TEST_F(CommentViewControllerTest, AProductListHidesTheAddButtonAndBackPassesOverOtherReviewScreens) {
    // The stack is detail, review entry, then the review list. Back from the list skips the entry
    // and returns to the detail screen. notAddComment hides the add button.
    auto detail = std::make_shared<BaseViewController>();
    show(detail);
    auto entry = std::make_shared<PreCommentViewController>();
    show(entry);
    auto older = std::make_shared<CommentViewController>();
    older->notAddComment = true;
    server.answerJson(kAction, reviewPage(1, 1, false));
    show(older);
    waitFor(kAction);
    EXPECT_TRUE(older->addCommentButton->isHidden());
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_EQ(navigation->topViewController(), detail);
}

}  // namespace
