/*
 * Exercises the payment-method screen through the CheckoutTest fixture: each test scripts the
 * account balance and the PayOrder answers, opens the screen, taps a route, then pumps and
 * advances the run loop before checking the requests sent, the CardPayment sessions started and
 * the success screens on the stack. The order of steps matters: answers are scripted before the
 * tap that sends, pump runs the handlers of answers already received, and advance lets animated
 * pushes and pops finish before the stack or labels are read. Loops over cases pop back to the
 * root after each case so the next openPayment starts on a bare stack.
 */
#include <gtest/gtest.h>

#include "checkout/BuySuccessViewController.h"
#include "checkout/CheckoutTest.h"
#include "checkout/OnlineBuyViewController.h"
#include "model/PayMoney.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/CardPayment.h"
#include "model/FenField.h"
#include "model/RecordReader.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

using namespace platform;
using namespace quorvi;

namespace {

// Money moves once and exactly on the payment-method screen.
class MoneyOnceTest : public CheckoutTest {
  protected:
    // Starts from result "1" with an empty notice and overlays each given member, so callers can
    // add tradeno, forminfo or totalfee or replace a default; payAccepted({{"tradeno", "T1"}})
    // gives three keys.
    static Json payAccepted(const Json& members = Json::object()) {
        Json answer{{"result", "1"}, {"notice", ""}};
        for (const auto& [key, value] : members.items()) answer[key] = value;
        return answer;
    }
    // Counts every BuySuccessViewController on the root navigation stack rather than just the top
    // one, so a second push for the same order shows as 2 instead of hiding under the first.
    size_t successScreens() const {
        size_t count = 0;
        for (const auto& screen : app->navigationController()->viewControllers())
            if (std::dynamic_pointer_cast<BuySuccessViewController>(screen)) ++count;
        return count;
    }
    // The coins button raises an alert that must be confirmed before anything is sent.
    void chooseCoins() {
        tapOutlet("choseScoreBtn");
        driver->tapAlertButton("确定");
    }
};

// text drops the decimals of a whole amount (2000 fen gives "20") but otherwise keeps two digits
// (10 fen gives "0.10"), while twoDecimals always keeps two; the first cases lie beyond float
// precision and past 32 bits.
TEST_F(MoneyOnceTest, MoneyTextIsMadeFromTheFenExactly) {
    struct Case {
        Fen fen;
        const char* text;
        const char* twoDecimals;
    };
    const Case cases[] = {
        {20000001, "200000.01", "200000.01"},   // beyond a float's fen
        {2147483648LL, "21474836.48", "21474836.48"},  // past 32 bits of fen
        {2147483647LL, "21474836.47", "21474836.47"},
        {123456789, "1234567.89", "1234567.89"},
        {2000, "20", "20.00"},
        {10, "0.10", "0.10"},
        {0, "0", "0.00"},
        {-5, "-0.05", "-0.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        EXPECT_EQ(PayMoney::text(c.fen), c.text);
        EXPECT_EQ(PayMoney::twoDecimals(c.fen), c.twoDecimals);
    }
    // The amount read from an answer keeps its fen, which a float does not.
    const Json order{{"sellingprice", 200000.01}};
    EXPECT_EQ(readFen(order, "sellingprice"), 20000001);
    EXPECT_EQ(readFen(Json{{"sellingprice", "21474836.48"}}, "sellingprice"), 2147483648LL);
    // An absent key must convert to false.
    EXPECT_FALSE(readFen(Json::object(), "sellingprice"));

    logIn();
    scriptAccount(0, 0, 0);
    auto screen = std::make_shared<ChooseTypeViewController>();
    screen->orderId = 9001;
    screen->payType = 1;
    // 2147483648 fen is one past the 32-bit signed range, so both labels must carry the full
    // 64-bit amount; the 0.35 advance lets the animated push finish first.
    screen->setTotalFen(2147483648LL);
    app->navigationController()->pushViewController(screen, true);
    advance(0.35);
    settle();
    EXPECT_EQ(labelText(screen->totalLabel), "21474836.48元");
    EXPECT_EQ(labelText(screen->restTotalLabel), "剩余还需支付: 21474836.48元");
}

// Each case sets the due amount, taps one route and either waits for a PayOrder whose orderprice
// is 0.01 (1 fen) or checks that the PayOrder count did not move; the sendable checks then show
// that -1 is never sendable and 0 is sendable only on the balance and coins routes.
TEST_F(MoneyOnceTest, NoAmountBelowZeroIsSentAndZeroOnlyWhereTheBalanceSettlesIt) {
    struct Case {
        Fen due;
        const char* route;  // the button tapped
        bool sent;
    };
    const Case cases[] = {
        {-1, "银联卡支付", false}, {-1, "手机支付", false}, {0, "银联卡支付", false},
        {0, "手机支付", false},    {1, "银联卡支付", true},  {1, "手机支付", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.due) + " " + c.route);
        scriptAccount(0, 0, 0);
        server.answerJson("PayOrder", payAccepted({{"tradeno", "T1"}, {"forminfo", "<html>pay</html>"}}));
        // The lambda captures c by reference, so the hook must run within this iteration of the
        // loop.
        configure = [&c](ChooseTypeViewController& screen) { screen.setTotalFen(c.due); };
        openPayment(0);
        // Counting before the tap keeps requests from earlier cases out of the comparison.
        const size_t before = sent("PayOrder");
        tapText(c.route);
        if (c.sent) {
            const Json request = waitForRequest("PayOrder", before + 1);
            EXPECT_EQ(request["orderprice"].get<double>(), 0.01);
        } else {
            settle();
            EXPECT_EQ(sent("PayOrder"), before);
        }
        // answerNext reports whether a card session was waiting; a cancelled one leaves an alert
        // to confirm, and clearing both keeps the next case from starting under an open sheet.
        pump();
        if (CardPayment::shared().answerNext("cancel")) {
            pump();
            driver->tapAlertButton("确定");
        }
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
    EXPECT_FALSE(PaymentCore::sendable(PaymentCore::Route::WealthCoins, -1));
    EXPECT_TRUE(PaymentCore::sendable(PaymentCore::Route::BalanceOrPage, 0));
    EXPECT_TRUE(PaymentCore::sendable(PaymentCore::Route::WealthCoins, 0));
    EXPECT_FALSE(PaymentCore::sendable(PaymentCore::Route::PhoneBill, 0));
}

// While the card sheet is open, taps and direct action calls on every other route must send
// nothing and start no second session; after a cancel the phone route sends the second PayOrder.
TEST_F(MoneyOnceTest, AnOpenCardSessionStartsNoOtherRouteAndItsSheetTakesTheTaps) {
    scriptAccount(40, 0, 0);
    server.answerJson("PayOrder", payAccepted({{"tradeno", "T7"}}));
    auto screen = openPayment(30);
    tapText("银联卡支付");
    waitForRequest("PayOrder");
    pump();
    ASSERT_EQ(CardPayment::shared().starts().size(), 1u);
    EXPECT_TRUE(screen->core.cardOpen());
    EXPECT_TRUE(CardPayment::coverOver(screen->view()));

    // Taps on the screen land on the sheet; actions that still arrive start nothing.
    for (const auto& button : {screen->phonePayBtn, screen->choseScoreBtn})
        screen->view()->window()->tap(button->convertPointTo(button->bounds().center(), nullptr));
    // Calling each action directly models events that reach the screen despite the cover.
    screen->phonePay(*screen->phonePayBtn);
    screen->costPay(*screen->costPayBtn);
    screen->zhifubaoWeb(*screen->phonePayBtn);
    screen->choseScoreClick(*screen->choseScoreBtn);
    screen->selectScore(*screen->phonePayBtn);
    screen->confirmPayButton->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    settle();
    EXPECT_EQ(sent("PayOrder"), 1u);
    EXPECT_EQ(CardPayment::shared().starts().size(), 1u);
    // The coins button staying unselected shows that its handler did not toggle it either.
    EXPECT_FALSE(screen->choseScoreBtn->isSelected());
    EXPECT_EQ(driver->topScreen<ChooseTypeViewController>(), screen) << "no points screen either";

    // Cancelled: the session is over and the other routes are open again.
    ASSERT_TRUE(CardPayment::shared().answerNext("cancel"));
    pump();
    EXPECT_FALSE(screen->core.cardOpen());
    EXPECT_FALSE(CardPayment::coverOver(screen->view()));
    driver->tapAlertButton("确定");
    server.answerJson("PayOrder", payAccepted({{"forminfo", "<html>pay</html>"}}));
    tapText("手机支付");
    waitForRequest("PayOrder", 2);
}

// Holding PayOrder lets the screen be popped before the answer arrives; the shared_ptr keeps the
// popped screen alive so its state can still be checked after the late tradeno is handled.
TEST_F(MoneyOnceTest, ACardAnswerAfterTheCustomerLeftStartsNoPlugIn) {
    scriptAccount(0, 0, 0);
    server.hold("PayOrder");
    auto screen = openPayment(30);
    tapText("银联卡支付");
    EXPECT_TRUE(pumpUntil([&] { return sent("PayOrder") == 1; }));
    app->navigationController()->popViewControllerAnimated(false);
    // indexOf gives the held request's position for respondJson.
    server.respondJson(indexOf("PayOrder"), payAccepted({{"tradeno", "T8"}}));
    settle();
    pump();
    EXPECT_TRUE(CardPayment::shared().starts().empty());
    EXPECT_FALSE(screen->core.paid());
    EXPECT_FALSE(screen->core.cardOpen());
}

TEST_F(MoneyOnceTest, TheSuccessScreenShowsOncePerOrderHoweverManyReportsArrive) {
    // The plug-in's success and the paid notice both arrive.
    scriptAccount(0, 0, 0);
    server.answerJson("PayOrder", payAccepted({{"tradeno", "T9"}}));
    auto screen = openPayment(30);
    tapText("银联卡支付");
    waitForRequest("PayOrder");
    pump();
    CardPayment::shared().answerNext("success");
    pump();
    NotificationCenter::defaultCenter().postNotificationName("order_payed");
    // Both advances run before the count so any push set off by either report has finished.
    advance(0.9);
    advance(0.35);
    EXPECT_EQ(successScreens(), 1u);

    // The points screen over the payment screen: both hear the notice, one success screen.
    app->navigationController()->popToRootViewControllerAnimated(false);
    advance(0.35);
    auto payment = openPayment(30, 2);
    // selectScore puts the points screen over the payment screen, and the ASSERT below confirms it
    // is on top before the notice is posted.
    payment->selectScore(*payment->scoreButton);
    advance(0.35);
    settle();
    ASSERT_TRUE(driver->topScreen<OnlineBuyViewController>());
    NotificationCenter::defaultCenter().postNotificationName("order_payed");
    advance(0.35);
    EXPECT_EQ(successScreens(), 1u);
}

// The remaining amount comes from the answer's totalfee: with a non-empty tradeno the screen stays
// put and redTipLabel shows that totalfee, even with a balance of 40 against 30, while the empty
// tradeno case counts as paid although the balance read was only 10.
TEST_F(MoneyOnceTest, CoinsAreJudgedByThePlatformsAnswerNotByTheBalanceReadAtOpening) {
    struct Case {
        const char* name;
        int gold;
        int silver;
        int copper;
        Json answer;
        bool paid;
        const char* rest;
    };
    const Case cases[] = {
        {"read enough, the platform took part", 40, 0, 0, payAccepted({{"tradeno", "T1"}, {"totalfee", 5}}), false,
         "剩余还需支付：5.00元"},
        {"one fen short", 29, 9, 9, payAccepted({{"tradeno", "T2"}, {"totalfee", 0.01}}), false,
         "剩余还需支付：0.01元"},
        {"read short, the platform took it all", 10, 0, 0, payAccepted({{"tradeno", ""}, {"totalfee", 30}}), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gold, silver and copper are scripted as in the 29, 9, 9 case below, which stands for
        // 29.99.
        scriptAccount(c.gold, c.silver, c.copper);
        server.answerJson("PayOrder", c.answer);
        auto screen = openPayment(30);
        const size_t before = sent("PayOrder");
        chooseCoins();
        waitForRequest("PayOrder", before + 1);
        pump();
        advance(0.35);
        EXPECT_EQ(screen->core.paid(), c.paid);
        EXPECT_EQ(successScreens(), c.paid ? 1u : 0u);
        if (!c.paid) {
            EXPECT_EQ(labelText(screen->redTipLabel), c.rest);
            EXPECT_EQ(driver->topScreen<ChooseTypeViewController>(), screen);
        }
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
}

// A balance one fen under the due amount raises kBalanceShort both on choosing the balance route
// and on confirming, and sends no PayOrder.
TEST_F(MoneyOnceTest, ABalanceOneFenShortDoesNotPayInFullAndIsReadAgainOnReturn) {
    scriptAccount(29, 9, 9);  // 29.99 against 30.00
    auto screen = openPayment(30);
    tapText("账户余额");
    expectAlert(std::string("提示"), PaymentCore::kBalanceShort);
    tapText("确认支付");
    expectAlert(std::string("提示"), PaymentCore::kBalanceShort);
    settle();
    EXPECT_EQ(sent("PayOrder"), 0u);
    EXPECT_FALSE(screen->core.paid());

    // A page over the screen and back: the balance is read again.
    const size_t loads = sent("GetCustomerWealth");
    scriptAccount(30, 0, 0);
    // Pushing and popping a plain page makes the screen appear again, which must start a new
    // GetCustomerWealth; balanceFen then reads 3000 from the rescripted 30, 0, 0.
    app->navigationController()->pushViewController(std::make_shared<ViewController>(), false);
    advance(0.35);
    app->navigationController()->popViewControllerAnimated(false);
    advance(0.35);
    waitForRequest("GetCustomerWealth", loads + 1);
    EXPECT_TRUE(pumpUntil([&] { return labelText(screen->canuseWealthLabel) == "可用财富币：30元"; }));
    EXPECT_EQ(screen->core.balanceFen, 3000);

    // The balance confirm reported partly paid by the platform is no success either.
    server.answerJson("PayOrder", payAccepted({{"tradeno", "T3"}, {"totalfee", 0.01}}));
    tapText("确认支付");
    waitForRequest("PayOrder");
    pump();
    expectAlert(std::string("提示"), PaymentCore::kBalanceShort);
    EXPECT_FALSE(screen->core.paid());
    // The due amount drops to 1 fen, the 0.01 totalfee of the answer, instead of counting as paid.
    EXPECT_EQ(screen->totalFen(), 1);
    EXPECT_EQ(successScreens(), 0u);
}

}  // namespace
