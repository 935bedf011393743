/*
 * Tests the screen that shows three tab buttons over a horizontally paging scroll view holding
 * three tables, with a marker image that slides under the chosen tab. The fixture logs in customer
 * 10001, then creates, shows and settles the screen, so each test starts with the first page
 * showing and no answers loaded. Tabs and swipes are checked through the scroll offset, which
 * steps by 320 per page, through the one disabled tab and through where the marker sits.
 * loadDataForPage is driven directly, and a held server shows its loading overlay before the
 * answer arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "deals/DealTest.h"
#include "orders/TuanQuanViewController.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "shell/EmptyListCell.h"

using namespace platform;
using namespace quorvi;

namespace tuan_quan_test {

class TuanQuanViewControllerTest : public DealTest {
  protected:
    // Logging in before the screen is made is what puts 10001 into the customerid parameter the
    // request test expects.
    void SetUp() override {
        DealTest::SetUp();
        logIn(10001);
        screen = std::make_shared<TuanQuanViewController>();
        show(screen);
        settle();
    }
    // Which tab is chosen: the one disabled.
    int chosenTab() const {
        const std::shared_ptr<Button> tabs[] = {screen->noUseBtn, screen->usedBtn, screen->notUseBtn};
        // Gives the index of the only disabled tab, -1 when none is disabled and -2 when more than
        // one is; for example, tabs 0 and 2 both disabled give -2, which never equals a real
        // index.
        int chosen = -1;
        for (int i = 0; i < 3; ++i)
            if (!tabs[i]->isEnabled()) chosen = chosen == -1 ? i : -2;
        return chosen;
    }

    std::shared_ptr<TuanQuanViewController> screen;
};

TEST_F(TuanQuanViewControllerTest, EachOfTheThreeTablesShowsOneEmptyRowAndNothingIsAsked) {
    // Opening the screen sends nothing of its own, so any extra request here would mean the screen
    // fetched on load.
    EXPECT_EQ(server.requestCount(), 2u) << "only the fixture's district and category trees";
    for (const auto& table : {screen->tableOne, screen->tableTwo, screen->tableThree}) {
        SCOPED_TRACE(table->tag());
        ASSERT_EQ(table->numberOfRowsInSection(0), 1);
        EXPECT_EQ(screen->heightForRowAtIndexPath(*table, {0, 0}), 93);
        auto cell = screen->cellForRowAtIndexPath(*table, {0, 0});
        EXPECT_EQ(cell->textLabel()->text(), EmptyListCell::kText);
        EXPECT_EQ(cell->reuseIdentifier(), TuanQuanViewController::kEmptyIdentifier);
    }
    EXPECT_TRUE(shows(EmptyListCell::kText));
    // A width of 960 is three pages of 320, which matches the offsets 0, 320 and 640 checked
    // below.
    EXPECT_EQ(screen->scrollView->contentSize(), (Size{960, 0}));
    EXPECT_TRUE(screen->scrollView->isPagingEnabled());
}

TEST_F(TuanQuanViewControllerTest, ATabScrollsToItsPageAndTheMarkerSlidesUnderIt) {
    // The third tab maps to page 2, so the offset jumps to 2 × 320 = 640 at once, while only the
    // marker animates.
    driver->tap(By::text("已过期"));
    EXPECT_EQ(screen->scrollView->contentOffset().x, 640);
    EXPECT_EQ(chosenTab(), 2);
    // The marker's target x is already set even though its slide is still running, which the next
    // check confirms.
    EXPECT_EQ(screen->barImage->center().x, screen->notUseBtn->center().x);
    EXPECT_GT(View::runningAnimationCount(), 0) << "the marker is still sliding";
    advance(0.25);
    EXPECT_EQ(View::runningAnimationCount(), 0);
    EXPECT_EQ(screen->barImage->center().y, 83);

    // Going back to the first tab returns the offset to 0; advancing 0.5 lets the marker settle
    // first.
    driver->tap(By::text("未使用"));
    advance(0.5);
    EXPECT_EQ(screen->scrollView->contentOffset().x, 0);
    EXPECT_EQ(chosenTab(), 0);
}

TEST_F(TuanQuanViewControllerTest, ASwipeChoosesThePageItEndsOn) {
    struct Case {
        int pages;
        double offset;
        int tab;
    };
    // Swipes are relative and run in order from page 0: +1 reaches 320 (tab 1), +1 more reaches
    // 640 (tab 2), and -2 returns to 0 (tab 0).
    const Case swipes[] = {{1, 320, 1}, {1, 640, 2}, {-2, 0, 0}};
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.offset);
        ASSERT_TRUE(screen->scrollView->swipePages(swipe.pages));
        advance(1);
        EXPECT_EQ(screen->scrollView->contentOffset().x, swipe.offset);
        EXPECT_EQ(chosenTab(), swipe.tab);
        // After each swipe the marker sits under the button of the chosen tab, found here by the
        // same index.
        EXPECT_EQ(screen->barImage->center().x, std::vector<std::shared_ptr<Button>>(
                                                    {screen->noUseBtn, screen->usedBtn, screen->notUseBtn})
                                                    [static_cast<size_t>(swipe.tab)]
                                                        ->center()
                                                        .x);
    }
}

TEST_F(TuanQuanViewControllerTest, ItsUnusedRequestAsksTheListOfEachTypeAndOnlyLogsTheAnswer) {
    struct Case {
        int type;
        const char* action;
        const char* productType;
        const char* couponStatus;
    };
    // Each type picks its action and its producttype and couponstatus values; types 3 and 7 share
    // GetCouponList but send different parameters.
    const Case cases[] = {
        {1, "GetConsumeCouponList", "1", "0"},
        {2, "GetOrderList", "2", "2"},
        {3, "GetCouponList", "3", "2"},
        {7, "GetCouponList", "0", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Holding the action keeps the request unanswered, so the loading overlay can be seen
        // before any answer.
        server.hold(c.action);
        // Counting from the earlier total is needed because types 3 and 7 both send GetCouponList.
        const size_t before = requestCount(c.action);
        screen->loadDataForPage(4, c.type);
        ASSERT_TRUE(screen->hud());
        EXPECT_EQ(screen->hud()->labelText(), "加载中...");
        ASSERT_TRUE(server.waitForRequest(c.action, before + 1));
        const Json expected = {{"customerid", "10001"}, {"producttype", c.productType},
                               {"couponstatus", c.couponStatus}, {"status", "1"},
                               {"pagesize", "20"},        {"pageindex", "4"}};
        EXPECT_EQ(lastParameters(c.action), expected);
        // The held request is answered by its index, with one voucher and more pages to come.
        server.respondJson(server.requests(c.action).back().index,
                           {{"result", "1"}, {"hasmore", true}, {"info", Json::array({{{"couponcode", "1"}}})}});
        server.stopHolding(c.action);
        settle();
        advance(0.5);
        EXPECT_FALSE(screen->hud() && screen->hud()->superview());
        // The first table keeps only its empty row, since the answer is never put into it.
        EXPECT_EQ(screen->tableOne->numberOfRowsInSection(0), 1) << "the answer fills nothing";
    }

    // A 500 with plain text makes this GetOrderList request fail.
    server.answer("GetOrderList", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    screen->loadDataForPage(1, 2);
    // Two requests means the type-2 case above plus this one.
    waitForRequests("GetOrderList", 2);
    advance(0.5);
    EXPECT_FALSE(screen->hud() && screen->hud()->superview());
    EXPECT_FALSE(topAlert()) << "a failure is not shown";
}

}  // namespace tuan_quan_test
