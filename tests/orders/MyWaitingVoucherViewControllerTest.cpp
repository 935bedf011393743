#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "checkout/CheckoutTest.h"
#include "checkout/ChooseTypeViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "model/ConsumerInfo.h"
#include "model/OrderInfo.h"
#include "orders/MyWaitingVoucherViewController.h"
#include "orders/WaitForPayCell.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"
#include "service/AppContext.h"
#include "shell/EmptyListCell.h"
#include "shell/ListGestures.h"
#include "shell/MoreButton.h"

using namespace quorvi;
using platform::By;
using platform::Json;

namespace {

class MyWaitingVoucherTest : public CheckoutTest {
  protected:
    static constexpr const char* kAction = MyWaitingVoucherViewController::kAction;

    void SetUp() override {
        CheckoutTest::SetUp();
        // Every test gets a customer-info answer with a saving of 12.5, which the first test
        // checks on consumerInfo.
        server.answerJson("GetCustomerInfo", Json{{"result", "1"}, {"grouppuchasesavemoney", 12.5}});
    }

    // An unpaid order as the list receives it.
    static Json order(int id, const std::string& name, int count = 1, double price = 40, int seat = 0) {
        // The product id is the order id plus 1000, so order 700006 has product 701006; the cancel
        // request's couponid and the deal screen both expect that number. Points are fixed at 400
        // per item, and seat 1 marks a seat order.
        return {{"orderid", id},
                {"productid", id + 1000},
                {"productname", name},
                {"imageurl", ""},
                {"ordertime", "2026-12-01 19:02:11"},
                {"count", count},
                {"sellingprice", price},
                {"point", 400},
                {"ispointbuy", true},
                {"isphonefeepay", true},
                {"phonefee", price + 1},
                {"seatselect", seat}};
    }
    static Json page(std::vector<Json> orders, bool hasMore) {
        // `hasMore` decides whether the list adds its more row after the orders.
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", Json(std::move(orders))}};
    }
    // Ids run from `first` to `first + count - 1` and names are the prefix plus the id. For
    // example, ("订单", 21, 3) gives orders 21, 22 and 23, so row 22 holds order 23.
    static Json ordersNamed(const std::string& prefix, int first, int count) {
        std::vector<Json> orders;
        for (int i = 0; i < count; ++i)
            orders.push_back(order(first + i, prefix + std::to_string(first + i)));
        return Json(orders);
    }

    // Logged in, the list pushed with its first page scripted and taken in.
    std::shared_ptr<MyWaitingVoucherViewController> open(const Json& firstPage, int fromType = 0) {
        // Scripted before the push because the list asks on appearance; 0.35 s covers the animated
        // push.
        server.answerJson(kAction, firstPage);
        logIn();
        list = std::make_shared<MyWaitingVoucherViewController>();
        list->fromType = fromType;
        app->navigationController()->pushViewController(list, true);
        advance(0.35);
        waitForList(1);
        return list;
    }
    // The nth list request has been answered and taken in.
    void waitForList(size_t n) {
        // `n` counts all requests of the list action so far, including those from earlier screens
        // in the same test.
        waitForRequest(kAction, n);
        settle();
        pump();
    }
    Json listRequest(size_t n) { return waitForRequest(kAction, n); }
    // The index among all requests of the nth request of the action, for respond().
    size_t requestIndex(const std::string& action, size_t n) const {
        const auto requests = server.requests();
        for (size_t i = 0, seen = 0; i < requests.size(); ++i)
            if (requests[i].action == action && ++seen == n) return i;
        return requests.size();
    }
    int rows() { return list->tableView()->numberOfRowsInSection(0); }
    // Rows with no order, such as the more row or the no-data row, return null from orderAtRow and
    // are skipped.
    std::vector<int> shownOrders() {
        std::vector<int> ids;
        for (int row = 0; row < rows(); ++row)
            if (auto shown = list->orderAtRow(row)) ids.push_back(shown->orderId);
        return ids;
    }
    std::shared_ptr<WaitForPayCell> rowCell(int row) {
        // Scrolling first makes sure the row has a cell to return.
        list->tableView()->scrollToRowAtIndexPath({0, row}, platform::TableViewScrollPosition::Top, false);
        return std::dynamic_pointer_cast<WaitForPayCell>(list->tableView()->cellForRowAtIndexPath({0, row}));
    }

