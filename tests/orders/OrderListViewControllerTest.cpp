/*
 * Tests the order list screen against a scripted server, with customer 10001 logged in. Each
 * synthetic order's fields are computed from its id, so a test can recompute what a row should
 * show. Tests read back both the parameters the list sent and the order ids it holds. Answers are
 * either queued before a request (answerJson) or held and then released by request index (hold,
 * then respondJson). Holding lets a test decide the order in which answers arrive. The cases cover
 * the first request and its placeholder row, row contents, paging by the more row and by pulling,
 * tab switches, dropping stale answers, and navigation to the order detail and the review entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "deals/DealTest.h"
#include "model/OrderListInfo.h"
#include "orders/NewOnlineOrderDetailViewController.h"
#include "orders/OrderListTableViewCell.h"
#include "orders/OrderListViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "reviews/PreCommentViewController.h"
#include "shell/EmptyListCell.h"
#include "shell/ListGestures.h"
#include "shell/MoreButton.h"

using namespace platform;
using namespace quorvi;

namespace {

// The service action the list calls; every request lookup and queued answer in these tests is
// keyed by it.
constexpr const char* kAction = OrderListViewController::kAction;

class OrderListViewControllerTest : public DealTest {
  protected:
    void SetUp() override {
        DealTest::SetUp();
        logIn(10001);
    }

    // Every field comes from the id. For id 7: couponcount is 7%5+1=3, the day is 7%9+1=8
    // ("2026-12-08"), and isonlinpay is 1 because 7 is odd. Since id%9+1 is always 1 to 9, the
    // date stays valid after the literal "0".
    static Json order(int id) {
        return {{"orderid", id},
                {"productname", "订单商品" + std::to_string(id)},
                {"iconurl", "http://img.test/o" + std::to_string(id) + ".png"},
                {"couponcount", id % 5 + 1},
                {"ordertime", "2026-12-0" + std::to_string(id % 9 + 1) + " 10:00:00"},
                {"isonlinpay", id % 2}};
    }
    // A page of orders numbered from `first`.
    static Json page(int first, int count, bool hasMore) {
        // Orders first to first+count-1; for example, page(11, 10, true) holds ids 11 to 20 and
        // says more exist.
        Json info = Json::array();
        for (int i = 0; i < count; ++i) info.push_back(order(first + i));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }

    void open(const Json& firstPage) {
        // The answer is queued before the screen appears, so the first request is answered at once
        // and the wait is for exactly one request.
        server.answerJson(kAction, firstPage);
        list = std::make_shared<OrderListViewController>();
        show(list);
        waitForRequests(kAction, 1);
    }
    // The nth request has been answered and its answer taken in.
    void waitForAnswer(size_t n) {
        waitForRequests(kAction, n);
        // Half a second of test time lets the received answer be taken into the list before the
        // test checks it.
        advance(0.5);
    }
    int rows() { return list->tableView()->numberOfRowsInSection(0); }
    // A missing key reads as "(missing)", so a failed comparison prints a clear value instead of
    // throwing.
    std::string sent(const std::string& key) { return lastParameters(kAction).value(key, "(missing)"); }
    std::string sentAt(size_t n, const std::string& key) {
        // n counts from 1. at() throws if fewer than n requests were made.
        return server.requests(kAction).at(n - 1).reqJson->value(key, "(missing)");
    }
    std::vector<int> orderIds() {
        std::vector<int> ids;
        // Reads the controller's own order array, so checks see what the list holds, not what is
        // drawn.
        for (const auto& order : list->listArray()) ids.push_back(order->orderid);
        return ids;
    }
    std::vector<int> range(int first, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) ids.push_back(first + i);
        return ids;
    }

    std::shared_ptr<OrderListViewController> list;
};

TEST_F(OrderListViewControllerTest, AsksTheCustomersFirstPageAndShowsTenOrderRowsAndTheMoreRow) {
    // The request is held unanswered, so the state before any answer can be inspected.
    server.hold(kAction);
    list = std::make_shared<OrderListViewController>();
    show(list);
    ASSERT_TRUE(server.waitForRequest(kAction, 1));
    // Every parameter is sent as a string. This is the first page of ten for ordinary orders, with
    // order and coupon ids 0.
    const Json expected = {{"customerid", "10001"}, {"producttype", "2"},    {"orderid", "0"},
                           {"couponid", "0"},       {"seatselect", "false"}, {"pagesize", "10"},
                           {"pageindex", "1"}};
    EXPECT_EQ(lastParameters(kAction), expected);
    EXPECT_FALSE(list->hud()) << "the list loads without an overlay";

    // Before any answer: the one empty row, which opens nothing.
    auto& table = *list->tableView();
    // With no answer yet there is exactly one row, the 44-point empty cell.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(list->heightForRowAtIndexPath(table, {0, 0}), 44);
    EXPECT_TRUE(shows(EmptyListCell::kText));
    driver->chooseRow(EmptyListCell::kText);
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), list);

    // Releasing the held request with ten orders and hasmore true gives ten 88-point order rows
    // plus the 44-point more row: 11 rows.
    server.respondJson(server.requests(kAction).at(0).index, page(1, 10, true));
    settle();
    advance(0.5);
    EXPECT_EQ(rows(), 11);
    EXPECT_EQ(list->heightForRowAtIndexPath(table, {0, 9}), 88);
    EXPECT_EQ(list->heightForRowAtIndexPath(table, {0, 10}), 44);
    EXPECT_EQ(list->cellForRowAtIndexPath(table, {0, 10}), list->moreCell());
    EXPECT_EQ(orderIds(), range(1, 10));
}

TEST_F(OrderListViewControllerTest, AnOrderRowShowsItsFactsAndReadsPaidWhateverThePayKind) {
    // Ids 7 and 8. Order 8 has isonlinpay 0, yet it still reads "已付款", like order 7.
    open(page(7, 2, false));
    auto& table = *list->tableView();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto cell =
            std::dynamic_pointer_cast<OrderListTableViewCell>(list->cellForRowAtIndexPath(table, {0, row}));
        ASSERT_TRUE(cell);
        const int id = 7 + row;
        EXPECT_EQ(cell->productTitleLabel->text(), "订单商品" + std::to_string(id));
        EXPECT_EQ(cell->orderNumLabel->text(), "订单号:" + std::to_string(id));
        // Row 7 shows "数量:3" and row 8 shows "数量:4" (8%5+1).
        EXPECT_EQ(cell->numberLabel->text(), "数量:" + std::to_string(id % 5 + 1));
        EXPECT_EQ(cell->orderTime->text(), "下单时间: 2026-12-0" + std::to_string(id % 9 + 1) + " 10:00:00");
        EXPECT_EQ(cell->evaluateBtn->currentTitle(), "已付款");
        EXPECT_EQ(cell->commentBtn->alpha(), 0);
        EXPECT_EQ(cell->evaluatedImageView->alpha(), 0);
        EXPECT_EQ(cell->productImageView->imageURL(), "http://img.test/o" + std::to_string(id) + ".png");
    }
    EXPECT_EQ(rows(), 2) << "no more row when the server has no more";
}

TEST_F(OrderListViewControllerTest, MoreAppendsTheNextPageAndARefusedOrFailedPageIsAskedAgain) {
    open(page(1, 10, true));

    server.answerJson(kAction, page(11, 10, true));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer(2);
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(orderIds(), range(1, 20));

    struct Case {
        const char* name;
        HarnessAnswer answer;
    };
    // One answer with result "0" and an empty page, and one 500 with a plain-text body; neither
    // may advance paging.
    const Case failures[] = {
        {"refused",
         {200, "application/json", R"({"result":"0","hasmore":false,"info":[]})", {}, std::nullopt}},
        {"network failure", {500, "text/plain", "down", {}, std::nullopt}},
    };
    // Counts the requests made so far; each failure adds one, so each wait is for exactly the new
    // request.
    size_t asked = 2;
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        server.answer(kAction, failure.answer);
        tapMoreRow(*driver, *list->tableView());
        waitForAnswer(++asked);
        // The page index stays 3 after each failure. The list keeps its 20 orders, still reports
        // more, stops loading and shows no alert.
        EXPECT_EQ(sent("pageindex"), "3");
        EXPECT_EQ(orderIds(), range(1, 20));
        EXPECT_TRUE(list->hasMoreFlag());
        EXPECT_FALSE(list->isLoading());
        EXPECT_EQ(list->moreButton()->titleLabel()->text(), MoreButton::kTitle) << "the spinner has stopped";
        EXPECT_FALSE(topAlert());
    }

    server.answerJson(kAction, page(21, 3, false));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer(++asked);
    EXPECT_EQ(sent("pageindex"), "3") << "the refused page is asked again, not skipped";
    EXPECT_EQ(orderIds(), range(1, 23));
    EXPECT_EQ(rows(), 23);
}

TEST_F(OrderListViewControllerTest, PullingPastTheEndLoadsMoreOnlyWhenMoreExistAndNoneIsLoading) {
    open(page(1, 10, true));
    server.hold(kAction);
    auto& table = *list->tableView();
    auto pullUp = [&] {
        // The bottom offset is the larger of content height and frame height, minus the visible
        // height. Dragging 70 points past it is the pull.
        const double end =
            std::max(table.contentSize().height, table.frame().height()) - table.bounds().height();
        table.setContentOffset({0, end});
        table.dragTo({0, end + 70});
    };
    pullUp();
    ASSERT_TRUE(server.waitForRequest(kAction, 2));
    EXPECT_EQ(sent("pageindex"), "2");
    // The second page is held, so the list stays loading, and the next pull must send nothing.
    EXPECT_TRUE(list->isLoading());
    pullUp();
    settle();
    EXPECT_EQ(requestCount(kAction), 2u) << "no second page while one is loading";

    // Page two answers hasmore false, so after this no pull asks again; 10+2 gives ids 1 to 12.
    server.respondJson(server.requests(kAction).at(1).index, page(11, 2, false));
    settle();
    server.stopHolding(kAction);
    pullUp();
    settle();
    EXPECT_EQ(requestCount(kAction), 2u) << "nothing more to ask";
    EXPECT_EQ(orderIds(), range(1, 12));
}

TEST_F(OrderListViewControllerTest, ATabSwitchAsksPageOneOfThatTabAndPagesFromThere) {
    open(page(1, 10, true));
    server.answerJson(kAction, page(11, 10, true));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer(2);
    server.answerJson(kAction, page(21, 10, true));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer(3);
    // Two more-row taps after the first page leave the list at page 3.
    EXPECT_EQ(list->listPage(), 3);

    server.answerJson(kAction, page(500, 10, true));
    // The seat-selection tab restarts at page 1 with seatselect true. It disables its own button,
    // enables the other, centres the marker under the shop button, and replaces the list with ids
    // 500 to 509.
    driver->tap(By::text("选座订单").ofClass("Button"));
    waitForAnswer(4);
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_EQ(sent("seatselect"), "true");
    EXPECT_TRUE(list->seatSelect);
    EXPECT_FALSE(list->shopButton->isEnabled());
    EXPECT_TRUE(list->couponButton->isEnabled());
    EXPECT_EQ(list->slideImageView->center().x, list->shopButton->center().x);
    EXPECT_EQ(orderIds(), range(500, 10));

    server.answerJson(kAction, page(510, 1, false));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer(5);
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(sent("seatselect"), "true");

    server.answerJson(kAction, page(1, 2, false));
    // Back on the ordinary tab the list is replaced again, and seatselect is sent as false.
    driver->tap(By::text("普通订单").ofClass("Button"));
    waitForAnswer(6);
    EXPECT_EQ(sent("seatselect"), "false");
    EXPECT_FALSE(list->seatSelect);
    EXPECT_FALSE(list->couponButton->isEnabled());
    EXPECT_EQ(orderIds(), range(1, 2));
}

TEST_F(OrderListViewControllerTest, AnswersOfTheOtherTabOrOfASupersededReloadAreDropped) {
    open(page(1, 10, true));
    server.hold(kAction);

    // A next page of the ordinary tab is on its way when the user switches to seat selection
    // and back: two first pages follow it, one of each tab.
    tapMoreRow(*driver, *list->tableView());
    // Requests 2, 3 and 4 are: ordinary page 2, seat page 1 and ordinary page 1. All are held.
    ASSERT_TRUE(server.waitForRequest(kAction, 2));
    driver->tap(By::text("选座订单").ofClass("Button"));
    ASSERT_TRUE(server.waitForRequest(kAction, 3));
    driver->tap(By::text("普通订单").ofClass("Button"));
    ASSERT_TRUE(server.waitForRequest(kAction, 4));
    auto sentList = server.requests(kAction);
    EXPECT_EQ(sentAt(2, "pageindex"), "2");
    EXPECT_EQ(sentAt(3, "seatselect"), "true");
    EXPECT_EQ(sentAt(4, "seatselect"), "false");
    EXPECT_EQ(sentAt(4, "pageindex"), "1");

    // sentList counts from 0, so [3] is the newest request; its page of ids 900 and 901 with no
    // more lands first.
    server.respondJson(sentList[3].index, page(900, 2, false));
    settle();
    EXPECT_EQ(orderIds(), range(900, 2));
    // The seat tab's page and the older page 2 are answered after it and must both be ignored.
    // Since the 900 page says no more, only its 2 rows remain.
    server.respondJson(sentList[2].index, page(800, 5, true));
    server.respondJson(sentList[1].index, page(11, 10, true));
    settle();
    advance(0.5);
    EXPECT_EQ(orderIds(), range(900, 2)) << "neither the other tab's page nor the older page lands";
    EXPECT_FALSE(list->hasMoreFlag());
    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(rows(), 2);

    // The next page is asked from the page actually shown.
    server.stopHolding(kAction);
    server.answerJson(kAction, page(1, 10, true));
    // Paging restarts from the reload: refresh sends page 1 and the next more tap sends page 2,
    // not a page after the dropped one.
    pullToRefresh(*list->tableView());
    waitForAnswer(5);
    EXPECT_EQ(sent("pageindex"), "1");
    server.answerJson(kAction, page(11, 1, false));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer(6);
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(sent("seatselect"), "false");
}

TEST_F(OrderListViewControllerTest, ARowOpensItsOrderDetailAndTheMoreRowBesideItsButtonOpensNothing) {
    open(page(41, 3, true));
    // The detail gets the order id as the string "42", the row's icon, and product id 0.
    driver->chooseRow("订单商品42");
    advance(0.5);
    auto detail =
        std::dynamic_pointer_cast<NewOnlineOrderDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->orderId, "42");
    EXPECT_EQ(detail->iconUrl, "http://img.test/o42.png");
    EXPECT_EQ(detail->productId, 0);
    navigation->popViewControllerAnimated(false);

    const size_t asked = requestCount(kAction);
    // Three orders and hasmore true put the more row at index 3. Choosing the row outside its
    // button pushes nothing and sends nothing.
    driver->chooseRow(IndexPath{0, 3});
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_EQ(requestCount(kAction), asked) << "only the button loads more";
}

TEST_F(OrderListViewControllerTest, TheOpenedDetailKnowsHowItsOrderWasPaid) {
    open(page(41, 3, true));
    // Order 41 is odd, so isonlinpay is 1 and it opens as paid online. Order 42 opens as paid at
    // the shop, with the label "到店支付".
    for (const auto& [name, online] : {std::pair{"订单商品41", true}, std::pair{"订单商品42", false}}) {
        SCOPED_TRACE(name);
        driver->chooseRow(name);
        advance(0.5);
        auto detail =
            std::dynamic_pointer_cast<NewOnlineOrderDetailViewController>(navigation->topViewController());
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->isOnlinePay, online);
        EXPECT_EQ(detail->payModeLabel->text() == "到店支付", !online);
        navigation->popViewControllerAnimated(false);
        advance(0.5);
    }
}

TEST_F(OrderListViewControllerTest, TheRowsCommentButtonPresentsTheShortReviewEntry) {
    open(page(1, 1, false));
    auto cell = std::dynamic_pointer_cast<OrderListTableViewCell>(
        list->cellForRowAtIndexPath(*list->tableView(), {0, 0}));
    ASSERT_TRUE(cell);
    // Invisible, so no finger reaches it; the layout's wiring still reports at once.
    cell->commentBtn->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<PreCommentViewController>(navigation->presentedViewController()));
}

}  // namespace
