/*
 * Drives ReserveOrderListController and its cells through the DealTest harness as customer 10001.
 * Tests queue or hold answers for the list action, open the screen, and check the three tab
 * tables, title, voucher and pay rows, paging, tab switching, cancelling and the screens a booking
 * leads to. Helpers derive every field of a booking from its group and order numbers, so expected
 * texts can be computed from those numbers. Each answer belongs to the tab that asked for it, so a
 * tab's array and table must stay in step even when answers arrive late or out of order.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checkout/BuySuccessViewController.h"
#include "checkout/ReserveChooseTypeViewController.h"
#include "deals/DealTest.h"
#include "model/OrderInfo.h"
#include "model/ReserveListInfo.h"
#include "orders/ReserveOrderCell.h"
#include "orders/ReserveOrderDetailViewController.h"
#include "orders/ReserveOrderListController.h"
#include "orders/ReserveOrderPayCell.h"
#include "orders/ReserveOrderTitleCell.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "shell/EmptyListCell.h"

using namespace platform;
using namespace quorvi;

namespace reserve_order_list_test {

// Action names are read from the controller, so held and matched requests are exactly those it
// sends.
constexpr const char* kAction = ReserveOrderListController::kAction;
constexpr const char* kCancel = ReserveOrderListController::kCancelAction;

// One voucher of a booking: its order id, the status code the list reads, and its selling price.
struct Voucher {
    int orderId;
    int status;
    double price;
};

// The order time's day is 2 followed by orderId % 10, so order 73 gives day 23. status is sent as
// a string and price as a number.
Json voucher(const Voucher& v) {
    return {{"orderid", v.orderId},
            {"status", std::to_string(v.status)},
            {"sellingprice", v.price},
            {"ordertime", "2026-12-2" + std::to_string(v.orderId % 10) + " 14:30"},
            {"productname", "服务" + std::to_string(v.orderId)},
            {"imageurl", ""}};
}

// A booking of group `group` with its vouchers.
Json booking(int group, const std::vector<Voucher>& vouchers) {
    // The contract hour is 1 followed by group % 10, so group 1 gives 11:00 and group 7 gives
    // 17:00; the names append the group number.
    Json list = Json::array();
    for (const auto& v : vouchers) list.push_back(voucher(v));
    return {{"ordergroupid", "G" + std::to_string(group)},
            {"contracttime", "2026-12-20 1" + std::to_string(group % 10) + ":00"},
            {"partnercustomername", "发型师" + std::to_string(group)},
            {"partnername", "沙龙" + std::to_string(group)},
            {"orderlist", list}};
}

// Bookings numbered from `first`, each one voucher of that state.
Json bookingPage(int first, int count, bool hasMore, int status = 1) {
    // Booking i has group first+i and one voucher with the same number as order id, priced 88;
    // e.g. bookingPage(21, 2, false) yields G21 and G22.
    Json info = Json::array();
    for (int i = 0; i < count; ++i) info.push_back(booking(first + i, {{first + i, status, 88}}));
    return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
}

class ReserveOrderListControllerTest : public DealTest {
  protected:
    void SetUp() override {
        DealTest::SetUp();
        // Logs in as 10001, which every request then sends as customerid "10001".
        logIn(10001);
    }

    void open(const Json& firstPage) {
        // The first page is queued before showing because the list asks for it at once;
        // waitForAnswer gives the answer half a second to apply.
        server.answerJson(kAction, firstPage);
        list = std::make_shared<ReserveOrderListController>();
        show(list);
        waitForAnswer(1);
    }
    void waitForAnswer(size_t n) {
        waitForRequests(kAction, n);
        advance(0.5);
    }
    // A missing key reads "(missing)", so a failing check prints a visible value instead of
    // throwing.
    std::string sent(const std::string& key) { return lastParameters(kAction).value(key, "(missing)"); }
    TableView& table(int part) {
        // part 0, 1 and 2 pick the three tab tables in order; any other index is out of range.
        return *std::vector<std::shared_ptr<TableView>>{list->tableViewOne, list->tableViewTwo,
                                                        list->tableViewThree}[static_cast<size_t>(part)];
    }
    // The groups of a tab's bookings, in order.
    static std::vector<std::string> groups(const std::vector<std::shared_ptr<ReserveListInfo>>& bookings) {
        std::vector<std::string> ids;
        // "?" marks a booking that has no ordergroupid.
        for (const auto& b : bookings) ids.push_back(b->ordergroupid.value_or("?"));
        return ids;
    }
    static std::vector<std::string> groupRange(int first, int count) {
        std::vector<std::string> ids;
        // groupRange(1, 3) gives G1, G2, G3, matching the groups bookingPage produces.
        for (int i = 0; i < count; ++i) ids.push_back("G" + std::to_string(first + i));
        return ids;
    }
    // Taps the "加载更多" row of the tab shown.
    void tapMore(int part) {
        auto& shown = table(part);
        // The more row is the only row of the last section; scrolling it into view lets the driver
        // find it by its text.
        const int last = shown.numberOfSections() - 1;
        shown.scrollToRowAtIndexPath({last, 0}, TableViewScrollPosition::Bottom, false);
        driver->chooseRow(ReserveOrderListController::kMoreText);
    }
    // Twenty unpaid bookings with more to come; their page 2 and then page 1 of the second tab
    // are held by the server.
    void holdPageTwoThenChooseTheSecondTab() {
        open(bookingPage(1, 20, true));
        // From here on answers are held: request 2 is tab one's page 2 and request 3 is tab two's
        // page 1.
        server.hold(kAction);
        tapMore(0);
        ASSERT_TRUE(server.waitForRequest(kAction, 2));
        // The overlay keeps a finger off the tabs while a page loads; the tab is chosen from code.
        list->switchAction(*list->itemTwo);
        ASSERT_TRUE(server.waitForRequest(kAction, 3));
    }
    std::shared_ptr<ReserveOrderPayCell> payRow(int part, int section) {
        auto& shown = table(part);
        // The pay row is the last row of a booking's section, after its voucher rows; scrolling
        // first makes the cell exist.
        const int rows = shown.numberOfRowsInSection(section);
        shown.scrollToRowAtIndexPath({section, rows - 1}, TableViewScrollPosition::Bottom, false);
        return std::dynamic_pointer_cast<ReserveOrderPayCell>(
            shown.cellForRowAtIndexPath({section, rows - 1}));
    }

    std::shared_ptr<ReserveOrderListController> list;
};

TEST_F(ReserveOrderListControllerTest, OpensOnTheUnpaidTabAndAnEmptyAnswerShowsOneRowWithoutHeader) {
    open({{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    // The first tab asks for status 1 from page 1 with 20 per page, all as strings.
    const Json expected = {{"customerid", "10001"}, {"pagesize", "20"}, {"pageindex", "1"}, {"status", "1"}};
    EXPECT_EQ(lastParameters(kAction), expected);
    EXPECT_EQ(requestCount(kAction), 1u) << "the other tabs load when chosen";

    auto& first = table(0);
    EXPECT_EQ(first.numberOfSections(), 1);
    EXPECT_EQ(first.numberOfRowsInSection(0), 1);
    // The empty list is one row 44 high with no header.
    EXPECT_EQ(list->heightForRowAtIndexPath(first, {0, 0}), 44);
    EXPECT_EQ(list->heightForHeaderInSection(first, 0), 0);
    EXPECT_TRUE(shows(EmptyListCell::kText));
    EXPECT_FALSE(list->hud() && list->hud()->superview());
}

TEST_F(ReserveOrderListControllerTest, ABookingShowsItsTitleVoucherRowsAndThePayRowWithTheTotal) {
    Json answer = {{"result", 1},
                   {"hasmore", false},
                   {"info", Json::array({booking(1, {{11, 1, 88}}),
                                         booking(2, {{21, 1, 10.1}, {22, 8, 20.2}, {23, 1, 30.3}})})}};
    open(answer);
    auto& first = table(0);
    ASSERT_EQ(first.numberOfSections(), 2) << "\"result\" as the number 1 is accepted";

    auto title = std::dynamic_pointer_cast<ReserveOrderTitleCell>(list->viewForHeaderInSection(first, 0));
    ASSERT_TRUE(title);
    // The title shows G1's contract time, with hour 11 from group 1, and its hair-dresser name.
    EXPECT_EQ(title->timeLabel->text(), "2026-12-20 11:00");
    EXPECT_EQ(title->nameLabel->text(), "发型师1");
    // The header is 33 high, voucher rows 93 and the pay row 38.
    EXPECT_EQ(list->heightForHeaderInSection(first, 0), 33);
    EXPECT_EQ(first.numberOfRowsInSection(0), 2);
    EXPECT_EQ(list->heightForRowAtIndexPath(first, {0, 0}), 93);
    EXPECT_EQ(list->heightForRowAtIndexPath(first, {0, 1}), 38);
    auto voucherRow = std::dynamic_pointer_cast<ReserveOrderCell>(list->cellForRowAtIndexPath(first, {0, 0}));
    ASSERT_TRUE(voucherRow);
    auto shownVoucher = voucherRow->orderInfo.lock();
    ASSERT_TRUE(shownVoucher);
    EXPECT_EQ(shownVoucher->orderId, 11);
    // Voucher rows take no taps; only the pay row's buttons act.
    EXPECT_FALSE(voucherRow->isUserInteractionEnabled());

    auto one = payRow(0, 0);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->priceLabel->text(), "88.00元");

    // G2's pay row sums all three vouchers, 10.1 + 20.2 + 30.3 = 60.60, whatever each voucher's
    // state.
    EXPECT_EQ(first.numberOfRowsInSection(1), 4) << "three vouchers and the pay row";
    auto three = payRow(0, 1);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->priceLabel->text(), "60.60元");
    EXPECT_EQ(three->payBtn->alpha(), 1) << "the first voucher's state decides";
    // orderid carries the group id and row carries the section index.
    EXPECT_EQ(three->orderid, "G2");
    EXPECT_EQ(three->row, 1);
}

TEST_F(ReserveOrderListControllerTest, APayRowReusedAcrossStatesSetsEveryButtonItsDelegateAndItsId) {
    // One cell from its layout is configured again and again, so each case proves configCell
    // resets every button and not only those its state turns on.
    auto cell = LayoutResource::loadFirst<ReserveOrderPayCell>(ReserveOrderPayCell::kIdentifier);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), ReserveOrderPayCell::kIdentifier);
    auto screen = std::make_shared<ReserveOrderListController>();
    // The cell keeps the delegate weakly, so the screen must stay owned by `screen` through the
    // loop.
    std::weak_ptr<ReserveOrderPayCellDelegate> listener = screen;

    struct Case {
        const char* name;
        Json booking;
        bool pay;             // pay and cancel shown and tappable
        bool statusShown;     // the state button shown
        bool statusTappable;  // and taking taps
        const char* statusTitle;
        bool delegate;
        const char* orderid;
    };
    // Status 1 anywhere in a booking shows pay and cancel and sets the delegate and the group as
    // orderid. Status 8 gives a tappable "查看订单" button, 1024 a shown but untappable "已过期", and
    // other states or no vouchers show none and clear the delegate and orderid.
    const Case cases[] = {
        {"unpaid", booking(1, {{1, 1, 50}}), true, false, false, nullptr, true, "G1"},
        {"booked", booking(2, {{2, 8, 50}}), false, true, true, "查看订单", true, ""},
        {"expired", booking(3, {{3, 1024, 50}}), false, true, false, "已过期", false, ""},
        {"completed", booking(4, {{4, 64, 50}}), false, false, false, nullptr, false, ""},
        {"unpaid again", booking(5, {{5, 1, 50}, {6, 8, 50}}), true, false, false, nullptr, true, "G5"},
        {"paid", booking(7, {{7, 2, 50}}), false, false, false, nullptr, false, ""},
        {"no vouchers", booking(8, {}), false, false, false, nullptr, false, ""},
        {"booked after none", booking(9, {{9, 8, 50}}), false, true, true, "查看订单", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = ReserveListInfo::initWithDic(c.booking);
        cell->configCell(record, 4, listener);
        EXPECT_EQ(cell->reserveListInfo, record);
        EXPECT_EQ(cell->row, 4);
        for (const auto& button : {cell->payBtn, cell->cancelBtn}) {
            EXPECT_EQ(button->alpha(), c.pay ? 1 : 0);
            EXPECT_EQ(button->isUserInteractionEnabled(), c.pay);
        }
        EXPECT_EQ(cell->orderStatus->alpha(), c.statusShown ? 1 : 0);
        EXPECT_EQ(cell->orderStatus->isUserInteractionEnabled(), c.statusTappable);
        if (c.statusTitle) {
            EXPECT_EQ(cell->orderStatus->currentTitle(), c.statusTitle);
        }
        EXPECT_EQ(cell->delegate.lock() != nullptr, c.delegate);
        EXPECT_EQ(cell->orderid, c.orderid);
    }
    // The price kept after the last case is booking 9's single voucher.
    EXPECT_EQ(cell->priceLabel->text(), "50.00元");
}

TEST_F(ReserveOrderListControllerTest, EachKnownStateHasItsTextAndAnyOtherReadsError) {
    // State 1, which the first tab asks for, has no text here and reads "error", as 0 does.
    const std::pair<int, const char*> cases[] = {{2, "支付成功"}, {4, "已退款"},     {8, "查看订单"},
                                                 {64, "已完成"},  {256, "取消订单"}, {1024, "已过期"},
                                                 {1, "error"},    {0, "error"}};
    for (const auto& [state, text] : cases)
        EXPECT_EQ(ReserveOrderListController::getStatusFrom(state), text) << state;
}

TEST_F(ReserveOrderListControllerTest, MoreAppendsAfterTheBookingsAndAFailedPageIsAskedAgain) {
    open(bookingPage(1, 20, true));
    auto& first = table(0);
    // Twenty bookings plus a final section holding only the more row, with no header and a row 38
    // high.
    ASSERT_EQ(first.numberOfSections(), 21);
    EXPECT_EQ(list->heightForHeaderInSection(first, 20), 0);
    EXPECT_EQ(first.numberOfRowsInSection(20), 1);
    EXPECT_EQ(list->heightForRowAtIndexPath(first, {20, 0}), 38);

    struct Case {
        const char* name;
        HarnessAnswer answer;
        const char* toast;
    };
    // A result of "0" or "true" counts as refused, with one toast, while a 500 gives the network
    // toast.
    const Case failures[] = {
        {"refused",
         {200, "application/json", R"({"result":"0","hasmore":false,"info":[]})", {}, std::nullopt},
         "暂无数据!"},
        {"result true",
         {200, "application/json", R"({"result":"true","hasmore":false,"info":[]})", {}, std::nullopt},
         "暂无数据!"},
        {"network failure", {500, "text/plain", "down", {}, std::nullopt}, "网络不给力~"},
    };
    // asked counts list requests so far; each failure adds one.
    size_t asked = 1;
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        server.answer(kAction, failure.answer);
        tapMore(0);
        waitForRequests(kAction, ++asked);
        // Every failure asks for page 2 with status 1, keeps the 20 bookings and hasMore, and
        // removes the overlay.
        EXPECT_EQ(sent("pageindex"), "2");
        EXPECT_EQ(sent("status"), "1");
        expectToast(failure.toast);
        EXPECT_EQ(groups(list->arrayOne()), groupRange(1, 20));
        EXPECT_TRUE(list->hasMore(0));
        EXPECT_FALSE(list->hud() && list->hud()->superview());
    }

    // The last page of two arrives with hasmore false: G21 and G22 are appended and the more row
    // goes, giving 22 sections.
    server.answerJson(kAction, bookingPage(21, 2, false));
    tapMore(0);
    waitForAnswer(++asked);
    EXPECT_EQ(sent("pageindex"), "2") << "the failed page is asked again, not skipped";
    EXPECT_EQ(groups(list->arrayOne()), groupRange(1, 22));
    EXPECT_EQ(table(0).numberOfSections(), 22) << "the more row has made way for the new bookings";
}

TEST_F(ReserveOrderListControllerTest, EachTabAsksItsOwnStateAndPagesFromOneAfterASwitch) {
    open(bookingPage(1, 20, true));
    // Two more pages for tab one; pageindex counts on from the last page that arrived.
    server.answerJson(kAction, bookingPage(21, 20, true));
    tapMore(0);
    waitForAnswer(2);
    server.answerJson(kAction, bookingPage(41, 20, true));
    tapMore(0);
    waitForAnswer(3);
    EXPECT_EQ(sent("pageindex"), "3");

    // Tab two asks status 8 from page 1. The chosen tab's button is disabled, the container moves
    // by 320 and the slider is centred under the tab.
    server.answerJson(kAction, bookingPage(100, 1, false, 8));
    driver->tap(By::outlet("itemTwo"));
    waitForAnswer(4);
    EXPECT_EQ(sent("status"), "8");
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_EQ(list->_whichPart, 1);
    EXPECT_FALSE(list->itemTwo->isEnabled());
    EXPECT_TRUE(list->itemOne->isEnabled());
    EXPECT_EQ(list->containerView->contentOffset().x, 320);
    EXPECT_EQ(list->slideImageView->center().x, list->itemTwo->center().x);
    EXPECT_EQ(groups(list->arrayTwo()), groupRange(100, 1));
    // 60 is three pages of 20, kept while tab two is shown.
    EXPECT_EQ(groups(list->arrayOne()).size(), 60u) << "the first tab keeps its bookings";

    // Choosing tab one again reloads it from page 1, replacing its 60 bookings, and the next more
    // asks for page 2.
    server.answerJson(kAction, bookingPage(1, 20, true));
    driver->tap(By::outlet("itemOne"));
    waitForAnswer(5);
    EXPECT_EQ(sent("status"), "1");
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_EQ(groups(list->arrayOne()), groupRange(1, 20));
    server.answerJson(kAction, bookingPage(21, 1, false));
    tapMore(0);
    waitForAnswer(6);
    EXPECT_EQ(sent("pageindex"), "2");

    // A swipe to the third tab chooses it without asking anything.
    list->containerView->swipePages(2);
    advance(1);
    EXPECT_EQ(list->_whichPart, 2);
    EXPECT_FALSE(list->itemThree->isEnabled());
    // Six requests in all: the swipe sent none, and tab three shows the empty row.
    EXPECT_EQ(requestCount(kAction), 6u);
    EXPECT_EQ(table(2).numberOfSections(), 1);
    EXPECT_TRUE(shows(EmptyListCell::kText));
}

TEST_F(ReserveOrderListControllerTest, AnAnswerFillsAndReloadsItsOwnTabWhicheverTabIsShown) {
    holdPageTwoThenChooseTheSecondTab();
    auto sentList = server.requests(kAction);
    // Tab two's page is answered before tab one's page 2; each still lands in its own tab, giving
    // 20 + 5 = 25 and 2.
    server.respondJson(sentList[2].index, bookingPage(100, 2, false, 8));
    server.respondJson(sentList[1].index, bookingPage(21, 5, false));
    settle();
    advance(0.5);
    EXPECT_EQ(groups(list->arrayOne()), groupRange(1, 25));
    EXPECT_EQ(table(0).numberOfSections(), 25) << "the first tab's table shows its grown list";
    EXPECT_EQ(groups(list->arrayTwo()), groupRange(100, 2));
    EXPECT_EQ(table(1).numberOfSections(), 2);
}

TEST_F(ReserveOrderListControllerTest, AnOutdatedNextPageOfATabIsDroppedAfterItsFirstPageIsAskedAgain) {
    holdPageTwoThenChooseTheSecondTab();
    // Choosing tab one again sends a fresh page 1, request 4, while the old page 2 is still held.
    list->switchAction(*list->itemOne);
    ASSERT_TRUE(server.waitForRequest(kAction, 4));
    auto sentList = server.requests(kAction);
    // The new page 1, G500, is answered first. The stale page 2 that follows is dropped, so tab
    // one keeps only G500 with hasmore false.
    server.respondJson(sentList[3].index, bookingPage(500, 1, false));
    settle();
    server.respondJson(sentList[1].index, bookingPage(21, 20, true));
    server.respondJson(sentList[2].index, bookingPage(100, 1, false, 8));
    settle();
    advance(0.5);
    EXPECT_EQ(groups(list->arrayOne()), groupRange(500, 1))
        << "no page 2 after the new page 1, no bookings lost";
    EXPECT_FALSE(list->hasMore(0));
    EXPECT_EQ(table(0).numberOfSections(), 1);
}

TEST_F(ReserveOrderListControllerTest, PayOpensTheSalonPaymentWithTheRowsOwnBooking) {
    Json answer = bookingPage(1, 1, false);
    // G7 has three unpaid vouchers, and its pay row is section 1.
    answer["info"].push_back(booking(7, {{71, 1, 30}, {72, 1, 40}, {73, 1, 58.5}}));
    open(answer);
    auto row = payRow(0, 1);
    ASSERT_TRUE(row);
    driver->tap(row->payBtn);
    advance(0.5);
    auto payment =
        std::dynamic_pointer_cast<ReserveChooseTypeViewController>(navigation->topViewController());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->fromWhere, 100);
    EXPECT_EQ(payment->nameLabel->text(), "沙龙7");
    EXPECT_EQ(payment->hairdresserLabel->text(), "发型师7");
    // The time comes from order 73, the last voucher, whose day digit is 73 % 10 = 3.
    EXPECT_EQ(payment->timeLabel->text(), "2026-12-23 14:30") << "the last voucher's time";
    ASSERT_EQ(payment->productsArray.size(), 1u);
    auto* paid = std::get_if<std::shared_ptr<ReserveListInfo>>(&payment->productsArray[0]);
    ASSERT_TRUE(paid && *paid);
    EXPECT_EQ((*paid)->ordergroupid, "G7");
    // The whole booking is paid, its orders one after another: the first now, the rest after it.
    EXPECT_EQ(payment->orderId, 71);
    // totalFen covers only the first order: 30 gives 3000. The rest queue as 4000 and 5850 fen,
    // and the product name is the last voucher's.
    EXPECT_EQ(payment->totalFen(), 3000);
    EXPECT_EQ(payment->bookingOrders, (std::vector<std::pair<int, Fen>>{{72, 4000}, {73, 5850}}));
    EXPECT_EQ(payment->productName, "服务73");
}

TEST_F(ReserveOrderListControllerTest, ABookingOfSeveralServicesIsPaidWholeBeforeItsSuccessScreen) {
    Json answer = bookingPage(1, 1, false);
    // The second service was paid before: it is not paid again.
    answer["info"].push_back(booking(7, {{71, 1, 30}, {72, 8, 40}, {73, 1, 200000.01}}));
    // Wealth, pay-way and PayOrder answers are queued so each payment step gets a reply;
    // amountgold 300000 exceeds the 200000.01 order.
    server.answerJson("GetCustomerWealth",
                      Json{{"result", "1"}, {"amountgold", 300000}, {"amountsilver", 0}, {"amountcopper", 0}});
    server.answerJson("GetPayWay", Json{{"result", "1"}, {"phonefeepay", false}, {"mobilepay", true}});
    server.answerJson("PayOrder", Json{{"result", "1"}, {"notice", ""}, {"tradeno", ""}});
    open(answer);
    auto row = payRow(0, 1);
    ASSERT_TRUE(row);
    // The total 30 + 40 + 200000.01 = 200070.01 includes the already paid voucher.
    EXPECT_EQ(row->priceLabel->text(), "200070.01元");
    driver->tap(row->payBtn);
    advance(0.5);
    settleAnswers();
    auto payment = std::dynamic_pointer_cast<ReserveChooseTypeViewController>(navigation->topViewController());
    ASSERT_TRUE(payment);
    struct Paid {
        const char* orderId;
        double price;
    };
    const Paid paid[] = {{"71", 30}, {"73", 200000.01}};
    size_t n = 0;
    // For each unpaid order, first 71 and then 73, the score button is chosen and confirmed; the
    // success screen must not appear before the last one.
    for (const Paid& p : paid) {
        SCOPED_TRACE(p.orderId);
        ASSERT_FALSE(std::dynamic_pointer_cast<BuySuccessViewController>(navigation->topViewController()))
            << "no success before the whole booking is paid";
        payment->choseBtnAction(*payment->choseScoreBtn);
        driver->tapAlertButton("确定");
        waitForRequests("PayOrder", ++n);
        const Json request = *server.requests("PayOrder").back().reqJson;
        EXPECT_EQ(request["orderid"], p.orderId);
        EXPECT_EQ(request["orderprice"].get<double>(), p.price);
        advance(0.5);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<BuySuccessViewController>(navigation->topViewController()));
    // Exactly two payments: order 72, in state 8, is skipped.
    EXPECT_EQ(requestCount("PayOrder"), 2u);
}

TEST_F(ReserveOrderListControllerTest, ABookingIsUnpaidWhileOneOfItsOrdersIsAndOnlyUnpaidVouchersOfferPaying) {
    Json answer = bookingPage(1, 1, false);
    // G8's first voucher is state 8 and its second state 1, yet the pay row still offers paying.
    answer["info"].push_back(booking(8, {{81, 8, 30}, {82, 1, 40}}));
    open(answer);
    auto row = payRow(0, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->payBtn->alpha(), 1) << "one order still to pay";
    EXPECT_EQ(row->orderid, "G8");

    auto& first = table(0);
    // Looks up a button in the cell by title; a cell without that button counts as not visible.
    auto visible = [](const std::shared_ptr<ReserveOrderCell>& cell, const char* title) {
        for (const auto& view : cell->contentView()->subviews())
            if (auto button = std::dynamic_pointer_cast<Button>(view))
                if (button->currentTitle() == title) return !button->isHidden();
        return false;
    };
    // Section 1 rows 0 and 1 are G8's orders 81 and 82.
    auto paidVoucher = std::dynamic_pointer_cast<ReserveOrderCell>(list->cellForRowAtIndexPath(first, {1, 0}));
    auto unpaidVoucher = std::dynamic_pointer_cast<ReserveOrderCell>(list->cellForRowAtIndexPath(first, {1, 1}));
    ASSERT_TRUE(paidVoucher && unpaidVoucher);
    EXPECT_FALSE(visible(paidVoucher, "付款"));
    EXPECT_FALSE(visible(paidVoucher, "取消"));
    EXPECT_TRUE(visible(unpaidVoucher, "付款"));
    EXPECT_TRUE(visible(unpaidVoucher, "取消"));
}

TEST_F(ReserveOrderListControllerTest,
       TheStateButtonOpensTheDetailOfTheRowsOwnBookingAndTheExpiredMarkTakesNoTap) {
    // The unpaid list also holds a booked and an expired booking; the second tab is empty.
    Json answer = bookingPage(1, 1, false);
    answer["info"].push_back(booking(5, {{51, 8, 99}, {52, 8, 10}}));
    answer["info"].push_back(booking(6, {{61, 1024, 99}}));
    open(answer);

    // Section 2 is G6, whose only voucher is 1024; the driver throws UiDriverError for a tap on a
    // view that takes none.
    auto expired = payRow(0, 2);
    ASSERT_TRUE(expired);
    EXPECT_THROW(driver->tap(expired->orderStatus), UiDriverError);
    EXPECT_THROW(driver->tap(expired->payBtn), UiDriverError) << "a hidden button takes no tap";

    auto booked = payRow(0, 1);
    ASSERT_TRUE(booked);
    // Tapping G5's state button opens the detail with its first voucher, 51, as orderId and
    // orderInfo, and G5 as the booking.
    driver->tap(booked->orderStatus);
    advance(0.5);
    auto detail =
        std::dynamic_pointer_cast<ReserveOrderDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->orderId, "51");
    ASSERT_TRUE(detail->orderInfo);
    EXPECT_EQ(detail->orderInfo->orderId, 51);
    ASSERT_TRUE(detail->reserveListInfo);
    EXPECT_EQ(detail->reserveListInfo->ordergroupid, "G5");
    EXPECT_EQ(detail->ordergroupid, "G5");
}

TEST_F(ReserveOrderListControllerTest, TheDetailOfABookingReadsThePayModeItsOrderRecordGives) {
    struct Case {
        std::optional<Json> online;  // the first voucher's "isonlinpay"; none: not sent
        const char* payMode;
    };
    // isonlinpay 1, as a number or a string, means online; 0 or no key means payment at the shop.
    const Case cases[] = {{1, "线上支付"}, {"1", "线上支付"}, {0, "到店支付"}, {std::nullopt, "到店支付"}};
    Json answer = {{"result", "1"}, {"hasmore", false}, {"info", Json::array()}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Booking i is group 5+i with one state-8 voucher numbered group*10+1, so every row has a
        // tappable state button.
        const int group = 5 + static_cast<int>(i);
        Json paid = booking(group, {{group * 10 + 1, 8, 99}});
        if (cases[i].online) paid["orderlist"][0]["isonlinpay"] = *cases[i].online;
        answer["info"].push_back(paid);
    }
    // The detail's order answer has an empty voucher list, so the pay mode shown follows the list
    // record's isonlinpay; its product request is refused.
    server.answerJson(ReserveOrderDetailViewController::kDetailAction,
                      Json{{"result", "1"}, {"paytime", "2026-12-01 10:00:00"}, {"coupon", Json::array()}});
    server.answerJson(ReserveOrderDetailViewController::kProductAction,
                      Json{{"result", "0"}, {"notice", ""}});
    open(answer);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.online ? c.online->dump() : "not sent");
        auto row = payRow(0, static_cast<int>(i));
        ASSERT_TRUE(row);
        const size_t asked = requestCount(ReserveOrderDetailViewController::kDetailAction);
        driver->tap(row->orderStatus);
        // Each open sends two detail requests, one by group and one by order.
        waitForRequests(ReserveOrderDetailViewController::kDetailAction, asked + 2);
        advance(0.5);
        auto detail =
            std::dynamic_pointer_cast<ReserveOrderDetailViewController>(navigation->topViewController());
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->payModeLabel->text(), c.payMode);
        EXPECT_EQ(detail->payTimeLabel->text(), "2026-12-01 10:00:00");
        navigation->popViewControllerAnimated(false);
        advance(2.5);
    }
}

TEST_F(ReserveOrderListControllerTest, CancelAsksFirstThenSendsTheBookingAndReloadsTheTab) {
    open(bookingPage(3, 1, false));
    const size_t asked = requestCount(kAction);
    auto row = payRow(0, 0);
    ASSERT_TRUE(row);

    driver->tap(row->cancelBtn);
    // A confirmation alert comes before anything is sent.
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->title(), "您确定取消订单吗?");
    // Declining sends no cancel request.
    driver->tapAlertButton("否");
    advance(0.5);
    settle();
    EXPECT_EQ(requestCount(kCancel), 0u);

    server.answerJson(kCancel, {{"result", "1"}});
    server.answerJson(kAction, bookingPage(4, 1, false));
    driver->tap(row->cancelBtn);
    driver->tapAlertButton("是");
    waitForRequests(kCancel, 1);
    // Cancel sends the booking's group G3 with couponid "0".
    const Json expected = {{"customerid", "10001"}, {"ordergroupid", "G3"}, {"couponid", "0"}};
    EXPECT_EQ(lastParameters(kCancel), expected);
    expectToast("订单取消成功！");
    // After a successful cancel the tab reloads from page 1 and its list becomes G4.
    waitForAnswer(asked + 1);
    EXPECT_EQ(sent("status"), "1");
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_EQ(groups(list->arrayOne()), groupRange(4, 1));
}

TEST_F(ReserveOrderListControllerTest, ARefusedOrFailedCancelSaysSoAndKeepsTheList) {
    open(bookingPage(3, 1, false));
    struct Case {
        const char* name;
        HarnessAnswer answer;
        const char* message;
    };
    // A refusal shows the server's notice and a 500 a fixed message, both in an alert titled "提示".
    const Case cases[] = {
        {"refused",
         {200, "application/json", R"({"result":"0","notice":"订单已消费"})", {}, std::nullopt},
         "订单已消费"},
        {"network failure", {500, "text/plain", "down", {}, std::nullopt}, "网络不给力！"},
    };
    size_t cancels = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t asked = requestCount(kAction);
        server.answer(kCancel, c.answer);
        auto row = payRow(0, 0);
        driver->tap(row->cancelBtn);
        driver->tapAlertButton("是");
        waitForRequests(kCancel, ++cancels);
        advance(0.5);
        auto alert = topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "提示");
        EXPECT_EQ(alert->message(), c.message);
        driver->tapAlertButton("确定");
        advance(0.5);
        // After a failure the list is not reloaded and still holds G3.
        EXPECT_EQ(requestCount(kAction), asked);
        EXPECT_EQ(groups(list->arrayOne()), groupRange(3, 1));
        EXPECT_FALSE(list->hud() && list->hud()->superview());
    }
}

TEST_F(ReserveOrderListControllerTest, BackReturnsPastEveryBookingListAndEditFlipsTheTables) {
    open(bookingPage(1, 1, false));
    // Edit puts every tab table into editing, and tapping "完成" takes them all out.
    driver->tap(By::text("编辑"));
    EXPECT_EQ(list->editButton->currentTitle(), "完成");
    EXPECT_TRUE(table(0).isEditing());
    EXPECT_TRUE(table(2).isEditing());
    driver->tap(By::text("完成"));
    EXPECT_FALSE(table(1).isEditing());

    server.answerJson(kAction, bookingPage(1, 1, false));
    // A second list is pushed on top of the first; back from it pops both lists to the root.
    auto second = std::make_shared<ReserveOrderListController>();
    show(second);
    waitForAnswer(2);
    ASSERT_EQ(navigation->viewControllers().size(), 3u);
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "both lists are left at once";

    // With a single list, back pops only that list.
    open(bookingPage(1, 1, false));
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace reserve_order_list_test