    std::shared_ptr<MyWaitingVoucherViewController> list;
};

TEST_F(MyWaitingVoucherTest, OpensOnTheOrdinaryTabAndShowsEachOrderWithItsCountAndTotal) {
    open(page({order(700006, "胡辣汤早餐", 2, 12.5), order(700002, "50元代金券", 1, 9.9)}, false));

    // All values are strings, seatselect included; the ordinary tab sends "false" and starts at
    // page 1.
    const Json expected = {{"customerid", "5021"}, {"producttype", "2"},    {"couponstatus", "0"},
                           {"status", "1"},        {"seatselect", "false"}, {"pagesize", "20"},
                           {"pageindex", "1"},     {"version", "1.0.0"}};
    EXPECT_EQ(listRequest(1), expected);
    EXPECT_EQ(waitForRequest("GetCustomerInfo"), (Json{{"customerid", "5021"}, {"version", "1.0.0"}}));
    ASSERT_TRUE(list->consumerInfo);
    EXPECT_FLOAT_EQ(list->consumerInfo->groupPurchaseSaveMoney, 12.5);

    EXPECT_EQ(shownOrders(), (std::vector<int>{700006, 700002}));
    EXPECT_EQ(rows(), 2) << "no more row, no no-data row";
    struct Case {
        int row;
        std::string name, count, total;
    };
    // The total is count × price: 2 × 12.5 shows as "25元" with no decimals, while 9.9 shows as
    // "9.90元".
    for (const Case& c : {Case{0, "胡辣汤早餐", "2", "25元"}, Case{1, "50元代金券", "1", "9.90元"}}) {
        SCOPED_TRACE(c.name);
        auto cell = rowCell(c.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->productNameLabel->text(), c.name);
        EXPECT_EQ(cell->dateLabel->text(), "2026-12-01 19:02:11");
        EXPECT_EQ(cell->buyNum->text(), c.count);
        EXPECT_EQ(cell->totalPricelabel->text(), c.total);
        EXPECT_EQ(list->heightForRowAtIndexPath(*list->tableView(), {0, c.row}), 86);
    }
    EXPECT_TRUE(shows("胡辣汤早餐"));
    EXPECT_FALSE(shows(EmptyListCell::kText));
}

TEST_F(MyWaitingVoucherTest, AnOrdersTotalAndItsPaymentAreExactToTheFen) {
    // A float carries neither: 200000.01 would read 200000.02.
    open(page({order(700011, "婚宴套餐", 1, 200000.01), order(700012, "年卡", 3, 7158278.83)}, false));
    struct Case {
        int row;
        const char* total;
        Fen due;
    };
    // 3 × 7158278.83 = 21474836.49, which is 2147483649 fen, one more than the largest 32-bit
    // signed integer. So the due amount needs a 64-bit value.
    for (const Case& c : {Case{0, "200000.01元", 20000001}, Case{1, "21474836.49元", 2147483649LL}}) {
        SCOPED_TRACE(c.total);
        auto cell = rowCell(c.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->totalPricelabel->text(), c.total);
    }
    // The account is scripted before paying. The cell's action is invoked directly, with a new
    // Button as its sender.
    scriptAccount(0, 0, 0);
    rowCell(0)->commitAction(*std::make_shared<platform::Button>());
    // The first 0.2 s is the pay button's delay and the next 0.35 s is the push animation.
    advance(0.2);
    advance(0.35);
    auto payment = driver->topScreen<ChooseTypeViewController>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->totalFen(), 20000001);
    settle();
    EXPECT_EQ(payment->totalLabel->text(), "200000.01元");
}

