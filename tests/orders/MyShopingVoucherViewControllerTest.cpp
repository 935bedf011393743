/*
 * Tests the voucher screen's three lists: usable orders, used vouchers and expired vouchers. The
 * fixture's `open` scripts the coupon-list answer, pushes the screen with its `fromType`, waits
 * for the first request and then advances the clock so the answer is taken in. Each tab is checked
 * for the parameters it sends and the rows it shows. Review mode jumps straight to the used tab
 * and keeps only vouchers without a review. Coming back to the screen reloads some tabs, and a
 * page answered after such a reload must not overwrite it.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/OrderInfo.h"
#include "orders/MyShopingVoucherViewController.h"
#include "orders/OnlineOrderDetailViewController.h"
#include "orders/VoucherTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "service/AppContext.h"
#include "shell/FavouriteCouponCell.h"

using namespace platform;
using namespace quorvi;

namespace {

class MyShopingVoucherViewControllerTest : public VoucherTest {
  protected:
    // An accepted page of orders numbered from `first`.
    static Json orders(int first, int count, bool hasMore) {
        // Order `id` is `first + i`, so orders(1, 2, false) yields orders 8001 and 8002 named 订单1
        // and 订单2. This is why the first test expects arrayOne()[1] to be order 8002.
        Json info = Json::array();
        for (int i = 0; i < count; ++i) {
            const int id = first + i;
            info.push_back({{"orderid", 8000 + id},
                            {"productid", 3000 + id},
                            {"productname", "订单" + std::to_string(id)},
                            {"sellingprice", 12.5},
                            {"isonlinpay", 1},
                            {"ordertime", "2026-12-01 10:00:00"}});
        }
        // "result" is the string "1" and "hasmore" is a real bool; the screen pages on "hasmore".
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }
    // The answer must be scripted before `show`, because the screen asks for its list as it
    // appears. A failed ASSERT here ends only this helper, not the calling test.
    void open(const Json& usable, int fromType = 0) {
        server.answerJson(kCouponList, usable);
        screen = std::make_shared<MyShopingVoucherViewController>();
        screen->fromType = fromType;
        show(screen);
        ASSERT_TRUE(server.waitForRequest(kCouponList, 1));
        settle();
        advance(0.5);
    }
    // `n` is the total number of requests for the action so far, not a count of new ones. The
    // action name goes into the failure message.
    void waitFor(const std::string& action, size_t n) {
        ASSERT_TRUE(server.waitForRequest(action, n)) << action;
        settle();
        advance(0.5);
    }
    // Counts requests of `action` whose JSON body holds `key` equal to `value`. Requests with no
    // JSON body never match, and a missing key reads as null, which never equals a string.
    size_t requestsWith(const std::string& action, const std::string& key, const Json& value) {
        return server
            .requestsWhere([&](const HarnessRequest& request) {
                return request.action == action && request.reqJson && request.reqJson->value(key, Json()) == value;
            })
            .size();
    }

    std::shared_ptr<MyShopingVoucherViewController> screen;
};

// The customer-info answer feeds the used tab's header: one used voucher and a saving of 3 give
// "已使用1张团购券，节省3元".
TEST_F(MyShopingVoucherViewControllerTest, EachTabAsksItsOwnListAndUsableRowsAreOrders) {
    server.answerJson("GetCustomerInfo", Json{{"result", "1"}, {"grouppuchasesavemoney", 3}});
    open(orders(1, 2, false));
    EXPECT_EQ(lastParameters(kCouponList), (Json{{"customerid", "10001"},
                                           {"producttype", "0"},
                                           {"couponstatus", "0"},
                                           {"status", "1"},
                                           {"pagesize", "20"},
                                           {"pageindex", "1"}}));
    ASSERT_EQ(screen->arrayOne().size(), 2u);
    EXPECT_EQ(screen->arrayOne()[1]->orderId, 8002);
    EXPECT_EQ(rowText(*screen->tableViewOne, 0), "订单1");
    // A selling price of 12.5 is shown with two decimals.
    EXPECT_TRUE(driver->exists(By::text("12.50"))) << "an order's row shows its price";

    server.answerJson(kConsumeList, vouchers(11, 1, false));
    driver->tap(screen->itemTwo);
    waitFor(kConsumeList, 1);
    // The used tab asks a different action, with producttype "2" and consumestatus as the number 1
    // rather than a string.
    EXPECT_EQ(lastParameters(kConsumeList), (Json{{"customerid", "10001"},
                                               {"producttype", "2"},
                                               {"consumestatus", 1},
                                               {"pagesize", "20"},
                                               {"pageindex", "1"}}));
    EXPECT_TRUE(driver->exists(By::text("已使用1张团购券，节省3元"))) << driver->screenText();

    server.answerJson(kCouponList, vouchers(21, 1, false));
    driver->tap(screen->itemFour);
    // The expired tab uses the coupon-list action again, so its request is the second of that
    // action; only couponstatus changes, to "2".
    waitFor(kCouponList, 2);
    EXPECT_EQ(lastParameters(kCouponList)["couponstatus"], "2");
    EXPECT_EQ(lastParameters(kCouponList)["status"], "1");
    EXPECT_EQ(rowText(*screen->tableViewFour, 0), "【店21】套餐21");
    // The chosen tab's button is disabled, the others stay enabled, and the slide marker is
    // centred under the chosen one.
    EXPECT_FALSE(screen->itemFour->isEnabled());
    EXPECT_TRUE(screen->itemThree->isEnabled());
    EXPECT_EQ(screen->slideImageView->center().x, screen->itemFour->center().x);

    // Nothing is stored, so a failure leaves the rows as they are.
    EXPECT_FALSE(AppContext::sharedContext()->getObjectCacheDataByURLKey("my_coupon_overdue"));
    // After the 500 answer, the refresh sends one more request, the expired rows stay at one, and
    // customer info is not fetched a second time.
    server.answer(kCouponList, 500, "text/plain", "down");
    const size_t sent = requestCount(kCouponList);
    pullToRefresh(*screen->tableViewFour);
    waitFor(kCouponList, sent + 1);
    EXPECT_EQ(screen->arrayFour().size(), 1u);
    EXPECT_EQ(requestCount("GetCustomerInfo"), 1u);
}

// In review mode the used tab keeps only vouchers whose commentstatus is 0. The values 1 and 2 are
// both dropped, so {1, 0, 2, 0} over vouchers 11–14 leaves 12 and 14.
TEST_F(MyShopingVoucherViewControllerTest, ReviewModeShowsOnlyTheUsedVouchersWaitingForAReview) {
    struct Case {
        const char* name;
        std::vector<int> reviewed;  // commentstatus of each voucher
        std::vector<std::string> rows;
        bool toast;
    };
    const Case cases[] = {
        {"some reviewed", {1, 0, 2, 0}, {"套餐12", "套餐14"}, false},
        {"all reviewed", {1, 1}, {MyShopingVoucherViewController::kNoDataText}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Vouchers are numbered from 11, so index i holds voucher 11 + i.
        Json used = vouchers(11, static_cast<int>(c.reviewed.size()), false);
        for (size_t i = 0; i < c.reviewed.size(); ++i) used["info"][i]["commentstatus"] = c.reviewed[i];
        server.answerJson(kConsumeList, used);
        // The server and its request log persist across cases, so the wait below is relative to
        // this count.
        const size_t usedBefore = requestCount(kConsumeList);
        // The usable list is still asked and answered first; the used list then follows as the
        // next kConsumeList request.
        open(orders(1, 1, false), MyShopingVoucherViewController::kReviewMode);
        waitFor(kConsumeList, usedBefore + 1);
        EXPECT_TRUE(screen->btnBgView->isHidden());
        // The tab bar is hidden and the list container moves up to y 44, with its page offset on
        // the used tab.
        EXPECT_EQ(screen->containerView->frame().origin.y, 44);
        EXPECT_EQ(screen->containerView->contentOffset().x, 320) << "the used tab is shown";
        auto& table = *screen->tableViewTwo;
        ASSERT_EQ(rows(table), static_cast<int>(c.rows.size()));
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(rowText(table, static_cast<int>(i)), c.rows[i]);
        EXPECT_EQ(table.rectForHeaderInSection(0).height(), 0) << "no header in review mode";
        if (!c.toast) {
            // Scrolls to the top so that row 0 has a live cell to inspect.
            table.setContentOffset({0, 0});
            auto cell = std::dynamic_pointer_cast<FavouriteCouponCell>(table.cellForRowAtIndexPath({0, 0}));
            ASSERT_TRUE(cell);
            EXPECT_FALSE(cell->commentButton->isHidden());
        }
        EXPECT_EQ(shows(std::string("toast \"") + MyShopingVoucherViewController::kNothingToReview), c.toast);
        // Lets the toast time out and clears the stack so the next case opens a fresh screen.
        advance(2.5);
        navigation->popToRootViewControllerAnimated(false);
    }
}

// All three tabs are visited, then a row opens the order detail, and the test goes back. Only the
// usable and used lists are asked again on return.
TEST_F(MyShopingVoucherViewControllerTest, ComingBackReloadsTheUsableAndUsedListsShownButNotTheExpired) {
    open(orders(1, 2, false));
    server.answerJson(kConsumeList, vouchers(11, 1, false));
    driver->tap(screen->itemTwo);
    waitFor(kConsumeList, 1);
    server.answerJson(kCouponList, vouchers(21, 1, false));
    driver->tap(screen->itemFour);
    waitFor(kCouponList, 2);
    driver->tap(screen->itemOne);
    advance(0.5);

    // Re-scripted so that the reload on return gets orders rather than the expired tab's vouchers.
    server.answerJson(kCouponList, orders(1, 2, false));
    driver->chooseRow("订单2");
    advance(0.5);
    auto detail = driver->topScreen<OnlineOrderDetailViewController>();
    ASSERT_TRUE(detail);
    // The detail receives the order id as a string, the product id as a number, and isOnlinePay
    // from the "isonlinpay" flag of 1.
    EXPECT_EQ(detail->orderId, "8002");
    EXPECT_EQ(detail->productId, 3002);
    EXPECT_TRUE(detail->isOnlinePay);
    settle();

    navigation->popViewControllerAnimated(false);
    waitFor(kConsumeList, 2);
    // couponstatus "0" appears twice (opening and return) and "2" only once, so the expired tab
    // was not reloaded.
    EXPECT_EQ(requestsWith(kCouponList, "couponstatus", "0"), 2u);
    EXPECT_EQ(requestsWith(kCouponList, "couponstatus", "2"), 1u);
    EXPECT_EQ(lastParameters(kConsumeList)["pageindex"], "1");
}

// Page 2 is held in flight while another screen covers and uncovers the list, which reloads page
// 1. The reload is answered first, then the late page 2. The list must keep the reload's two
// orders and its page state.
TEST_F(MyShopingVoucherViewControllerTest, ANextPageArrivingAfterTheReloadOnReturnIsDropped) {
    open(orders(1, 20, true));
    server.hold(kCouponList);
    tapMore(*screen->tableViewOne);
    ASSERT_TRUE(server.waitForRequest(kCouponList, 2));
    // Remembers the held request's index so it can be answered out of order later.
    const size_t secondPage = server.requests(kCouponList).back().index;
    EXPECT_EQ(lastParameters(kCouponList)["pageindex"], "2");

    // Another screen comes over the list (a push opening a deal, say) while page 2 is on its way.
    show(std::make_shared<BaseViewController>());
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(server.waitForRequest(kCouponList, 3));
    EXPECT_EQ(lastParameters(kCouponList)["pageindex"], "1");
    // The reload gets two orders numbered from 100, with no more pages.
    server.respondJson(server.requests(kCouponList).back().index, orders(100, 2, false));
    settle();
    server.respondJson(secondPage, orders(21, 20, true));
    settle();
    advance(0.5);
    ASSERT_EQ(screen->arrayOne().size(), 2u);
    EXPECT_EQ(screen->arrayOne()[0]->orderId, 8100);
    EXPECT_EQ(screen->pageIndexOf(0), 1);
    EXPECT_FALSE(screen->hasMoreOf(0));
}

}  // namespace
