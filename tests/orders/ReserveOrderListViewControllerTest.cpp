/*
 * Tests the reservation order list screen against a scripted server. Each test logs in, queues or
 * holds a JSON answer for the list action, shows the screen, and waits for the request before it
 * inspects the table, its cells and any screens pushed. The fixture builds answers in three
 * layers: a voucher record, a booking that groups vouchers under one group id, and a page envelope
 * with result, hasmore and info. A test therefore states only the states and prices it cares
 * about. Each booking is a section: its title is the header, its vouchers come next, and one
 * summary row comes last. Held requests let tests answer out of order to check which reload's
 * answer wins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checkout/ReserveChooseTypeViewController.h"
#include "deals/DealTest.h"
#include "model/OrderInfo.h"
#include "model/ReserveListInfo.h"
#include "orders/ReserveOrderDetailViewController.h"
#include "orders/ReserveOrderListViewController.h"
#include "orders/ReserveOrderPayCell.h"
#include "orders/ReserveOrderTitleCell.h"
#include "platform/kits/Toast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "shell/BrowserViewController.h"
#include "shell/ListGestures.h"

using namespace platform;
using namespace quorvi;

namespace {

// Each test gets a logged-in session and a scripted server through DealTest. list keeps the screen
// opened by open() so the helpers can reach its table.
class ReserveOrderListTest : public DealTest {
  protected:
    // These are taken from the screen itself, so answers queued under kList and kCancel match the
    // requests it really sends.
    static constexpr const char* kList = ReserveOrderListViewController::kListAction;
    static constexpr const char* kCancel = ReserveOrderListViewController::kCancelAction;

    // Builds one voucher record. Its status is sent as text, and its product name ends in the
    // order id, so a test can find its row by text. For example, voucher(12, 30, 1) gives a row
    // that shows 30.00.
    static Json voucher(int orderId, double price, int state) {
        return {{"orderid", orderId},
                {"productname", "服务" + std::to_string(orderId)},
                {"sellingprice", price},
                {"status", std::to_string(state)},
                {"ordertime", "2026-12-01 09:3" + std::to_string(orderId % 10) + ":00"},
                {"imageurl", ""}};
    }
    // Builds a booking that groups vouchers under ordergroupid. The contract time and stylist name
    // are what the section header shows.
    static Json booking(const std::string& group, Json vouchers, const std::string& stylist = "Tony") {
        return {{"ordergroupid", group},
                {"contracttime", "2026-12-20 14:30"},
                {"partnercustomername", stylist},
                {"partnername", "丽人坊"},
                {"orderlist", std::move(vouchers)}};
    }
    // A booking of one voucher in that state.
    static Json bookingIn(int state) {
        // The group id and the voucher id both come from the state. For example, bookingIn(8) is
        // group G8 holding voucher 708 at price 88, so bookings in different states never share
        // ids.
        return booking("G" + std::to_string(state), Json::array({voucher(700 + state, 88, state)}));
    }
    // Wraps bookings in the list envelope. result is the text "1", a form the screen accepts, and
    // hasmore defaults to false.
    static Json page(Json bookings, bool hasMore = false) {
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", std::move(bookings)}};
    }

    // Logs in before the screen is built, so the first request carries customer 10001. Then it
    // queues the answer and waits for the list request.
    void open(const Json& answer) {
        logIn();
        server.answerJson(kList, answer);
        list = std::make_shared<ReserveOrderListViewController>();
        show(list);
        waitForRequests(kList);
    }
    TableView& table() { return *list->tableView(); }
    // The summary row of a section, scrolled on screen.
    std::shared_ptr<ReserveOrderPayCell> summary(int section) {
        // The summary is the last row of its section. Scrolling it into view first gives
        // cellForRowAtIndexPath a cell to return.
        const IndexPath last{section, table().numberOfRowsInSection(section) - 1};
        table().scrollToRowAtIndexPath(last, TableViewScrollPosition::Bottom, false);
        // A failed cast gives null. The EXPECT reports which section failed and still returns the
        // null, so the caller's ASSERT can stop the test.
        auto cell = std::dynamic_pointer_cast<ReserveOrderPayCell>(table().cellForRowAtIndexPath(last));
        EXPECT_TRUE(cell) << "section " << section;
        return cell;
    }
    // Shown means not hidden; the button's superview is not checked.
    static bool shown(const std::shared_ptr<Button>& button) { return !button->isHidden(); }

    std::shared_ptr<ReserveOrderListViewController> list;
};

// Three bookings go in. G2's first voucher has state 256, so G2 is left out and the table shows G1
// and G3 as sections 0 and 1.
TEST_F(ReserveOrderListTest, EachBookingShowsItsTitleItsVouchersAndItsTotalWhileCancelledOnesAreLeftOut) {
    open(
        page(Json::array({booking("G1", Json::array({voucher(11, 12.5, 1), voucher(12, 30, 1)}), "Tony"),
                          booking("G2", Json::array({voucher(21, 50, 256), voucher(22, 50, 1)})),
                          booking("G3", Json::array({voucher(31, 10.1, 8), voucher(32, 20.2, 8)}), "Amy")})));
    // The first load asks for page 1, 20 per page, with status 0.
    EXPECT_EQ(lastParameters(kList),
              (Json{{"customerid", "10001"}, {"pagesize", "20"}, {"pageindex", "1"}, {"status", "0"}}));

    ASSERT_EQ(table().numberOfSections(), 2) << "the booking whose first voucher is cancelled is not listed";
    EXPECT_EQ(list->orderListArray()[1]->ordergroupid, "G3");
    // Section 0 has two voucher rows plus the summary row.
    EXPECT_EQ(table().numberOfRowsInSection(0), 3);
    // Voucher rows are 93 high, the summary row 38 and the header 33, and no footer is drawn.
    EXPECT_EQ(list->heightForRowAtIndexPath(table(), {0, 0}), 93);
    EXPECT_EQ(list->heightForRowAtIndexPath(table(), {0, 2}), 38);
    EXPECT_EQ(list->heightForHeaderInSection(table(), 0), 33);
    EXPECT_EQ(list->heightForFooterInSection(table(), 0), 0);

    auto title = std::dynamic_pointer_cast<ReserveOrderTitleCell>(table().headerViewForSection(0));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->timeLabel->text(), "2026-12-20 14:30");
    EXPECT_EQ(title->nameLabel->text(), "Tony");
    EXPECT_TRUE(shows("服务12"));
    EXPECT_TRUE(shows("30.00"));

    // 12.5 + 30 gives 42.50, printed with two decimals and the yuan suffix.
    EXPECT_EQ(summary(0)->priceLabel->text(), "42.50元");
    // As doubles, 10.1 + 20.2 is not exactly 30.3. In fen it is 1010 + 2020 = 3030, which prints
    // as 30.30.
    EXPECT_EQ(summary(1)->priceLabel->text(), "30.30元") << "summed in fen, not in floats";
}

TEST_F(ReserveOrderListTest,
       TheFirstVouchersStateDecidesTheSummaryButtonsAndABookingWithoutVouchersReadsError) {
    // Each case is one booking, in section order, with what its summary cell should show.
    // stateTakesTouches says whether the state button reacts to touches, and orderid is the id the
    // cell carries.
    struct Case {
        Json booking;
        bool payAndCancel;
        bool stateButton;
        const char* stateTitle;
        bool stateTakesTouches;
        const char* orderid;
    };
    // State 1 shows pay and cancel and carries the group id. Every other case shows a titled state
    // button with an empty order id, and only state 8 takes touches. An unknown state (77) and a
    // booking with no vouchers both read error.
    const Case cases[] = {
        {bookingIn(1), true, false, "", false, "G1"},
        {bookingIn(8), false, true, "查看订单", true, ""},
        {bookingIn(2), false, true, "支付成功", false, ""},
        {bookingIn(4), false, true, "已退款", false, ""},
        {bookingIn(64), false, true, "已完成", false, ""},
        {bookingIn(1024), false, true, "已过期", false, ""},
        {bookingIn(77), false, true, "error", false, ""},
        {booking("G0", Json::array()), false, true, "error", false, ""},
    };
    Json bookings = Json::array();
    for (const Case& c : cases) bookings.push_back(c.booking);
    open(page(bookings));
    // Nothing is filtered out here, since no first voucher has state 256.
    ASSERT_EQ(table().numberOfSections(), static_cast<int>(std::size(cases)));

    for (int section = 0; section < static_cast<int>(std::size(cases)); ++section) {
        const Case& c = cases[section];
        SCOPED_TRACE(c.booking.dump());
        auto cell = summary(section);
        ASSERT_TRUE(cell);
        EXPECT_EQ(shown(cell->payBtn), c.payAndCancel);
        EXPECT_EQ(shown(cell->cancelBtn), c.payAndCancel);
        EXPECT_EQ(shown(cell->orderStatus), c.stateButton);
        if (c.stateButton) {
            EXPECT_EQ(cell->orderStatus->currentTitle(), c.stateTitle);
            EXPECT_EQ(cell->orderStatus->isUserInteractionEnabled(), c.stateTakesTouches);
        }
        // The cell holds a delegate only when one of its buttons can be used: pay and cancel, or a
        // touchable state button.
        EXPECT_EQ(!cell->delegate.expired(), c.payAndCancel || c.stateTakesTouches);
        EXPECT_EQ(cell->orderid, c.orderid);
        // The cell points at the same model object that the list holds.
        EXPECT_EQ(cell->reserveListInfo, list->orderListArray()[static_cast<size_t>(section)]);
    }
    // The booking without vouchers is a title and its summary.
    EXPECT_EQ(table().numberOfRowsInSection(7), 1);
    // A booking with no vouchers sums to zero fen.
    EXPECT_EQ(summary(7)->priceLabel->text(), "0.00元");
}

TEST_F(ReserveOrderListTest, WithoutListedOrdersOneNoDataRowShows) {
    // Three answers all count as no data: a page whose only booking is filtered out (state 256),
    // an empty info array, and info that is not an array.
    for (const Json& answer : {page(Json::array({bookingIn(256)})), page(Json::array()), page("none")}) {
        SCOPED_TRACE(answer.dump());
        open(answer);
        ASSERT_EQ(table().numberOfSections(), 1);
        ASSERT_EQ(table().numberOfRowsInSection(0), 1);
        // The no-data row is 38 high, and its section has no header.
        EXPECT_EQ(list->heightForRowAtIndexPath(table(), {0, 0}), 38);
        EXPECT_EQ(list->heightForHeaderInSection(table(), 0), 0);
        EXPECT_EQ(table().cellForRowAtIndexPath({0, 0})->textLabel()->text(), "没有相关信息");
        driver->chooseRow("没有相关信息");
        EXPECT_EQ(driver->topScreen(), list) << "the no-data row opens nothing";
        // Pops back, so the next answer opens on a fresh screen.
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(ReserveOrderListTest, ARefusedReloadKeepsTheOrdersWithAToastAndAFailedOneKeepsThemSilently) {
    open(page(Json::array({bookingIn(1), bookingIn(8)})));

    // A refusal (result 0) keeps the two bookings. The toast shows the fixed no-data text, not the
    // server's notice.
    server.answerJson(kList, {{"result", "0"}, {"notice", "服务忙"}, {"info", Json::array()}});
    pullToRefresh(table());
    waitForRequests(kList, 2);
    // A pull-to-refresh asks for page 1 again.
    EXPECT_EQ(lastParameters(kList)["pageindex"], "1");
    EXPECT_EQ(list->orderListArray().size(), 2u);
    EXPECT_FALSE(list->isLoading());
    expectToast("暂无数据!");

    // A 500 with a plain-text body is a failed request. The bookings are kept, the overlay is
    // removed, and no toast or alert appears.
    server.answer(kList, {500, "text/plain", "down", {}, std::nullopt});
    pullToRefresh(table());
    waitForRequests(kList, 3);
    EXPECT_EQ(list->orderListArray().size(), 2u);
    EXPECT_FALSE(list->isLoading());
    EXPECT_FALSE(list->hud() && list->hud()->superview());
    EXPECT_FALSE(shows("toast")) << driver->screenText();
    EXPECT_FALSE(topAlert());
}

TEST_F(ReserveOrderListTest, OnlyAResultReadingAsTheInteger1IsSuccess) {
    struct Case {
        const char* name;
        Json result;
        bool accepted;
    };
    // Text "1" and number 1 are both accepted. "true", 2 and 0 are all refused, so the check is on
    // the integer value, not on truthiness.
    const Case cases[] = {
        {"text 1", "1", true},
        {"number 1", 1, true},
        {"text true", "true", false},
        {"text 2", "2", false},
        {"number 0", 0, false},
    };
    open(page(Json::array({bookingIn(1)})));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        advance(3);  // the last toast is gone
        Json answer = page(Json::array({bookingIn(1), bookingIn(8)}));
        // Only result differs between cases. An accepted answer grows the list from one booking to
        // two; a refused one leaves it at one and shows the toast.
        answer["result"] = c.result;
        server.answerJson(kList, answer);
        size_t before = requestCount(kList);
        pullToRefresh(table());
        waitForRequests(kList, before + 1);
        // Waiting for isLoading to clear makes sure the answer has been handled, not only sent.
        ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
        EXPECT_EQ(list->orderListArray().size(), c.accepted ? 2u : 1u);
        EXPECT_EQ(shows("暂无数据!"), !c.accepted) << driver->screenText();
        // Back to one booking for the next case.
        server.answerJson(kList, page(Json::array({bookingIn(1)})));
        before = requestCount(kList);
        pullToRefresh(table());
        waitForRequests(kList, before + 1);
        ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    }
}

TEST_F(ReserveOrderListTest, AnOutdatedAnswerLeavesTheNewerReloadRunning) {
    open(page(Json::array({bookingIn(1)})));
    // Held requests stay unanswered until respondJson, so both reloads below are in flight at the
    // same time.
    server.hold(kList);
    pullToRefresh(table());
    ASSERT_TRUE(server.waitForRequest(kList, 2));
    const size_t older = server.requests(kList).back().index;
    // Starting a second reload while the pull's request is pending makes the pull's request the
    // outdated one.
    list->loadData();  // a cancelled booking reloads the same way
    ASSERT_TRUE(server.waitForRequest(kList, 3));
    const size_t newer = server.requests(kList).back().index;

    // The older answer holds three bookings. It is dropped, so the list stays at one booking and
    // loading stays on.
    server.respondJson(older, page(Json::array({bookingIn(1), bookingIn(8), bookingIn(64)})));
    settle();
    EXPECT_EQ(list->orderListArray().size(), 1u);
    EXPECT_TRUE(list->isLoading());
    EXPECT_TRUE(list->hud() && list->hud()->superview()) << "the newer reload keeps its overlay";

    server.respondJson(newer, page(Json::array({bookingIn(1), bookingIn(8)})));
    // After stopHolding, later requests are answered right away again.
    server.stopHolding(kList);
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    settle();
    EXPECT_EQ(list->orderListArray().size(), 2u);
    EXPECT_FALSE(list->hud() && list->hud()->superview());
}

TEST_F(ReserveOrderListTest, OnlyTheFirstPageIsShownWhateverHasmoreSays) {
    open(page(Json::array({bookingIn(1)}), true));
    // One voucher row plus the summary row, with no extra row even though hasmore is true.
    EXPECT_EQ(table().numberOfRowsInSection(0), 2) << "no more row";
    EXPECT_FALSE(list->hasMore());
    table().setContentOffset({0, 0});
    // Dragging 200 points from the top sends no second request, so the count stays at one.
    table().dragTo({0, 200});
    settle();
    EXPECT_EQ(requestCount(kList), 1u);
}

TEST_F(ReserveOrderListTest, AnAnswerOutdatedByAPullToRefreshIsDropped) {
    logIn();
    server.hold(kList);
    list = std::make_shared<ReserveOrderListViewController>();
    show(list);
    ASSERT_TRUE(server.waitForRequest(kList, 1));
    pullToRefresh(table());
    ASSERT_TRUE(server.waitForRequest(kList, 2));
    auto sent = server.requests(kList);

    // The pull's answer is sent second but arrives first, and it is shown.
    server.respondJson(sent[1].index, page(Json::array({bookingIn(8)})));
    ASSERT_TRUE(pumpUntil([&] { return list->orderListArray().size() == 1; }));
    // The first load's answer then arrives with two bookings and is ignored, leaving G8 alone and
    // no overlay.
    server.respondJson(sent[0].index, page(Json::array({bookingIn(1), bookingIn(64)})));
    settle();
    ASSERT_EQ(list->orderListArray().size(), 1u);
    EXPECT_EQ(list->orderListArray()[0]->ordergroupid, "G8");
    EXPECT_FALSE(list->hud() && list->hud()->superview());
}

TEST_F(ReserveOrderListTest, PayOpensTheBookingPaymentForTheRowsOwnBookingAndItsFirstVoucher) {
    open(page(Json::array({bookingIn(64),
                           booking("G1", Json::array({voucher(11, 12.5, 1), voucher(12, 30, 1)}), "Tony"),
                           booking("G2", Json::array({voucher(21, 99, 1)}), "Amy")})));
    // The tap is on section 1 (G1) rather than the first section, which checks that pay uses the
    // row's own booking.
    driver->tap(summary(1)->payBtn);
    advance(0.5);

    auto pay = driver->topScreen<ReserveChooseTypeViewController>();
    EXPECT_EQ(pay->nameLabel->text(), "丽人坊");
    EXPECT_EQ(pay->timeLabel->text(), "2026-12-20 14:30");
    EXPECT_EQ(pay->hairdresserLabel->text(), "Tony");
    EXPECT_EQ(pay->productsArray.size(), 2u);
    // The booking is paid whole, order by order: the first voucher's order, then the next.
    EXPECT_EQ(pay->orderId, 11);
    // The first voucher, 12.5, is 1250 fen. The remaining voucher, id 12 at 30, is queued as {12,
    // 3000}.
    EXPECT_EQ(pay->totalFen(), 1250);
    EXPECT_EQ(pay->bookingOrders, (std::vector<std::pair<int, Fen>>{{12, 3000}}));
}

TEST_F(ReserveOrderListTest, CancelAsksFirstThenSendsTheBookingAndReloadsOnSuccess) {
    open(page(Json::array({bookingIn(8), booking("G1", Json::array({voucher(11, 12.5, 1)}))})));

    driver->tap(summary(1)->cancelBtn);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->title(), "您确定取消订单吗?");
    // Answering no sends no cancel request.
    driver->tapAlertButton("否");
    advance(0.5);
    settle();
    EXPECT_EQ(requestCount(kCancel), 0u);

    // Both answers are queued before the tap, so the cancel and the reload that follows it each
    // find theirs.
    server.answerJson(kCancel, {{"result", "1"}});
    server.answerJson(kList, page(Json::array({bookingIn(8)})));
    driver->tap(summary(1)->cancelBtn);
    driver->tapAlertButton("是");
    waitForRequests(kCancel);
    // The cancel names the group, not a voucher, and sends couponid 0.
    EXPECT_EQ(lastParameters(kCancel),
              (Json{{"customerid", "10001"}, {"ordergroupid", "G1"}, {"couponid", "0"}}));
    // A successful cancel reloads the list, so a second list request follows. The reloaded page
    // has one booking.
    waitForRequests(kList, 2);
    EXPECT_TRUE(shows("toast \"订单取消成功！\"")) << driver->screenText();
    EXPECT_EQ(list->orderListArray().size(), 1u);
    EXPECT_FALSE(list->hud() && list->hud()->superview());
}

TEST_F(ReserveOrderListTest, ARefusedOrFailedCancelSaysSoAndKeepsTheOrders) {
    open(page(Json::array({booking("G1", Json::array({voucher(11, 12.5, 1)}))})));
    struct Case {
        HarnessAnswer answer;
        const char* message;
    };
    // A refusal shows the server's notice, and a failed request shows a fixed network message.
    // Both appear under the same alert title.
    const Case cases[] = {
        {HarnessAnswer::json({{"result", "0"}, {"notice", "订单已支付，不能取消"}}), "订单已支付，不能取消"},
        {{500, "text/plain", "down", {}, std::nullopt}, "网络不给力！"},
    };
    size_t cancels = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        server.answer(kCancel, c.answer);
        driver->tap(summary(0)->cancelBtn);
        driver->tapAlertButton("是");
        // cancels counts requests across cases, so each wait targets the new request.
        waitForRequests(kCancel, ++cancels);
        ASSERT_TRUE(topAlert());
        EXPECT_EQ(topAlert()->title(), "提示");
        EXPECT_EQ(topAlert()->message(), c.message);
        driver->tapAlertButton("确定");
        advance(0.5);
        // Neither outcome reloads: the list request count stays at the first load.
        EXPECT_EQ(requestCount(kList), 1u);
        EXPECT_EQ(list->orderListArray().size(), 1u);
        EXPECT_FALSE(list->hud() && list->hud()->superview());
    }
}

TEST_F(ReserveOrderListTest, TheViewOrderButtonSaysNotYetOpenAndShowsAnEmptyBrowser) {
    open(page(Json::array({bookingIn(8)})));
    driver->tap(By::text("查看订单"));
    // Said on the list, which the browser covers at once.
    auto toasts = Toast::visibleToasts();
    // The toast is checked right after the tap, before advance lets the pushed browser cover the
    // list.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->text(), "暂未开通");
    advance(0.5);
    auto browser = driver->topScreen<BrowserViewController>();
    // The browser is pushed with no target URL.
    EXPECT_FALSE(browser->targetUrl);
}

TEST_F(ReserveOrderListTest, ATapOnTheSummaryOpensTheDetailOfTheBookingAndItsFirstVoucher) {
    Json paidOnline = voucher(11, 12.5, 1);
    // Only G1's first voucher carries the online-pay flag.
    paidOnline["isonlinpay"] = 1;
    open(page(Json::array({bookingIn(64), booking("G1", Json::array({paidOnline, voucher(12, 30, 1)}))})));
    // Voucher rows do not accept selection, so choosing one makes the driver throw.
    EXPECT_THROW(driver->chooseRow(By::className("TableView"), {1, 0}), UiDriverError)
        << "voucher rows take no touches";

    // Called only for its scroll, which brings G1's summary row (row 2) on screen before it is
    // chosen.
    summary(1);
    driver->chooseRow(By::className("TableView"), {1, 2});
    advance(0.5);
    auto detail = driver->topScreen<ReserveOrderDetailViewController>();
    EXPECT_EQ(detail->ordergroupid, "G1");
    EXPECT_EQ(detail->orderId, "11");
    ASSERT_TRUE(detail->orderInfo);
    EXPECT_EQ(detail->orderInfo->orderId, 11);
    EXPECT_EQ(detail->reserveListInfo, list->orderListArray()[1]);
    EXPECT_TRUE(detail->isOnlinePay) << "as the first voucher's record says";

    navigation->popViewControllerAnimated(false);
    summary(0);
    // Section 0 holds one voucher, so its summary is row 1. That voucher has no flag, so
    // isOnlinePay is false.
    driver->chooseRow(By::className("TableView"), {0, 1});
    advance(0.5);
    EXPECT_FALSE(driver->topScreen<ReserveOrderDetailViewController>()->isOnlinePay);
}

TEST_F(ReserveOrderListTest, BackLeavesStackedCopiesOfTheListInOneStep) {
    open(page(Json::array()));
    auto below = std::make_shared<BaseViewController>();
    auto second = std::make_shared<ReserveOrderListViewController>();
    // Stacks a plain screen and two list screens. The second list sends its own request, so the
    // test waits for two.
    navigation->setViewControllers({navigation->viewControllers()[0], below, list, second}, false);
    waitForRequests(kList, 2);
    // Back from the top list skips the list beneath it and lands on the plain screen.
    driver->tap(By::path("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), below);

    navigation->setViewControllers({navigation->viewControllers()[0], list}, false);
    pump();
    // With only the root beneath, backAction returns to the root.
    list->backAction();
    advance(0.5);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