// An empty first page gives exactly one row: the more row when "hasmore" is true, otherwise the
// no-data row. An answer with no "info" key behaves like an empty list.
TEST_F(MyWaitingVoucherTest, AnEmptyFirstPageShowsTheNoDataRowOrOnlyTheMoreRow) {
    struct Case {
        const char* name;
        Json answer;
        bool moreRow;
    };
    const std::vector<Case> cases = {
        {"empty, no more", page({}, false), false},
        {"empty, more", page({}, true), true},
        {"no info list", Json{{"result", "1"}, {"hasmore", false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.answer);
        ASSERT_EQ(rows(), 1);
        auto cell = list->tableView()->cellForRowAtIndexPath({0, 0});
        EXPECT_EQ(cell == list->moreCell(), c.moreRow);
        EXPECT_EQ(shows(EmptyListCell::kText), !c.moreRow);
        EXPECT_EQ(list->heightForRowAtIndexPath(*list->tableView(), {0, 0}), 44);
        // Nothing opens from that row.
        const auto screens = app->navigationController()->viewControllers().size();
        // Choosing that single row must push nothing.
        driver->chooseRow(By::outlet("tableView"), {0, 0});
        advance(0.35);
        EXPECT_EQ(app->navigationController()->viewControllers().size(), screens);
        app->navigationController()->popToRootViewControllerAnimated(false);
    }
}

TEST_F(MyWaitingVoucherTest, MoreAppendsTheNextPageAndAFailedOrRefusedPageIsAskedAgain) {
    // Twenty orders plus the more row make 21 rows.
    open(page(ordersNamed("订单", 1, 20), true));
    EXPECT_EQ(rows(), 21);

    struct Refusal {
        const char* name;
        HarnessAnswer answer;
    };
    const std::vector<Refusal> refusals = {
        {"refused", {200, "application/json", R"({"result":"0","notice":"忙"})", {}, std::nullopt}},
        {"transport failure", {500, "text/plain", "down", {}, std::nullopt}},
    };
    // Starts at 1 for the request sent on opening.
    size_t sent = 1;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        server.answer(kAction, refusal.answer);
        tapMoreRow(*driver, *list->tableView());
        // A refused or failed page keeps the rows and leaves pageIndex at 1, so the next tap asks
        // for page 2 again. Loading ends and the more button gets its title back.
        waitForList(++sent);
        EXPECT_EQ(listRequest(sent).value("pageindex", ""), "2");
        EXPECT_EQ(rows(), 21);
        EXPECT_EQ(list->pageIndex(), 1);
        EXPECT_FALSE(list->isLoading());
        EXPECT_EQ(list->moreButton()->currentTitle(), MoreButton::kTitle);
        EXPECT_TRUE(platform::PopupRegistry::alerts().empty()) << "a failed page says nothing";
    }

    // The last page has "hasmore" false, so the more row goes: 20 + 3 = 23 order rows.
    server.answerJson(kAction, page(ordersNamed("订单", 21, 3), false));
    tapMoreRow(*driver, *list->tableView());
    waitForList(++sent);
    EXPECT_EQ(listRequest(sent).value("pageindex", ""), "2");
    EXPECT_EQ(rows(), 23) << "the more row goes with the last page";
    EXPECT_EQ(list->orderAtRow(22)->orderId, 23);

    // Pull-to-refresh asks page 1 again, which replaces the rows.
    server.answerJson(kAction, page(ordersNamed("新订单", 50, 2), false));
    pullToRefresh(*list->tableView());
    waitForList(++sent);
    EXPECT_EQ(listRequest(sent).value("pageindex", ""), "1");
    EXPECT_EQ(shownOrders(), (std::vector<int>{50, 51}));
}

// Switching to the seat tab sends seatselect "true" from page 1 and swaps which tab button is
// enabled. The old rows stay until the held answer arrives.
TEST_F(MyWaitingVoucherTest, TheSeatTabAsksItsFirstPageAndKeepsTheOldRowsUntilItsAnswer) {
    open(page({order(1, "烩面")}, false));
    server.hold(kAction);
    driver->tap(By::outlet("shopButton"));
    ASSERT_TRUE(server.waitForRequest(kAction, 2));
    const Json seat = listRequest(2);
    EXPECT_EQ(seat.value("seatselect", ""), "true");
    EXPECT_EQ(seat.value("pageindex", ""), "1");
    EXPECT_TRUE(list->seatSelect);
    EXPECT_TRUE(list->couponButton->isEnabled());
    EXPECT_FALSE(list->shopButton->isEnabled());
    EXPECT_EQ(shownOrders(), std::vector<int>{1});

    // The answer is sent by log position because the request was held.
    server.respondJson(requestIndex(kAction, 2), page({order(90, "影院选座", 2, 35, 1)}, false));
    settle();
    pump();
    EXPECT_EQ(shownOrders(), std::vector<int>{90});
    advance(0.3);
    // After the 0.3 s slide, the marker is centred under the seat tab's button.
    EXPECT_DOUBLE_EQ(list->slideImageView->center().x, list->shopButton->center().x);

    // Back on the ordinary tab, a later page asks that tab.
    driver->tap(By::outlet("couponButton"));
    ASSERT_TRUE(server.waitForRequest(kAction, 3));
    // Going back to the ordinary tab sends seatselect "false" again.
    EXPECT_EQ(listRequest(3).value("seatselect", ""), "false");
    server.respondJson(requestIndex(kAction, 3), page({order(2, "火锅")}, false));
    settle();
    pump();
    EXPECT_EQ(shownOrders(), std::vector<int>{2});
}

// Two "order_payed" notifications send two reloads while held. The newer one is answered first,
// then the older one with "hasmore" true. The list must keep the newer rows and report neither
// more pages nor loading.
TEST_F(MyWaitingVoucherTest, AnAnswerToASupersededReloadIsDropped) {
    open(page({order(1, "烩面")}, false));
    server.hold(kAction);
    // A payment finishing elsewhere reloads the list twice while the first reload is out.
    platform::NotificationCenter::defaultCenter().postNotificationName("order_payed");
    ASSERT_TRUE(server.waitForRequest(kAction, 2));
    platform::NotificationCenter::defaultCenter().postNotificationName("order_payed");
    ASSERT_TRUE(server.waitForRequest(kAction, 3));

    server.respondJson(requestIndex(kAction, 3), page({order(3, "新的")}, false));
    settle();
    server.respondJson(requestIndex(kAction, 2), page({order(2, "旧的")}, true));
    settle();
    pump();
    EXPECT_EQ(shownOrders(), std::vector<int>{3});
    EXPECT_FALSE(list->hasMore());
    EXPECT_FALSE(list->isLoading());
    EXPECT_FALSE(shows("加载中..."));
}

// Three taps 0.1 s apart must push exactly one payment screen, 0.2 s after the last tap. The order
// picks the layout: a seat order uses the film layout with flag "film". payType is 1 only for an
// ordinary order without the carrier flag.
TEST_F(MyWaitingVoucherTest, PayingAgainOpensThePaymentScreenOnceWithTheOrder) {
    struct Case {
        const char* name;
        Json order;
        bool carrier;
        std::string layout;
        int payType;
    };
    const std::vector<Case> cases = {
        {"ordinary, no carrier", order(700006, "胡辣汤早餐", 2, 12.5), false, "ChooseTypeViewController", 1},
        {"ordinary, carrier", order(700006, "胡辣汤早餐", 2, 12.5), true, "ChooseTypeViewController", 2},
        {"seat order", order(88, "影院选座", 2, 35, 1), false, "FilmTypeViewController", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(page({c.order}, false));
        // Set after opening and before tapping, so the value in effect at the tap is what counts.
        AppContext::sharedContext()->setIsMobile(c.carrier);
        for (int tap = 0; tap < 3; ++tap) {
            driver->tap(By::text("付款"));
            advance(0.1);
        }
        EXPECT_EQ(app->navigationController()->topViewController(), list)
            << "not before 0.2 s after the last tap";
        advance(0.15);
        advance(0.35);
        auto payment = driver->topScreen<ChooseTypeViewController>();
        ASSERT_TRUE(payment);
        // Three screens: home, the list and one payment screen.
        EXPECT_EQ(app->navigationController()->viewControllers().size(), 3u) << "one payment screen";
        EXPECT_EQ(payment->layoutName(), c.layout);
        EXPECT_EQ(payment->flag == std::optional<std::string>("film"), c.layout == "FilmTypeViewController");
        EXPECT_EQ(payment->payType, c.payType);
        EXPECT_EQ(payment->orderId, c.order["orderid"].get<int>());
        EXPECT_EQ(payment->productId, c.order["productid"].get<int>());
        EXPECT_EQ(payment->couponId, c.order["productid"].get<int>());
        EXPECT_EQ(payment->count, 2);
        EXPECT_EQ(payment->productName, c.order["productname"].get<std::string>());
        EXPECT_EQ(payment->isCostPay, 1);
        // Due is counted in whole fen, 2 × fen of the price, and the score is 2 × 400 = 800.
        EXPECT_EQ(payment->core.dueFen, 2 * PayMoney::fenOf(c.order["sellingprice"].get<double>()));
        EXPECT_FLOAT_EQ(payment->scoreSumValue, 800);
        settle();
        // The payment screen's own loads are not scripted here; their alerts go with it.
        for (const auto& alert : platform::PopupRegistry::alerts()) alert->dismiss();
        app->navigationController()->popToRootViewControllerAnimated(false);
        pump();
    }
}

// The pay-order answer carries a form, so paying by phone bill leaves the payment screen showing
// it and pushes the list on top. Paying the same order again from that list must go back to the
// existing payment screen, round after round.
TEST_F(MyWaitingVoucherTest, PayingFromTheListOverAPhoneBillFormGoesBackToItsPaymentScreenRoundAfterRound) {
    scriptAccount(0, 0, 0);
    server.answerJson("PayOrder", Json{{"result", "1"}, {"notice", ""}, {"forminfo", "<html>短信验证码</html>"}});
    // The list shows the order being paid and another one.
    server.answerJson(kAction, page({order(9001, "羊肉烩面两碗", 1, 30), order(9002, "胡辣汤早餐", 1, 12)}, false));
    // Runs on the payment screen before it is shown, making phone-bill paying available with a
    // value of 31.
    configure = [](ChooseTypeViewController& screen) {
        screen.isCostPay = 1;
        screen.costPayValue = 31;
    };
    auto payment = openPayment(30);
    auto navigation = app->navigationController();
    // The stack depth with the payment screen on top; going back to it must restore this depth
    // rather than push a new screen.
    const size_t depth = navigation->viewControllers().size();
    auto listOnTop = [&] {
        return std::dynamic_pointer_cast<MyWaitingVoucherViewController>(navigation->topViewController()) != nullptr;
    };
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // From the second round on the form covers the row; the screen's phone-bill action as it sends it.
        if (round == 1)
            tapText("话费支付");
        else
            payment->costPay(*payment->costPayBtn);
        ASSERT_TRUE(pumpUntil(listOnTop));
        advance(0.35);
        list = driver->topScreen<MyWaitingVoucherViewController>();
        // Each round's list is a new copy, but list requests accumulate, so round n waits for the
        // nth.
        waitForList(static_cast<size_t>(round));
        for (const auto& alert : platform::PopupRegistry::alerts()) alert->dismiss();
        advance(0.35);
        ASSERT_EQ(shownOrders(), (std::vector<int>{9001, 9002}));
        // Row 0 is order 9001, the order the payment screen holds.
        driver->tap(By::text("付款").at(0));
        advance(0.25);
        advance(0.35);
        EXPECT_EQ(navigation->topViewController(), payment) << "the screen with the form, not a new one\n" << driver->screenText();
        EXPECT_EQ(navigation->viewControllers().size(), depth);
        EXPECT_FALSE(payment->webView->isHidden()) << "its form still shows";
    }
    // Another order of the list still gets a payment screen of its own.
    payment->costPay(*payment->costPayBtn);
    ASSERT_TRUE(pumpUntil(listOnTop));
    advance(0.35);
    list = driver->topScreen<MyWaitingVoucherViewController>();
    waitForList(4);
    for (const auto& alert : platform::PopupRegistry::alerts()) alert->dismiss();
    advance(0.35);
    driver->tap(By::text("付款").at(1));
    advance(0.25);
    advance(0.35);
    auto second = driver->topScreen<ChooseTypeViewController>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, payment);
    EXPECT_EQ(second->orderId, 9002);
    settle();
    for (const auto& alert : platform::PopupRegistry::alerts()) alert->dismiss();
}

