/*
 * Tests the grouped-voucher screen, which has usable, used and expired tabs, each backed by its
 * own table in a paging container. The usable and expired tabs ask the coupon list action with
 * couponstatus 0 or 2. The used tab asks the consume list with couponstatus 1, and each tab loads
 * only the first time it is chosen. Accepted usable and expired pages are stored in the app
 * context cache together with the customer who asked. A failed first load falls back to that
 * stored page only when the customer ids match. Other tests cover paging by the more row or by
 * dragging past the end, the used tab's savings header and review button, and which rows push a
 * detail screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MyPreferInfo.h"
#include "orders/NewOnlineOrderDetailViewController.h"
#include "orders/ThumbCouponViewController.h"
#include "orders/VoucherTest.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "reviews/CreatCommentViewController.h"
#include "service/AppContext.h"
#include "shell/FavouriteCouponCell.h"
#include "shell/MoreButton.h"

using namespace platform;
using namespace quorvi;

namespace {

// Keeps the opened screen in screen. open queues the usable-tab answer and opens the screen
// through openList, passing the number of coupon list requests already sent.
class ThumbCouponViewControllerTest : public VoucherTest {
  protected:
    std::shared_ptr<ThumbCouponViewController> open(const Json& usable) {
        server.answerJson(kCouponList, usable);
        screen = openList<ThumbCouponViewController>(kCouponList, requestCount(kCouponList));
        return screen;
    }
    // Taps a tab, settles pending work, then moves the clock half a second before the test checks
    // the result.
    void chooseTab(const std::shared_ptr<Button>& tab) {
        driver->tap(tab);
        settle();
        advance(0.5);
    }
    // Waits for the nth request of an action and names the action if the wait fails, then settles.
    void waitFor(const std::string& action, size_t n) {
        ASSERT_TRUE(server.waitForRequest(action, n)) << action;
        settle();
        advance(0.5);
    }
    // Writes a page into the usable-tab cache as if an earlier load had stored it. A missing owner
    // removes the owner key, leaving a page with no customer.
    static void store(const Json& answer, const std::optional<std::string>& owner) {
        auto context = AppContext::sharedContext();
        context->setObjectCacheData(answer, ThumbCouponViewController::kUndoneKey);
        if (owner)
            context->setObjectCacheData(Json(*owner), ThumbCouponViewController::kUndoneOwnerKey);
        else
            context->removeObjectCacheDataByURLKey(ThumbCouponViewController::kUndoneOwnerKey);
    }

    std::shared_ptr<ThumbCouponViewController> screen;
};

TEST_F(ThumbCouponViewControllerTest, FirstShowingAsksTheUsableListAndEachTabAsksItsOwnListOnce) {
    server.answerJson(kConsumeList, vouchers(11, 3, false));
    open(vouchers(1, 2, false));
    // The usable tab asks the coupon list with couponstatus 0; the used list has not been asked
    // yet.
    EXPECT_EQ(lastParameters(kCouponList), (Json{{"customerid", "10001"},
                                           {"producttype", "2"},
                                           {"couponstatus", "0"},
                                           {"pagesize", "20"},
                                           {"pageindex", "1"}}));
    EXPECT_EQ(requestCount(kConsumeList), 0u);
    // Opening the screen also asks for the customer record.
    EXPECT_EQ(lastParameters("GetCustomerInfo"), (Json{{"customerid", "10001"}}));
    EXPECT_FALSE(screen->tableViewOne->isHidden());
    EXPECT_TRUE(screen->tableViewTwo->isHidden()) << "hidden until its list's first load ends";
    EXPECT_EQ(rowText(*screen->tableViewOne, 0), "【店1】套餐1");
    // The chosen tab is marked by disabling its button.
    EXPECT_FALSE(screen->itemOne->isEnabled());

    chooseTab(screen->itemTwo);
    waitFor(kConsumeList, 1);
    EXPECT_EQ(lastParameters(kConsumeList), (Json{{"customerid", "10001"},
                                               {"producttype", "2"},
                                               {"couponstatus", "1"},
                                               {"pagesize", "20"},
                                               {"pageindex", "1"}}));
    EXPECT_FALSE(screen->tableViewTwo->isHidden());
    EXPECT_FALSE(screen->itemTwo->isEnabled());
    EXPECT_TRUE(screen->itemOne->isEnabled());
    // Tab index 1 starts at x = 320, one page width per tab.
    EXPECT_EQ(screen->containerView->contentOffset().x, 320);
    EXPECT_EQ(screen->slideImageView->center().x, screen->itemTwo->center().x);
    // The chosen tab's title takes the accent colour and the others turn grey.
    EXPECT_EQ(screen->itemTwo->currentTitleColor(), Color::rgb255(198, 0, 126));
    EXPECT_EQ(screen->itemOne->currentTitleColor(), Color::rgb255(127, 127, 127));

    // A swipe that comes to rest on the third page chooses the expired tab as its button does.
    server.answerJson(kCouponList, vouchers(21, 1, false));
    // One page on from the second page is the third page, which belongs to itemFour. It reuses the
    // coupon list action with couponstatus 2.
    screen->containerView->swipePages(1);
    advance(0.5);
    waitFor(kCouponList, 2);
    EXPECT_EQ(lastParameters(kCouponList)["couponstatus"], "2");
    EXPECT_FALSE(screen->itemFour->isEnabled());
    EXPECT_EQ(rowText(*screen->tableViewFour, 0), "【店21】套餐21");

    chooseTab(screen->itemTwo);
    chooseTab(screen->itemFour);
    chooseTab(screen->itemOne);
    // Revisiting tabs sends nothing new: one used request, and two coupon requests (usable and
    // expired).
    EXPECT_EQ(requestCount(kConsumeList), 1u) << "a tab whose list exists is not reloaded";
    EXPECT_EQ(requestCount(kCouponList), 2u);
}

TEST_F(ThumbCouponViewControllerTest, EmptyListsShowOneRowAndListsWithMoreEndInAMoreRow) {
    open(vouchers(1, 2, true));
    auto& table = *screen->tableViewOne;
    struct Case {
        const char* name;
        Json answer;
        int rows;
        std::string lastRow;
    };
    // Two vouchers with more give 2 rows plus the more row. An empty page shows the no-data row,
    // or only the more row if hasmore is true. Two vouchers without more give just the two rows.
    const Case cases[] = {
        {"two and more", vouchers(1, 2, true), 3, MoreButton::kTitle},
        {"empty", vouchers(1, 0, false), 1, ThumbCouponViewController::kNoDataText},
        {"empty with more", vouchers(1, 0, true), 1, MoreButton::kTitle},
        {"two, no more", vouchers(1, 2, false), 2, "【店2】套餐2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answerJson(kCouponList, c.answer);
        const size_t sent = requestCount(kCouponList);
        pullToRefresh(table);
        waitFor(kCouponList, sent + 1);
        EXPECT_EQ(lastParameters(kCouponList)["pageindex"], "1");
        ASSERT_EQ(rows(table), c.rows);
        const int last = c.rows - 1;
        if (c.lastRow == MoreButton::kTitle) {
            // The more row is scrolled to the top so the driver can find its title on screen.
            table.setContentOffset({0, table.rectForRowAtIndexPath({0, last}).origin.y});
            EXPECT_TRUE(driver->exists(By::text(MoreButton::kTitle)));
        } else {
            EXPECT_EQ(rowText(table, last), c.lastRow);
        }
        // Voucher rows are 93 high, and a more row or no-data row is 44. With three rows, the last
        // row is the 44-high more row.
        EXPECT_EQ(table.rectForRowAtIndexPath({0, last}).height(), c.rows == 2 ? 93 : 44);
        EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).height(), c.rows == 1 ? 44 : 93);
    }
}

TEST_F(ThumbCouponViewControllerTest, MoreAppendsTheNextPageAndAFailedOrRefusedPageIsAskedAgain) {
    open(vouchers(1, 20, true));
    auto& table = *screen->tableViewOne;
    // 20 vouchers plus the more row.
    ASSERT_EQ(rows(table), 21);
    // Holding the request lets the test check the loading title before it answers.
    server.hold(kCouponList);
    struct Case {
        const char* name;
        HarnessAnswer answer;
    };
    const Case cases[] = {
        {"network failure", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}},
        {"refused", HarnessAnswer::json(Json{{"result", "0"}, {"hasmore", false}, {"info", Json::array()}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t sent = requestCount(kCouponList);
        tapMore(table);
        ASSERT_TRUE(server.waitForRequest(kCouponList, sent + 1));
        EXPECT_EQ(lastParameters(kCouponList)["pageindex"], "2");
        EXPECT_EQ(screen->moreButtonOf(0)->currentTitle(), MoreButton::kLoadingTitle);
        server.respond(server.requests(kCouponList).back().index, c.answer);
        settle();
        // After a failure or a refusal, the 20 rows stay, the page counter stays at 1, hasmore
        // stays true, and the button returns to its idle title, so the same page can be asked
        // again.
        EXPECT_EQ(screen->arrayOne().size(), 20u);
        EXPECT_EQ(screen->pageIndexOf(0), 1) << "the page counter stays on the last page taken";
        EXPECT_TRUE(screen->hasMoreOf(0));
        EXPECT_EQ(screen->moreButtonOf(0)->currentTitle(), MoreButton::kTitle);
    }

    // A drag 70 points past the end asks for it as the button does.
    const size_t sent = requestCount(kCouponList);
    // end is the offset where the last row meets the bottom edge; dragging 70 past it asks for the
    // next page.
    const double end = table.contentSize().height - table.bounds().height();
    table.setContentOffset({0, end});
    table.dragTo({0, end + 70});
    ASSERT_TRUE(server.waitForRequest(kCouponList, sent + 1));
    // Still page 2, since neither failed attempt moved the counter on.
    EXPECT_EQ(lastParameters(kCouponList)["pageindex"], "2") << "the failed page is asked again";
    server.respondJson(server.requests(kCouponList).back().index, vouchers(21, 20, false));
    settle();
    // vouchers(21, 20, false) appends vouchers 21 to 40. The result is 40 rows and page 2, and
    // hasmore false removes the more row.
    EXPECT_EQ(screen->arrayOne().size(), 40u);
    EXPECT_EQ(screen->pageIndexOf(0), 2);
    EXPECT_EQ(rows(table), 40) << "no more row once the last page is in";
    EXPECT_EQ(rowText(table, 39), "【店40】套餐40");
}

TEST_F(ThumbCouponViewControllerTest, AStoredAnswerStandsInOnlyForItsOwnCustomerAndOnlyForAnEmptyList) {
    struct Case {
        const char* name;
        std::optional<std::string> owner;
        int rows;
        std::string firstRow;
    };
    // The stored page (three vouchers from 900, with more) is shown only when its owner is the
    // logged-in customer 10001. A different owner or no owner gives the no-data row.
    const Case cases[] = {
        {"same customer", "10001", 3, "【店900】套餐900"},
        {"another customer", "20002", 1, ThumbCouponViewController::kNoDataText},
        {"stored before owners were kept", std::nullopt, 1, ThumbCouponViewController::kNoDataText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(vouchers(900, 3, true), c.owner);
        // Every load fails, so the first load has only the cache to fall back on.
        server.answer(kCouponList, 500, "text/plain", "down");
        screen = openList<ThumbCouponViewController>(kCouponList, requestCount(kCouponList));
        ASSERT_EQ(rows(*screen->tableViewOne), c.rows);
        EXPECT_EQ(rowText(*screen->tableViewOne, 0), c.firstRow);
        // Showing the stored page leaves the page counter at 0 and hasmore false, even though the
        // stored page says true.
        EXPECT_EQ(screen->pageIndexOf(0), 0) << "a stored answer is no page";
        EXPECT_FALSE(screen->hasMoreOf(0));
        EXPECT_FALSE(screen->hud()) << "the overlay is gone";
        navigation->popToRootViewControllerAnimated(false);
    }

    // A list with rows of its own keeps them when the network fails.
    store(vouchers(900, 3, false), "10001");
    // The first load succeeds with its own two rows. The failed refresh then keeps them rather
    // than showing the stored three.
    open(vouchers(1, 2, false));
    server.answer(kCouponList, 500, "text/plain", "down");
    const size_t sent = requestCount(kCouponList);
    pullToRefresh(*screen->tableViewOne);
    waitFor(kCouponList, sent + 1);
    EXPECT_EQ(screen->arrayOne().size(), 2u);
    EXPECT_EQ(rowText(*screen->tableViewOne, 0), "【店1】套餐1");
}

TEST_F(ThumbCouponViewControllerTest, EveryAcceptedUsableOrExpiredPageIsStoredWithItsCustomer) {
    const Json page = vouchers(1, 2, false);
    open(page);
    auto context = AppContext::sharedContext();
    // The accepted usable page is stored unchanged, with the customer id stored as text.
    EXPECT_EQ(context->getObjectCacheDataByURLKey(ThumbCouponViewController::kUndoneKey), page);
    EXPECT_EQ(context->getObjectCacheDataByURLKey(ThumbCouponViewController::kUndoneOwnerKey), Json("10001"));

    const Json expired = vouchers(30, 1, false);
    server.answerJson(kCouponList, expired);
    chooseTab(screen->itemFour);
    waitFor(kCouponList, 2);
    // The expired tab has its own key pair, and writing it leaves the usable entry untouched.
    EXPECT_EQ(context->getObjectCacheDataByURLKey(ThumbCouponViewController::kOverdueKey), expired);
    EXPECT_EQ(context->getObjectCacheDataByURLKey(ThumbCouponViewController::kOverdueOwnerKey), Json("10001"));
    EXPECT_EQ(context->getObjectCacheDataByURLKey(ThumbCouponViewController::kUndoneKey), page);

    // Another customer's failure finds nothing of the first one's.
    logIn(20002);
    server.answer(kCouponList, 500, "text/plain", "down");
    screen = openList<ThumbCouponViewController>(kCouponList, requestCount(kCouponList));
    EXPECT_EQ(rowText(*screen->tableViewOne, 0), ThumbCouponViewController::kNoDataText);
}

TEST_F(ThumbCouponViewControllerTest, TheUsedTabCountsItsRowsAndTheSavedMoneyAndOffersReviews) {
    struct Case {
        const char* name;
        Json customer;
        std::string header;
    };
    // 12.5 prints with two decimals and 12 with none. A refused customer record drops the savings
    // clause but keeps the count of 2.
    const Case cases[] = {
        {"saved 12.5", Json{{"result", "1"}, {"grouppuchasesavemoney", 12.5}}, "已使用2张团购券，节省12.50元"},
        {"saved 12", Json{{"result", "1"}, {"grouppuchasesavemoney", 12}}, "已使用2张团购券，节省12元"},
        {"refused", Json{{"result", "0"}}, "已使用2张团购券"},
    };
    Json used = vouchers(11, 2, false);
    // Marks the second used voucher as already reviewed.
    used["info"][1]["commentstatus"] = 1;
    server.answerJson(kConsumeList, used);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answerJson("GetCustomerInfo", c.customer);
        open(vouchers(1, 1, false));
        chooseTab(screen->itemTwo);
        auto& table = *screen->tableViewTwo;
        EXPECT_TRUE(driver->exists(By::text(c.header))) << driver->screenText();
        // Only the used table has a header, 40 high; the usable table has none.
        EXPECT_EQ(table.rectForHeaderInSection(0).height(), 40);
        EXPECT_EQ(screen->tableViewOne->rectForHeaderInSection(0).height(), 0) << "only the used tab has one";
        navigation->popToRootViewControllerAnimated(false);
    }

    // screen is the last case's screen. It was popped, but it still holds its loaded used table.
    auto& table = *screen->tableViewTwo;
    auto waiting = std::dynamic_pointer_cast<FavouriteCouponCell>(table.cellForRowAtIndexPath({0, 0}));
    auto reviewed = std::dynamic_pointer_cast<FavouriteCouponCell>(table.cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(waiting && reviewed);
    // The reviewed row hides its review button and shows the reviewed image fully opaque.
    EXPECT_TRUE(reviewed->commentButton->isHidden());
    EXPECT_EQ(reviewed->evaluateImageView->alpha(), 1);

    navigation->pushViewController(screen, false);
    pump();
    driver->chooseRow(By::outlet("tableViewTwo"), IndexPath{0, 0});
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), screen) << "a used row itself opens nothing";
    // The unreviewed row's review button opens the writer with that voucher's ids and use time,
    // and with the list screen as its delegate.
    driver->tap(waiting->commentButton);
    advance(0.5);
    auto writer = driver->topScreen<CreatCommentViewController>();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->productId, 2011);
    EXPECT_EQ(writer->partnerId, 1001);
    EXPECT_EQ(writer->category, 1);
    EXPECT_EQ(writer->subCategory, 101);
    EXPECT_EQ(writer->detailInfo, screen->arrayTwo()[0]);
    EXPECT_EQ(writer->usedTime, screen->arrayTwo()[0]->usedDate);
    // The delegate is held weakly; lock() returns the screen while the screen is alive.
    EXPECT_EQ(writer->mDelegate.lock(), std::dynamic_pointer_cast<CreateCommentViewControllerDelegate>(screen));
}

TEST_F(ThumbCouponViewControllerTest, AUsableVoucherOpensItsPaidOrderAndOtherRowsOpenNothing) {
    open(vouchers(1, 1, true));
    // With one voucher, row 1 is the more row, and choosing it pushes nothing.
    driver->chooseRow(By::outlet("tableViewOne"), IndexPath{0, 1});
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), screen) << "the more row";

    driver->chooseRow("【店1】套餐1");
    advance(0.5);
    auto detail = driver->topScreen<NewOnlineOrderDetailViewController>();
    ASSERT_TRUE(detail);
    // The detail takes its ids from the voucher's record, with the order id as text.
    EXPECT_EQ(detail->orderId, "5001");
    EXPECT_EQ(detail->productId, 2001);
    EXPECT_EQ(detail->couponId, 7001);
    EXPECT_EQ(detail->couponCode, "CODE1");
    EXPECT_TRUE(detail->isOnlinePay);
    EXPECT_EQ(detail->beginDate, screen->arrayOne()[0]->beginDate);
    // beginDate is set and is the same value as the list's record.
    EXPECT_TRUE(detail->beginDate);
}

TEST_F(ThumbCouponViewControllerTest, BackLeavesStackedCopiesInOneStep) {
    auto below = std::make_shared<BaseViewController>();
    show(below);
    open(vouchers(1, 1, false));
    // Opening twice stacks two copies above below, and one back returns to below.
    open(vouchers(1, 1, false));
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), below);

    navigation->popToRootViewControllerAnimated(false);
    // With the root alone beneath, back leaves one controller.
    open(vouchers(1, 1, false));
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(ThumbCouponViewControllerTest, TheExpiryToastAndTheMyTabsNoticeAskForTheCustomerRecord) {
    server.answerJson(kCouponList, vouchers(1, 1, false));
    screen = std::make_shared<ThumbCouponViewController>();
    // Setting isAlert before showing makes the screen toast the expiry message when it appears.
    screen->isAlert = 1;
    show(screen);
    EXPECT_TRUE(shows(ThumbCouponViewController::kExpiryToast));
    waitFor("GetCustomerInfo", 1);
    // Posting loadNewUserInfo asks for the customer record again.
    NotificationCenter::defaultCenter().postNotificationName("loadNewUserInfo");
    waitFor("GetCustomerInfo", 2);
}

}  // namespace

namespace {

TEST_F(ThumbCouponViewControllerTest, APageThatLandsAfterAnotherLoginIsFiledUnderTheCustomerWhoAsked) {
    server.hold(kCouponList);
    screen = openList<ThumbCouponViewController>(kCouponList, requestCount(kCouponList));
    auto asked = server.requests(kCouponList);
    ASSERT_EQ(asked.size(), 1u);
    // The request carries the customer who was logged in when it was sent.
    ASSERT_TRUE(asked[0].reqJson);
    EXPECT_EQ((*asked[0].reqJson)["customerid"], "10001");
    // The login changes while the request is still held.
    logIn(20002);
    const Json page = vouchers(1, 2, false);
    server.respondJson(asked[0].index, page);
    settle();
    auto context = AppContext::sharedContext();
    // The page is filed under 10001, the customer named in the request, not under 20002.
    EXPECT_EQ(context->getObjectCacheDataByURLKey(ThumbCouponViewController::kUndoneOwnerKey), Json("10001"));

    // So the new customer's failure does not show the first one's vouchers.
    navigation->popToRootViewControllerAnimated(false);
    server.answer(kCouponList, 500, "text/plain", "down");
    screen = openList<ThumbCouponViewController>(kCouponList, requestCount(kCouponList));
    // 20002's failing load then finds no page of its own.
    EXPECT_EQ(rowText(*screen->tableViewOne, 0), ThumbCouponViewController::kNoDataText);
}

}  // namespace
