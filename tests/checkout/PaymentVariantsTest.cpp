/*
 * Exercises the checkout payment screens outside the common path: paying with points and a
 * verification code, the arrival popup's timing and motion, a screen with no pay type, the
 * points-deal mall screen, and the booking screen's service rows with coin and card payment. Each
 * test scripts its server answers first. It then opens a screen through a fixture helper that logs
 * in, fills the screen's fields and pushes it. The helper advances the clock, settles and pumps,
 * so assertions see the state after the first loads. Requests are checked through waitForRequest
 * and payRequest, and outcomes through the screen on top of the navigation stack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "checkout/BuySuccessViewController.h"
#include "checkout/CheckoutTest.h"
#include "checkout/HairProductTableViewCell.h"
#include "checkout/MallChooseTypeViewController.h"
#include "checkout/OnlineBuyViewController.h"
#include "checkout/ReserveChooseTypeViewController.h"
#include "model/OrderInfo.h"
#include "model/ReserveListInfo.h"
#include "model/ReserveProductInfo.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/BrowserViewController.h"
#include "shell/PopupMotion.h"

using namespace platform;
using namespace quorvi;

namespace {

class PaymentVariantsTest : public CheckoutTest {
  protected:
    // Fills an OnlineBuyViewController for order 9002 with two items at 15 each, then pushes it.
    // scoreValue is half of pointsNeeded because the count is 2, so 300 points needed gives 150
    // per item and 300 in all. The total goes in as fen through PayMoney::fenOf. The 0.35 advance
    // lets the animated push run out before settle and pump run whatever the screen started on
    // appearing.
    std::shared_ptr<OnlineBuyViewController> openPoints(int payType, double total, float pointsNeeded) {
        logIn();
        auto screen = std::make_shared<OnlineBuyViewController>();
        screen->orderId = 9002;
        screen->count = 2;
        screen->productName = "蛋糕";
        screen->prise = 15;
        screen->payType = payType;
        screen->scoreValue = pointsNeeded / 2;
        screen->scoreSumValue = pointsNeeded;
        screen->setTotalFen(PayMoney::fenOf(total));
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        settle();
        pump();
        return screen;
    }
    // Same sequence as openPoints for the booking screen. nameLabel and the product list are set
    // before the push so its first layout already sees them, and fromWhere defaults to 0 unless a
    // test passes another origin such as kFromOrderList.
    std::shared_ptr<ReserveChooseTypeViewController> openBooking(std::vector<ReserveChooseTypeViewController::Item> items,
                                                                  double total, int fromWhere = 0) {
        logIn();
        auto screen = ReserveChooseTypeViewController::create();
        screen->fromWhere = fromWhere;
        screen->nameLabel->setText("丝域造型");
        screen->orderId = 9003;
        screen->setProductsArray(std::move(items));
        screen->setTotalFen(PayMoney::fenOf(total));
        screen->productName = "洗剪吹";
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        settle();
        pump();
        return screen;
    }
    // Builds a service row with only its name and current price set; tests pass an empty name and
    // price 0 to get a blank row.
    static std::shared_ptr<ReserveProductInfo> service(const std::string& name, float price) {
        auto item = std::make_shared<ReserveProductInfo>();
        item->productName = name;
        item->priceNow = price;
        return item;
    }
};

// The account is scripted with "300" and the order needs 300 points, so the balance and the total
// both read 300 points and the money panel payBgView stays hidden. The code request has to
// succeed, and its alert has to be seen, before the code is typed. The payment request carries the
// order id under "ordereid", and the success screen receives pay type 2 and a points-paid status
// row.
TEST_F(PaymentVariantsTest, ThePointsScreenPaysWithEnoughPointsAndTheRightCode) {
    scriptAccount(0, 0, 0, "300");
    server.answerJson("GetVerificationCode", codeAnswer("246810"));
    server.answerJson("PayOrderByIntegral", Json{{"result", "1"}, {"notice", ""}});
    auto screen = openPoints(2, 30, 300);
    EXPECT_EQ(screen->wealthLeftLabel->text(), "300积分");
    EXPECT_EQ(screen->totalLabel->text(), "300积分");
    EXPECT_EQ(screen->telLabel->text(), "您的手机：13812345678");
    EXPECT_TRUE(screen->payBgView->isHidden());
    tapText("获取验证码");
    waitForRequest("GetVerificationCode");
    pump();
    expectAlert(std::string("提示"), "操作成功！");
    driver->type(By::outlet("codeTextField"), "246810");
    tapText("确认支付");
    EXPECT_EQ(waitForRequest("PayOrderByIntegral")["ordereid"], "9002");
    pump();
    advance(0.35);
    auto success = driver->topScreen<BuySuccessViewController>();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->payType, 2);
    EXPECT_EQ(success->rowText(1), "订单状态：积分支付");
    EXPECT_EQ(success->productName, "蛋糕");
}

TEST_F(PaymentVariantsTest, TheArrivalPopupSaysWhatToDoCoversNothingAndLeavesTheScreen) {
    scriptAccount(0, 0, 0, "300");
    // Pay type 2 first, then 1. Before the second round the stack is popped to root without
    // animation, so the screen and its popup are created fresh.
    for (int payType : {2, 1}) {
        if (payType == 1) {
            app->navigationController()->popToRootViewControllerAnimated(false);
            advance(0.35);
        }
        auto screen = openPoints(payType, 30, 300);
        auto& popup = *screen->popupView;
        // Shown on arrival with what to do here, beside the order rather than over it.
        EXPECT_FALSE(popup.isHidden()) << payType;
        // Only pay type 2 gets popup text that mentions the verification code.
        EXPECT_EQ(screen->popupLabel->text().find("验证码") != std::string::npos, payType == 2);
        // None of the order's labels, the confirm button or the pay count field may lie under the
        // popup.
        for (const auto& view : std::initializer_list<std::shared_ptr<View>>{
                 screen->nameLabel, screen->priseLabel, screen->countLabel, screen->wealthLeftLabel,
                 screen->totalLabel, screen->confirmButton, screen->payCountTextField})
            EXPECT_FALSE(driver->scope().coveredBy(*view)) << payType << " " << driver->screenText();
        // No button with an empty title may appear in the screen's text dump.
        EXPECT_EQ(driver->screenText().find("button \"\""), std::string::npos) << driver->screenText();
        // Two seconds later it has left the screen by itself.
        advance(2.5);
        EXPECT_TRUE(popup.isHidden()) << payType;
        // Once hidden, the popup rests at or past the right edge rather than just being made
        // invisible.
        EXPECT_GE(popup.frame().minX(), screen->view()->bounds().size.width);
        EXPECT_FALSE(shows("知道了"));
    }
    // Shown again each time the screen appears; its button sends it away.
    auto screen = driver->topScreen<OnlineBuyViewController>();
    // showPopUP is called directly to bring the popup back. Tapping its button hides it after one
    // slide duration.
    screen->showPopUP();
    EXPECT_FALSE(screen->popupView->isHidden());
    tapText("知道了");
    advance(PopupMotion::kSlideDuration);
    EXPECT_TRUE(screen->popupView->isHidden());
}

// Timeline from the push: at 0 s the shown frame is one screen width to the left. At 0.25 s it is
// at rest. Three 0.05 s swing steps end at +π/20, −π/20 and 0 about anchor (0.5, 0.45). At 1.99 s
// it is still at rest, and at 2.01 s it is partway off to the right. By 2.26 s it is hidden with
// its left edge at the screen width and its vertical origin unchanged.
TEST_F(PaymentVariantsTest, TheArrivalPopupSlidesInFromTheLeftSwingsAndSlidesOffToTheRight) {
    scriptAccount(0, 0, 0, "300");
    auto screen = openPoints(2, 30, 300);
    auto& popup = *screen->popupView;
    const double width = screen->view()->bounds().size.width;
    const Rect rest = popup.frame();
    EXPECT_EQ(rest.origin.x, 0);
    EXPECT_EQ(popup.anchorPoint(), (Point{0.5, 0.45}));
    // presentationFrame is what is on screen mid-animation, while frame already holds the resting
    // position.
    EXPECT_EQ(popup.presentationFrame(), (Rect{-width, rest.origin.y, rest.size.width, rest.size.height}))
        << "seen off the screen to the left at first";
    advance(0.25);
    EXPECT_EQ(popup.presentationFrame(), rest);
    // Each swing step ends turned as far as it goes.
    for (double angle : {M_PI / 20, -M_PI / 20, 0.0}) {
        advance(0.05);
        EXPECT_NEAR(popup.presentationTransform().rotation, angle, 1e-9);
    }
    advance(1.59);
    EXPECT_EQ(popup.presentationFrame(), rest) << "still at rest just before two seconds";
    advance(0.02);
    EXPECT_GT(popup.presentationFrame().origin.x, 0) << "sliding off to the right";
    EXPECT_LT(popup.presentationFrame().origin.x, width);
    EXPECT_FALSE(popup.isHidden());
    advance(0.25);
    EXPECT_TRUE(popup.isHidden());
    EXPECT_EQ(popup.presentationFrame().minX(), width) << "wholly off the screen";
    EXPECT_EQ(popup.frame().origin.y, rest.origin.y);

    // Sent away by its button within the two seconds: it slides off once, and shown again while
    // it slides, it stays.
    screen->showPopUP();
    // Dismissed one second into the second showing. After 0.1 s more it is moving right but still
    // visible.
    advance(1);
    tapText("知道了");
    advance(0.1);
    EXPECT_GT(popup.presentationFrame().origin.x, 0);
    // Showing it again mid-slide brings it back to rest within 0.25 s and keeps it visible.
    screen->showPopUP();
    advance(0.25);
    EXPECT_FALSE(popup.isHidden());
    EXPECT_EQ(popup.presentationFrame(), rest);
    tapText("知道了");
    advance(0.25);
    EXPECT_TRUE(popup.isHidden());
    // Put the popup back to see whether a hide of the first showing still comes.
    popup.setHidden(false);
    popup.setOrigin(rest.origin);
    // Three seconds is longer than the two-second automatic hide of any earlier showing, so
    // staying visible shows that each dismissal cancelled the pending hide.
    advance(3);
    EXPECT_FALSE(popup.isHidden()) << "each hide cancelled the one scheduled";
}

// With pay type 0 and no points, confirming with nothing chosen raises kChooseMethod, and tapping
// the balance raises kNoBalance. Neither tap may send PayOrder or a wealth request.
TEST_F(PaymentVariantsTest, WithoutAPayTypeNothingChosenPaysNothing) {
    auto screen = openPoints(0, 30, 0);
    EXPECT_EQ(screen->nameLabel->text(), "名称：   蛋糕");
    EXPECT_EQ(screen->countLabel->text(), "数量：    2");
    tapText("确认支付");
    expectAlert(std::string("提示"), PaymentCore::kChooseMethod);
    tapText("账户余额");
    expectAlert(std::string("提示"), PaymentCore::kNoBalance);
    settle();
    EXPECT_EQ(sent("PayOrder"), 0u);
    EXPECT_EQ(sent("GetCustomerWealth"), 0u);

    // The web page is a way to pay: the balance stays unused.
    server.answerJson("PayOrder", Json{{"result", "1"}, {"forminfo", "<html>page</html>"}});
    tapText("支付宝网页");
    EXPECT_TRUE(screen->wapPayButton->isSelected());
    tapText("支付宝客户端");
    EXPECT_FALSE(screen->wapPayButton->isSelected()) << "one choice at a time";
    tapText("支付宝网页");
    tapText("确认支付");
    // The page payment sends "useblance" false because the balance was never selected.
    EXPECT_EQ(payRequest()["useblance"], false);
    advance(0.35);
    ASSERT_TRUE(driver->topScreen<BrowserViewController>());
    EXPECT_FALSE(screen->core.paid()) << "the page reports nothing back";
}

// GetPayWay answers with phonefeepay and offline pay but no "mobilepay", so the mobile row stays
// hidden. The total label joins 1250 fen, shown as 12.50元, with the 300 points needed. This screen
// has no restTotalLabel.
TEST_F(PaymentVariantsTest, ThePointsDealScreenShowsMoneyOrPointsAndItsOwnMobileRule) {
    server.answerJson("GetPayWay", Json{{"result", "1"}, {"phonefeepay", true}, {"isofflinepay", true}});
    server.answerJson("GetCustomerWealth", Json{{"result", "1"}, {"amountgold", 5}});
    logIn();
    auto screen = std::make_shared<MallChooseTypeViewController>();
    screen->orderId = 9004;
    screen->payType = 2;
    screen->productName = "代金券";
    screen->setTotalFen(1250);
    screen->scoreSumValue = 300;
    app->navigationController()->pushViewController(screen, true);
    advance(0.35);
    settle();
    pump();
    EXPECT_EQ(screen->totalLabel->text(), "12.50元或300积分");
    EXPECT_TRUE(screen->phonePayBtn->isHidden()) << "no \"mobilepay\" hides the mobile row";
    EXPECT_FALSE(screen->restTotalLabel);

    // "取消" keeps the use-balance choice, which the next page payment carries.
    tapText("使用余额");
    driver->tapAlertButton("取消");
    EXPECT_TRUE(screen->wealthButton->isSelected());
    server.answerJson("PayOrder", Json{{"result", "1"}});
    // The client payment answer carries nothing further, so no progress overlay appears and the
    // screen stays on top.
    tapText("支付宝客户端");
    EXPECT_EQ(payRequest()["useblance"], true);
    EXPECT_FALSE(shows("progress"));
    EXPECT_EQ(driver->topScreen<MallChooseTypeViewController>(), screen) << "the application payment starts nothing";
}

// Three entries: a priced service, a ReserveListInfo booking and a blank service. Rows start at y
// 30 and sit 91 apart, and the list measures 295 tall. The blank row shows the no-barber text and
// 0.0元. The cost button is hidden, and the overlay from the balance load is gone once the load is
// answered.
TEST_F(PaymentVariantsTest, TheBookingScreenLaysOutItsServicesAndPaysWithCoinsAndTheCard) {
    scriptAccount(30, 0, 0);
    auto booking = std::make_shared<ReserveListInfo>();
    auto screen = openBooking({service("洗剪吹", 30), booking, service("", 0)}, 30);
    EXPECT_EQ(screen->productsView->frame().height(), 295);
    std::vector<double> rows;
    for (const auto& view : screen->productsView->subviews())
        if (auto row = std::dynamic_pointer_cast<HairProductTableViewCell>(view)) rows.push_back(row->frame().minY());
    EXPECT_EQ(rows, (std::vector<double>{30, 121, 212}));
    EXPECT_TRUE(shows("无理发师"));
    EXPECT_TRUE(shows("0.0元"));
    EXPECT_TRUE(shows("预约订单提交成功"));
    EXPECT_TRUE(screen->costPayBtn->isHidden());
    EXPECT_FALSE(shows("progress")) << "the balance load's overlay is gone";

    // Coins equal to the total pay it.
    server.answerJson("PayOrder", Json{{"result", "1"}});
    // The scripted balance of 30 coins equals the 30 total, so choosing coins leaves 0.00元 to pay.
    // The confirm alert then sends PayOrder with order 9003 and price 30.
    tapOutlet("choseScoreBtn");
    EXPECT_EQ(screen->remainScoreLabel->text(), "剩余还需要支付: 0.00元");
    driver->tapAlertButton("确定");
    const Json request = payRequest();
    EXPECT_EQ(request["orderid"], "9003");
    EXPECT_EQ(request["orderprice"].get<double>(), 30.0);
    advance(0.35);
    ASSERT_TRUE(driver->topScreen<BuySuccessViewController>());
    EXPECT_EQ(driver->topScreen<BuySuccessViewController>()->productName, "洗剪吹");
}

// The balance load fails with HTTP 500 and a plain-text body. The overlay must still go, and the
// network alert is shown. Opened from the order list, the screen omits the submitted-booking text,
// and with one service the list is 115 tall.
TEST_F(PaymentVariantsTest, TheBookingScreensOverlayGoesOnEveryOutcomeOfTheBalanceLoad) {
    server.answer("GetCustomerWealth", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    auto screen = openBooking({service("洗剪吹", 30)}, 30, ReserveChooseTypeViewController::kFromOrderList);
    EXPECT_FALSE(shows("progress"));
    expectAlert(std::string("提示"), "网络不给力！");
    EXPECT_FALSE(shows("预约订单提交成功"));
    EXPECT_EQ(screen->productsView->frame().height(), 115);

    // No coins: the choice reports it and the card pays instead.
    tapOutlet("choseScoreBtn");
    EXPECT_TRUE(toasted("您的财富币余额不足,请选择其他支付方式继续支付!"));
    EXPECT_EQ(screen->remainScoreLabel->text(), "剩余还需要支付: 30.00元");
    server.answerJson("PayOrder", Json{{"result", "1"}, {"tradeno", "T9"}});
    tapText("银联卡支付");
    // The card payment request uses channel 249.
    EXPECT_EQ(payRequest()["paychannelid"], 249);
    // The card result is scripted only after the request is sent. The 0.9 advance lets it come
    // back, and the 0.35 advance covers the push of the success screen.
    CardPayment::shared().answerNext("success");
    pump();
    advance(0.9);
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<BuySuccessViewController>());
}

}  // namespace