// Cancelling first asks a question, and "否" sends nothing. With "是", the request goes out between
// 0.1 s and 0.25 s after the answer. An accepted cancel toasts and reloads page 1, while a refusal
// or failure shows an alert and keeps the rows.
TEST_F(MyWaitingVoucherTest, CancellingAsksFirstThenReloadsOrSaysWhyNot) {
    open(page({order(700006, "胡辣汤早餐", 2, 12.5)}, false));

    driver->tap(By::text("取消"));
    ASSERT_FALSE(platform::PopupRegistry::alerts().empty());
    EXPECT_EQ(topAlert()->title(), WaitForPayCell::kCancelQuestion);
    driver->tapAlertButton("否");
    advance(0.5);
    EXPECT_EQ(sent("CancelOrder"), 0u);

    struct Case {
        const char* name;
        HarnessAnswer answer;
        std::string title, message;  // of the alert; none for an accepted cancel
    };
    const std::vector<Case> cases = {
        {"refused",
         {200, "application/json", R"({"result":"0","notice":"该订单不能取消"})", {}, std::nullopt},
         "提示",
         "该订单不能取消"},
        {"transport failure", {500, "text/plain", "down", {}, std::nullopt}, "提示", "网络不给力！"},
        {"accepted", {200, "application/json", R"({"result":"1","notice":""})", {}, std::nullopt}, "", ""},
    };
    // The number of cancel requests sent so far. It is checked before incrementing to prove
    // nothing has gone out at 0.1 s.
    size_t cancels = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t lists = sent(kAction);
        server.answer("CancelOrder", c.answer);
        driver->tap(By::text("取消"));
        driver->tapAlertButton("是");
        advance(0.1);
        EXPECT_EQ(sent("CancelOrder"), cancels);
        advance(0.15);
        const Json request = waitForRequest("CancelOrder", ++cancels);
        // The order id is sent as a string, with the product id as couponid.
        EXPECT_EQ(request, (Json{{"customerid", "5021"},
                                 {"orderid", "700006"},
                                 {"couponid", "701006"},
                                 {"version", "1.0.0"}}));
        pump();
        if (c.title.empty()) {
            EXPECT_TRUE(toasted(MyWaitingVoucherViewController::kCancelledToast));
            waitForList(lists + 1);
            EXPECT_EQ(listRequest(lists + 1).value("pageindex", ""), "1");
        } else {
            expectAlert(c.title, c.message);
            EXPECT_EQ(sent(kAction), lists) << "no reload";
            EXPECT_EQ(shownOrders(), std::vector<int>{700006});
        }
        // Moves past the toast's display time before the next case.
        advance(2.5);
    }
}

