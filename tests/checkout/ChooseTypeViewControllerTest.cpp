/*
 * Tests the payment-method screen opened through openPayment, which logs in, pushes the screen for
 * order 9001 with its total in fen, and by default settles the start-up loads of balance, points
 * and pay ways. The screen's core picks the route, builds the PayOrder parameters and records
 * whether the order is paid. The tests check money kept in fen, the form of the customer id in
 * each request, when confirm may pay from the balance, wealth coins paying all or part, the card
 * plug-in's results, refusals, the mobile page and phone bill, points paid after an SMS code, and
 * that a payment in flight or done ignores further taps. CinemaCountdownTest adds the film layout
 * with its lock-time countdown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "checkout/BuySuccessViewController.h"
#include "checkout/CheckoutTest.h"
#include "model/PayMoney.h"
#include "orders/MyWaitingVoucherViewController.h"
#include "platform/kits/CardPayment.h"
#include "platform/ui/WebView.h"
#include "service/JsonWriter.h"
#include "shell/BrowserViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

class ChooseTypeViewControllerTest : public CheckoutTest {
  protected:
    void answerPay(const Json& answer) { server.answerJson("PayOrder", answer); }
    // Builds result "1" with an empty notice; the members passed in add to it or override it, such
    // as a trade number.
    static Json accepted(const Json& members = Json::object()) {
        Json answer{{"result", "1"}, {"notice", ""}};
        for (const auto& [key, value] : members.items()) answer[key] = value;
        return answer;
    }
    // The 0.35 s advance lets the push finish before the top screen is read. A payment that
    // succeeded must show order number "9001", online, the given pay type, and the core marked
    // paid.
    void expectSuccessScreen(const std::shared_ptr<ChooseTypeViewController>& screen, int payType = 1) {
        advance(0.35);
        auto success = driver->topScreen<BuySuccessViewController>();
        ASSERT_TRUE(success) << driver->screenText();
        EXPECT_EQ(success->orderNumber, "9001");
        EXPECT_TRUE(success->isOnline);
        EXPECT_EQ(success->payType, payType);
        EXPECT_TRUE(screen->core.paid());
    }
};

// fenOf turns a float yuan amount into whole fen, so 10.02f × 3 is exactly 3006 fen (30.06) rather
// than a float product. text drops a zero fraction, so 2000 reads 20, while twoDecimals always
// shows two places, sign included. The price in PayOrder is the double nearest 59.7, which the
// writer prints with 17 significant digits.
TEST_F(ChooseTypeViewControllerTest, MoneyIsCountedInFenAndSentAsTheNearestDouble) {
    EXPECT_EQ(PayMoney::fenOf(10.02f) * 3, 3006);
    EXPECT_EQ(PayMoney::text(PayMoney::fenOf(10.02f) * 3), "30.06");
    EXPECT_EQ(PayMoney::fenOf(59.7f), 5970);
    EXPECT_EQ(PayMoney::text(2000), "20");
    EXPECT_EQ(PayMoney::twoDecimals(2000), "20.00");
    EXPECT_EQ(PayMoney::twoDecimals(-5), "-0.05");
    const Json parameters = PaymentCore::payOrderParameters(PaymentCore::Route::BalanceOrPage, 7, 5970, false);
    EXPECT_EQ(parameters["orderprice"].get<double>(), 59.7);
    EXPECT_EQ(JsonWriter::write(parameters["orderprice"]), "59.700000000000003") << "the writer's %.17g of 59.7";
}

// The customer id goes out as the number 5021 for GetPayWay but as the string "5021" for
// GetCustomerWealth and PayOrder. Each case pins one of these forms.
TEST_F(ChooseTypeViewControllerTest, EachPaymentRequestSendsTheCustomerAsItAlwaysHas) {
    scriptAccount(3, 5, 7);
    openPayment(30);
    const struct {
        const char* what;
        Json sent;
        Json expected;
    } cases[] = {
        {"GetPayWay", waitForRequest("GetPayWay")["customerid"], 5021},
        {"GetCustomerWealth", waitForRequest("GetCustomerWealth")["customerid"], "5021"},
        {"PayOrder", PaymentCore::payOrderParameters(PaymentCore::Route::BalanceOrPage, 7, 5970, false)["customerid"],
         "5021"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.sent, c.expected);
    }
}

TEST_F(ChooseTypeViewControllerTest, TheBalanceLoadShowsTheCoinsAndTheRemainderStartsAtTheTotal) {
    scriptAccount(3, 5, 7);
    auto screen = openPayment(30);
    // Gold 3, silver 5 and copper 7 read as 3.57 yuan. The total label drops the zero fraction
    // while the remainder starts at the full total with two decimals.
    EXPECT_EQ(labelText(screen->canuseWealthLabel), "可用财富币：3.57元");
    EXPECT_EQ(labelText(screen->totalLabel), "30元");
    EXPECT_EQ(labelText(screen->restTotalLabel), "剩余还需支付: 30.00元");
    EXPECT_TRUE(screen->scorePayBgView->isHidden());
    EXPECT_FALSE(shows("progress")) << "start-up loads show no overlay";
}

// Without the balance chosen, confirm asks for a method whatever the balance. A balance short of
// the total alerts once when chosen and again on confirm. A balance of at least the total sends
// PayOrder with useblance true and channel 225.
TEST_F(ChooseTypeViewControllerTest, ConfirmPaysOnlyWithABalanceThatCoversTheTotal) {
    struct Case {
        int gold;
        double total;
        bool chooseBalance;
        std::optional<std::string> alert;  // none: paid
    };
    const Case cases[] = {
        {30, 30, false, std::string(PaymentCore::kChooseMethod)},
        {0, 30, false, std::string(PaymentCore::kChooseMethod)},
        {29, 30, true, std::string(PaymentCore::kBalanceShort)},
        {30, 30, true, std::nullopt},
        {40, 30, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " against " + std::to_string(c.total));
        scriptAccount(c.gold, 0, 0);
        answerPay(accepted());
        auto screen = openPayment(c.total);
        // PayOrder requests are counted before tapping because each case opens a new screen in the
        // same test and the count carries over.
        const size_t before = sent("PayOrder");
        if (c.chooseBalance) {
            tapText("账户余额");
            if (c.alert) expectAlert(std::string("提示"), PaymentCore::kBalanceShort);
        }
        tapText("确认支付");
        if (c.alert) {
            expectAlert(std::string("提示"), *c.alert);
            settle();
            EXPECT_EQ(sent("PayOrder"), before) << "nothing is sent";
            EXPECT_FALSE(screen->core.paid());
        } else {
            const Json request = payRequest(before + 1);
            EXPECT_EQ(request["useblance"], true);
            EXPECT_EQ(request["paychannelid"], 225);
            EXPECT_EQ(request["orderprice"].get<double>(), c.total);
            EXPECT_TRUE(toasted("支付成功！")) << driver->screenText();
            expectSuccessScreen(screen);
        }
        // Popping to the root lets the next case push a fresh screen.
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
}

// An all-zero balance is refused with its own alert, and the balance button stays unselected.
TEST_F(ChooseTypeViewControllerTest, AnEmptyBalanceCannotBeChosen) {
    scriptAccount(0, 0, 0);
    auto screen = openPayment(30);
    tapText("账户余额");
    expectAlert(std::string("提示"), PaymentCore::kNoBalance);
    EXPECT_FALSE(screen->leftPayButton->isSelected());
}

TEST_F(ChooseTypeViewControllerTest, WealthCoinsPayTheWholeOrderOrLowerWhatRemains) {
    // Balance 40 on 30: all paid. Balance 10 on 30: 20 remains and the screen stays.
    scriptAccount(40, 0, 0);
    answerPay(accepted());
    auto screen = openPayment(30);
    // Choosing coins first shows what would remain once the whole balance is used (40 on 30 leaves
    // 0.00) and then asks for confirmation.
    tapOutlet("choseScoreBtn");
    EXPECT_EQ(labelText(screen->restTotalLabel), "剩余还需要支付: 0.00元");
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message(), PaymentCore::kWealthQuestion);
    driver->tapAlertButton("确定");
    const Json full = payRequest();
    EXPECT_EQ(full["useblance"], true);
    // imei is the device identifier cut to its first 15 characters.
    EXPECT_EQ(full["imei"].get<std::string>(), Device::current().identifier().substr(0, 15));
    EXPECT_TRUE(toasted("支付成功！"));
    expectSuccessScreen(screen);
    EXPECT_EQ(labelText(screen->canuseWealthLabel), "可用财富币：10元") << "the coins spent are gone";

    app->navigationController()->popToRootViewControllerAnimated(false);
    advance(0.35);
    scriptAccount(10, 0, 0);
    // The platform takes the 10 and opens a trade for what remains.
    answerPay(accepted({{"tradeno", "T30"}, {"totalfee", 20}}));
    auto partial = openPayment(30);
    tapOutlet("choseScoreBtn");
    EXPECT_EQ(labelText(partial->restTotalLabel), "剩余还需要支付: 20.00元");
    driver->tapAlertButton("确定");
    payRequest(2);
    // After the partial answer the screen's total becomes totalfee 20 yuan, 2000 fen. The coin
    // balance reads 0 and the order stays unpaid on the same screen.
    EXPECT_EQ(labelText(partial->redTipLabel), "剩余还需支付：20.00元");
    EXPECT_EQ(labelText(partial->canuseWealthLabel), "可用财富币：0元");
    EXPECT_EQ(partial->totalFen(), 2000);
    EXPECT_EQ(driver->topScreen<ChooseTypeViewController>(), partial) << "the remainder is paid another way";
    EXPECT_FALSE(partial->core.paid());

    // The next payment sends what remains.
    answerPay(accepted({{"forminfo", "<html>pay</html>"}}));
    tapText("手机支付");
    // The mobile route sends the remainder of 20, not the first total of 30.
    EXPECT_EQ(payRequest(3)["orderprice"].get<double>(), 20.0);
}

// With no balance, confirming the coins sends nothing and the remainder label shows the no-wealth
// text.
TEST_F(ChooseTypeViewControllerTest, WealthCoinsWithoutABalanceSendNothing) {
    scriptAccount(0, 0, 0);
    auto screen = openPayment(30);
    tapOutlet("choseScoreBtn");
    driver->tapAlertButton("确定");
    settle();
    EXPECT_EQ(sent("PayOrder"), 0u);
    EXPECT_EQ(labelText(screen->restTotalLabel), PaymentCore::kNoWealth);
    // "取消" only takes the choice back.
    tapOutlet("choseScoreBtn");
    EXPECT_FALSE(screen->choseScoreBtn->isSelected());
    tapOutlet("choseScoreBtn");
    driver->tapAlertButton("取消");
    EXPECT_FALSE(screen->choseScoreBtn->isSelected());
}

// The card route sends channel 249 without the balance. It starts the plug-in with the answer's
// trade number in mode "00".
TEST_F(ChooseTypeViewControllerTest, TheCardRouteStartsThePlugInAndReadsItsResult) {
    scriptAccount(0, 0, 0);
    answerPay(accepted({{"tradeno", "T20261212"}}));
    auto screen = openPayment(59.7);
    tapText("银联卡支付");
    const Json request = payRequest();
    EXPECT_EQ(request["paychannelid"], 249);
    EXPECT_EQ(request["useblance"], false);
    EXPECT_EQ(request["orderprice"].get<double>(), 59.7);
    auto starts = CardPayment::shared().starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].tradeNo, "T20261212");
    EXPECT_EQ(starts[0].mode, "00");

    // Failed, then a second report from the plug-in: one result alert at a time, the order unpaid.
    ASSERT_TRUE(CardPayment::shared().answerNext("fail"));
    pump();
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message(), "支付失败");
    // A second report with a cancel text replaces the open failure alert instead of stacking
    // another.
    screen->paymentResult("user cancel, not success");
    ASSERT_EQ(PopupRegistry::alerts().size(), 1u) << "the earlier result alert is dismissed";
    EXPECT_EQ(topAlert()->message(), "支付取消");
    driver->tapAlertButton("确定");
    tapText("银联卡支付");
    payRequest(2);
    // Each start takes one result: the first answerNext is delivered and the second finds nothing
    // to answer.
    ASSERT_TRUE(CardPayment::shared().answerNext("unknown"));
    EXPECT_FALSE(CardPayment::shared().answerNext("success")) << "one start, one result";
    pump();
    EXPECT_EQ(topAlert()->message(), "支付取消") << "a text naming no result reads as cancelled";
    driver->tapAlertButton("确定");
    EXPECT_FALSE(screen->core.paid());

    tapText("银联卡支付");
    payRequest(3);
    ASSERT_TRUE(CardPayment::shared().answerNext("success"));
    pump();
    EXPECT_TRUE(toasted("支付成功"));
    // The clock is advanced after the success toast, because the success screen is checked only
    // after time has passed.
    advance(0.9);
    expectSuccessScreen(screen);
}

// A refusal shows the answer's notice and starts no plug-in. A server error shows a network alert
// and removes the progress overlay. In both cases the order stays unpaid and the screen stays on
// top.
TEST_F(ChooseTypeViewControllerTest, RefusedAndFailedPaymentsKeepTheOrderOpen) {
    scriptAccount(0, 0, 0);
    answerPay(Json{{"result", "0"}, {"notice", "订单已过期"}});
    auto screen = openPayment(30);
    tapText("银联卡支付");
    payRequest();
    expectAlert(std::string("提示"), "订单已过期");
    EXPECT_TRUE(CardPayment::shared().starts().empty());

    server.answer("PayOrder", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    tapText("手机支付");
    payRequest(2);
    expectAlert(std::string("提示"), "网络不给力！");
    EXPECT_FALSE(shows("progress"));
    EXPECT_FALSE(screen->core.paid());
    EXPECT_EQ(driver->topScreen<ChooseTypeViewController>(), screen);
}

TEST_F(ChooseTypeViewControllerTest, TheMobilePageOpensInTheBrowserAndThePhoneBillGoesToTheUnpaidOrders) {
    scriptAccount(0, 0, 0);
    answerPay(accepted({{"forminfo", "<html><a href=\"http://m.quorvi.test/pay/mobile\">pay</a></html>"}}));
    configure = [](ChooseTypeViewController& screen) {
        screen.isCostPay = 1;
        screen.costPayValue = 205;
    };
    auto screen = openPayment(199.99);
    // With cost pay, the label shows costPayValue 205 and the fee 205 − 199.99 = 5.01.
    EXPECT_EQ(labelText(screen->costLabel), "(205元，含手续费5.01元)");
    tapText("手机支付");
    const Json mobile = payRequest();
    // The mobile route sends channel 245 with the logged-in phone and opens the answer's form HTML
    // in the browser screen.
    EXPECT_EQ(mobile["paychannelid"], 245);
    EXPECT_EQ(mobile["mobile"], "13812345678");
    advance(0.35);
    auto browser = driver->topScreen<BrowserViewController>();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->jsString, "<html><a href=\"http://m.quorvi.test/pay/mobile\">pay</a></html>");
    app->navigationController()->popViewControllerAnimated(false);

    tapText("话费支付");
    const Json bill = payRequest(2);
    // The phone bill sends channel 247 with the full 199.99 and lands on the unpaid orders with
    // fromType 1.
    EXPECT_EQ(bill["paychannelid"], 247);
    EXPECT_EQ(bill["orderprice"].get<double>(), 199.99);
    EXPECT_TRUE(pumpUntil([&] { return driver->topScreen<MyWaitingVoucherViewController>() != nullptr; }));
    advance(0.35);
    EXPECT_EQ(driver->topScreen<MyWaitingVoucherViewController>()->fromType, 1);
}

// At 200 yuan the phone bill is refused by a toast before any request. Since 199.99 was sent in
// the test above, the limit lies between the two.
TEST_F(ChooseTypeViewControllerTest, ThePhoneBillRefusesTwoHundredYuanBeforeSending) {
    scriptAccount(0, 0, 0);
    configure = [](ChooseTypeViewController& screen) { screen.isCostPay = 1; };
    openPayment(200);
    tapText("话费支付");
    expectToast(PaymentCore::kPhoneBillLimit);
    settle();
    EXPECT_EQ(sent("PayOrder"), 0u);
}

// Points pay, pay type 2, with 299 points against a score value of 300. Confirm first needs a
// typed code, and a code that was never requested is wrong. After the code is fetched, the points
// check still fails until the core's total reaches 300.
TEST_F(ChooseTypeViewControllerTest, PointsArePaidAfterTheSmsCodeAndOnlyWithEnoughPoints) {
    scriptAccount(0, 0, 0, "299");
    configure = [](ChooseTypeViewController& screen) { screen.scoreSumValue = 300; };
    auto screen = openPayment(30, 2);
    EXPECT_EQ(labelText(screen->canusescoreLabel), "可用积分：299");

    tapText("确认支付");
    expectAlert(std::string("提示"), "请填写验证码！");
    driver->type(By::outlet("codeTextField"), "4321");
    tapText("确认支付");
    expectAlert(std::string("提示"), "验证码错误！");  // no code was asked for yet

    server.answerJson("GetVerificationCode", codeAnswer("4321"));
    tapText("获取验证码");
    waitForRequest("GetVerificationCode");
    pump();
    expectAlert(std::string("提示"), "操作成功！");
    tapText("确认支付");
    expectAlert(std::string("提示"), "您的积分不足！");
    settle();
    EXPECT_EQ(sent("PayOrderByIntegral"), 0u);

    // Only the points total changes here, so the code fetched above still counts.
    screen->core.totalScoreValue = "300";
    server.answerJson("PayOrderByIntegral", Json{{"result", "1"}, {"notice", ""}});
    tapText("确认支付");
    const Json request = waitForRequest("PayOrderByIntegral");
    // The points request holds only customer, order, phone and version, with no price or channel.
    EXPECT_EQ(request, (Json{{"customerid", "5021"}, {"ordereid", "9001"}, {"msisdn", "13812345678"},
                             {"version", "1.0.0"}}));
    pump();
    EXPECT_TRUE(toasted("支付成功！"));
    expectSuccessScreen(screen, 2);
    EXPECT_EQ(driver->topScreen<BuySuccessViewController>()->rowText(1), "订单状态：积分支付");
}

TEST_F(ChooseTypeViewControllerTest, APaymentInFlightOrDoneIgnoresMoreTapsAndLateLoadsKeepItsOverlay) {
    scriptAccount(40, 0, 0);
    // The balance load and the payment are held, so the test decides when each answers.
    server.hold("GetCustomerWealth");
    server.hold("PayOrder");
    auto screen = openPayment(30, 1, "ChooseTypeViewController", false);
    EXPECT_TRUE(pumpUntil([&] { return sent("GetPayWay") == 1; }));
    // The balance answer has not come; the card route does not need it.
    tapText("银联卡支付");
    EXPECT_TRUE(pumpUntil([&] { return sent("PayOrder") == 1; }));
    EXPECT_TRUE(shows("progress \"提交中...\""));
    // Whatever reaches the controls meanwhile pays nothing more.
    screen->confirmPayButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    screen->choseScoreBtn->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_FALSE(screen->choseScoreBtn->isSelected());
    EXPECT_TRUE(PopupRegistry::alerts().empty());

    // The late balance answer keeps the payment's overlay.
    const size_t payIndex = indexOf("PayOrder");
    // respondJson answers a held request by its index among all requests. Here the balance answer
    // arrives while PayOrder is still held.
    server.respondJson(indexOf("GetCustomerWealth"),
                       Json{{"result", "1"}, {"amountgold", 40}, {"amountsilver", 0}, {"amountcopper", 0}});
    EXPECT_TRUE(pumpUntil([&] { return labelText(screen->canuseWealthLabel) == "可用财富币：40元"; }));
    EXPECT_TRUE(shows("progress \"提交中...\"")) << driver->screenText();
    EXPECT_EQ(sent("PayOrder"), 1u);

    server.respondJson(payIndex, accepted({{"tradeno", "T1"}}));
    EXPECT_TRUE(pumpUntil([&] { return !CardPayment::shared().starts().empty(); }));
    CardPayment::shared().answerNext("success");
    pump();
    advance(0.9);
    expectSuccessScreen(screen);

    // Back on the paid order's screen nothing pays again.
    server.stopHolding("PayOrder");
    app->navigationController()->popViewControllerAnimated(false);
    tapText("银联卡支付");
    tapOutlet("choseScoreBtn");
    settle();
    EXPECT_EQ(sent("PayOrder"), 1u);
    EXPECT_TRUE(PopupRegistry::alerts().empty());
}

// Opens the film layout, pay type 2 with a total of 70, for an order locked the given seconds ago.
// GetOrderDetail answers one film line, and the helper waits until the film name shows. Start-up
// loads are not settled.
class CinemaCountdownTest : public ChooseTypeViewControllerTest {
  protected:
    // The order's answer says `result`, which the film lines do not read.
    std::shared_ptr<ChooseTypeViewController> openFilm(double lockedSecondsAgo, const Json& result = Json("1")) {
        logIn();
        // Lock times are whole seconds: start a tenth into a second, so the push's 0.35 s stay
        // inside it.
        const double now = WallClock::now();
        // now − floor(now) is the fraction of the current second, so the advance lands 0.1 s into
        // the next second. For example, with now at 100.7 the advance is 0.4 and the clock reads
        // 101.1.
        advance(1.1 - (now - std::floor(now)));
        scriptAccount(0, 0, 0);
        server.answerJson("GetOrderDetail",
                          Json{{"result", result},
                               {"ordermovieinfos",
                                Json::array({Json{{"moviename", "星际远航"},
                                                  {"seatinfo", "5排7座"},
                                                  {"playtime", "2026-12-12 20:30"},
                                                  {"hallname", "3号厅"},
                                                  {"locktime", wallTimeAgo(lockedSecondsAgo)}}})}});
        // configure runs before the push, so the film flag is in place when the screen loads.
        configure = [](ChooseTypeViewController& screen) { screen.flag = std::string("film"); };
        auto screen = openPayment(70, 2, "FilmTypeViewController", false);
        EXPECT_TRUE(pumpUntil([&] { return !labelText(screen->film_NameLabel).empty(); }));
        return screen;
    }
};

// Locked 45 or 44 seconds ago, both read 14 : 59 once shown, because the remaining time is capped
// at fifteen minutes. Each second takes one off, so 839 seconds later 899 − 839 = 60 s reads 1 :
// 00, with the minutes unpadded.
TEST_F(CinemaCountdownTest, TheWindowIsClampedToFifteenMinutesAndCountsDownEachSecond) {
    for (double age : {45.0, 44.0}) {
        SCOPED_TRACE(age);
        auto screen = openFilm(age);
        EXPECT_EQ(labelText(screen->film_NameLabel), "星际远航");
        expectAlert(std::string("提示"), "选座票购买后无法退换,请仔细核对购票信息");
        EXPECT_EQ(labelText(screen->film_LockTimeLabel), "剩余支付时间 14 : 59");
        advance(1);
        EXPECT_EQ(labelText(screen->film_LockTimeLabel), "剩余支付时间 14 : 58");
        advance(838);
        EXPECT_EQ(labelText(screen->film_LockTimeLabel), "剩余支付时间 1 : 00");
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
}

// Results "0" and "false" still fill the film lines and start the countdown, so this screen reads
// the film lines whatever the result says.
TEST_F(CinemaCountdownTest, TheFilmLinesAndTheCountdownShowWhateverTheOrderAnswersResultSays) {
    for (const Json& result : {Json("0"), Json("false")}) {
        SCOPED_TRACE(result.dump());
        auto screen = openFilm(45, result);
        EXPECT_EQ(labelText(screen->film_SeatsLabel), "5排7座");
        EXPECT_EQ(labelText(screen->film_HallLabel), "3号厅");
        expectAlert(std::string("提示"), "选座票购买后无法退换,请仔细核对购票信息");
        EXPECT_EQ(labelText(screen->film_LockTimeLabel), "剩余支付时间 14 : 59");
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
}

// Locked 942 s ago, the timeout alert comes within two seconds and stays single over five more;
// its button leaves the screen. Locked 945 s ago, the timeout shows as soon as the screen opens.
TEST_F(CinemaCountdownTest, AtZeroTheTimeoutAlertShowsOnceAndItsButtonGoesBack) {
    auto screen = openFilm(945 - 3);
    expectAlert(std::string("提示"), "选座票购买后无法退换,请仔细核对购票信息");
    advance(2);
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->message(), ChooseTypeViewController::kTimeoutMessage);
    advance(5);
    EXPECT_EQ(PopupRegistry::alerts().size(), 1u) << "once";
    driver->tapAlertButton("确定");
    advance(0.35);
    EXPECT_NE(driver->topScreen(), screen);

    // Locked 945 s ago or more: timed out at once.
    auto late = openFilm(945);
    expectAlert(std::string("提示"), ChooseTypeViewController::kTimeoutMessage);
}

// Locked 940 s ago, zero falls about five seconds after opening. Leaving the screen first, or
// paying by card first, means ten seconds later no timeout alert appears.
TEST_F(CinemaCountdownTest, TheCountdownStopsWhenTheScreenIsLeftOrPaid) {
    auto screen = openFilm(945 - 5);
    expectAlert(std::string("提示"), "选座票购买后无法退换,请仔细核对购票信息");
    app->navigationController()->popViewControllerAnimated(true);
    advance(10);
    EXPECT_TRUE(PopupRegistry::alerts().empty()) << "no timeout for a screen that was left";

    auto paid = openFilm(945 - 5);
    expectAlert(std::string("提示"), "选座票购买后无法退换,请仔细核对购票信息");
    answerPay(accepted({{"tradeno", "T1"}}));
    tapText("银联卡支付");
    payRequest();
    CardPayment::shared().answerNext("success");
    pump();
    advance(10);
    EXPECT_TRUE(driver->topScreen<BuySuccessViewController>());
    EXPECT_TRUE(PopupRegistry::alerts().empty()) << "a paid order does not time out";
}

}  // namespace
