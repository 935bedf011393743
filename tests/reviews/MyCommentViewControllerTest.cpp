/*
 * Tests MyCommentViewController, the list of the user's own reviews; SetUp logs in before every
 * test. `open` answers the first page, shows a new screen and waits for its request. The tests
 * check the parameters sent and that cells show the merchant's name. They check that the "more"
 * button is disabled with its spinner text while a page loads. They also check retry after a
 * refused or failed page, the empty placeholder, a failed first load, and opening the photo
 * viewer.
 */
#include <gtest/gtest.h>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "reviews/ImgShowViewController.h"
#include "reviews/MyCommentViewController.h"
#include "reviews/ReviewTest.h"
#include "shell/MoreButton.h"
#include "shell/NewCommentCell.h"

using namespace platform;
using namespace quorvi;

namespace {

class MyCommentViewControllerTest : public ReviewTest {
  protected:
    static constexpr const char* kAction = MyCommentViewController::kAction;

    void SetUp() override {
        ReviewTest::SetUp();
        logIn();
    }
    void open(const Json& firstPage) {
        server.answerJson(kAction, firstPage);
        screen = std::make_shared<MyCommentViewController>();
        show(screen);
        waitFor(kAction);
    }
    int rows() { return screen->sourceTableView->numberOfRowsInSection(0); }

    std::shared_ptr<MyCommentViewController> screen;
};

TEST_F(MyCommentViewControllerTest, ListsTheUsersReviewsUnderTheMerchantsNamesPageByPage) {
    open(reviewPage(1, 20, true));
    // Unlike the merchant list, this request also sends the logged-in customer and a categoryid,
    // with product and partner both "0".
    EXPECT_EQ(lastParameters(kAction),
              (Json{{"customerid", "10001"}, {"productid", "0"}, {"partnerid", "0"}, {"commenttype", "3"},
                    {"categoryid", "0"}, {"pagesize", "20"}, {"pageindex", "1"}}));
    ASSERT_EQ(rows(), 21);
    auto first = std::dynamic_pointer_cast<NewCommentCell>(screen->sourceTableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->userNameLabel->text(), "商户1") << "the merchant, not the user";

    // While page 2 loads the button shows its spinner and takes no second tap.
    server.hold(kAction);
    screen->sourceTableView->scrollToRowAtIndexPath(IndexPath{0, 20}, TableViewScrollPosition::Bottom, false);
    driver->tap(By::text("加载更多"));
    // The held request is the only second request: the button is disabled, so it takes no further
    // tap while page 2 is out.
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) == 2; }));
    EXPECT_TRUE(shows("正在加载.....")) << driver->screenText();
    EXPECT_FALSE(screen->moreButton->isEnabled());
    // The held page 2 is answered by its request index. settleAnswers then lets the reply be
    // applied before the checks.
    server.respondJson(server.lastRequest(kAction)->index, reviewPage(21, 2, false));
    settleAnswers();
    EXPECT_EQ(requestCount(kAction), 2u);
    EXPECT_EQ(lastParameters(kAction)["pageindex"], "2");
    // Twenty plus two reviews, with no "more" row left since the second page says no more.
    EXPECT_EQ(rows(), 22) << "no more row after the last page";
}

TEST_F(MyCommentViewControllerTest, ARefusedOrFailedNextPageIsAskedAgain) {
    struct Case {
        const char* name;
        HarnessAnswer answer;
        const char* toast;
    };
    // One case is a server refusal (result "0") and the other an HTTP failure; each keeps the list
    // and shows its own toast.
    const Case cases[] = {
        {"refused", HarnessAnswer::json(Json{{"result", "0"}}), "加载失败"},
        {"failed", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}, "网络不给力！"},
    };
    open(reviewPage(1, 20, true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three seconds pass before each case so the earlier toast has gone before the next one is
        // looked for.
        advance(3);
        server.answer(kAction, c.answer);
        const size_t before = requestCount(kAction);
        screen->sourceTableView->scrollToRowAtIndexPath(IndexPath{0, 20}, TableViewScrollPosition::Bottom, false);
        driver->tap(By::text("加载更多"));
        waitFor(kAction, before + 1);
        EXPECT_EQ(lastParameters(kAction)["pageindex"], "2");
        // pageIndex stays 1 and loading is off after either failure, so the next tap asks for page
        // 2 again.
        EXPECT_EQ(screen->pageIndex, 1);
        EXPECT_FALSE(screen->loading);
        EXPECT_TRUE(shows(std::string("toast \"") + c.toast + "\"")) << driver->screenText();
        EXPECT_EQ(rows(), 21);
    }
    server.answerJson(kAction, reviewPage(21, 2, false));
    screen->sourceTableView->scrollToRowAtIndexPath(IndexPath{0, 20}, TableViewScrollPosition::Bottom, false);
    driver->tap(By::text("加载更多"));
    // Four requests: the first page, the two failed attempts at page 2, and this one that
    // succeeds.
    waitFor(kAction, 4);
    EXPECT_EQ(lastParameters(kAction)["pageindex"], "2");
    EXPECT_EQ(rows(), 22);
}

TEST_F(MyCommentViewControllerTest, AUserWithoutReviewsSeesOneLineAndAFailureLeavesTheListEmpty) {
    // A reply without "hasmore" and with no reviews shows the single "目前没有发表点评" row.
    open(Json{{"result", "1"}, {"info", Json::array()}});
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(screen->sourceTableView->cellForRowAtIndexPath(IndexPath{0, 0})->textLabel()->text(), "目前没有发表点评");

    // A second screen whose first load fails shows no rows and no toast, and ends its loading.
    server.answer(kAction, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    auto other = std::make_shared<MyCommentViewController>();
    show(other);
    waitFor(kAction, 2);
    EXPECT_EQ(other->sourceTableView->numberOfRowsInSection(0), 0);
    EXPECT_FALSE(shows("toast"));
    EXPECT_FALSE(other->loading);
}

TEST_F(MyCommentViewControllerTest, APhotoOpensTheViewer) {
    // The review has two photos. Tapping the first image opens the viewer at index 0 holding both
    // URLs.
    open(Json{{"result", "1"}, {"info", Json::array({review(4, "两张图", 2)})}});
    auto cell = std::dynamic_pointer_cast<NewCommentCell>(screen->sourceTableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    driver->tap(std::static_pointer_cast<View>(cell->imageViewOne));
    advance(0.35);
    auto viewer = std::dynamic_pointer_cast<ImgShowViewController>(screen->presentedViewController());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->index, 0);
    EXPECT_EQ(viewer->dataURLs.size(), 2u);
}

}  // namespace