// A row opens the deal for product 701006 with score buying on, from "ispointbuy". An
// "order_payed" notification from elsewhere reloads page 1.
TEST_F(MyWaitingVoucherTest, ARowOpensItsDealAndAPaymentElsewhereReloadsTheList) {
    open(page({order(700006, "胡辣汤早餐", 2, 12.5)}, false));
    driver->chooseRow(By::outlet("tableView"), {0, 0});
    advance(0.35);
    auto deal = driver->topScreen<GroupPurchaseDetailViewController>();
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->productId(), 701006);
    EXPECT_TRUE(deal->isScoreCanBuy());
    settle();
    app->navigationController()->popViewControllerAnimated(false);

    const size_t lists = sent(kAction);
    platform::NotificationCenter::defaultCenter().postNotificationName("order_payed");
    waitForList(lists + 1);
    EXPECT_EQ(listRequest(lists + 1).value("pageindex", ""), "1");
}

// Back from a list stacked directly on another list leaves both copies at once. Back from a list
// opened after a phone-bill order returns to the screen beneath it and shows the phone-bill notice
// once. A lone list goes back one screen.
TEST_F(MyWaitingVoucherTest, BackLeavesEveryStackedCopyAndAPhoneBillOpeningSaysSoOnce) {
    auto navigation = [&] { return app->navigationController(); };
    auto pushCopy = [&](int fromType) {
        auto copy = std::make_shared<MyWaitingVoucherViewController>();
        copy->fromType = fromType;
        navigation()->pushViewController(copy, false);
        pump();
        return copy;
    };
    open(page({}, false));
    const auto home = navigation()->viewControllers().front();
    EXPECT_TRUE(platform::PopupRegistry::alerts().empty()) << "an ordinary opening shows no alert";

    // Home, list, payment screen, list after a phone-bill order: back returns to the payment screen.
    auto payment = std::make_shared<BaseViewController>();
    navigation()->pushViewController(payment, false);
    auto afterPhoneBill = pushCopy(MyWaitingVoucherViewController::kPhoneBillOpening);
    settle();
    pump();
    // Exactly one alert with the phone-bill notice, gone by 0.5 s.
    ASSERT_EQ(platform::PopupRegistry::alerts().size(), 1u);
    expectAlert(std::string("提示"), MyWaitingVoucherViewController::kPhoneBillNotice);
    advance(0.5);
    EXPECT_TRUE(platform::PopupRegistry::alerts().empty());
    driver->tap(By::path("返回"));
    advance(0.35);
    EXPECT_EQ(navigation()->topViewController(), payment);

    // Home, list, list: both copies go at once.
    navigation()->popToViewController(list, false);
    pushCopy(0);
    settle();
    driver->tap(By::path("返回"));
    advance(0.35);
    EXPECT_EQ(navigation()->topViewController(), home);

    // Home, list: one screen back.
    list = pushCopy(0);
    settle();
    driver->tap(By::path("返回"));
    advance(0.35);
    EXPECT_EQ(navigation()->topViewController(), home);
}

}  // namespace
